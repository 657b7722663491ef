// The heads-up turn facing an unraised bet: its terms and its rule lists, run in order by
// DecideHeadsUpTurnVsBet.
#pragma once

#include <cstdint>

#include "ai/common/good_draws.h"
#include "ai/common/made_hand_sections.h"
#include "ai/headsup/vs_bet_frame/vs_bet_terms.h"

namespace velmora {

struct TurnTerms : VsBetTerms {
  GoodDraws draws;  // heads-up reach: up to four better flush cards
  bool goodDraw = false;

  bool PairedBoard() const { return BoardAtLeast(100) && !BoardAtLeast(200); }
  bool UnpairedBoard() const { return !BoardAtLeast(100); }
  bool TwoPairBoard() const { return BoardAtLeast(200) && !BoardAtLeast(300); }
  bool FourFlush() const { return maxSuitCount == 4; }
  bool ThreeFlush() const { return maxSuitCount == 3; }
  bool FourStraight() const { return longestRun == 4; }
  bool BoardGutshot() const { return gutshotRank > 0; }
  bool ThreeStraightDanger() const { return longestRun == 3 && boardRank[3] >= 7; }
  // A board pair below tens: board value between 100 and 110.
  bool LowBoardPair() const { return BoardAbove(100) && !BoardAtLeast(110); }
};

TurnTerms ReadTurnTerms();

// The plans and special plays; true once one decided.
bool DecideTurnBySpecialPlays(TurnTerms& t, DraftDecision& d);
// The made-hand rules of high card and one pair.
void DecideTurnHighCard(const TurnTerms& t, DraftDecision& d);
void DecideTurnOnePair(const TurnTerms& t, DraftDecision& d);
// Two pair and better; false for a category outside 2 to 8.
// The made-hand sections, high card to straight flush; one pair splits by the board's top card
// in its own section.
using TurnMadeHands = MadeHandSections<TurnTerms, void, DraftDecision&>;
const TurnMadeHands& TurnMadeHandSections();
// The last look at a pending "Fold" at table 1.
void PassOverTurnImpendingFold(const TurnTerms& t, DraftDecision& d);

}  // namespace velmora
