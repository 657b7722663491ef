// The answer to a third or later raise in a heads-up hand, in two rule groups: the special
// plays (with the whole answer of a Dead Money seat and the call of a small raise), and the
// bands of the raise's size.
#pragma once

#include "ai/common/facing_frame/closing_block.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"
#include "ai/headsup/preflop_frame/raise_faced.h"

namespace velmora {

// Short stacks, the pot-committed shove, the lay-downs by the pot odds, the very large raise
// of the user, the Dead Money answers, and the calls of an all-in raiser and of a small
// raise; true once one has decided.
bool MultiRaiseSpecialPlays(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
// The band of a raise above 5.1 big blinds.
void MultiRaiseBySize(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);

}  // namespace velmora
