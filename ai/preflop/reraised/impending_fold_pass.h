// The last look at a pending "Fold" of the reply to a re-raise at table 1: big hands when
// the blinds are high, and calls at high pot odds.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

void PassOverImpendingFold(const ReraiseTerms& t, DraftDecision& decision);

}  // namespace velmora
