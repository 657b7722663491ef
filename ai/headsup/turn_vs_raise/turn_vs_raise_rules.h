// The rules of the heads-up turn after the seat's opening bet was raised, in their order. Each
// returns true once it acted.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

// The short-stack pushes, both draws together, the semi-bluffs against the user's raise, Dead
// Money's big draws, the rock's lay-down and the reads of a user who raises stabs.
bool TurnSpecialPlays(RaisePlay& play);

// The made-hand grid by category; each branch decides.
bool TurnHighCard(RaisePlay& play);
bool TurnOnePair(RaisePlay& play);
// The made-hand grid, high card to the straight flush.
bool TurnMadeHand(RaisePlay& play);

// The turn's rules: the special plays, then the made-hand grid by category.
void TurnVsRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d);

}  // namespace velmora
