// The last look at a pending "Fold" facing three or more raises: big hands when the blinds are
// high at table 1, and calls at high pot odds when the user is in the hand.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

void PassOverMultiRaiseFold(const ReraiseTerms& t, DraftDecision& decision);

}  // namespace velmora
