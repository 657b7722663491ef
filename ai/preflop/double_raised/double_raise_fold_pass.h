// The last look at a pending "Fold" facing a cold double raise at table 1: big hands when the
// blinds are high, and calls at high pot odds.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

void PassOverDoubleRaiseFold(const ReraiseTerms& t, DraftDecision& decision);

}  // namespace velmora
