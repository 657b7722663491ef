// The last sections of the reply to a re-raise: the short-handed play of a "Dead Money" seat,
// then the block of rules of the seat's starting-hand class, which always decides.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

// True when the short-handed "Dead Money" rules decided.
bool DecideDeadMoneyShortHanded(const ReraiseTerms& t, DraftDecision& decision);
// The block of the seat's class; a class without a block folds.
void DecideByHandClass(const ReraiseTerms& t, DraftDecision& decision);

}  // namespace velmora
