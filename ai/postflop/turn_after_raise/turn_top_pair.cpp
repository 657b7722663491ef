// The turn after the seat's bet was raised with top pair: its tolerance by pair and kicker, the
// lay-downs against big action and dangerous boards, and Dead Money's check-and-call plan.
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// Starts from the shared top-pair tolerance and widens it by rank. A pair rank above 10 adds its
// excess. A kicker above 10 adds its excess, and a kicker below 10 under a pair of 10 or more adds
// its shortfall. Example: pair 13 with kicker 7 adds 3 and then 3, so the result is base plus 6;
// pair 9 with kicker 7 adds nothing for either.
double TopPairTolerance(const TurnRaisedTerms& t) {
  double tolerance = udtTolerances.lngToleranceTopPair;
  if (t.pairRank > 10) tolerance += t.pairRank - 10;
  if (t.kicker > 10) {
    tolerance += t.kicker - 10;
  } else if (t.pairRank >= 10 && t.kicker < 10) {
    tolerance += 10 - t.kicker;
  }
  // Any draw adds a flat 4, and each out past 14 adds one more, so 16 outs add 2 on top.
  if (t.draws.Any()) tolerance += 4;
  if (t.outs > 14) tolerance += t.outs - 14;
  // Only the integer part of boardValue is compared here, against pairRank plus 100.
  if (t.SmallBoardPair() && std::floor(t.boardValue) < t.pairRank + 100) tolerance += 4;
  return tolerance;
}

// The user's bet or raise after it: a small pair of big hands on a quiet board may still call.
bool EarlyLayDowns(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // This folds silently with a pair of 10 or more and a kicker below 10. It needs the user to lead
  // without ever raising light, more than 25 hands dealt, and a PlayRatio under 0.125.
  if (t.humanHoldsLead && t.humanRaisesBelowTopPair == 0 && t.handsDealt > 25 &&
      PlayRatio() < 0.125 && t.pairRank >= 10 && t.kicker < 10) {
    Fold(d);
    return true;
  }
  // quietLonePair only exempts the overbet lay-down just below. It needs a board value up to 108
  // or from 300, under three of a suit, no high-card three or gutshot, a pair below 10 or a kicker
  // above 12, no raise callers, at most one other player and the user still in.
  const bool quietLonePair = (t.boardValue <= 108 || t.boardValue >= 300) && t.maxSuitCount < 3 &&
                             !t.threeHigh && t.gutshotRank <= 0 &&
                             (t.pairRank < 10 || t.kicker > 12) && t.raiseCallers == 0 &&
                             t.others <= 1 && t.humanInHand;
  // The overbet fold needs the call above the tolerance, no draw, and pot odds under 3.5 in
  // hundredths. With tolerance 18, a 20-blind call folds unless the board is quiet.
  if (t.OddsMarginBelowTwo() && toCall > tolerance && !t.draws.Any() &&
      t.potOddsHundredths < InHundredths(Dec("3.5")) && !quietLonePair) {
    return FoldWithNote(": Overbet protection: I'm folding Top Pair (E7897).", d);
  }
  // Dangerous preflop raises with a pair below 12 and no draw start folding at 16.5 blinds. Past
  // that floor it takes 20+ blinds, a second postflop raise, three or more in hand over 12.5, or a
  // bet flop over 16.5.
  if (t.dangerousPreflopRaises && t.pairRank < 12 && toCall >= 16.5 && !t.draws.Any() &&
      (toCall >= 20 || t.postflopRaises > 1 || (t.inHand > 2 && toCall > 12.5) ||
       (!t.flopChecked && toCall > 16.5))) {
    return FoldWithNote(
        ": Laying down a top pair to a bet with a dangerous board and dangerous preflop raises "
        "(PR:7666).",
        d);
  }
  // The same terms are recomputed as strongTopPair in TopPairToughOrAggressive.
  const bool strongTopPair = t.pairRank >= 13 && toCall <= 14.1 && t.betRatio <= 0.65 &&
                             t.postflopRaises <= 2 && t.inHand <= 2 && t.kicker >= 12;
  // After more than one postflop raise and over 6.5 blinds to call, only a strong top pair, or
  // pairRank 14 facing at most 24 blinds, goes on.
  if (t.postflopRaises > 1 && toCall > 6.5 && !strongTopPair &&
      !(toCall <= 24 && t.pairRank == 14)) {
    return FoldWithNote(": Laying down top pair to dangerous conditions (All:8732).", d);
  }
  // After heavy flop betting the hand survives in one of two ways. Either the call is 12 or less
  // with a turn below the ChipsAtLeast 10 mark, or the board is quiet and it holds pairRank 14
  // heads-up, with a bet ratio up to 0.5 and at most 20 blinds to call.
  if (t.ChipsAtLeast(t.flopBets, 20)) {
    const bool passes =
        (toCall <= 12 && !t.ChipsAtLeast(t.turnBets, 10)) ||
        ((t.boardValue < 108 || t.boardValue >= 300) && t.maxSuitCount < 3 && !t.threeHigh &&
         !(t.longestRun >= 3 && t.boardRank[3] >= 7) && t.gutshotRank <= 0 && t.pairRank == 14 &&
         t.inHand <= 2 && t.betRatio <= 0.5 && toCall <= 20 && !t.ChipsAtLeast(t.turnBets, 14));
    if (!passes) return FoldWithNote(kBigBetActionProtectionNote, d);
  }
  if (t.HandTotalAbove(24) && toCall >= 20) {
    Fold(d);
    return true;
  }
  // false lets TopPairToughOrAggressive try the next group of lay-downs.
  return false;
}

// A board pair of tens or more: a skilled user's raise may still be called.
bool HighSetOnBoard(const TurnRaisedTerms& t, bool callsIt, DraftDecision& d) {
  // Returns true either way, so each caller's chain stops on this decision.
  if (callsIt) {
    Call(t, d);
    WriteNote(kHighSetCallNote);
  } else {
    FoldWithNote(kHighSetFoldNote, d);
  }
  return true;
}

bool BoardAndCrowdLayDowns(const TurnRaisedTerms& t, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // A board pair accepted by BigBoardPair, facing over 20 blinds or a re-raise, goes to
  // HighSetOnBoard. It calls only with gene above 50 against a leading user of skill above 2,
  // heads-up, on a board value below 113, for 21 blinds or less.
  if (t.BigBoardPair() && (toCall > 20 || t.postflopRaises > 1)) {
    return HighSetOnBoard(t,
                          t.gene > 50 && t.humanHoldsLead && t.skill > 2 && t.inHand == 2 &&
                              t.boardValue < 113 && toCall <= 21,
                          d);
  }
  // Raise callers or more than two entrants fold once the call reaches 14 or the flop was bet. The
  // exception is a pair of 12+ with a kicker above 10 after a single postflop raise.
  if ((t.raiseCallers > 0 || t.entered > 2) && (toCall >= 14 || !t.flopChecked) &&
      (t.pairRank < 12 || t.kicker <= 10 || t.postflopRaises > 1)) {
    return FoldWithNote(": Laying down big hand (Z0071).", d);
  }
  if (t.postflopRaises > 2) return FoldWithNote(": Laying down big hand (Z3222).", d);
  if (t.maxSuitCount == 4) {
    Fold(d);
    return true;
  }
  // On these boards, more than two in hand always folds. Heads-up, a mid-size bluff raise comes
  // only when a lone user leads, pair and kicker are 12+, the flop was checked, the call is 12 or
  // less, and the user has raised light more than 3 times.
  if ((t.BoardTwoPairOfNines() && t.postflopRaises > 1) || t.RunOfFourFromSeven() ||
      t.gutshotRank > 10 || (t.threeHigh && t.inHand > 2 && t.postflopRaises > 1)) {
    if (t.inHand > 2) {
      Fold(d);
    } else if (t.humanHoldsLead && t.others == 1 && t.pairRank >= 12 && t.kicker >= 12 &&
               t.flopChecked && toCall <= 12 && t.humanRaisesBelowTopPair > 3) {
      Raise(t, SizeWord::kMidsizeBluff, d);
    } else {
      FoldWithNote(": Laying down big hand to dangerous board (Z0233).", d);
    }
    return true;
  }
  return false;
}

bool DrawPushAndSmallPairLayDowns(const TurnRaisedTerms& t, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // The push needs all of these: a draw, a board value below 100, odds of 2.4+, a single postflop
  // raise, a leading user who has raised light, a pot of 24+, and covering the user in a
  // tournament. Aggressive seats then always push. Others push on a roll up to gene/3, so gene 60
  // pushes on rolls up to 20.
  if (t.draws.Any() && t.boardValue < 100 && t.OddsAtLeast(InHundredths(Dec("2.4"))) &&
      t.postflopRaises == 1 && t.humanHoldsLead && t.humanRaisesBelowTopPair > 0 &&
      t.PotAtLeast(24) && t.coversHumanInTournament) {
    const int32_t r = PercentRoll();
    if (t.Is("Aggressive") || r <= t.gene / 3.0) {
      AllIn(t, d);
      return true;
    }
  }
  // A pair below 10 folds above 18 blinds unless it holds a draw at odds of 3+ after a checked
  // flop.
  if (toCall > 18 && t.pairRank < 10 &&
      !(t.OddsAtLeast(InHundredths(Dec("3"))) && t.draws.Any() && t.flopChecked)) {
    return FoldWithNote(
        ": Laying down a small top pair to a raise, worried about a higher overpair (98769).", d);
  }
  const bool drawAtOdds = t.OddsAtLeast(InHundredths(Dec("3"))) && t.draws.Any();
  if (t.pairRank >= 10 && t.kicker < 10 &&
      ((toCall > 15 && t.flopChecked) || (toCall > 16.5 && !t.flopChecked)) && !drawAtOdds) {
    return FoldWithNote(": Laying down big hand (Z0074).", d);
  }
  // Cash games only: folds a pair or kicker below 11 against a leading user who has never raised
  // light.
  if (t.cashGame && t.humanHoldsLead && t.humanRaisesBelowTopPair == 0 &&
      (toCall > 14.5 || !t.flopChecked) && (t.pairRank < 11 || t.kicker < 11) && !t.draws.Any()) {
    return FoldWithNote(": Laying down big hand (Z0052).", d);
  }
  if ((t.raiseCallers > 0 || t.entered > 2) && !t.draws.Any() &&
      !(t.pairRank >= 11 && toCall <= 14.5 && t.kicker >= 10 && t.flopChecked)) {
    return FoldWithNote(": Laying down big hand (Z0054).", d);
  }
  // A second route to HighSetOnBoard, with a stricter call: skill exactly 3, board value below
  // 114, at most one postflop raise, a checked flop, and heads-up.
  if (t.BigBoardPair() && (toCall > 15 || !t.flopChecked)) {
    return HighSetOnBoard(t,
                          t.boardValue < 114 && t.humanHoldsLead && t.skill == 3 &&
                              t.postflopRaises <= 1 && t.flopChecked && t.inHand == 2,
                          d);
  }
  return false;
}

void TopPairToughOrAggressive(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  // Order matters here. Each group returns true once it has written a decision, and everything
  // below assumes none of them did.
  if (EarlyLayDowns(t, tolerance, d) || BoardAndCrowdLayDowns(t, d) ||
      DrawPushAndSmallPairLayDowns(t, d)) {
    return;
  }
  const double toCall = t.toCallBigBlinds;
  // When the street card made the pair against a leading user, it calls on a roll above gene or
  // after a bet flop, and raises otherwise. Gene 70 raises on rolls up to 70 after a checked flop.
  if (t.pairRank == t.streetCardRank && t.humanHoldsLead) {
    const int32_t r = PercentRoll();
    if (r > t.gene || !t.flopChecked) return Call(t, d);
    return Raise(t, SizeWord::kMedium, d);
  }
  const bool scary = (t.threeHigh && toCall > 16) || (t.maxSuitCount >= 3 && !t.draws.flush) ||
                     (t.longestRun >= 3 && t.boardRank[3] >= 7 && !t.draws.straight) ||
                     (t.boardValue > 200 && t.boardValue < 300);
  if (scary) {
    // On a scary board a draw always calls. Next comes a bluff raise against a wild, skilled,
    // lightly raising user under 12.1 blinds. Then small calls, checked flops or a single raise
    // still call, and anything else folds.
    if (t.draws.Any()) return Call(t, d);
    if (t.humanHoldsLead && t.flopChecked && t.humanRaisesBelowTopPair > 0 && t.wildHuman &&
        t.skill > 1 && toCall < 12.1) {
      return Raise(t, SizeWord::kMidsizeBluff, d);
    }
    if (toCall < 10 || t.flopChecked || t.postflopRaises == 1) return Call(t, d);
    FoldWithNote(": Laying down big hand (Z0076).", d);
    return;
  }
  const bool strongTopPair = t.pairRank >= 13 && toCall <= 14.1 && t.betRatio <= 0.65 &&
                             t.postflopRaises <= 2 && t.inHand <= 2 && t.kicker >= 12;
  // Any single term calls. So the raise below is reached only with pairRank 14 or more, a kicker
  // of 12+, at most 15 blinds, a checked flop, at most two entrants, no board-value, suit or run
  // warning, and no leading user who never raised light.
  const bool calls = t.boardValue > 100 || t.maxSuitCount >= 3 || t.longestRun >= 3 ||
                     t.threeHigh || t.ChipsAtLeast(t.handTotal, 24) ||
                     (t.dangerousPreflopRaises && t.pairRank <= 12 && toCall > 10.5) ||
                     (t.postflopRaises > 1 && toCall > 6.5 && !strongTopPair) || toCall > 15 ||
                     t.pairRank < 14 || t.kicker < 12 || t.entered > 2 || !t.flopChecked ||
                     (t.humanHoldsLead && t.humanRaisesBelowTopPair == 0);
  if (calls) return Call(t, d);
  const int32_t r = PercentRoll();
  // Even then it calls with a draw, 10+ outs, a kicker below 13, or a roll above gene/5. With gene
  // 50 it raises only on rolls up to 10.
  if (t.draws.Any() || t.outs >= 10 || r > t.gene / 5.0 || t.kicker < 13) return Call(t, d);
  Raise(t, SizeWord::kTease, d);
}

void CallWithPlan(const TurnRaisedTerms& t, DraftDecision& d) {
  Call(t, d);
  WritePlanOfSeat("CheckAndCallMaxPercentile110");
}

void TopPairDeadMoney(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // Beyond pairRank plus tolerance with an odds margin below two, it folds unless stays holds.
  // Pair 12 with tolerance 20 folds from 32.1 blinds.
  if (toCall > t.pairRank + tolerance && t.OddsMarginBelowTwo()) {
    const bool stays = (t.boardValue <= 109 || t.boardValue >= 300) && t.humanInHand &&
                       t.pairRank >= 11 && t.kicker >= 13 && t.maxSuitCount < 3 &&
                       t.gutshotRank <= 12 && t.raiseCallers == 0 && t.postflopRaises <= 1;
    if (!stays) return Fold(d);
  }
  if (t.maxSuitCount == 4) return Fold(d);
  if (t.BoardTwoPairOfNines() || t.RunOfFourFromSeven() || t.gutshotRank > 10 ||
      (t.threeHigh && t.inHand > 2 && t.postflopRaises > 1)) {
    // Dangerous boards call only a lone leading user, with a pair of 13+, up to pairRank plus
    // Round(gene/10). Pair 13 with gene 60 calls up to 19 blinds.
    if (t.humanHoldsLead && t.pairRank >= 13 && t.others == 1 &&
        toCall <= t.pairRank + Round(t.gene / 10.0)) {
      return Call(t, d);
    }
    return Fold(d);
  }
  // PercentRoll is drawn only when every earlier term holds; it pushes on a roll up to gene.
  if (t.boardValue < 100 && t.draws.Any() && t.pairRank >= 10 && t.PotAbove(24) &&
      t.postflopRaises == 1 && PercentRoll() <= t.gene) {
    return AllIn(t, d);
  }
  if (t.draws.Any()) {
    if (t.humanHoldsLead && t.humanRaisesBelowTopPair > 0 && t.gene > 50 && t.PotAtLeast(24)) {
      return AllIn(t, d);
    }
    if (t.postflopRaises == 1 && t.OddsAtLeast(InHundredths(Dec("2.4")))) return CallWithPlan(t, d);
  }
  // Three or more postflop raises fold unless the pair is 14 or the kicker is 13+.
  if (t.postflopRaises > 2 && t.pairRank < 14 && t.kicker < 13) return Fold(d);
  if (t.pairRank >= 13 && t.kicker >= 11) {
    if (t.humanHoldsLead && t.humanRaisesBelowTopPair > 0 && t.gene > 65 &&
        t.coversHumanInTournament && t.PotAtLeast(24)) {
      return AllIn(t, d);
    }
    if (t.OddsAtLeast(InHundredths(Dec("2")))) return CallWithPlan(t, d);
  }
  // The last test calls with the plan while pairRank + tolerance + outs covers the call. For
  // example 11 + 15 + 8 = 34 calls 30 blinds.
  if (t.pairRank + tolerance + t.outs >= toCall) return CallWithPlan(t, d);
  Fold(d);
}

}  // namespace

void DecideTurnTopPair(const TurnRaisedTerms& t, DraftDecision& d) {
  // Computed once and shared by both playing styles.
  const double tolerance = TopPairTolerance(t);
  if (t.ToughOrAggressive()) return TopPairToughOrAggressive(t, tolerance, d);
  if (t.Is("Dead Money")) return TopPairDeadMoney(t, tolerance, d);
  // Seats that are neither tough/aggressive nor Dead Money always fold here.
  Fold(d);
}

}  // namespace velmora
