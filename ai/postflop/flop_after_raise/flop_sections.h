// The rule sections of the flop decision after the seat's own bet was raised, in the order the
// decision tries them. Each returns true once it has set an action.
#pragma once

#include "ai/postflop/flop_after_raise/after_raise_terms.h"

namespace velmora {

// What the flop rules read besides the shared terms.
struct FlopRaisedTerms : AfterRaiseTerms {
  bool PairedBoard() const { return boardValue >= 110 && boardValue < 200; }
  bool SmallBoardPair() const { return boardValue > 100 && boardValue < 110; }
  bool FlushDanger() const;
  bool StraightDanger() const;
  bool DangerousFlop() const;  // flush or straight danger, or three high cards
  // The user holds the lead and made the last of two or more preflop raises.
  bool HumanPreflopRaise() const;
  // A quiet board on which nobody called the last preflop raise.
  bool QuietPreflop(double highestBoardValue) const {
    return QuietBoard(highestBoardValue) && preflopCallers < 1;
  }
  // No board pair above `highestBoardValue` (or trips on board), no three of a suit, no three
  // high cards, and the pot was raised preflop.
  bool QuietBoard(double highestBoardValue) const;
  // No board pair of tens or more, the suit and the run covered by a good draw, and three high
  // cards only against a call of at most 14.5 big blinds.
  bool SafeBoard() const;
  // Board value at most 108 or trips on board, no three of a suit, no three high cards, nobody
  // has called the raise, and the pot was raised preflop.
  bool QuietFlop() const { return QuietBoard(108) && raiseCallers < 1; }
  bool LowBoard() const { return boardValue >= 100 || boardRank[3] < 9; }
  // The pair is at least the second card of an unpaired flop, or the third of a paired one.
  bool SecondPair() const;
};

FlopRaisedTerms ReadFlopRaisedTerms();

bool DecideBySpecialPlays(const FlopRaisedTerms& t, DraftDecision& d);
bool DecideShortHanded(const FlopRaisedTerms& t, DraftDecision& d);
void DecideHighCard(const FlopRaisedTerms& t, DraftDecision& d);
void DecideTwoPair(const FlopRaisedTerms& t, DraftDecision& d);
// Three of a kind and better, one section each; the full house shares its rules with quads
// and the straight flush.
void DecideThreeOfAKind(const FlopRaisedTerms& t, DraftDecision& d);
void DecideStraight(const FlopRaisedTerms& t, DraftDecision& d);
void DecideFlush(const FlopRaisedTerms& t, DraftDecision& d);
void DecideFullHouseAndBetter(const FlopRaisedTerms& t, DraftDecision& d);
void DecideOverpair(const FlopRaisedTerms& t, DraftDecision& d);
void DecideTopPair(const FlopRaisedTerms& t, DraftDecision& d);
void DecideBelowTopPair(const FlopRaisedTerms& t, DraftDecision& d);

}  // namespace velmora
