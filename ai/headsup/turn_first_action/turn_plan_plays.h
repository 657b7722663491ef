// The first rules of the heads-up first action on the turn: the short-stack push, the plans
// carried over from the flop, the slow plays and draw plays against the user, and the second
// barrel of the Dunvik defence.
#pragma once

#include "ai/headsup/postflop_frame/postflop_terms.h"

namespace velmora {

// True when one of them decided.
bool TurnPlanPlays(const HeadsUpPostflopTerms& t);

}  // namespace velmora
