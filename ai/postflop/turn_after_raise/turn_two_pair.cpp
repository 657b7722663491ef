// The turn after the seat's bet was raised with two pair: with top pair (by the first hole card)
// or lower, protections against big action and dangerous boards, then calls and raises.
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// No board pair of nines (or trips on board), no three of a suit or high cards, no board gutshot.
bool QuietBoard(const TurnRaisedTerms& t, double highestBoardValue) {
  // highestBoardValue is the board-value ceiling; values from 300 also pass. Unlike
  // QuietForBigAction, it also requires no callers of the raise.
  return (t.boardValue <= highestBoardValue || t.boardValue >= 300) && t.maxSuitCount < 3 &&
         !t.threeHigh && t.gutshotRank <= 0 && t.raiseCallers == 0;
}

// Big action on the flop and the turn, unless the board is quiet and the raise modest.
bool QuietForBigAction(const TurnRaisedTerms& t, double boardBelow, double betPotRatio,
                       int64_t toCallBigBlinds, int64_t turnBigBlinds) {
  // True exempts the hand from the big-action fold. The caller supplies the board ceiling,
  // bet-ratio cap, call cap and turn-bet mark; a gutshot up to 10 is tolerated.
  return (t.boardValue < boardBelow || t.boardValue >= 300) && t.maxSuitCount < 3 && !t.threeHigh &&
         !(t.longestRun >= 3 && t.boardRank[3] >= 7) && t.gutshotRank <= 10 && t.inHand <= 2 &&
         t.betRatio <= betPotRatio && t.toCallBigBlinds <= toCallBigBlinds &&
         !t.ChipsAtLeast(t.turnBets, turnBigBlinds);
}

bool DangerousRunOrGutshot(const TurnRaisedTerms& t) {
  // A gutshot above 10 counts only with more than two in hand or a re-raise, while
  // RunOfFourFromSeven counts on its own.
  return t.RunOfFourFromSeven() || (t.gutshotRank > 10 && (t.inHand > 2 || t.postflopRaises > 1));
}

// A straight on board: call a lone user who raises light within part of the tolerance.
void StraightBoard(const TurnRaisedTerms& t, double tolerance, double share, bool needsNoCallers,
                   DraftDecision& d) {
  // share scales the tolerance, so tolerance 40 with share 4 folds above 10 blinds. Against a lone
  // leading user with no one left to answer, it also folds when the user has raised light 3 or
  // fewer times. needsNoCallers adds the no-raise-callers term.
  if (t.humanHoldsLead && (!needsNoCallers || t.raiseCallers == 0) && t.yetToAnswer < 1 &&
      t.others == 1) {
    (tolerance / share < t.toCallBigBlinds || t.humanRaisesBelowTopPair <= 3) ? Fold(d)
                                                                              : Call(t, d);
    return;
  }
  (t.toCallBigBlinds > 6 || t.others != 1) ? Fold(d) : Call(t, d);
}

// Dead Money on a straight board: a lone user within part of the tolerance, else small calls.
void DeadMoneyStraightBoard(const TurnRaisedTerms& t, double tolerance, double share,
                            bool needsLoneOpponent, DraftDecision& d) {
  // Unlike StraightBoard, there is no light-raise test. The fallback calls up to 8 blinds whatever
  // the number of opponents.
  if (t.humanHoldsLead && (!needsLoneOpponent || (t.raiseCallers == 0 && t.others == 1)) &&
      t.yetToAnswer < 1) {
    tolerance / share < t.toCallBigBlinds ? Fold(d) : Call(t, d);
    return;
  }
  t.toCallBigBlinds > 8 ? Fold(d) : Call(t, d);
}

int64_t OverActionLimit(const TurnRaisedTerms& t, int64_t base) {
  // Each rank the top board card sits below 14 adds 5. With base 50, a top card of 10 gives 70 and
  // a top card of 14 gives 50.
  return (14 - t.boardRank[1]) * 5LL + base;
}

bool HighSetOnBoardFold(const TurnRaisedTerms& t, double toCallAbove, bool pairedEleven,
                        bool unlessDraw, DraftDecision& d) {
  // This needs BigBoardPair, a call above toCallAbove and a preflop raise; false lets the caller
  // go on.
  if (!t.BigBoardPair() || t.toCallBigBlinds <= toCallAbove || t.preflopRaises <= 0) {
    return false;
  }
  // pairedEleven lowers the multiway threshold from 112 to 111. A board value of 113+ is dangerous
  // on its own.
  const bool dangerous = t.boardValue >= 113 ||
                         (t.boardValue >= (pairedEleven ? 111 : 112) && t.inHand > 2) ||
                         (t.boardValue >= 111 && t.postflopRaises > 1);
  // unlessDraw keeps the hand even on a dangerous board.
  if (!dangerous || unlessDraw) return false;
  return FoldWithNote(": Laying down an overpair, worried about a high set on board (86448).", d);
}

void TopTwoPairToughOrAggressive(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // Folds beyond tolerance with odds under 2 and no draw, unless QuietBoard holds at a ceiling of
  // 108.
  if (t.OddsMarginBelowTwo() && toCall > tolerance &&
      t.potOddsHundredths < InHundredths(Dec("2")) && !t.draws.Any() && !QuietBoard(t, 108)) {
    return Fold(d);
  }
  // Heavy flop betting folds on a high board value or a top card of 14, without a draw. It is
  // spared only by a call of 30 or less with turn bets under the 15 mark, or by QuietForBigAction.
  if (t.ChipsAtLeast(t.flopBets, 24) && !(toCall <= 30 && !t.ChipsAtLeast(t.turnBets, 15)) &&
      (t.boardValue >= 111 || t.boardRank[1] == 14) && !t.draws.Any() &&
      !QuietForBigAction(t, 110, 0.65, 40, 20)) {
    FoldWithNote(kBigBetActionProtectionNote, d);
    return;
  }
  if (t.HandTotalAbove(OverActionLimit(t, 50)) && (toCall > 40 || (toCall > 30 && t.inHand > 2))) {
    FoldWithNote(": Over-Action Protection, now facing another bet (OA:75545).", d);
    return;
  }
  // This is floor(handValue) minus 200, checked against the top board rank. handValue 209.5 gives
  // 9, which is at or below a top card of 12.
  const int32_t higherPair = static_cast<int32_t>(std::floor(t.handValue)) - 200;
  if (t.boardValue > 100 && t.boardValue < 200 && higherPair <= t.boardRank[1] && toCall > 10.5 &&
      t.preflopRaises > 1 && t.boardRank[1] < 13 &&
      !(t.postflopRaises <= 1 && t.inHand <= 2 && toCall <= 18.5) && !t.draws.Any()) {
    FoldWithNote(": DANGER PAIRED Board protection, now facing another bet (PB:6433).", d);
    return;
  }
  // Four of a suit calls only heads-up with odds of 8+.
  if (t.maxSuitCount == 4) {
    (t.OddsAtLeast(InHundredths(Dec("8"))) && t.inHand == 2) ? Call(t, d) : Fold(d);
    return;
  }
  if (DangerousRunOrGutshot(t)) return StraightBoard(t, tolerance, 4, true, d);
  if (HighSetOnBoardFold(t, 28, false, t.draws.Any() && t.table1, d)) return;
  // Three or more raises fold beyond tolerance without a draw and call above 20 or multiway;
  // otherwise the code falls through to the checks below.
  if (t.postflopRaises > 2) {
    if (toCall > tolerance && !t.draws.Any()) return Fold(d);
    if (toCall > 20 || t.others > 1) return Call(t, d);
  }
  if ((toCall > 20 && t.postflopRaises > 1) || (toCall > 24 && t.entered > 1)) return Call(t, d);
  // The roll is drawn last, only when the street card matches the most common suit and every other
  // term holds.
  if (t.maxSuitCount == 3 && t.streetCardSuit == t.maxSuit && toCall > 12 && t.humanHoldsLead &&
      t.humanRaisesBelowTopPair > 3 && t.raiseCallers == 0 && t.PotAtLeast(24) && t.coversHuman &&
      PercentRoll() <= 35) {
    return AllIn(t, d);
  }
  // With a draw on a board value below 100, the order is: push against a lone leader on a roll up
  // to gene, raise after a checked flop, push when re-raised, call above 12, otherwise fall
  // through.
  if (t.draws.Any() && t.boardValue < 100) {
    const int32_t r = PercentRoll();
    if (toCall > 10 && t.humanHoldsLead && t.others == 1 && t.PotAtLeast(24) && t.coversHuman &&
        r <= t.gene) {
      return AllIn(t, d);
    }
    if (t.flopChecked) return Raise(t, SizeWord::kTakeItHere, d);
    if (t.postflopRaises > 1) return AllIn(t, d);
    if (toCall > 12) return Call(t, d);
  }
  if (t.threeHigh) {
    if (t.flopChecked) return Raise(t, SizeWord::kTakeItHere, d);
    if (toCall > 12 || t.others > 2) return Call(t, d);
  }
  if ((t.maxSuitCount >= 3 && !t.draws.flush) ||
      (t.longestRun >= 3 && t.boardRank[3] >= 7 && !t.draws.straight)) {
    if (t.flopChecked) return Raise(t, SizeWord::kMedium, d);
    if (toCall > 14 || t.others > 2) return Call(t, d);
  }
  // These warnings only call; the raises below need none of them.
  if (t.HandTotalAbove(OverActionLimit(t, 50)) ||
      (t.boardValue > 100 && t.boardValue < 200 && toCall > 10.5 && t.preflopRaises > 1 &&
       t.boardRank[1] <= 13) ||
      t.BigBoardPair() || (toCall > 18 && t.postflopRaises > 1) || (toCall > 20 && t.entered > 1)) {
    return Call(t, d);
  }
  // Remaining hands raise medium after a checked flop, call above 14 blinds, and otherwise raise
  // to kill draws.
  if (t.flopChecked) return Raise(t, SizeWord::kMedium, d);
  if (toCall > 14) return Call(t, d);
  Raise(t, SizeWord::kKillDraws, d);
}

void TopTwoPairDeadMoney(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // Allows 8 blinds beyond the tolerance before the odds fold. The fold is skipped on a board
  // quiet to 100 at table 1 with at most two others.
  if (toCall > tolerance + 8 && t.OddsMarginBelowTwo() &&
      !(QuietBoard(t, 100) && t.table1 && t.others <= 2)) {
    return Fold(d);
  }
  if (t.maxSuitCount == 4) {
    (t.OddsAtLeast(InHundredths(Dec("5"))) && t.inHand == 2) ? Call(t, d) : Fold(d);
    return;
  }
  if (t.RunOfFourFromSeven() || t.gutshotRank > 10) {
    return DeadMoneyStraightBoard(t, tolerance, 4, true, d);
  }
  if (t.BigBoardPair() && toCall > tolerance) return Fold(d);
  // This pushes ahead of any draw test whenever the pot is above 30 after at most one raise.
  if (t.PotAbove(30) && t.postflopRaises <= 1) return AllIn(t, d);
  if (t.draws.Any() && t.boardValue < 100 && toCall > 10 && t.humanHoldsLead && t.others == 1 &&
      t.PotAtLeast(24) && t.coversHuman && PercentRoll() <= t.gene) {
    return AllIn(t, d);
  }
  // A gene above 90 raises even after a bet flop.
  if (toCall >= tolerance / 2 && !t.flopChecked && t.gene <= 90) return Call(t, d);
  Raise(t, SizeWord::kMedium, d);
}

void LowerTwoPairToughOrAggressive(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // This exemption also needs the user in the hand with at most one other, and it folds only with
  // odds under 3.
  if (t.OddsMarginBelowTwo() && toCall > tolerance &&
      t.potOddsHundredths < InHundredths(Dec("3")) && !t.draws.Any() &&
      !(QuietBoard(t, 108) && t.humanInHand && t.others <= 1)) {
    return Fold(d);
  }
  // The marks here are lower than for top two pair: 21 for flop bets, 25 for the call and 14 for
  // the turn. A third board card of 10+ also counts.
  if (t.ChipsAtLeast(t.flopBets, 21) && !(toCall <= 25 && !t.ChipsAtLeast(t.turnBets, 14)) &&
      (t.boardValue >= 110 || t.boardRank[1] == 14 || t.boardRank[3] >= 10) &&
      !QuietForBigAction(t, 109, 0.6, 20, 15)) {
    FoldWithNote(kBigBetActionProtectionNote, d);
    return;
  }
  // The limit uses base 50. The fold needs a call above 28, above 24 with a top card of 13+, or
  // above 20 multiway.
  if (t.HandTotalAbove(OverActionLimit(t, 50)) &&
      (toCall > 28 || (toCall > 24 && t.boardRank[1] >= 13) || (toCall > 20 && t.inHand > 2))) {
    FoldWithNote(": Over-Action Protection, now facing another bet (OA:5643).", d);
    return;
  }
  if (t.boardValue > 100 && t.boardValue < 200 && toCall > 10.5 &&
      (t.boardRank[1] == 14 || t.preflopRaises > 1) &&
      !(t.postflopRaises <= 1 && t.inHand <= 2 && (toCall <= 18.5 || t.flopChecked)) &&
      !t.draws.Any()) {
    FoldWithNote(": DANGER PAIRED Board protection, now facing another bet (PB:6433).", d);
    return;
  }
  if (t.maxSuitCount == 4) {
    (t.OddsAtLeast(InHundredths(Dec("10"))) && t.inHand == 2) ? Call(t, d) : Fold(d);
    return;
  }
  if (DangerousRunOrGutshot(t)) return StraightBoard(t, tolerance, 3, false, d);
  if (HighSetOnBoardFold(t, 24, true, t.draws.Any() && t.inHand <= 2 && t.table1, d)) return;
  // Beyond tolerance with a draw, it falls through to the later checks. Within tolerance it calls
  // only with raise callers, a top card of 14, or more than one other.
  if (t.threeHigh) {
    if (toCall > tolerance) {
      if (!t.draws.Any()) return Fold(d);
    } else if (t.raiseCallers > 0 || t.boardRank[1] == 14 || t.others > 1) {
      return Call(t, d);
    }
  }
  if (t.postflopRaises > 2) {
    if (toCall > tolerance) {
      if (!t.draws.Any()) return Fold(d);
    } else if ((toCall > 12 && !t.flopChecked) || t.raiseCallers > 0 || t.others > 1) {
      return Call(t, d);
    }
  }
  if ((toCall > 15 && t.postflopRaises > 1) || (toCall > 20 && t.entered > 1)) return Call(t, d);
  // With a draw it pushes only on a roll up to 25 against a lone leader above 20 blinds; otherwise
  // it always calls.
  if (t.draws.Any() && t.boardValue < 100) {
    if (toCall > 20 && t.humanHoldsLead && t.others == 1 && t.coversHuman && PercentRoll() <= 25) {
      return AllIn(t, d);
    }
    return Call(t, d);
  }
  if ((t.maxSuitCount >= 3 && !t.draws.flush) ||
      (t.longestRun >= 3 && t.boardRank[3] >= 7 && !t.draws.straight)) {
    if (t.postflopRaises == 1 && t.inHand == 2) return Call(t, d);
    if (toCall > 24) return Fold(d);
  }
  // Same as the top-two-pair list but with an OverActionLimit base of 40 and no raise-count terms.
  if (t.HandTotalAbove(OverActionLimit(t, 40)) ||
      (t.boardValue > 100 && t.boardValue < 200 && toCall > 10.5 &&
       (t.boardRank[1] == 14 || t.preflopRaises > 1)) ||
      t.BigBoardPair()) {
    return Call(t, d);
  }
  // It raises while a third of the tolerance exceeds the call, so tolerance 36 raises below 12.
  // Otherwise it calls after a bet flop and raises after a checked one.
  if (tolerance / 3 > toCall) return Raise(t, SizeWord::kMedium, d);
  if (!t.flopChecked) return Call(t, d);
  Raise(t, SizeWord::kMedium, d);
}

void LowerTwoPairDeadMoney(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // The exemption needs only a board quiet to 100 at table 1, with no limit on others.
  if (toCall > tolerance + 8 && t.OddsMarginBelowTwo() && !(QuietBoard(t, 100) && t.table1)) {
    return Fold(d);
  }
  if (t.maxSuitCount == 4) {
    (t.OddsAtLeast(InHundredths(Dec("5"))) && t.inHand == 2) ? Call(t, d) : Fold(d);
    return;
  }
  if (t.RunOfFourFromSeven() || t.gutshotRank > 10) {
    return DeadMoneyStraightBoard(t, tolerance, 3, false, d);
  }
  if (t.BigBoardPair() && toCall > tolerance) return Fold(d);
  if (t.draws.Any() && t.boardValue < 100 && toCall > 10 && t.humanHoldsLead && t.PotAtLeast(24) &&
      t.coversHuman && PercentRoll() <= t.gene) {
    return AllIn(t, d);
  }
  // Uses a quarter of the tolerance, so tolerance 36 raises below 9 blinds.
  if (tolerance / 4 > toCall) return Raise(t, SizeWord::kMedium, d);
  if (!t.flopChecked) return Call(t, d);
  Raise(t, SizeWord::kMedium, d);
}

}  // namespace

void DecideTurnTwoPair(const TurnRaisedTerms& t, DraftDecision& d) {
  // Top pair by the first hole card only.
  const int32_t firstRank = udtCards.at(static_cast<size_t>(t.Seat().lngHoleCards.at(1))).lngRank;
  const bool withTopPair = firstRank == t.boardRank[1];
  if (!withTopPair) {
    double tolerance = udtTolerances.lngToleranceTwoPair;
    if (t.draws.Any()) tolerance += 8;
    // A board value between 100 and 200 lowers this tolerance by 12.
    if (t.boardValue > 100 && t.boardValue < 200) tolerance -= 12;
    if (t.Is("Dead Money")) return LowerTwoPairDeadMoney(t, tolerance, d);
    return LowerTwoPairToughOrAggressive(t, tolerance, d);
  }
  double tolerance = udtTolerances.lngToleranceTwoPairWithTopPair;
  // Example: firstRank 11 adds 2. On a board value between 100 and 200 it adds 3 × 3 = 9 more.
  if (firstRank > 10) tolerance += 2 * (firstRank - 10);
  if (t.draws.Any()) tolerance += 8;
  if (t.boardValue > 100 && t.boardValue < 200 && firstRank <= 11)
    tolerance += 3 * (14 - firstRank);
  // Beyond tolerance with a draw or 12+ outs, on a board value below 110 and under four of a suit,
  // the seat pushes instead of folding. Both styles are skipped.
  if (t.boardValue < 110 && t.toCallBigBlinds > tolerance && t.maxSuitCount < 4 &&
      (t.draws.Any() || t.outs >= 12)) {
    AllIn(t, d);
    WriteNote(
        ": Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
        "Flush/Straight DRAW (43221), so I couldn't fold it to tolerance.");
    return;
  }
  if (t.Is("Dead Money")) return TopTwoPairDeadMoney(t, tolerance, d);
  TopTwoPairToughOrAggressive(t, tolerance, d);
}

}  // namespace velmora
