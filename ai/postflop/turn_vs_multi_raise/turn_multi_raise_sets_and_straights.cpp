// Three of a kind and straights on a turn raised twice or more: raise or push on a quiet
// board, call or lay down when four to a flush or straight show.
#include <string>

#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_vs_multi_raise/turn_multi_raise_view.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

using V = TurnMultiRaiseView;

bool OddsAtLeast(const V& v, int64_t hundredths) {
  return !v.OddsBelow(hundredths);
}

// The run counts only when boardRank[3] is 7 or more; four of one suit counts on its own.
bool FourToFlushOrStraight(const V& v) {
  return v.maxSuitCount == 4 || (v.longestRun == 4 && v.boardRank[3] >= 7);
}

bool HighGutshotOrHighCards(const V& v) {
  // threeHigh counts only after more than two postflop raises on a flop that was not checked.
  return v.gutshotRank > 10 || (v.threeHigh && v.postflopRaises > 2 && !v.flopChecked);
}

void CommittedPush(const V& v, RaisedPotDecision& d, const char* tag) {
  AllIn(v.f, d);
  WriteNote(std::string(": I'm pot-committed on this hand, so going for it against human lead "
                        "with a draw to back me up (") +
            tag + ").");
}

// All-in on the aggressive seat's or the gene's roll against a user who leads and can be
// covered; TakeItHere otherwise.
void PushOrTakeItHere(const V& v, RaisedPotDecision& d, bool read) {
  // The roll is drawn only when the read holds and the seat is in a cash game or outstacks the
  // user; the Aggressive style pushes whatever the roll, others need a roll at or below gene.
  if (read && (v.cashGame || v.f.outstackHuman)) {
    const int32_t roll = PercentRoll();
    if (v.Is("Aggressive") || roll <= v.gene) {
      AllIn(v.f, d);
      return;
    }
  }
  RaiseBy(v.f, d, SizeWord::kTakeItHere);
}

void ThreeOfAKind(const V& v, RaisedPotDecision& d) {
  // The committed push is tested first, so it wins over the big-action fold below.
  if (v.CommittedAgainstLeadWithDraw()) {
    CommittedPush(v, d, "E8330");
    return;
  }
  // This fold needs both 50 BB of flop chips and a raise over 50 BB, no good draw, and a flush,
  // straight, high-card or gutshot texture.
  if (v.FlopChipsAtLeastBB(50) && v.f.raiseInBB > 50 && !v.f.goodDraw &&
      (v.maxSuitCount >= 3 || v.threeHigh || (v.longestRun >= 3 && v.boardRank[3] >= 7) ||
       v.gutshotRank >= 10)) {
    Fold(d);
    WriteNote(kBigBetProtectionNote);
    return;
  }
  const bool cheap = v.OddsBelow(InHundredths(Dec("2")));
  // Over the set tolerance at a cheap price with four to a flush or straight, only exactly two in
  // hand call.
  if (v.f.raiseInBB > udtTolerances.lngToleranceSet && cheap && FourToFlushOrStraight(v)) {
    if (v.inHand == 2) {
      Call(v.f, d);
    } else {
      Fold(d);
    }
    return;
  }
  const bool lead = v.f.humanIsLastAggressor;
  if (FourToFlushOrStraight(v)) {
    // Odds of 4 call here; the user's lead lowers the bar to 3.
    if (OddsAtLeast(v, InHundredths(Dec("4"))) ||
        (OddsAtLeast(v, InHundredths(Dec("3"))) && lead)) {
      Call(v.f, d);
    } else {
      Fold(d);
    }
    return;
  }
  if (HighGutshotOrHighCards(v)) {
    if (OddsAtLeast(v, InHundredths(Dec("3.5"))) ||
        (lead && OddsAtLeast(v, InHundredths(Dec("2.65"))))) {
      Call(v.f, d);
    } else {
      Fold(d);
    }
    return;
  }
  if (v.RaiseToStack()) {
    AllIn(v.f, d);
  } else if (v.f.raiseInBB > 18) {
    PushOrTakeItHere(v, d, lead);
  } else if (v.scareBoard) {
    PushOrTakeItHere(v, d, v.PotAtLeastBB(24) && lead);
  } else {
    const int32_t roll = PercentRoll();
    // Aggressive needs a 30 BB pot, others a roll at or below gene and a 50 BB pot; otherwise a
    // medium raise.
    if ((v.Is("Aggressive") && v.PotAtLeastBB(30)) || (roll <= v.gene && v.PotAtLeastBB(50))) {
      AllIn(v.f, d);
    } else {
      RaiseBy(v.f, d, SizeWord::kMedium);
    }
  }
}

// Dead Money has no big-action fold, calls four-to boards at odds of 3 or 2 with a user lead,
// calls any high gutshot or high-card spot, and pushes everything else.
void ThreeOfAKindDeadMoney(const V& v, RaisedPotDecision& d) {
  if (v.CommittedAgainstLeadWithDraw()) {
    CommittedPush(v, d, "E50098");
  } else if (FourToFlushOrStraight(v)) {
    if (OddsAtLeast(v, InHundredths(Dec("3"))) ||
        (OddsAtLeast(v, InHundredths(Dec("2"))) && v.f.humanIsLastAggressor)) {
      Call(v.f, d);
    } else {
      Fold(d);
    }
  } else if (HighGutshotOrHighCards(v)) {
    Call(v.f, d);
  } else {
    AllIn(v.f, d);
  }
}

// The straight-holder's ladder.
struct StraightReading {
  int32_t made;  // the top of the seat's straight
  int32_t max;   // the top of the best straight the board allows
  double tolerance;
  bool BelowTheNuts() const { return made < max; }
};

bool FoldOnOverbet(const StraightReading& s) {
  // Reads udtHand's board fields directly rather than the view; a gutshot rank above the made
  // straight's top or any straight below the board's best counts.
  return udtHand.lngBoardMaxSuitCount >= 3 || udtHand.lngBoardGutshotRank > s.made ||
         s.BelowTheNuts();
}

bool WeakToAFlush(const V& v) {
  return v.OddsBelow(InHundredths(Dec("2"))) || !v.f.goodFlushDraw;
}

// A paired board the straight calls on rather than raises.
bool CallsOnThePairedBoard(const V& v, int32_t fourthFloor) {
  return (Int(v.boardValue) == 114 && v.boardRank[4] >= fourthFloor) ||
         (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
         (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= 10);
}

bool QuietEnoughToRaise(const V& v) {
  return v.boardValue < 110 && (v.boardValue <= 100 || v.postflopRaises <= 2);
}

void Straight(const V& v, RaisedPotDecision& d, const StraightReading& s) {
  const bool cheap = v.AdjustedPotOdds() < InHundredths(Dec("2"));
  const double raise = v.f.raiseInBB;
  const bool crowd = v.f.opponentsInHand > 1;
  const bool topOfRun = v.longestRun == 4 && v.boardRank[1] == s.made && s.BelowTheNuts();
  // The chain is if/else, so the first true test decides; the overbet fold comes before the
  // committed push, so a cheap overbet folds even when committed.
  if (raise > s.tolerance && cheap && FoldOnOverbet(s)) {
    Fold(d);
  } else if (v.cashGame && v.FlopChipsAtLeastBB(50) && raise > 60 &&
             ((v.boardValue >= 210 && v.boardValue < 300) || v.maxSuitCount >= 3 ||
              s.max > s.made)) {
    Fold(d);
    WriteNote(kBigBetProtectionNote);
  } else if (v.maxSuitCount == 4) {
    Fold(d);
  } else if (v.CommittedAgainstLeadWithDraw()) {
    CommittedPush(v, d, "E0033");
  } else if (topOfRun && (raise > s.tolerance / 4 || crowd)) {
    Fold(d);
  } else if (v.gutshotRank > s.made && (raise > s.tolerance / 4 || crowd)) {
    Fold(d);
  } else if (v.threeHigh && s.BelowTheNuts() && s.made != 14 &&
             (raise > s.tolerance / 2.5 || (raise > s.tolerance / 3 && crowd)) && WeakToAFlush(v)) {
    Fold(d);
  } else if (s.BelowTheNuts() && crowd && raise > s.tolerance / 2) {
    Fold(d);
  } else if (s.BelowTheNuts() && v.f.opponentsInHand == 1 && raise > s.tolerance / 1.5 &&
             WeakToAFlush(v)) {
    Fold(d);
  } else if (CallsOnThePairedBoard(v, 8) || !QuietEnoughToRaise(v) || s.made != s.max) {
    Call(v.f, d);
  } else {
    const int32_t roll = PercentRoll();
    // With at least 24 BB in the pot a roll of 25 or less pushes; under 24 BB that roll falls
    // through to the TakeItHere raise, and rolls above 95 call.
    if (v.PotAtLeastBB(24) && roll <= 25) {
      AllIn(v.f, d);
    } else if (roll > 95) {
      Call(v.f, d);
    } else {
      RaiseBy(v.f, d, SizeWord::kTakeItHere);
    }
  }
}

void StraightDeadMoney(const V& v, RaisedPotDecision& d, const StraightReading& s) {
  const bool cheap = v.AdjustedPotOdds() < InHundredths(Dec("2"));
  const bool topOfRun = v.longestRun == 4 && v.boardRank[1] == s.made && s.BelowTheNuts();
  // Dead Money's overbet bar sits 10 BB above tolerance, and its push roll is 80 rather than 25.
  if (v.f.raiseInBB > s.tolerance + 10 && cheap && FoldOnOverbet(s)) {
    Fold(d);
  } else if (v.maxSuitCount == 4) {
    Fold(d);
  } else if (v.CommittedAgainstLeadWithDraw()) {
    CommittedPush(v, d, "E3235");
  } else if (v.gutshotRank > s.made && v.f.raiseInBB > s.tolerance / 2 && WeakToAFlush(v)) {
    Fold(d);
  } else if (topOfRun || v.gutshotRank > s.made || s.made != s.max) {
    Call(v.f, d);
  } else {
    const int32_t roll = PercentRoll();
    if (v.PotAtLeastBB(24) && roll <= 80) {
      AllIn(v.f, d);
    } else if (roll > 95) {
      Call(v.f, d);
    } else {
      RaiseBy(v.f, d, SizeWord::kTakeItHere);
    }
  }
}

}  // namespace

void TurnMultiRaiseSetOrStraight(const V& v, RaisedPotDecision& d) {
  if (v.category == 3) {
    if (v.Is("Dead Money")) {
      ThreeOfAKindDeadMoney(v, d);
    } else {
      ThreeOfAKind(v, d);
    }
    return;
  }
  // max comes from the current street's board cards, so BelowTheNuts compares against what this
  // board allows.
  const StraightReading s{v.straightTop, BoardStraightTop(BoardCardsOfStreet()),
                          static_cast<double>(udtTolerances.lngToleranceStraight)};
  WriteMadeStraightNote(s.made, s.max, "93014");
  if (v.Is("Dead Money")) {
    StraightDeadMoney(v, d, s);
  } else {
    Straight(v, d, s);
  }
}

}  // namespace velmora
