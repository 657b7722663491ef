// The heads-up flop facing an unraised bet: its terms and its rule lists, run in order by
// DecideHeadsUpFlopVsBet.
#pragma once

#include <cstdint>

#include "ai/common/good_draws.h"
#include "ai/common/made_hand_sections.h"
#include "ai/headsup/vs_bet_frame/vs_bet_terms.h"

namespace velmora {

struct FlopTerms : VsBetTerms {
  GoodDraws draws;  // heads-up reach: up to four better flush cards
  bool goodDraw = false;
  int32_t pairRank = 0;  // one pair: Int(own value - 100)

  bool Tough() const { return personality == "Tough"; }
  // The board carries a pair or more: board value above 100.
  bool PairedBoard() const { return BoardAbove(100); }
  // A board pair below two pair: 100 < board value < 200.
  bool PairedBelowTwoPair() const { return BoardAbove(100) && !BoardAtLeast(200); }
  // Two pair on the board: 200 < board value < 300.
  bool TwoPairBoard() const { return BoardAbove(200) && !BoardAtLeast(300); }
  // A pair or two pair on the board: 100 < board value < 300.
  bool PairOrTwoPairBoard() const { return BoardAbove(100) && !BoardAtLeast(300); }
  // Three of a suit without the flush draw, three in a run from a seven up without the
  // straight draw, or three high cards.
  bool DangerTexture() const;
  // Two of a suit without the flush draw, or two in a run or two high cards without the
  // straight draw; read only where there is no danger texture.
  bool DrawTexture() const;
  bool BigPot() const { return PotAtLeast(24); }
  // Any draw, a piece of the board or an overcard.
  bool HasSomething() const;
};

FlopTerms ReadFlopTerms();

// The early rules: short stack, the planned check-raise, the draws, the rock's fold.
bool DecideFlopByEarlyRules(const FlopTerms& t, DraftDecision& d);
// The reads of a user who stabs at flops, skipped with the profiler off.
bool DecideFlopByStabberReads(const FlopTerms& t, DraftDecision& d);
// The made-hand rules; false for a category outside 0 to 8.
bool DecideFlopByMadeHand(const FlopTerms& t, DraftDecision& d);
void DecideFlopHighCard(const FlopTerms& t, DraftDecision& d);
void DecideFlopOnePair(const FlopTerms& t, DraftDecision& d);
// The made-hand sections, high card to straight flush; one pair splits by the board's top card
// in its own section.
using FlopMadeHands = MadeHandSections<FlopTerms, void, DraftDecision&>;
const FlopMadeHands& FlopMadeHandSections();
// The last look at a pending "Fold" against the user's bet.
void PassOverFlopImpendingFold(const FlopTerms& t, DraftDecision& d);

// Writes the bluffing-the-call plan for the turn: the big-turn kind on a second roll above 70.
void PlanBluffingTheCallByRoll();

// The user's stab rate x 100, less `less`, reaches the roll: exactly, in whole numbers.
bool StabsReach(int32_t roll, int32_t less = 0);

// Danger texture raises "Medium" (or pushes, where the hand says so), draw texture raises
// "Small bluff"; true once it acted.
bool PlayTheTexture(const FlopTerms& t, bool pushInDanger, DraftDecision& d);

}  // namespace velmora
