// Three or four dealt in, below two pair: the price, the checked flop and the user's habits
// decide before the hand's ladder.
#include "ai/postflop/turn_vs_raise/turn_raise_view.h"
#include "core/card_records.h"
#include "core/human_profile_state.h"

namespace velmora::turn_raise {

namespace {

// Counts as an overpair only in category 1 with pairRank strictly above boardRank[1], so a pair
// equal to boardRank[1] fails here.
bool Overpair(const TurnView& v) {
  return v.category == 1 && v.pairRank > v.boardRank[1];
}

// Same test with >=, so pairRank 12 against boardRank[1] 12 passes here but fails Overpair.
bool TopPairOrOverpair(const TurnView& v) {
  return v.category == 1 && v.pairRank >= v.boardRank[1];
}

// The board value must lie strictly between 200 and 300; 200 and 300 themselves fail.
bool BoardTwoPair(const TurnView& v) {
  return v.boardValue > 200 && v.boardValue < 300;
}

// A big draw of the seat's own: a high flush draw, an open-ended straight draw or many outs.
bool DrawStrength(const TurnView& v) {
  const SeatRecord& s = v.Seat();
  // A flush draw counts only with its flag and flushDrawRank 10 or more, and a straight draw needs
  // only its flag. Outs alone count at 12 or more, so 11 outs with neither flag fail.
  return (s.booGoodFlushDraw && v.flushDrawRank >= 10) || s.booGoodStraightDraw || v.outs >= 12;
}

// Raises by the given size and then writes the note, so each bluff leaves its note right after its
// raise. Callers return its void result to end their branch.
void RaiseWith(const TurnView& v, D& d, SizeWord size, const char* note) {
  RaiseBy(v.f, d, size);
  WriteNote(note);
}

// After a checked-around flop; always decides once the draws are played or passed.
void AfterCheckedFlop(const TurnView& v, D& d) {
  const RaisedPotFrame& f = v.f;
  const HumanProfileRecord& h = udtHumanProfile;
  // All four tests must pass before the roll is taken: a no-pair raise rate above 0.35, the user
  // last, exactly three in hand and stackOverPotAndCall.
  if (FlopNoPairRaiseRate() > 0.35 && v.UserLast() && v.inHand == 3 && f.stackOverPotAndCall) {
    const int32_t roll = v.Roll();
    // Raises when the habit counters reach the roll, or with ownHandValue 111 or more whatever the
    // roll.
    if (HabitPercentReaches(h.lngHumanFlopRaisesNoPair, h.lngHumanFlopBetsFaced, roll) ||
        v.ownHandValue >= 111) {
      return RaiseWith(v, d, SizeWord::kSmallBluff,
                       ": Reraising human player due to his high propensity to come over the top "
                       "of stabs with no hand (32111).");
    }
  }
  // A two-pair board always ends the function here. Four or more in hand fold at once, and
  // anything neither raised nor called reaches the closing fold.
  if (BoardTwoPair(v)) {
    const int32_t roll = v.Roll();
    if (v.inHand > 3) return Fold(d);
    // The roll must be strictly below gene: with gene 60 a roll of 59 raises and 60 does not.
    if (v.ownHandValue > 106 && v.UserLast() && FlopNoPairRaiseRate() > 0.2 && roll < v.gene &&
        f.stackOverPotAndCall) {
      return RaiseWith(v, d, SizeWord::kSmallBluff,
                       ": Making an aggressive bluff here over the top of the human player in "
                       "representing the two-pair on board (41178).");
    }
    // Only exactly three in hand can reach this call, because four or more already folded above.
    if (v.ownHandValue >= 111 && v.inHand == 3) {
      Call(f, d);
      return WriteNote(
          ": Making high risk call of bet by any player with my own high pair (11231). Trying to "
          "stay tough. Was this a bad idea in this spot?");
    }
    return Fold(d);
  }
  // If no draw branch decides, for example when the odds are below 4, control falls through to the
  // pair checks below.
  if (DrawStrength(v)) {
    // Tried before the all-in, so a draw with odds of 4 or more and the user last takes the
    // midsize bluff even when it also holds a piece of the board.
    if (!v.OddsBelow(Dec("4")) && v.UserLast() && HumanLightRaiseRate() > 0.15 &&
        f.stackOverPotAndCall) {
      return RaiseWith(v, d, SizeWord::kMidsizeBluff,
                       ": Always raising here with a draw against a weak raise (23101).");
    }
    // This push ignores the odds and does not need the user to act last, only to be in the hand.
    if (HumanLightRaiseRate() > 0.15 && f.humanInHand && v.ownHandValue > 100 &&
        f.stackOverPotAndCall) {
      AllIn(f, d);
      return WriteNote(
          ": Pushing all-in over the top of raiser (and live human) because I have both a decent "
          "draw and a piece of the board (43211).");
    }
    if (!v.OddsBelow(Dec("4"))) return Call(f, d);
  }
  if (TopPairOrOverpair(v)) {
    const int32_t roll = v.Roll();
    // With gene 40, even aces raise only on a roll of 15 or less; with gene 51, aces always raise.
    if ((v.gene > 50 && v.pairRank == 14) || roll <= 15) return RaiseBy(f, d, SizeWord::kMedium);
    return Call(f, d);
  }
  // Anything left calls at ownHandValue 109 or more and folds otherwise, so this function decides
  // on every path.
  if (v.ownHandValue >= 109) return Call(f, d);
  Fold(d);
}

// After a flop that was bet; may pass the hand on to its ladder.
bool AfterBetFlop(const TurnView& v, D& d) {
  const RaisedPotFrame& f = v.f;
  const HumanProfileRecord& h = udtHumanProfile;
  // Top pair or overpair always decides: it calls after more than one postflop raise and goes all
  // in otherwise.
  if (TopPairOrOverpair(v)) {
    if (v.postflopRaises > 1) {
      Call(f, d);
    } else {
      AllIn(f, d);
    }
    return true;
  }
  // After more than one postflop raise, hands below 110 fold; hands of 110 or more go on to the
  // tests below.
  if (v.postflopRaises > 1 && v.ownHandValue < 110) {
    Fold(d);
    return true;
  }
  // A failed two-pair bluff does not fold here; it falls through to the later tests.
  if (BoardTwoPair(v)) {
    if (v.inHand > 3 || !v.UserLast()) {
      Fold(d);
      return true;
    }
    const int32_t roll = v.Roll();
    // Compares raises*100 against roll*(betsFaced+1), a percentage test without division, in 64
    // bits so the products cannot overflow. With 3 raises and 9 bets faced, 300 > roll*10 holds
    // for rolls up to 29.
    if (static_cast<int64_t>(h.lngHumanRaisesBelowTopPair) * 100 >
            static_cast<int64_t>(roll) * (h.lngHumanBetsFacedBelowTopPair + 1LL) &&
        f.stackOverPotAndCall) {
      RaiseWith(v, d, SizeWord::kSmallBluff,
                ": Making an aggressive bluff into human with two pair on board, based on how "
                "often he comes over top of stabs with less than top pair (11009).");
      return true;
    }
  }
  // A four-card run with the user in hand, or any gutshot rank, allows this bluff. The roll may
  // equal gene here, unlike the strict test at the turned ace below.
  if (((f.humanInHand && v.longestRun == 4) || v.gutshotRank > 0) && v.postflopRaises <= 1 &&
      f.stackOverPotAndCall) {
    const int32_t roll = v.Roll();
    if (roll <= v.gene && HumanLightRaiseRate() > 0.2) {
      RaiseWith(v, d, SizeWord::kMidsizeBluff,
                ": Shorthanded play ... I'm raising in representing the open-ended or gutshot "
                "straight on board (80998).");
      return true;
    }
  }
  if (v.UserLast() && v.streetCardRank == 14 && f.stackOverPotAndCall) {
    const int32_t roll = v.Roll();
    if (roll < v.gene && HumanLightRaiseRate() > 0.2) {
      RaiseWith(v, d, SizeWord::kSmallBluff,
                ": Making an aggressive bluff into human representing the Ace that just hit the "
                "Turn (which he is obviously representing). My reply is based on aggro gene with "
                "all types of hands, and the fact that he occasionally lies with his raises "
                "(43321).");
      return true;
    }
  }
  // The push needs a big draw and ownHandValue above 100, but not the user acting last.
  if (DrawStrength(v) && v.ownHandValue > 100 && f.stackOverPotAndCall) {
    AllIn(f, d);
    WriteNote(
        ": We have a piece of the flop, and a big draw. We're pushing all-in here instead of "
        "passively calling since we don't know what original bettor will do behind us (31111).");
    return true;
  }
  // The overcard bluff needs two overcards, or one overcard with a gutshot, against a user whose
  // light raise rate is above 0.35.
  if (HumanLightRaiseRate() > 0.35 && v.UserLast() && f.stackOverPotAndCall &&
      (v.overcards == 2 || (v.overcards == 1 && v.gutshotDraw))) {
    const int32_t roll = v.Roll();
    if (HabitPercentReaches(h.lngHumanFlopRaisesNoPair, h.lngHumanFlopBetsFaced, roll)) {
      RaiseWith(v, d, SizeWord::kMidsizeBluff,
                ": Shorthanded play ... Coming over top of human only with overcards (or gutshot "
                "and 1 overcard) based on frequency human raises any stab with less than a pair "
                "in his hand (77801).");
      return true;
    }
  }
  // The closing checks apply only with at most one postflop raise: 112 or more raises small at
  // odds not below 4, and 110 or more calls.
  if (v.postflopRaises <= 1) {
    if (v.ownHandValue >= 112 && !v.OddsBelow(Dec("4"))) {
      RaiseBy(f, d, SizeWord::kSmallBluff);
      return true;
    }
    if (v.ownHandValue >= 110) {
      Call(f, d);
      return true;
    }
  }
  // False leaves the decision open, so ShortHanded returns false and OwnRules plays the made-hand
  // sections.
  return false;
}

}  // namespace

// Returns true when it decided. The tests run in fixed order: a four-suit board, the pot-committed
// push, the short price, the user's tight habit, then the flop history.
bool ShortHanded(const TurnView& v, D& d) {
  const RaisedPotFrame& f = v.f;
  // Four cards of one suit on board fold whatever the seat holds, ahead of every other test.
  if (v.maxSuitCount == 4) {
    Fold(d);
    return true;
  }
  // The push needs CommitmentRatio above 0.8 and the user last, plus either ownHandValue 112 or
  // more with a gutshot draw or the good-draw flag.
  if (CommitmentRatio() > 0.8 && v.UserLast() &&
      ((v.ownHandValue >= 112 && v.gutshotDraw) || f.goodDraw)) {
    AllIn(f, d);
    WriteNote(
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E54411).");
    return true;
  }
  // At odds below 1.5 only an overpair continues, and it goes all in; every other hand folds.
  if (v.OddsBelow(Dec("1.5"))) {
    if (Overpair(v)) {
      AllIn(f, d);
    } else {
      Fold(d);
    }
    return true;
  }
  // If the user acts last and has no raises below top pair on record, an overpair pushes and
  // everything else folds. The one exception is top pair with a kicker of 11 or more after at most
  // one postflop raise, which calls.
  if (v.UserLast() && RaisesBelowTopPair() == 0) {
    if (Overpair(v)) {
      AllIn(f, d);
    } else if (v.category == 1 && v.pairRank == v.boardRank[1] && v.postflopRaises <= 1 &&
               v.kicker >= 11) {
      Call(f, d);
    } else {
      Fold(d);
    }
    return true;
  }
  // A checked flop always returns true, because AfterCheckedFlop decides on every path; a bet flop
  // may return false.
  if (v.flopChecked) {
    AfterCheckedFlop(v, d);
    return true;
  }
  return AfterBetFlop(v, d);
}

}  // namespace velmora::turn_raise
