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
// is shared by every save of one event). A resume owes none of what is recorded. A record the
// database refuses (read-only, held by another program) is kept and made at the next chance: the
// next write to the file, the next Deal, a resume or launch. So only a record refused for the
// rest of the run, or a program ended between the write to the file and the record, leaves the
// pieces to the look at the file past its length at the save (OwedPiecesWrittenSinceSave), which
// stands in as well: a resume takes the larger. That look does not follow a file moved away.
#pragma once

#include <cstddef>
#include <cstdint>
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
  // `written` is not in the record yet: the database refused it when it was tried, after the
  // Deal that had dealt `triedAfterHand` hands.
  bool recordPending = false;
  int32_t triedAfterHand = 0;
};
inline OwedOfSave udtOwedOfSave;

// The table of the records, one row per profile, added with the save's own tables.
const DbTable& SavedOwedWrittenTable();

// What is known written of the save named by `profile` and `checksum`: its record, after a
// record still pending was tried again, and that pending record where it is this save's and
// still refused. Nothing where there is none, or it cannot be read (the look at the file then
// stands alone).
OwedPiecesWritten ReadOwedWrittenOfSave(const std::string& profile, const std::string& checksum);

// The running event takes up the save: what it owes now (the event's lists, with what is known
// written already taken off) is that save's, of which `written` precede it. A record pending
// for another save is dropped: that save was replaced, or is no longer the one played on.
void OweForSave(const std::string& profile, const std::string& checksum,
                const OwedPiecesWritten& written, const EventRecord& event);

// After a write to the file: the first pieces of the event's lists that reached it whole. Where
// some of them are the save's, or a record refused earlier is pending, the save's record says
// what is written, in one transaction, and only while the save is still there (a record of a
// save gone is dropped). A refused write is let go quietly and kept pending, and play goes on.
void RecordOwedPiecesWritten(bool header, size_t resumeLines, size_t missedRuns);

// Once per Deal, after its hands: a pending record is tried again, unless this Deal's write to
// the file tried it already. Nothing at all where none is pending.
void MakePendingOwedRecordAtDeal();

// Before the running event gives way to another (a launch): a pending record is tried again, as
// its save may be resumed later.
void MakePendingOwedRecord();

}  // namespace velmora
