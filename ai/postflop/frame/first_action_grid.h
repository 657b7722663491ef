// The actions of a first-action made-hand grid, which either acts or leaves the decision to the
// procedure's pot-committed bluff.
#pragma once

#include <cstdint>

namespace velmora {

enum class GridResult { kActed, kPotCommittedBluff };

// The grid's actions, each answering kActed.
namespace first_action_grid {
inline constexpr GridResult kActed = GridResult::kActed;
inline constexpr GridResult kBluff = GridResult::kPotCommittedBluff;
GridResult Check();
GridResult Bet(int32_t p1, int32_t p2);
GridResult BetPotShare();
}  // namespace first_action_grid

}  // namespace velmora
