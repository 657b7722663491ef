// The rules of the heads-up river after the seat's opening bet was raised, in their order. Each
// returns true once it acted.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

// The short-stack push and the rock's lay-down, for every holding.
bool RiverFirstPlays(RaisePlay& play);
// The made-hand grid for no pair and one pair; each decides.
bool RiverNoPair(RaisePlay& play);
bool RiverOnePair(RaisePlay& play);
// The made-hand grid, no pair to the straight flush.
bool RiverMadeHand(RaisePlay& play);

// The river's rules: the first plays, then the made-hand grid by category.
void RiverVsRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d);

}  // namespace velmora
