// The sections of the flop first action, tried in this order until one acts.
#pragma once

#include "ai/postflop/frame/first_action_view.h"

namespace velmora {

// Each returns true when it set an action.
bool PotCommitment(const FirstActionView& v);
bool ForcedFlopBet(const FirstActionView& v);
bool FlushAndStraightDraw(const FirstActionView& v);
bool CheckraiseSetUp(const FirstActionView& v);
bool StabWithGoodDraw(const FirstActionView& v);
bool AggressiveLeads(const FirstActionView& v);
bool StabAtTheFlop(const FirstActionView& v);
bool ShortHandedPlays(const FirstActionView& v);

// The sections of the made-hand grid, by hand category; each either acts or leaves the
// decision to the pot-committed bluff.
namespace flop {
GridResult HighCard(const FirstActionView& v);
GridResult Overpair(const FirstActionView& v);
GridResult TopPair(const FirstActionView& v);
GridResult LowerPair(const FirstActionView& v);
GridResult TwoPair(const FirstActionView& v);
GridResult ThreeOfAKind(const FirstActionView& v);
GridResult Straight(const FirstActionView& v);
GridResult Flush(const FirstActionView& v);
GridResult FullHouse(const FirstActionView& v);
GridResult FourOfAKind(const FirstActionView& v);
GridResult StraightFlush(const FirstActionView& v);
}  // namespace flop
// After the grid: all-in with a short committed stack against the user, otherwise Check.
void PotCommittedBluff(const FirstActionView& v);

}  // namespace velmora
