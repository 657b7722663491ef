// The user's habit counters, kept over the event for the computer players to read.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Counts the user's habits for an action of seat 1, and the computer players' steal raises
// for a raise of another seat; called at table 1 after the action was applied.
void CountHumanHabits(const std::string& strAction, int32_t lngSeat);

// The bets the user faces, counted at his own turn before he decides (not when the computer
// plays his seat).
void CountHumanTurnHabits();

// A flop seen by the user; called at table 1 as the flop's betting round begins.
void CountHumanFlopSeen();

// The limp share and its tooltip, with a verdict once the event has dealt 60 hands.
std::string LimpVerdict(int32_t limps, int32_t chances);

}  // namespace velmora
