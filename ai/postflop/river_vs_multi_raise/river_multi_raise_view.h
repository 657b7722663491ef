// What the river facing two or more raises reads of the hand: the multi-raise view and the
// river's own tests of bets put in and of the board.
#pragma once

#include "ai/postflop/raised_frame/multi_raise_view.h"
#include "core/event_state.h"

namespace velmora {

struct RiverMultiRaiseView : MultiRaiseView {
  int64_t RiverBet() const { return ownRoundBet; }
  // The seat put `n` big blinds or more in on the flop, turn or river.
  bool AnyStreetBetAtLeastBB(int64_t n) const {
    return FlopBet() >= BB(n) || TurnBet() >= BB(n) || RiverBet() >= BB(n);
  }
  bool HandTotalAboveBB(int64_t n) const { return handTotal > BB(n); }
  bool OddsAtLeast(int64_t hundredths) const { return !OddsBelow(hundredths); }
  bool CheapAdjusted() const { return AdjustedPotOdds() < InHundredths(Dec("2")); }
  // Raises on an earlier street, more than two, or a crowd.
  bool RaisedBefore() const { return postflopRaises - udtHand.lngRaisesThisRound > 0; }
  // Three of a suit, a three-card run from the seven up, or three high cards.
  bool FlushStraightTexture() const {
    return maxSuitCount == 3 || (longestRun == 3 && boardRank[3] >= 7) || threeHigh;
  }
  // Heads-up (no third player) against a raise from the table, at table 1 on a quiet board.
  bool TableOneException() const {
    return boardValue <= 100 && maxSuitCount < 3 && !threeHigh && gutshotRank <= 0 && inHand <= 2 &&
           table1;
  }
  double UserFlopCallsWithoutPair() const { return FlopCallRatio(); }
};

RiverMultiRaiseView ReadRiverMultiRaise(const RaisedPotFrame& frame);

// The river's sections; each ends with a decision.
void RiverMultiRaiseOnePair(RiverMultiRaiseView v, RaisedPotDecision& d);
void RiverMultiRaiseTwoPairOrSet(RiverMultiRaiseView v, RaisedPotDecision& d);
void RiverMultiRaiseStraight(const RiverMultiRaiseView& v, RaisedPotDecision& d);
void RiverMultiRaiseFlush(const RiverMultiRaiseView& v, RaisedPotDecision& d);
void RiverMultiRaiseFullHouse(const RiverMultiRaiseView& v, RaisedPotDecision& d);
void RiverMultiRaiseFourOfAKind(const RiverMultiRaiseView& v, RaisedPotDecision& d);
void RiverMultiRaiseStraightFlush(const RiverMultiRaiseView& v, RaisedPotDecision& d);

}  // namespace velmora
