// The rules of the heads-up river once the seat's own raise was re-raised, in their order.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

// The short-stack push and the rock's lay-down; true once one acted.
bool RiverMultiRaiseFirstPlays(RaisePlay& play);
// The made-hand grid, high card to the straight flush; each branch decides.
bool RiverMultiRaiseMadeHand(RaisePlay& play);

// The river's rules in order.
void RiverVsMultiRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d);

}  // namespace velmora
