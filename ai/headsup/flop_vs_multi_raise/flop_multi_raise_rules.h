// The rules of the heads-up flop once the seat's own raise was re-raised, in their order. Each
// returns true once it acted.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

// Both draws together, the GOOD-draw push and the rock's lay-down.
bool FlopMultiRaiseSpecialPlays(RaisePlay& play);
// The grid for no pair and one pair; each decides.
bool FlopMultiRaiseHighCard(RaisePlay& play);
bool FlopMultiRaiseOnePair(RaisePlay& play);
// The made-hand grid, no pair to the straight flush.
bool FlopMultiRaiseMadeHand(RaisePlay& play);

// The flop's rules: the special plays, then the made-hand grid by category.
void FlopVsMultiRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d);

}  // namespace velmora
