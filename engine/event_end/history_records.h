// The record of a finished event in the game database: its row in the history table of its game
// type, and the removal of the event's saved game.
#pragma once

#include <cstdint>

namespace velmora {

// Writes the end of the user's event as one step, both or neither: one row describing it in
// the history table of udtEvent.strGameType (unless the profile keeps no history, or the game
// type has no table), and the removal of the profile's saved game when it is this event's.
// lngFinish and dblPrize count only for Tournament and Sit and Go rows. Returns whether the row
// was stored; raises the database's failure when it refused, having written neither. A commit
// reported failed is looked at before anything is told: an end that went in anyway counts as
// written. Where the file cannot be read to tell, the end stays unsettled (EventEndOutcomeUnknown),
// and the next call looks again before it writes: an end found in is the one recorded, so it is
// never recorded twice.
bool WriteEventEnd(int32_t lngFinish, double dblPrize);

// Whether the last end refused may have gone in all the same, the file not readable to tell.
bool EventEndOutcomeUnknown();

enum class SettledEnd {
  kNotIn,        // nothing unsettled, or the end did not go in: the event goes on
  kRecorded,     // its row is in, and the save it removed gone
  kSaveRemoved,  // it had no row (no history kept), and the save it removed is gone
};

// Looks at what the file holds of an unsettled end and settles it; raises CommitOutcomeUnknown,
// the end still unsettled, where the file cannot be read.
SettledEnd SettleEventEnd();

enum class EventEndRecord {
  kRecorded,  // the row was stored, and the save removed
  kNoRow,     // no history kept: the save was removed, or kept when the user left without that
  kLetGo,     // refused, and the user left without the row: nothing was written
  kLetGoUnsettled,  // the user left while the file could not be read to tell whether it went in
};

// The end of an event the user did not choose to leave (a bust, a win): WriteEventEnd, and
// while the database refuses it, a box that says why and what is not recorded yet, with Retry
// to write the same end again once the cause is set right, or Cancel to leave without it at
// the cost the box names. Where no retry can succeed in this run, the box offers leaving alone.
EventEndRecord RecordEventEnd(int32_t lngFinish, double dblPrize);

}  // namespace velmora
