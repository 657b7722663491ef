// Short-handed plays facing a flop bet: with four or fewer dealt in, a seat below two pair
// fights the user's bets by his stab frequency, its aggro gene, the board and its draws, and
// often calls to take the pot away on a later street.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"
#include "core/card_records.h"

namespace velmora::flop_vs_bet {

namespace {

// Three high cards without the evaluator's straight draw, or three of a suit without its flush
// draw.
bool DangerousBoard(const FlopBetView& v) {
  // Each suit or straight danger counts only when the seat lacks the matching good draw from its
  // own seat record.
  return (v.threeHigh && !v.Seat().booGoodStraightDraw) ||
         (v.maxSuitCount == 3 && !v.Seat().booGoodFlushDraw);
}

// True only when the user leads and is not all in, so a raise can still be answered.
bool UserStabsAndIsNotAllIn(const FlopBetView& v) {
  return v.c.humanHoldsLead && !v.humanAllIn;
}

// Writes the plan only when asked, then calls; the result is always the call's.
bool CallWithPlan(const FlopBetView& v, bool withPlan, const char* plan, const char* note) {
  if (withPlan) WritePlan(plan);
  return Call(v, note);
}

// Three tries in order, the first that acts wins. The two raises need a heads-up lead with the
// stack above the pot. The call needs neither heads-up nor a gene roll, only a pair or better with
// at most three in the hand.
bool WeakOrFrequentStab(const FlopBetView& v) {
  const bool headsUpStab = v.c.humanHoldsLead && v.inHand == 2 && v.c.stackExceedsPot;
  // A weak stab: a bet under half the pot ratio against a user who stabs over 25% lets a gene roll
  // alone trigger the raise.
  if (headsUpStab && v.stab > 0.25 && v.betRatioHundredths < H("0.5") && GeneRoll(v)) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Human's stab was weak, and my aggro gene said to attack just for this reason "
                 "(67556).");
  }
  if (headsUpStab && v.stab > 0.35 && v.betRatioHundredths < H("1.05") &&
      v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Raising human player due to his high propensity to stab, and based on that "
                 "propensity (43245).");
  }
  if (v.stab > 0.35 && UserStabsAndIsNotAllIn(v) && v.c.stackExceedsPot && v.ownHandValue > 100 &&
      v.betRatioHundredths < H("1.05") && v.inHand <= 3) {
    return CallWithPlan(v, true, "BluffingTheCallRiver",
                        "Due to human player propensity to stab, we're Bluffing the Call with a "
                        "pair or better (36751).");
  }
  return false;
}

// On a dangerous board: a raise on the user's stab, else a silent fold of no pair or a pair of
// nines or lower under the top card.
bool DangerousBoardPlay(const FlopBetView& v) {
  // Acts only below 112 with a bet above half the ratio on a dangerous board; any other hand
  // returns false at once.
  if (!(v.ownHandValue < 112 && v.betRatioHundredths > H("0.5") && DangerousBoard(v))) return false;
  if (v.c.humanHoldsLead && v.betRatioHundredths <= H("1.05") && v.c.stackExceedsPot &&
      v.outs >= 3 && v.StabPercentAbove(Roll() + 25)) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Shorthand strat ... Coming over the top of human stabber in shorthanded play, "
                 "and into a dangerous looking board, based solely on his stabbing frequency and "
                 "me having at least a couple outs (33298). Was the raise large enough?");
  }
  // Folds no pair, or a pair valued 101 to 109 under the second board rank. A value of exactly 100
  // and higher pairs return false and go on.
  if (v.ownHandValue < 100 ||
      (v.ownHandValue > 100 && v.ownHandValue < 110 && v.pairRank < v.boardRank[1]))
    return Fold();
  return false;
}

// Reached only with a pair at or above the second board rank; every path acts, so ShortHandedPlays
// ends here.
bool TopPairOrOverpair(const FlopBetView& v) {
  if (DangerousBoard(v)) {
    return Raise(v, SizeWord::kLarge,
                 "Shorthanded strat ... Coming over the top of human stabber with top "
                 "pair/overpair due to dangerous looking board (43211).");
  }
  // Pairs below rank 12 always raise medium; higher pairs raise on a gene roll and call otherwise.
  if (GeneRoll(v) || v.pairRank < 12) return Raise(v, SizeWord::kMedium);
  return Call(v);
}

// The bet limit is looser when the user leads (1.05) than when he does not (0.5), and no draw play
// is made against an all-in user or when the stack does not exceed the pot.
bool DrawPlay(const FlopBetView& v) {
  const SeatRecord& s = v.Seat();
  const bool draw =
      (s.booGoodFlushDraw && s.lngFlushDrawRank >= 6) || s.booGoodStraightDraw || v.outs >= 9;
  if (!draw || v.betRatioHundredths > (v.c.humanHoldsLead ? H("1.05") : H("0.5")) ||
      !v.c.stackExceedsPot || v.humanAllIn) {
    return false;
  }
  const int32_t roll = Roll();
  // A made pair, two overcards or a roll of 35 or less raises; the rest call, writing a turn plan
  // only against a user who leads and stabs over 35%.
  if (v.ownHandValue > 100 || roll <= 35 || v.overcards == 2) {
    return Raise(v, SizeWord::kMedium,
                 "Shorthanded strat ... Coming over the top of human stabber with some type of "
                 "draw, perhaps also with a piece of the flop (46589).");
  }
  return CallWithPlan(v, v.stab > 0.35 && v.c.humanHoldsLead, "BluffingTheCallTurn",
                      "Shorthanded strat ... Smooth calling human stabber with some type of draw "
                      "and likely going to 'Bluff the call' on Turn (47799).");
}

// The window 108 to 114 covers what the notes call a pair above 88; bets above the 1.05 ratio drop
// out.
bool PairOfEightsToAcesBelowTop(const FlopBetView& v) {
  if (!(v.ownHandValue >= 108 && v.ownHandValue < 115 && v.betRatioHundredths <= H("1.05")))
    return false;
  if (UserStabsAndIsNotAllIn(v)) {
    const int32_t roll = Roll();
    // Two separate rolls: the first decides the raise (or a gene above 65 forces it), the second
    // the call; failing both returns false and leaves later plays to try.
    if (v.StabPercentReaches(roll) || v.gene > 65) {
      return Raise(v, SizeWord::kSmallBluff,
                   "Shorthanded strat ... Coming over top of prevalent human stabber with a piece "
                   "of the board larger than 88 (44438).");
    }
    if (v.StabPercentReaches(Roll())) {
      if (v.stab > 0.35) WritePlan("BluffingTheCallTurn");
      return Call(v);
    }
    return false;
  }
  // Without the user's lead the seat calls with a turn plan, unless the bettor is dead money.
  if (v.bettorDeadMoney) return false;
  WritePlan("BluffingTheCallTurn");
  return Call(v);
}

bool SmallPair(const FlopBetView& v) {
  if (!(v.ownHandValue > 100 && v.ownHandValue < 108 && v.betRatioHundredths <= H("0.8") &&
        UserStabsAndIsNotAllIn(v))) {
    return false;
  }
  const int32_t roll = Roll();
  // Adding 10 to the roll makes the stab check harder to pass than in the call check below, which
  // uses a plain roll.
  if (v.StabPercentReaches(roll + 10) || v.gene > 80) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Coming over the top of human stabber in shorthanded play, based solely on his "
                 "stabbing frequency (35546) and I have a small pair less than TT. Was this a "
                 "good spot?");
  }
  if (!v.StabPercentReaches(Roll())) return false;
  return CallWithPlan(v, v.stab > 0.4, "BluffingTheCallTurn",
                      "Shorthanded strat ... Calling the human stabber here to 'Bluff the Call' "
                      "on the Turn, based solely on his stabbing frequency (44210), and and I "
                      "have a small pair less than TT. Was this a good spot?");
}

// Needs exactly three dealt in and two left in the hand, and either a small call or a bet ratio of
// at most 0.65.
bool ThreeDealtIn(const FlopBetView& v) {
  if (v.ownHandValue > 100 && v.c.humanHoldsLead && v.dealtIn == 3 && v.inHand == 2 &&
      (v.CallVs(Dec("5")) < 0 || v.betRatioHundredths <= H("0.65")) &&
      v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Shorthanded strat ... Human made the stab, and only 3 players at table, so I'm "
                 "coming over the top of human stabber based purely on his stabbing frequency "
                 "(31196), since I have some small part of board. Was this a good spot?");
  }
  return false;
}

bool Overcards(const FlopBetView& v) {
  // Two overcards, or one overcard joined by a gutshot draw.
  const bool cards = v.overcards == 2 || (v.overcards == 1 && v.gutshotDraw);
  if (v.c.humanHoldsLead && v.c.stackExceedsPot && cards &&
      (v.betRatioHundredths <= H("0.7") || v.CallVs(Dec("7.5")) < 0) &&
      v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Shorthanded strat ... Human made the stab, and I'm coming over the top with "
                 "either 2 overcards or 1 overcard and a gutshot (34221). Was this a good spot?");
  }
  return false;
}

// kSectionEnds makes ShortHandedPlays return false without trying CheapCallWithOuts; kGoOn lets it
// try.
enum class NothingPlay { kActed, kSectionEnds, kGoOn };

NothingPlay Nothing(const FlopBetView& v) {
  if (!(v.ownHandValue < 100 && v.betRatioHundredths <= H("0.75"))) return NothingPlay::kGoOn;
  // No pair with a small bet but no user lead ends the section at once.
  if (!v.c.humanHoldsLead) return NothingPlay::kSectionEnds;
  if (!v.c.stackExceedsPot) return NothingPlay::kGoOn;
  if (v.stab > 0.5) {
    const int32_t roll = Roll();
    if (v.StabPercentReaches(roll + 10) || v.gene > 80) {
      Raise(v, SizeWord::kSmallBluff,
            "Shorthanded strat ... Human made the stab, and he's doing it more than 50% of the "
            "time, so I'm coming over the top of him with NOTHING (21145). Was this a good spot?");
      return NothingPlay::kActed;
    }
  }
  // A separate roll gives about a 15% smooth call against a user who stabs over 65%.
  if (v.stab > 0.65 && !v.humanAllIn && Roll() <= 15) {
    CallWithPlan(v, true, "BluffingTheCallTurn",
                 "Shorthanded strat ... Human made the stab, and he's doing it more than 65% of "
                 "the time, so I'm smooth calling with NOTHING to try to take it away on Turn "
                 "(66785). Was this a good spot?");
    return NothingPlay::kActed;
  }
  return NothingPlay::kGoOn;
}

// A call, not a raise, with 7 or more outs, exactly three in the hand and a small call; the turn
// plan is written only when the stab frequency is over 50%.
bool CheapCallWithOuts(const FlopBetView& v) {
  if (!(UserStabsAndIsNotAllIn(v) && v.CallVs(Dec("4.5")) < 0 && v.inHand == 3 && v.outs >= 7 &&
        v.c.stackExceedsPot)) {
    return false;
  }
  return CallWithPlan(v, v.stab > 0.5, "BluffingTheCallTurn",
                      "Shorthanded strat ... Human made the stab, and since the bet was fairly "
                      "small, I'm coming over the top of him with 7 or more outs (23215). Was "
                      "this a good spot?");
}

}  // namespace

bool ShortHandedPlays(const FlopBetView& v) {
  // Dead money, five or more dealt in, or two pair and better skip the whole section.
  if (v.deadMoney || v.dealtIn >= 5 || v.ownHandValue >= 200) return false;
  if (WeakOrFrequentStab(v) || DangerousBoardPlay(v)) return true;
  // Top pairs and overpairs stop here with an action, so the draw and small-pair plays below only
  // see weaker hands.
  if (v.ownHandValue > 100 && v.ownHandValue < 200 && v.pairRank >= v.boardRank[1])
    return TopPairOrOverpair(v);
  // Short-circuit order matters: the first play that acts ends the chain, and later plays draw
  // their own rolls only if reached.
  if (DrawPlay(v) || PairOfEightsToAcesBelowTop(v) || SmallPair(v) || ThreeDealtIn(v) ||
      Overcards(v)) {
    return true;
  }
  switch (Nothing(v)) {
    case NothingPlay::kActed:
      return true;
    case NothingPlay::kSectionEnds:
      return false;
    case NothingPlay::kGoOn:
      break;
  }
  return CheapCallWithOuts(v);
}

}  // namespace velmora::flop_vs_bet
