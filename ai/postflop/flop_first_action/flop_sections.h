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

// The made-hand grid either acts or leaves the decision to the pot-committed bluff.
GridResult HighCardOrOnePair(const FirstActionView& v);
GridResult TwoPairOrTrips(const FirstActionView& v);
GridResult StraightOrBetter(const FirstActionView& v);
// After the grid: all-in with a short committed stack against the user, otherwise Check.
void PotCommittedBluff(const FirstActionView& v);

}  // namespace velmora
