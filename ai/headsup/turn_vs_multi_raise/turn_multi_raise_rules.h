// The rules of the heads-up turn once the seat's own raise was re-raised, in their order. Each
// returns true once it acted.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

// The short-stack push, both draws against the user and the rock's lay-down.
bool TurnMultiRaiseSpecialPlays(RaisePlay& play);
// The grid for no pair and one pair; each decides.
bool TurnMultiRaiseHighCard(RaisePlay& play);
bool TurnMultiRaiseOnePair(RaisePlay& play);
// The made-hand grid, no pair to the straight flush.
bool TurnMultiRaiseMadeHand(RaisePlay& play);

// The turn's rules: the special plays, then the made-hand grid by category.
void TurnVsMultiRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d);

}  // namespace velmora
