// The hand-class grid of the decision facing three or more raises: the seat's class, then its
// personality, decide; every other class and personality folds.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

void DecideMultiRaiseByHandClass(const ReraiseTerms& t, DraftDecision& decision);

}  // namespace velmora
