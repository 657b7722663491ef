// The special plays of the reply to a re-raise, tried in order before the hand-class grid:
// the pot-committed push, the tough pre-check, the lay-downs against a tight user, the rock
// code, the replies to a re-steal, the aggressive replies to the user, the defence against
// light re-raises and short-handed play.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

// True when a rule decided; `decision` then holds the word and amount.
bool DecideBySpecialPlays(const ReraiseTerms& t, DraftDecision& decision);

}  // namespace velmora
