// The unopened pot's rules: the redzone moves, the special plays and the position grids.
#pragma once

#include <cstdint>
#include <string_view>

#include "ai/preflop/frame/preflop_grid.h"

namespace velmora::preflop {

// The redzone moves of a short stack that opens a grid: all-in when few orbits are left.
struct RedzoneRow {
  RowTest test1;
  std::string_view note1;
  RowTest test2;
  std::string_view note2;
  int64_t move2OrbitsAtMost;
};
Decision RedzoneMoves(const PreflopFrame& f, const RedzoneRow& row);

// Brannock's raise into a tight user: raises unless the user plays enough hands, the blinds are
// low or the stack short, he has made weak open raises and the seat's gene is 65 or less.
bool BrannockRaises(const PreflopFrame& f);
inline constexpr std::string_view kBrannockNote =
    ": Brannock's Lil' Poison EARLY raise into tight human, or high blinds, or high aggro gene, "
    "or I'm an agro tough player (LP:4121).";

// The grids of each position, tried after the special plays.
Decision DecideEarlyPosition(const PreflopFrame& f);
Decision DecideMiddlePosition(const PreflopFrame& f);
Decision DecideCutOff(const PreflopFrame& f);
Decision DecideButton(const PreflopFrame& f);
Decision DecideSmallBlind(const PreflopFrame& f);

// The special plays before the grids, in their order; each decides or passes on.
Decision RockRule(const PreflopFrame& f);
Decision LatePositionSteal(const PreflopFrame& f);
Decision AggressiveSqueeze(const PreflopFrame& f);
Decision DeadMoneyShortStack(const PreflopFrame& f);
Decision ThreeHanded(const PreflopFrame& f);

}  // namespace velmora::preflop
