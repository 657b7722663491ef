// The heads-up river facing an unraised bet: its terms and its sections, run in order by
// DecideHeadsUpRiverVsBet.
#pragma once

#include "ai/common/made_hand_sections.h"
#include "ai/headsup/vs_bet_frame/vs_bet_terms.h"

namespace velmora {

struct RiverTerms : VsBetTerms {
  bool FourFlush() const { return maxSuitCount == 4; }
  bool FourRun() const { return longestRun == 4; }
  bool BoardGutshot() const { return gutshotRank > 0; }
  // Three of a suit, three in a run from a seven up, or three high cards.
  bool Scary() const {
    return maxSuitCount == 3 || (longestRun == 3 && boardRank[3] >= 7) || threeHigh;
  }
  // Two pair on the board, both ends open: 200 < board value < 300.
  bool TwoPairBoard() const { return BoardAbove(200) && !BoardAtLeast(300); }
  // The same band with 200 included.
  bool TwoPairBoardFrom200() const { return BoardAtLeast(200) && !BoardAtLeast(300); }
  bool RiverCardOfBoardSuit() const { return streetCardSuit == maxSuit; }
};

RiverTerms ReadRiverTerms();

// The short-stack push, the check-and-call plans, the rock fold and the ace on the river.
bool DecideRiverByEarlyPlays(const RiverTerms& t, DraftDecision& d);
void DecideRiverHighCard(const RiverTerms& t, DraftDecision& d);
// The all-in of a pair below top pair holding the ace of the three-suited board's suit.
bool RiverAceFlushBluff(const RiverTerms& t, DraftDecision& d);
void DecideRiverOnePair(const RiverTerms& t, DraftDecision& d);
// Two pair and better; false for a category outside 2 to 8.
// The made-hand sections, high card to straight flush; one pair splits by the board's top card
// in its own section.
using RiverMadeHands = MadeHandSections<RiverTerms, void, DraftDecision&>;
const RiverMadeHands& RiverMadeHandSections();
// The last look at a pending "Fold" when the user made the bet.
void PassOverRiverImpendingFold(const RiverTerms& t, DraftDecision& d);

}  // namespace velmora
