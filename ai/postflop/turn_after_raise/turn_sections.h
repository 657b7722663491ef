// The rule sections of the turn decision after the seat's own bet was raised, in the order the
// decision tries them. Each returns true once it has set an action.
#pragma once

#include <cstdint>

#include "ai/postflop/flop_after_raise/after_raise_terms.h"

namespace velmora {

// What the turn rules read besides the shared terms.
struct TurnRaisedTerms : AfterRaiseTerms {
  int64_t flopBets = 0;  // chips the seat put in on the flop
  int64_t turnBets = 0;

  bool ChipsAtLeast(int64_t chips, int64_t bigBlinds) const {
    return chips >= bigBlinds * bigBlind;
  }
  bool ChipsAbove(int64_t chips, int64_t bigBlinds) const { return chips > bigBlinds * bigBlind; }
  bool HandTotalAbove(int64_t bigBlinds) const { return ChipsAbove(handTotal, bigBlinds); }
  // Pot odds less the callers of the last preflop raise are below two.
  bool OddsMarginBelowTwo() const { return OddsMarginHundredths() < 200; }
  // 46 / (outs + 1) is at most the pot odds.
  bool DrawPricePaid() const { return potOddsHundredths * (outs + 1LL) >= 4600; }
  bool BoardTwoPairOfNines() const { return boardValue > 209 && boardValue < 300; }
  bool RunOfFourFromSeven() const { return longestRun == 4 && boardRank[3] >= 7; }
  bool BigBoardPair() const { return boardValue >= 110 && boardValue < 200; }
  bool SmallBoardPair() const { return boardValue > 100 && boardValue < 110; }
};

TurnRaisedTerms ReadTurnRaisedTerms();

bool DecideByTurnSpecialPlays(const TurnRaisedTerms& t, DraftDecision& d);
bool DecideTurnShortHanded(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnNoPair(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnOverpair(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnTopPair(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnBelowTopPair(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnTwoPair(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnSet(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnStraight(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnFlush(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnFullHouse(const TurnRaisedTerms& t, DraftDecision& d);
void DecideTurnQuadsAndStraightFlush(const TurnRaisedTerms& t, DraftDecision& d);

// Notes more than one section writes.
inline constexpr const char* kHighSetCallNote =
    ":  Calling human with an overpair, worried about a high set on board (88878).";
inline constexpr const char* kHighSetFoldNote =
    ": Laying down an overpair, worried about a high set on board (88878).";

}  // namespace velmora
