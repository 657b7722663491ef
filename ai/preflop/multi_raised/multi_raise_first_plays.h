// The special plays of the decision facing three or more raises, tried in order before the
// hand-class grid: the tough pre-check, the lay-down to a tight user, the rock code, the
// defence against light re-raises and short-handed play.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

// True when a rule decided; `decision` then holds the word and amount.
bool DecideMultiRaiseBySpecialPlays(const ReraiseTerms& t, DraftDecision& decision);

}  // namespace velmora
