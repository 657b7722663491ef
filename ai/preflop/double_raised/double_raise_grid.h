// The hand-class grid of the decision facing a cold double raise: the block of the seat's
// starting-hand class decides, and a class without a block folds.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

void DecideDoubleRaiseByHandClass(const ReraiseTerms& t, DraftDecision& decision);

}  // namespace velmora
