// The event's hand-history files as the event last left them. For each file a saved event
// wrote into, the game database keeps the length and hash of the whole file after the event's
// last write ("Saved Session Files", beside the profile's saved game), so that a resume cuts
// from a file only what the event itself wrote after the save: a file that holds anything
// else (the user's note, his copy under the event's next name) no longer matches its mark.
// A mark that cannot be read or written is as good as none: the file is then left alone.
#pragma once

#include <map>
#include <string>

#include "platform/db/db_schema.h"

namespace velmora {

inline constexpr char kHandHistoryMarksTable[] = "Saved Session Files";

// The marks' table, kept by the profile's name like the saved game's own tables.
const DbTable& HandHistoryMarksTable();

// A whole file as the event left it: its length and the FNV-1a hash of all it holds, in the
// form the event's record keeps them (dblHandHistoryBytes, strHandHistoryHash).
struct HandHistoryMark {
  double bytes = 0;
  std::string hash;
  bool operator==(const HandHistoryMark&) const = default;
};

// The marks of the running event's files by name; none while the event belongs to no save.
std::map<std::string, HandHistoryMark> ReadHandHistoryMarks();

// The event leaves `file` as `mark` says (a save, a resume); marks of another event go.
void KeepHandHistoryMark(const std::string& file, const HandHistoryMark& mark);

// After the event wrote to `file`, turning it from `from` into `to`: the mark follows only when
// it was `from`, so that a file changed by anyone else between two writes stays unmatched.
void AdvanceHandHistoryMark(const std::string& file, const HandHistoryMark& from,
                            const HandHistoryMark& to);

}  // namespace velmora
