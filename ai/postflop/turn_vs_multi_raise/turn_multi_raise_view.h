// What the turn facing two or more raises reads of the hand: the raised-pot view, the chips the
// seat put in on the flop and turn, and the turn's own readings of the board.
#pragma once

#include "ai/postflop/raised_frame/multi_raise_view.h"

namespace velmora {

struct TurnMultiRaiseView : MultiRaiseView {
  // The board after many raises: two pair of nines or better, four of a suit, four in a row
  // from the seven up, a high gutshot, or high cards, two pair or a pair after three raises.
  bool danger = false;
  bool dangerBesidesHighCards = false;  // the same without the high cards after three raises
  // Three or more of a suit without the seat's GOOD flush draw, or a three-card run from the
  // seven up without its GOOD straight draw.
  bool scareBoard = false;

  bool FlopChipsAtLeastBB(int64_t n) const { return FlopBet() >= BB(n); }
  bool TurnChipsBelowBB(int64_t n) const { return TurnBet() < BB(n); }
  bool HandTotalAboveBB(int64_t n) const { return handTotal > BB(n); }
  // Int(to-call / big blind).
  int64_t CallSizeBB() const { return f.toCall / bigBlind; }
  bool OutsPay() const { return OutsPayTheOdds(46); }
};

TurnMultiRaiseView ReadTurnMultiRaise(const RaisedPotFrame& frame);

// The turn's sections; each ends with a decision.
void TurnMultiRaiseNoPair(const TurnMultiRaiseView& v, RaisedPotDecision& d);
void TurnMultiRaiseOverpair(TurnMultiRaiseView v, RaisedPotDecision& d);
void TurnMultiRaiseTopPair(TurnMultiRaiseView v, RaisedPotDecision& d);
void TurnMultiRaiseLowerPair(const TurnMultiRaiseView& v, RaisedPotDecision& d);
void TurnMultiRaiseTwoPair(TurnMultiRaiseView v, RaisedPotDecision& d);
void TurnMultiRaiseSetOrStraight(const TurnMultiRaiseView& v, RaisedPotDecision& d);
void TurnMultiRaiseFlush(const TurnMultiRaiseView& v, RaisedPotDecision& d);
void TurnMultiRaiseFullHouse(const TurnMultiRaiseView& v, RaisedPotDecision& d);
void TurnMultiRaiseFourOfAKind(const TurnMultiRaiseView& v, RaisedPotDecision& d);
void TurnMultiRaiseStraightFlush(const TurnMultiRaiseView& v, RaisedPotDecision& d);

}  // namespace velmora
