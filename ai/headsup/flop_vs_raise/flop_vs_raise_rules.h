// The rules of the heads-up flop after the seat's opening bet was raised, in their order. Each
// returns true once it acted.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

// The short-stack push, both draws together, the GOOD draw against the user, Dead Money's
// draws, the rock's lay-down and the counter-plays against a user who raises stabs.
bool FlopDrawsAndReads(RaisePlay& play);
// The whole decision with high card.
bool FlopHighCard(RaisePlay& play);
// One pair: above, at and below the board's top card.
bool FlopOverpair(RaisePlay& play);
bool FlopTopPair(RaisePlay& play);
bool FlopBelowTopPair(RaisePlay& play);
// Two pair, three of a kind, and the straights and better.
bool FlopTwoPair(RaisePlay& play);
bool FlopThreeOfAKind(RaisePlay& play);
bool FlopStraight(RaisePlay& play);
bool FlopFlush(RaisePlay& play);
bool FlopFullHouseAndBetter(RaisePlay& play);

// Dead Money's play of three of a kind, a straight or a full house: a roll; more than 28 big
// blinds to call pushes, as does a roll within a fifth of the gene against the user's raise (in
// a pot of 24 big blinds when `needsBigPot`); else a roll above the gene calls and any other
// raises a random size.
bool DeadMoneyBigHand(RaisePlay& play, bool needsBigPot);

// The flop's rules, high card and made hands by category; a category none lists folds.
void FlopVsRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d);

}  // namespace velmora
