// The record of a finished event in the history tables, one table per game type.
#pragma once

#include <cstdint>

namespace velmora {

// Adds one row describing the user's event to the history table of udtEvent.strGameType.
// lngFinish and dblPrize count only for Tournament and Sit and Go rows. A row that cannot be
// written is reported in the "Corrupted Data" box; an unknown game type writes nothing.
// Returns whether the row was stored.
bool SaveEventToHistory(int32_t lngFinish, double dblPrize);

}  // namespace velmora
