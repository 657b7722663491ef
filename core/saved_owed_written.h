// What of a saved game's owed hand-history pieces has been written since the save, kept in the
// game database beside the save itself.
//
// Each resume is told once, and each missing hand named once, whatever happens to the file
// between save and resume: moved away, deleted, replaced by a link or a folder, given a second
// name, shortened or added to by the user, before or after the save; the save resumed any number
// of times; saves of every layout the program has written. A line is never given in a file that
// already holds it; a line never written anywhere is given once, in the file the event goes on in.
//
// The file alone cannot carry this, as it can be moved away. So when text that carries a save's
// owed pieces (the header its file lacked whole, the "Resumed:" lines, the lines naming missed
// hands, always written in that order) reaches the file, how many of them are now written is
// recorded here, keyed to that one save by its profile and its summary's checksum (the event key
// is shared by every save of one event). A resume owes none of what is recorded. Between the
// write to the file and this record (or where the record is refused), the look at the file past
// its length at the save (OwedPiecesWrittenSinceSave) stands in: a resume takes the larger.
#pragma once

#include <cstddef>
#include <string>

#include "core/event_records.h"
#include "platform/db/db_schema.h"

namespace velmora {

// How many of a save's owed pieces, from the first, are written.
struct OwedPiecesWritten {
  bool header = false;
  size_t resumeLines = 0;
  size_t missedRuns = 0;  // runs of missed hands

  // The further of two counts: each is a beginning of the same pieces in order.
  OwedPiecesWritten Further(const OwedPiecesWritten& other) const;
};

// The save whose owed pieces lead the running event's lists: the one it was resumed from or last
// saved as. Pieces the event came to owe since follow them.
struct OwedOfSave {
  std::string profile;
  std::string checksum;  // empty: no save's pieces are owed
  OwedPiecesWritten written;
  // The save's pieces still at the front of the event's lists.
  bool headerLeft = false;
  size_t resumeLinesLeft = 0;
  size_t missedRunsLeft = 0;
};
inline OwedOfSave udtOwedOfSave;

// The table of the records, one row per profile, added with the save's own tables.
const DbTable& SavedOwedWrittenTable();

// The record of the save named by `profile` and `checksum`; nothing where there is none, or it
// cannot be read (the look at the file then stands alone).
OwedPiecesWritten ReadOwedWrittenOfSave(const std::string& profile, const std::string& checksum);

// The running event takes up the save: what it owes now (the event's lists, with what is known
// written already taken off) is that save's, of which `written` precede it.
void OweForSave(const std::string& profile, const std::string& checksum,
                const OwedPiecesWritten& written, const EventRecord& event);

// After a write to the file: the first pieces of the event's lists that reached it whole. Where
// some of them are the save's, the save's record says so, in one transaction, and only while the
// save is still there. A refused write is let go quietly, and play goes on: the file stands in.
void RecordOwedPiecesWritten(bool header, size_t resumeLines, size_t missedRuns);

}  // namespace velmora
