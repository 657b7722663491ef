// The event's hand-history file as the event last left it. For the file a saved event writes
// into, the game database keeps its name and the length and hash of the whole file after the
// event's last write ("Saved Session Files", beside the profile's saved game), so that a
// resume cuts from a file only what the event itself wrote after the save: a file that holds
// anything else (the user's note, his copy under the event's next name) does not match. A
// file the event leaves to the user is not marked again, and a mark that cannot be read or
// written is as good as none: the file is then left alone.
//
// The mark is written only where it has to last: with Save Game, at the resume, and when the
// table goes (Quit Game, leaving after a save, the program closed at the table). Between those
// the event keeps where the file stands in memory, so a hand costs no database work; a crash
// in between leaves the mark behind the file, which a resume then leaves to the user.
#pragma once

#include <optional>
#include <string>

#include "platform/db/db_schema.h"
#include "platform/db/keyed_rows.h"

namespace velmora {

inline constexpr char kHandHistoryMarksTable[] = "Saved Session Files";

// The marks' table, kept by the profile's name like the saved game's own tables.
const DbTable& HandHistoryMarksTable();

// A whole file as the event left it: its name, its length and the FNV-1a hash of all it
// holds, in the form the event's record keeps them (dblHandHistoryBytes, strHandHistoryHash).
struct HandHistoryMark {
  std::string file;
  double bytes = 0;
  std::string hash;
  bool operator==(const HandHistoryMark&) const = default;
};

// How the event's file stands against its mark in the game database.
enum class HandHistoryMarkStanding {
  kWritten,  // the mark is the file as the event last left it
  kBehind,   // the event wrote on since, into a file that held only what it left there
  kLeft,     // the file was changed by someone else since: the mark stays until the next save
};
inline HandHistoryMarkStanding enmHandHistoryMarkStanding = HandHistoryMarkStanding::kWritten;

// The running event's file as its record knows it.
HandHistoryMark EventHandHistoryMark();

// The mark of the running event's file; none while the event belongs to no save.
std::optional<HandHistoryMark> ReadHandHistoryMark();

// The profile's rows of the marks' table once the running event's file stands as `mark` says
// (none for a file not named yet): Save Game writes them with the saved game, in one go.
KeyedRows HandHistoryMarkRows(const HandHistoryMark& mark);

// Whether the marks' table is one the rows can be written to; a table of any other shape
// (or a view of its name), which holds nothing the game needs, is made anew. Never raises.
bool MakeHandHistoryMarksTableGood();

// The event writes on in the file as its record says (at a resume).
void KeepHandHistoryMark();

// The event appended to its file; `fileWasAsLeft` when the file held, just before, exactly
// what the event had left in it.
void NoteHandHistoryAppend(bool fileWasAsLeft);

// The table goes while the event may be resumed: the mark follows the file when the event
// alone wrote to it since the mark was written.
void KeepHandHistoryMarkOnLeaving();

}  // namespace velmora
