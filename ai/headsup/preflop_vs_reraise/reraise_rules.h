// The answer when the seat's own raise was reraised in a heads-up hand, in two rule groups:
// the special plays (with the whole answer of a Dead Money seat), and the bands of the
// reraise's size.
#pragma once

#include "ai/common/facing_frame/closing_block.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"
#include "ai/headsup/preflop_frame/raise_faced.h"

namespace velmora {

// Short stacks, the pot-committed shove, the lay-downs, the very large reraise of the user,
// the idiot defence and the Dead Money answers; true once one has decided.
bool ReraiseSpecialPlays(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
// The call of a small all-in reraise, then the band of the reraise's size.
void ReraiseBySize(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);

}  // namespace velmora
