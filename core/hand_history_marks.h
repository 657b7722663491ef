// The event's hand-history file as the event last left it. For the file a saved event writes
// into, the game database keeps its name and the length and hash of the whole file after the
// event's last write ("Saved Session Files", beside the profile's saved game), so that a
// resume cuts from a file only what the event itself wrote after the save: a file that holds
// anything else (the user's note, his copy under the event's next name) does not match. A
// file the event leaves to the user is not marked again, and a mark that cannot be read or
// written is as good as none: the file is then left alone.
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

// The mark of the running event's file; none while the event belongs to no save.
std::optional<HandHistoryMark> ReadHandHistoryMark();

// The profile's rows of the marks' table once the running event's file stands as `mark` says
// (none for a file not named yet): Save Game writes them with the saved game, in one go.
KeyedRows HandHistoryMarkRows(const HandHistoryMark& mark);

// The event writes on in the file as `mark` says (at a resume).
void KeepHandHistoryMark(const HandHistoryMark& mark);

// After the event wrote to its file, turning it from `from` into `to`: the mark follows only
// when it was `from`, so that a file changed by anyone else between two writes stays unmatched.
void AdvanceHandHistoryMark(const HandHistoryMark& from, const HandHistoryMark& to);

}  // namespace velmora
