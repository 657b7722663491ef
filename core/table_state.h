// The deck, the seats of the table being played, the event's tables and the pending action
// of the seat to act.
#pragma once

#include <array>
#include <vector>

#include "core/card_records.h"

namespace velmora {

inline std::array<CardRecord, 53> udtCards{};  // card 0 is the blank card
inline std::array<SeatRecord, 11> udtSeats{};  // seats of the table being played
inline std::vector<TableRecord> udtTables;     // tables 1 to lngNumTables
inline NamedAmountRecord udtAIDecision;        // the pending action of the seat to act

}  // namespace velmora
