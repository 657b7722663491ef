// The record of a finished event in the game database: its row in the history table of its game
// type, and the removal of the event's saved game.
#pragma once

#include <cstdint>

namespace velmora {

// Writes the end of the user's event as one step, both or neither: one row describing it in
// the history table of udtEvent.strGameType (unless the profile keeps no history, or the game
// type has no table), and the removal of the profile's saved game when it is this event's.
// lngFinish and dblPrize count only for Tournament and Sit and Go rows. When the database
// refuses, nothing is written, and a box says what was not done: a save kept can be resumed and
// ended again, which records the result once. Returns whether the row was stored.
bool RecordEventEnd(int32_t lngFinish, double dblPrize);

}  // namespace velmora
