// The flop facing a bet and a raise without a pair or with one pair.
#include <cstdlib>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_raise/flop_vs_raise_sections.h"
#include "core/card_records.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora::flop_raise {

namespace {

// Decides the computer player's flop action after a bet and a raise when it holds no pair, an
// overpair, top pair or a lower pair. Each public section adjusts a raise tolerance from
// udtTolerances by pair rank, kicker, outs and the GOOD draw flag. It then passes that tolerance
// to a tough-or-aggressive branch or a dead-money branch, and folds when neither applies;
// BelowTopPair sends every non-dead-money hand to its tough branch. Each path ends in Fold, Call,
// AllIn or RaiseBy on d, often followed by a WriteNote. Random choices compare PercentRoll with
// the gene, so the order in which rolls are drawn matters.
int32_t GeneOver(const V& v, double k) {
  return static_cast<int32_t>(Round(v.gene / k));
}

bool Good(const V& v) {
  return v.f.goodDraw;
}

bool UserLast(const V& v) {
  return v.f.humanIsLastAggressor;
}

int32_t RaisesBelowTopPair() {
  return udtHumanProfile.lngHumanRaisesBelowTopPair;
}

// The test is strict, so odds equal to the threshold pass. The threshold is k.units times 100 /
// k.scale, an integer division that truncates when k.scale does not divide 100.
bool OddsBelow(const V& v, Decimal k) {
  return v.PotOdds() < k.units * (100 / k.scale);
}

}  // namespace

// ---- No pair -------------------------------------------------------------------------------

void NoPair(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  // Half the outs, rounded, loosen the limit: 8 outs add 4 to the below-top-pair tolerance.
  const double tol = udtTolerances.lngToleranceBelowTopPair + Round(v.outs / 2.0);
  // A tough or aggressive player never calls here. It pushes a decent draw only with two in the
  // hand, facing the user's raise and mostly committed; otherwise it folds.
  if (ToughOrAggressive(v)) {
    if (UserLast(v) && v.inHand == 2 && (CommitmentRatio() > 0.85 || f.stackInBB <= 5) &&
        (Good(v) || v.outs >= 9 || (v.gutshotDraw && v.overcards == 2))) {
      AllIn(f, d);
      return WriteNote(
          ": The vast majority of my chips were already in the middle, so we're pushing all-in "
          "on any decent draw (PC786).");
    }
    return Fold(d);
  }
  if (!v.deadMoney) return Fold(d);
  // A GOOD draw or 12+ outs calls, unless a raise over 12 meets odds under 4 together with either
  // odds under 2.4 or a last raise not made by the user.
  if ((Good(v) || v.outs >= 12) &&
      !(v.raise > 12 && (!UserLast(v) || OddsBelow(v, Dec("2.4"))) && OddsBelow(v, Dec("4")))) {
    return Call(f, d);
  }
  // Each board threat folds unless the matching good draw covers it; only hands whose outs pay the
  // odds reach the call.
  if (v.raise > tol || (v.boardValue > 109 && v.boardValue < 300) ||
      (v.maxSuitCount >= 3 && !f.goodFlushDraw) ||
      (v.longestRun >= 3 && v.boardRank[3] >= 7 && !f.goodStraightDraw) || v.threeHigh ||
      !OutsPayTheOdds(v)) {
    return Fold(d);
  }
  Call(f, d);
}

// ---- Overpair ------------------------------------------------------------------------------

namespace {

// Big reraise into the user with an overpair or top pair and a GOOD draw; may not decide.
bool ReraiseUserWithDraw(const V& v, D& d) {
  // Only a pair of 12+ with a GOOD draw on a board value below 100, facing the user's raise when
  // he has raised below top pair before, can push; otherwise d is left untouched.
  if (!(v.boardValue < 100 && Good(v) && UserLast(v) && RaisesBelowTopPair() > 0 &&
        v.pairRank >= 12)) {
    return false;
  }
  // The roll is drawn only once that gate passes; an aggressive player can still push when the
  // roll misses.
  const int32_t roll = PercentRoll();
  if (roll <= v.gene && v.pot > v.BB(24) && v.f.coverHuman) {
    AllIn(v.f, d);
    WriteNote(
        ": Big reraise into human raiser with an overpair and a GOOD draw, but would like to win "
        "it here (12322).");
    return true;
  }
  if (v.aggressive && v.pot >= v.BB(24)) {
    AllIn(v.f, d);
    WriteNote(
        ": Aggro player making reraise into human raiser with an overpair and a GOOD draw "
        "(21352).");
    return true;
  }
  return false;
}

// Laydowns run first, then a possible push with a draw, then calls on risky boards; only a quiet
// board reaches the small raise, and the first matching rule decides.
void ToughOverpair(const V& v, double tol, D& d) {
  const RaisedPotFrame& f = v.f;
  const bool safe = v.pairRank - v.boardRank[1] > 2 &&
                    (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
                    !v.threeHigh && v.raiseCallers == 0 && v.preflopRaises != 0;
  if (v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.raise > tol && !safe &&
      OddsBelow(v, Dec("3")) && !Good(v)) {
    Fold(d);
    return WriteNote(": Laying down big hand (D7782).");
  }
  if (v.raise > 18 && f.dangerousPreflopRaises && v.pairRank < 12 &&
      !(v.PotOdds() >= InHundredths(Dec("4")) && Good(v))) {
    Fold(d);
    return WriteNote(
        ": Laying down an overpair with a dangerous board and dangerous preflop raises "
        "(PR:4444).");
  }
  // GeneOver ties the fold point to the gene: gene 50 adds 5, so a pair of 11 in a multiway pot
  // without a GOOD draw folds to a raise above 16.
  if ((v.raiseCallers > 0 || v.entered > 2) && v.pairRank < 12 &&
      v.raise > v.pairRank + GeneOver(v, 10) && !Good(v)) {
    Fold(d);
    return WriteNote(": Laying down big hand (Z0101).");
  }
  if (v.boardValue >= 110 && v.boardValue < 200 && v.raise > 18 &&
      (f.opponentsInHand > 2 || v.raiseCallers > 0 || v.entered > 2) &&
      (v.raise > 28 || v.pairRank <= 12) && !Good(v)) {
    Fold(d);
    return WriteNote(": Laying down big hand (Z5433).");
  }
  if (v.raise > 18 && v.pairRank < 11 && (OddsBelow(v, Dec("3")) || !Good(v))) {
    Fold(d);
    return WriteNote(
        ": Laying down a small overpair to a raise, worried about a higher overpair (98769).");
  }
  // If this pushes, the decision and note are already written, so the method returns.
  if (ReraiseUserWithDraw(v, d)) return;
  if (UncoveredDrawBoard(v) || (v.threeHigh && v.raise > 14.5)) {
    if (v.maxSuitCount == 3 && v.raise > 16 && v.pairRank < 11) {
      Fold(d);
      return WriteNote(
          ": Laying down a small overpair to a raise, worried about flushed board (88233).");
    }
    // The bluff needs the gene roll, a hyper-aggressive user who raised last with raises below top
    // pair on record, and skill above 1.
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && UserLast(v) && RaisesBelowTopPair() > 0 && f.humanHyperAggressive &&
        v.skill > 1) {
      return RaiseBy(f, d, SizeWord::kSmallBluff);
    }
    return Call(f, d);
  }
  if (v.boardValue >= 110 || v.maxSuitCount == 3 || (v.longestRun == 3 && v.boardRank[3] >= 7) ||
      (v.threeHigh && v.raise > 10.5) ||
      (f.dangerousPreflopRaises && v.pairRank <= 12 && v.raise > 10.5) || v.raise > 24 ||
      v.raise >= v.pairRank + GeneOver(v, 8) || v.entered > 2 || v.raiseCallers > 0 ||
      (UserLast(v) && RaisesBelowTopPair() == 0)) {
    return Call(f, d);
  }
  // This roll is drawn before the GOOD draw test, so it is consumed even when the draw calls.
  const int32_t roll = PercentRoll();
  if (Good(v)) return Call(f, d);
  // Pairs of 10 to 12 always raise small; higher pairs raise only on a roll within a third of the
  // gene against the user's raise.
  if ((v.pairRank >= 10 && v.pairRank <= 12) || (v.gene / 3.0 >= roll && UserLast(v))) {
    return RaiseBy(f, d, SizeWord::kSmallBluff);
  }
  Call(f, d);
}

void DeadMoneyOverpair(const V& v, double tol, D& d) {
  const RaisedPotFrame& f = v.f;
  const int32_t first = PercentRoll();
  // On the first postflop raise, a pair of 13+ pushes at once on a roll within the gene.
  if (first <= v.gene && v.pairRank >= 13 && v.postflopRaises == 1) return AllIn(f, d);
  // With pairRank 12 and tol 6, a raise of 19 exceeds 18, so this pair pushes; a pair of 10 would
  // fold the same raise.
  if (v.pairRank + tol < v.raise) {
    if (v.pairRank <= 10) return Fold(d);
    return AllIn(f, d);
  }
  if ((v.boardValue >= 108 && v.boardValue < 200) || UncoveredDrawBoard(v) ||
      (v.threeHigh && !f.goodStraightDraw)) {
    return Call(f, d);
  }
  const int32_t roll = PercentRoll();
  // Pairs of 12+ push at 24BB+ when the user raised last or the roll is within the gene, call on a
  // roll above 70, and otherwise raise a random size.
  if (v.pairRank >= 12) {
    if (v.pot >= v.BB(24) && (UserLast(v) || roll <= v.gene)) return AllIn(f, d);
    if (roll > 70) return Call(f, d);
    return RaiseBy(f, d, SizeWord::kRandomSize);
  }
  // Lower pairs need a 24BB+ pot and push only when the user raised last, the roll is within a
  // third of the gene, or the roll is 10 or less; rolls above 20 call and the rest raise medium.
  if (v.pot >= v.BB(24) && (UserLast(v) || v.gene / 3.0 >= roll)) return AllIn(f, d);
  if (v.pot >= v.BB(24) && roll <= 10) return AllIn(f, d);
  if (roll > 20) return Call(f, d);
  RaiseBy(f, d, SizeWord::kMedium);
}

}  // namespace

void Overpair(const V& v, D& d) {
  double tol = udtTolerances.lngToleranceOverpair;
  // Pairs below 12 lose their distance from 14 plus 2 per extra entrant: a pair of 10 with two
  // entrants loses 4 + 2 = 6.
  if (v.pairRank < 12) tol -= std::abs(v.pairRank - 14) + 2 * (v.entered - 1);
  if (Good(v)) tol += 6;
  if (v.boardValue > 100 && v.boardValue < 110) tol += 6;
  // The override pushes exactly when the raise breaks the tolerance, but only for a pair of 12+ on
  // a board value below 110 with a GOOD draw or 12 outs.
  if (v.raise > tol && v.boardValue < 110 && v.pairRank >= 12 && (Good(v) || v.outs >= 12)) {
    AllIn(v.f, d);
    return WriteNote(
        ": Tolerance OVERRIDE ... I Have big pocket Overpair, AND I have a GOOD Flush/Straight "
        "DRAW (34311), so I couldn't fold it to tolerance.");
  }
  if (ToughOrAggressive(v)) return ToughOverpair(v, tol, d);
  if (v.deadMoney) return DeadMoneyOverpair(v, tol, d);
  Fold(d);
}

// ---- Top pair ------------------------------------------------------------------------------

namespace {

constexpr const char* kOverbet = ": Overbet protection: I'm folding Top Pair (D7897).";

// Returns true once d holds a decision, either from a laydown or from a push by
// ReraiseUserWithDraw; false lets ToughTopPair go on.
bool ToughTopPairLayDown(const V& v, double tol, D& d) {
  const RaisedPotFrame& f = v.f;
  const int32_t kicker = v.kicker;
  // After 25+ hands, with PlayRatio under 0.14 and no raises below top pair on record, a top pair
  // of 10+ with a kicker below 10 folds without a note.
  if (UserLast(v) && RaisesBelowTopPair() == 0 && v.handsDealt > 25 && PlayRatio() < 0.14 &&
      v.pairRank >= 10 && kicker < 10) {
    Fold(d);
    return true;
  }
  const bool safe = (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
                    !v.threeHigh && v.raiseCallers == 0 && v.preflopRaises != 0;
  if (v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.raise > tol && !safe && !Good(v) &&
      OddsBelow(v, Dec("3.5"))) {
    Fold(d);
    WriteNote(kOverbet);
    return true;
  }
  if (f.dangerousPreflopRaises && v.pairRank < 12 && v.raise > 14.5) {
    Fold(d);
    WriteNote(
        ": Laying down top pair to a dangerous board and dangerous preflop raises (PR:7666).");
    return true;
  }
  if (v.pairRank <= 10 && v.raise > 12.5 && (!Good(v) || OddsBelow(v, Dec("3.5")))) {
    Fold(d);
    WriteNote(
        ": Laying down a small top pair to a raise, worried about a higher overpair (98769).");
    return true;
  }
  if (ReraiseUserWithDraw(v, d)) return true;
  // bigSafe adds a pair of 12+, a kicker of 13+, no run of three and at most two entrants; it
  // decides whether a raise over 24 is folded.
  const bool bigSafe = (v.boardValue <= 108 || v.boardValue >= 300) && v.pairRank >= 12 &&
                       kicker >= 13 && v.maxSuitCount != 3 && !v.threeHigh && v.longestRun != 3 &&
                       v.entered <= 2 && v.preflopRaises != 0;
  if (v.raise > 24 && !bigSafe && (OddsBelow(v, Dec("4")) || !Good(v))) {
    Fold(d);
    WriteNote(kOverbet);
    return true;
  }
  if (v.cashGame && UserLast(v) && v.raise > 12.5 &&
      (PlayRatio() < 0.125 || RaisesBelowTopPair() == 0) && (v.pairRank < 11 || kicker < 11) &&
      !Good(v)) {
    Fold(d);
    WriteNote(": Laying down big hand (Z0052).");
    return true;
  }
  if (v.pairRank >= 10 && kicker < 10 && (v.raise > 14.5 || kicker <= 8) && !Good(v)) {
    Fold(d);
    WriteNote(": Laying down big hand (Z0053).");
    return true;
  }
  if ((v.raiseCallers > 0 || v.entered > 2) && (v.pairRank < 12 || v.raise > 10.5 || kicker < 12) &&
      !Good(v)) {
    Fold(d);
    WriteNote(": Laying down big hand (Z0054).");
    return true;
  }
  if (v.boardValue >= 110 && v.boardValue < 200 && v.raise > v.pairRank &&
      (!f.humanInHand || f.opponentsInHand > 2 || v.raiseCallers > 0 || v.entered > 2) &&
      (v.pairRank < 14 || v.raise > 16.5 || kicker < 12)) {
    Fold(d);
    WriteNote(": Laying down big hand (Z5433).");
    return true;
  }
  return false;
}

void ToughTopPair(const V& v, double tol, D& d) {
  const RaisedPotFrame& f = v.f;
  if (ToughTopPairLayDown(v, tol, d)) return;
  // On these volatile boards a GOOD draw calls, risky spots fold, and a roll within a quarter of
  // the gene may bluff the user.
  if ((v.raise > 14 && v.threeHigh) || UncoveredDrawBoard(v)) {
    const int32_t roll = PercentRoll();
    if (Good(v)) return Call(f, d);
    if (v.raise > 18 || v.maxSuitCount == 3 || v.pairRank < 10 || v.kicker < 10 || v.entered > 2) {
      Fold(d);
      return WriteNote(
          ": Making a tough laydown here with top pair due to volatile conditions (32552).");
    }
    if (v.gene / 4.0 >= roll && f.humanInHand && RaisesBelowTopPair() > 0) {
      return RaiseBy(f, d, SizeWord::kMidsizeBluff);
    }
    return Call(f, d);
  }
  // Because this also catches pairRank < 14, kicker < 12 and raises over 12.5, only aces with a
  // kicker of 12+ facing a raise of at most 12.5 get past it.
  if (v.boardValue >= 110 || v.maxSuitCount == 3 || (v.longestRun == 3 && v.boardRank[3] >= 7) ||
      v.threeHigh || (f.dangerousPreflopRaises && v.pairRank <= 12 && v.raise > 10.5) ||
      v.raise >= v.pairRank + GeneOver(v, 10) || v.pairRank < 14 || v.kicker < 12 ||
      v.entered > 2 || v.raise > 12.5 || (UserLast(v) && RaisesBelowTopPair() == 0)) {
    return Call(f, d);
  }
  const int32_t roll = PercentRoll();
  if (Good(v) || v.outs >= 10) return Call(f, d);
  // With gene 50, this tease-raises on rolls of 10 or less.
  if (v.gene / 5.0 >= roll) return RaiseBy(f, d, SizeWord::kTease);
  Call(f, d);
}

void DeadMoneyTopPair(const V& v, double tol, D& d) {
  const RaisedPotFrame& f = v.f;
  // PercentRoll sits last, so no roll is drawn unless every other push condition holds.
  if (v.boardValue < 110 && Good(v) && v.pairRank >= 10 && v.kicker >= 11 && v.pot > v.BB(24) &&
      PercentRoll() <= v.gene) {
    return AllIn(f, d);
  }
  const bool safe = (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
                    !v.threeHigh && v.raiseCallers == 0 && v.preflopRaises != 0 &&
                    f.playersToActAgain < 2 && v.pairRank >= 11 && v.kicker >= 12 && f.humanInHand;
  // For example, pairRank 12 and tol 8 put the limit at 20, so a raise of 21 with adjusted odds
  // under 2 is over tolerance unless safe.
  const bool overTolerance =
      v.pairRank + tol < v.raise && v.AdjustedPotOdds() < InHundredths(Dec("2")) && !safe;
  if (overTolerance && !Good(v)) return Fold(d);
  if (!overTolerance && !Good(v) &&
      (v.maxSuitCount == 3 || (v.longestRun == 3 && v.boardRank[3] >= 7) || v.threeHigh)) {
    return Call(f, d);
  }
  // Raising is left to a pair of 13+ with a kicker of 12+, no GOOD draw and a roll within the
  // gene.
  if (Good(v) || v.pairRank < 13 || v.kicker < 12) return Call(f, d);
  if (PercentRoll() > v.gene) return Call(f, d);
  RaiseBy(f, d, SizeWord::kSmall);
}

}  // namespace

void TopPair(const V& v, D& d) {
  double tol = udtTolerances.lngToleranceTopPair;
  // Ranks above 10 loosen the tolerance one point each: a pair of 13 with an ace kicker adds 3 + 4
  // = 7.
  if (v.pairRank > 10) tol += v.pairRank - 10;
  if (v.kicker > 10) tol += v.kicker - 10;
  if (v.kicker < 10 && v.pairRank >= 10) tol += 10 - v.kicker;
  if (Good(v)) tol += 4;
  if (v.outs > 14) tol += v.outs - 14;
  if (v.boardValue > 100 && v.boardValue < 110 && Int(v.boardValue) < 100 + v.pairRank) tol += 3;
  if (v.raise > tol && v.boardValue < 110 && v.pairRank >= 10 && v.kicker >= 13 &&
      (Good(v) || v.outs >= 12)) {
    AllIn(v.f, d);
    return WriteNote(
        ": Tolerance OVERRIDE ... I Have big top pair (at least 10 high), a kicker of A/K, AND I "
        "have a GOOD Flush/Straight DRAW (C4556), so I couldn't fold it to tolerance.");
  }
  if (ToughOrAggressive(v)) return ToughTopPair(v, tol, d);
  if (v.deadMoney) return DeadMoneyTopPair(v, tol, d);
  Fold(d);
}

// ---- Below top pair ------------------------------------------------------------------------

namespace {

// This is stricter than the other safe tests: it needs a board value of 100 or less (or 300+), at
// most two opponents, and the user in the hand.
bool SafeBelowTop(const V& v) {
  return (v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount != 3 && !v.threeHigh &&
         v.raiseCallers == 0 && v.f.opponentsInHand <= 2 && v.f.humanInHand;
}

void ToughBelowTopPair(const V& v, double tol, D& d) {
  const RaisedPotFrame& f = v.f;
  const HumanProfileRecord& h = udtHumanProfile;
  if (UserLast(v) &&
      (LightRaisesMissRoll() || (h.lngHumanFlopRaisesNoPair == 0 && v.pairRank <= 10) ||
       RaisesBelowTopPair() == 0)) {
    return Fold(d);
  }
  // Past this check the user is always the last aggressor, with at most three players in and at
  // most two preflop raises.
  if (v.preflopRaises > 2 || !UserLast(v) ||
      (f.dangerousPreflopRaises && (v.raise > 4 || v.pairRank <= 10)) || v.inHand > 3) {
    return Fold(d);
  }
  // The push is tried first; the call at odds of 4+ runs only when the push fails.
  if (Good(v)) {
    if (v.PotOdds() >= InHundredths(Dec("2")) && v.boardValue < 100 && v.pot >= v.BB(24) &&
        f.coverHuman) {
      AllIn(f, d);
      return WriteNote(
          ": Semi-bluff reraise into human on a GOOD draw with a piece of the board (95107).");
    }
    if (v.PotOdds() >= InHundredths(Dec("4")) && v.boardValue < 100) {
      Call(f, d);
      return WriteNote(": Smooth calling human on a GOOD draw with a piece of the board (61114).");
    }
  }
  // Once the earlier terms hold, two rolls are drawn: one against the user's habit percentage and
  // one against the gene.
  if (v.gutshotDraw && f.humanHyperAggressive && RaisesBelowTopPair() > 0 && v.inHand == 3 &&
      f.stackOverPotAndCall &&
      HabitPercentReaches(h.lngHumanRaisesBelowTopPair, h.lngHumanBetsFacedBelowTopPair,
                          PercentRoll()) &&
      PercentRoll() <= v.gene) {
    RaiseBy(f, d, SizeWord::kSmallBluff);
    return WriteNote(
        ": Semi-bluff reraise into human raiser based on his trick frequency, and we have both a "
        "piece of the board and a gutshot draw (67100).");
  }
  if (v.raise > tol && !SafeBelowTop(v)) return Fold(d);
  if (v.pairRank == v.boardRank[3]) return Fold(d);
  if (v.raiseCallers > 0 || (v.boardValue > 100 + v.pairRank && v.boardValue < 200) ||
      (v.boardValue >= 110 && v.boardValue < 200 && v.raise > 2.5) || UncoveredDrawBoard(v) ||
      v.threeHigh || v.cashGame) {
    return Fold(d);
  }
  // With raises below top pair on record and odds of 4.5+, a draw calls on a board below 100, and
  // a high pair calls on a gene roll when he has 5+ such raises.
  if (RaisesBelowTopPair() > 0 && v.PotOdds() >= InHundredths(Dec("4.5"))) {
    if ((Good(v) || v.outs >= 12) && v.PotOdds() >= InHundredths(Dec("4")) && v.boardValue < 100) {
      return Call(f, d);
    }
    if (((v.boardValue < 100 && v.pairRank >= v.boardRank[2]) ||
         (v.boardValue > 100 && v.boardValue < 200 && v.pairRank >= v.boardRank[3])) &&
        v.pairRank >= 12 && RaisesBelowTopPair() >= 5 && PercentRoll() <= v.gene) {
      return Call(f, d);
    }
  }
  if (v.raise <= 2.5 || OutsPayTheOdds(v)) return Call(f, d);
  Fold(d);
}

void DeadMoneyBelowTopPair(const V& v, double tol, D& d) {
  const RaisedPotFrame& f = v.f;
  const SeatRecord& s = v.Seat();
  // The dead-money path tolerates raises up to tol + 10, and tolerates any raise when SafeBelowTop
  // holds.
  if (tol + 10 < v.raise && !SafeBelowTop(v)) return Fold(d);
  if (v.pairRank <= 10) return Fold(d);
  // With the user in and odds of 2.5+, nearly any draw calls, as does a pair of 11+ facing a raise
  // of 10 or less.
  if (f.humanInHand && v.PotOdds() >= InHundredths(Dec("2.5"))) {
    if (v.outs >= 9 || Good(v) || s.booGoodStraightDraw || v.gutshotDraw ||
        (s.booGoodFlushDraw && (v.flushDrawRank >= 8 || v.maxSuitCount < 3)) ||
        (v.raise <= 10 && v.pairRank >= 11) ||
        (v.PotOdds() >= InHundredths(Dec("4")) && UserLast(v))) {
      return Call(f, d);
    }
  }
  if (OutsPayTheOdds(v)) return Call(f, d);
  Fold(d);
}

}  // namespace

void BelowTopPair(const V& v, D& d) {
  double tol = udtTolerances.lngToleranceBelowTopPair;
  // For example, a pair of 12 with a GOOD draw and 16 outs adds 2 + 4 + 2 = 8.
  if (v.pairRank > 10) tol += v.pairRank - 10;
  if (Good(v)) tol += 4;
  if (v.outs > 14) tol += v.outs - 14;
  if (v.deadMoney) return DeadMoneyBelowTopPair(v, tol, d);
  // ToughOrAggressive is not checked here, so every non-dead-money hand runs the tough branch.
  ToughBelowTopPair(v, tol, d);
}

}  // namespace velmora::flop_raise
