// The sections of the flop first action, tried in this order until one acts.
#pragma once

#include "ai/postflop/flop_first_action/flop_view.h"

namespace velmora {

// Each returns true when it set an action.
bool PotCommitment(const FlopView& v);
bool ForcedFlopBet(const FlopView& v);
bool FlushAndStraightDraw(const FlopView& v);
bool CheckraiseSetUp(const FlopView& v);
bool StabWithGoodDraw(const FlopView& v);
bool AggressiveLeads(const FlopView& v);
bool StabAtTheFlop(const FlopView& v);
bool ShortHandedPlays(const FlopView& v);

// The made-hand grid either acts or leaves the decision to the pot-committed bluff.
enum class GridResult { kActed, kPotCommittedBluff };
GridResult HighCardOrOnePair(const FlopView& v);
GridResult TwoPairOrTrips(const FlopView& v);
GridResult StraightOrBetter(const FlopView& v);
// After the grid: all-in with a short committed stack against the user, otherwise Check.
void PotCommittedBluff(const FlopView& v);

// The grid's actions, each answering kActed.
namespace flop_grid {
inline constexpr GridResult kActed = GridResult::kActed;
inline constexpr GridResult kBluff = GridResult::kPotCommittedBluff;
GridResult Check();
GridResult Bet(int32_t p1, int32_t p2);
GridResult BetPotShare();
GridResult AllIn(const FlopView& v);
}  // namespace flop_grid

}  // namespace velmora
