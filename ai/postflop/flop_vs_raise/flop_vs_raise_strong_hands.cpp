// The flop facing a bet and a raise with two pair or better.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_raise/flop_vs_raise_sections.h"
#include "core/event_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora::flop_raise {

namespace {

// Decides the flop action after a bet and a raise when the computer player holds two pair, trips,
// a straight, a flush or a full house or better. Each public section chooses between a dead-money
// path and a tough-or-aggressive path, and folds when neither applies. TwoPair first builds a
// tolerance from udtTolerances and can push through it on a GOOD draw. Straight and Flush first
// write a note rating their hand against the board. AgainstReraiser, UserOpenedAndCalled and
// PushOrRaise react to the user's earlier action, and random choices compare PercentRoll with the
// gene or with fixed cut-offs such as 70.
bool Good(const V& v) {
  return v.f.goodDraw;
}

// Unlike the pair sections' safe tests, this needs no preflop callers and a board value of 100 or
// less (or 300+).
bool DeadMoneySafe(const V& v) {
  return (v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount != 3 && !v.threeHigh &&
         v.preflopCallers == 0 && v.preflopRaises != 0;
}

// When this is true, the caller pushes a raise that breaks the tolerance instead of folding it.
bool DrawOverride(const V& v, double tol) {
  return v.boardValue < 110 && v.raise > tol && (Good(v) || v.outs >= 12);
}

void CallOrFold(const V& v, bool call, D& d) {
  if (call) return Call(v.f, d);
  Fold(d);
}

void ToughTwoPairWithTop(const V& v, double tol, D& d) {
  const RaisedPotFrame& f = v.f;
  const bool safe = (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
                    !v.threeHigh && v.preflopRaises != 0;
  // Folds an overbet only when adjusted and plain pot odds are both under 2, the board is unsafe
  // and there is no GOOD draw.
  if (v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.raise > tol && !safe &&
      v.PotOdds() < InHundredths(Dec("2")) && !Good(v)) {
    return Fold(d);
  }
  // True when our higher pair does not beat boardRank[1] on a board value of 101-199.
  const bool pairedBoardBelowTop =
      v.highPair <= v.boardRank[1] && v.boardValue > 100 && v.boardValue < 200;
  if (pairedBoardBelowTop && v.raise > 14.5 && v.preflopRaises > 1 && v.boardRank[1] < 12)
    return Fold(d);
  if (v.boardValue >= 110 && v.boardValue < 200 && v.raise > 24) return Fold(d);
  // Calls only when the raise is below the tolerance and exactly two opponents remain; otherwise
  // folds.
  if (UncoveredDrawBoard(v)) return CallOrFold(v, !(v.raise >= tol || f.opponentsInHand != 2), d);
  if (v.threeHigh) return Call(f, d);
  if (pairedBoardBelowTop && v.raise > 10.5 && v.preflopRaises > 1 && v.boardRank[1] < 14) {
    return Call(f, d);
  }
  if (v.boardValue >= 110 && v.boardValue < 200 && v.raise > 10) return Call(f, d);
  // Only a quiet board remains here. Under 12BB the hand pushes and a passive player calls. An
  // aggressive one pushes when RaiseVsOver with factor 2 is not negative and the pot is 24BB+, and
  // otherwise raises medium.
  if (f.stackInBB < 12) return AllIn(f, d);
  if (!v.aggressive) return Call(f, d);
  if (v.RaiseVsOver(static_cast<int64_t>(tol), Dec("2")) >= 0 && v.pot >= v.BB(24)) {
    return AllIn(f, d);
  }
  RaiseBy(f, d, SizeWord::kMedium);
}

void ToughTwoLowerPair(const V& v, double tol, D& d) {
  const RaisedPotFrame& f = v.f;
  const bool safe = (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
                    !v.threeHigh && v.preflopCallers == 0 && v.preflopRaises != 0 && f.humanInHand;
  if (v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.raise > tol && !safe &&
      v.PotOdds() < InHundredths(Dec("3")) && !Good(v)) {
    return Fold(d);
  }
  // True on a paired board value of 101-199 with an ace at boardRank[1] or more than one preflop
  // raise.
  const bool pairedAceOrReraised =
      v.boardValue > 100 && v.boardValue < 200 && (v.boardRank[1] == 14 || v.preflopRaises > 1);
  if (pairedAceOrReraised && v.raise > 14.5) return Fold(d);
  if (v.boardValue >= 110 && v.boardValue < 200 && v.raise > 18.5) return Fold(d);
  // The uncovered-draw test uses RaiseVsOver with factor 1.2 instead of the plain tolerance.
  if (UncoveredDrawBoard(v)) {
    return CallOrFold(
        v, !(v.RaiseVsOver(static_cast<int64_t>(tol), Dec("1.2")) > 0 || f.opponentsInHand != 2),
        d);
  }
  if (v.threeHigh) return CallOrFold(v, !(v.raise >= tol || f.opponentsInHand != 2), d);
  if (pairedAceOrReraised && v.raise > 8.5) return Call(f, d);
  if (v.boardValue >= 110 && v.boardValue < 200 && v.raise > 8.5) return Call(f, d);
  if (v.aggressive && v.RaiseVsOver(static_cast<int64_t>(tol), Dec("2")) >= 0) {
    return RaiseBy(f, d, SizeWord::kMedium);
  }
  Call(f, d);
}

}  // namespace

void TwoPair(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  // A first hole card matching boardRank[1] takes the two-pair-with-top-pair branch.
  if (v.hole1Rank == v.boardRank[1]) {
    double tol = udtTolerances.lngToleranceTwoPairWithTopPair;
    // For example, hole1Rank 13 adds 6, and a GOOD draw adds 8 more.
    if (v.hole1Rank > 10) tol += 2 * (v.hole1Rank - 10);
    if (Good(v)) tol += 8;
    if (DrawOverride(v, tol)) {
      AllIn(f, d);
      return WriteNote(
          ": Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
          "Flush/Straight DRAW (55412), so I couldn't fold it to tolerance.");
    }
    if (ToughOrAggressive(v)) return ToughTwoPairWithTop(v, tol, d);
    if (!v.deadMoney) return Fold(d);
    // Dead money pushes any pot over 30BB before the tolerance is checked.
    if (v.pot > v.BB(30)) return AllIn(f, d);
    if (2 * tol < v.raise && v.AdjustedPotOdds() < InHundredths(Dec("2")) && !DeadMoneySafe(v)) {
      return Fold(d);
    }
    // A roll above 100 - gene calls, so a higher gene calls more often.
    if (PercentRoll() > 100 - v.gene) return Call(f, d);
    return RaiseBy(f, d, SizeWord::kMedium);
  }
  double tol = udtTolerances.lngToleranceTwoPair;
  if (Good(v)) tol += 8;
  if (DrawOverride(v, tol)) {
    AllIn(f, d);
    return WriteNote(
        ": Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I have a GOOD "
        "Flush/Straight DRAW (84922), so I couldn't fold it to tolerance.");
  }
  if (ToughOrAggressive(v)) return ToughTwoLowerPair(v, tol, d);
  if (!v.deadMoney) return Fold(d);
  // PercentRoll comes first in the condition, so every dead-money visit draws a roll.
  if (PercentRoll() <= v.gene && v.pot > v.BB(30) && v.raise > 12) return AllIn(f, d);
  if (tol + 8 < v.raise && v.AdjustedPotOdds() < InHundredths(Dec("2")) && !DeadMoneySafe(v)) {
    return Fold(d);
  }
  if (v.raise > 8) return Call(f, d);
  RaiseBy(f, d, SizeWord::kMedium);
}

namespace {

// Against the user's raise after his preflop re-raise: the size of his raise and the gene
// choose between a push, a random raise and a call.
void AgainstReraiser(const V& v, D& d) {
  const int32_t roll = PercentRoll();
  if (v.raise >= 14) {
    // Raises of 14+ never just call: the gene roll or aggression pushes, and otherwise the hand
    // makes a random-size raise.
    if (roll <= v.gene || v.aggressive) return AllIn(v.f, d);
    return RaiseBy(v.f, d, SizeWord::kRandomSize);
  }
  if (roll > v.gene && !v.aggressive) return Call(v.f, d);
  RaiseBy(v.f, d, SizeWord::kRandomSize);
}

// True when the user is still in, someone else raised last, and UserOpened holds.
bool UserOpenedAndCalled(const V& v) {
  return v.f.humanInHand && !v.f.humanIsLastAggressor && UserOpened(v);
}

// A raise plus the whole pot while the raise is small and the price good; otherwise all-in.
void PushOrRaise(const V& v, D& d, SizeWord size) {
  // For example, a raise of 12 at odds above 2 raises the size word plus the whole pot, while a
  // raise of 18 pushes.
  if (v.raise < 18 && v.PotOdds() > InHundredths(Dec("2"))) return RaisePlus(v, d, size, v.pot);
  AllIn(v.f, d);
}

}  // namespace

void ThreeOfAKind(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  // Dead money pushes trips before any toughness check.
  if (v.deadMoney) return AllIn(f, d);
  if (!ToughOrAggressive(v)) return Fold(d);
  if (UncoveredDrawBoard(v)) return AllIn(f, d);
  if (v.threeHigh) return RaiseBy(f, d, SizeWord::kTakeItHere);
  // A two-suited board without the GOOD flush draw, or twoHigh without the GOOD straight draw,
  // raises medium.
  if (v.maxSuitCount == 2 && !f.goodFlushDraw) return RaiseBy(f, d, SizeWord::kMedium);
  if (v.twoHigh && !f.goodStraightDraw) return RaiseBy(f, d, SizeWord::kMedium);
  if (UserReraisedPreflop(v)) return AgainstReraiser(v, d);
  // Calls on a roll within 100 - gene, so a low gene slow-plays more often.
  if (UserOpenedAndCalled(v) && PercentRoll() <= 100 - v.gene) return Call(f, d);
  // This roll is drawn before the aggressive push and used only after it.
  const int32_t roll = PercentRoll();
  if (v.aggressive && v.pot >= v.BB(24)) return AllIn(f, d);
  if (roll > v.gene) return Call(f, d);
  RaiseBy(f, d, SizeWord::kMedium);
}

void Straight(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  const int32_t ownTop = v.straightTop;
  // ownTop below maxTop marks a straight that the board lets others beat.
  const int32_t maxTop = BoardStraightTop(BoardCardsOfStreet());
  WriteNote(": I have a MADE Straight at a rank of " + std::to_string(ownTop) +
            " on a board where the maximum straight size is a rank of  " + std::to_string(maxTop) +
            " (93010).");
  if (v.deadMoney) {
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && v.pot >= v.BB(21)) return AllIn(f, d);
    if (roll > 70) return Call(f, d);
    return RaiseBy(f, d, SizeWord::kRandomSize);
  }
  if (!ToughOrAggressive(v)) return Fold(d);
  // Three-suited boards, or a high run of three where ownTop is below maxTop, go to PushOrRaise.
  if (v.maxSuitCount == 3 || (v.longestRun == 3 && v.boardRank[2] >= 8 && ownTop < maxTop)) {
    return PushOrRaise(v, d, SizeWord::kRandomSize);
  }
  if (v.boardRank[3] >= 10 && ownTop < maxTop) return PushOrRaise(v, d, SizeWord::kTakeItHere);
  if (v.maxSuitCount == 2 || (v.longestRun == 2 && v.boardRank[2] >= 9 && ownTop < 14)) {
    return PushOrRaise(v, d, SizeWord::kTakeItHere);
  }
  if (UserReraisedPreflop(v)) return AgainstReraiser(v, d);
  if (UserOpenedAndCalled(v) && PercentRoll() <= 70) return Call(f, d);
  if (v.aggressive) {
    const int32_t roll = PercentRoll();
    // Aggressive players push on a roll of 35 or less with a 24BB+ pot, call above 70, and
    // otherwise raise a random size.
    if (v.pot >= v.BB(24) && roll <= 35) return AllIn(f, d);
    if (roll > 70) return Call(f, d);
    return RaiseBy(f, d, SizeWord::kRandomSize);
  }
  const int32_t roll = PercentRoll();
  // A straight topping boardRank[1] raises medium on the gene roll and otherwise calls. Below
  // that, the gene roll pushes at 24BB+ and the rest raise a take-it size.
  if (ownTop > v.boardRank[1]) {
    if (roll <= v.gene) return RaiseBy(f, d, SizeWord::kMedium);
    return Call(f, d);
  }
  if (roll <= v.gene && v.pot >= v.BB(24)) return AllIn(f, d);
  RaiseBy(f, d, SizeWord::kTakeItHere);
}

void Flush(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteNote(": I have a made Flush, which can only be beaten by " + std::to_string(better) +
            " hidden cards out there (89121).");
  if (v.deadMoney) {
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && v.pot >= v.BB(24)) return AllIn(f, d);
    if (roll > 90) return Call(f, d);
    return RaiseBy(f, d, SizeWord::kRandomSize);
  }
  if (!ToughOrAggressive(v)) return Fold(d);
  // A beatable flush pushes when the user is in, the 10+ raise has callers and the pot is 24BB+.
  // Otherwise it raises a pot-size word (odds above 2) or a take-it word, plus the amount to call.
  if (better > 0) {
    if (v.raise >= 10 && f.humanInHand && v.raiseCallers > 0 && v.pot >= v.BB(24))
      return AllIn(f, d);
    const SizeWord size =
        v.PotOdds() > InHundredths(Dec("2")) ? SizeWord::kPotSize : SizeWord::kTakeItHere;
    return RaisePlus(v, d, size, f.toCall);
  }
  // With no better hidden cards, this calls on a roll above the gene and otherwise makes a random
  // raise.
  if (PercentRoll() > v.gene) return Call(f, d);
  RaiseBy(f, d, SizeWord::kRandomSize);
}

void FullHouseOrBetter(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  if (v.deadMoney) {
    // With dead money, category 6 just calls when the user is out.
    if (v.category == 6 && !f.humanInHand) return Call(f, d);
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && v.pot >= v.BB(21)) return AllIn(f, d);
    if (roll > 65) return Call(f, d);
    return RaiseBy(f, d, SizeWord::kMedium);
  }
  if (!ToughOrAggressive(v)) return Fold(d);
  if (UserReraisedPreflop(v)) {
    if (v.aggressive && v.raise >= 8 && v.pot >= v.BB(24) && PercentRoll() <= 70) {
      return AllIn(f, d);
    }
    if (v.raise >= 12 && v.boardRank[1] <= 8 && v.pot >= v.BB(24) && PercentRoll() <= 35) {
      return AllIn(f, d);
    }
    // A raise of 14+ or odds of 2 or less calls with chance 70 for category 8 and 80 otherwise; if
    // nothing fires, the general checks below run.
    if (!(v.raise < 14 && v.PotOdds() > InHundredths(Dec("2"))) &&
        PercentRoll() <= (v.category == 8 ? 70 : 80)) {
      return Call(f, d);
    }
  }
  if (!f.humanInHand) return Call(f, d);
  if (!f.humanIsLastAggressor && UserOpened(v) && PercentRoll() <= 70) return Call(f, d);
  // Pushes when the user has more chips in than behind.
  if (v.humanChipsIn > v.humanStack && v.pot >= v.BB(24)) return AllIn(f, d);
  if (v.aggressive && v.pot >= v.BB(24)) return AllIn(f, d);
  if (f.stack <= v.BB(18) && v.pot >= v.BB(24)) return AllIn(f, d);
  if (udtHand.lngLastAggressorSeat == 1) {
    if (v.raise >= 24) return AllIn(f, d);
    return RaiseBy(f, d, SizeWord::kMedium);
  }
  // When seat 1 has chips in this betting round, a roll above 50 calls and the rest make a small
  // bluff raise.
  if (udtSeats.at(1).lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound)) > 0) {
    if (PercentRoll() > 50) return Call(f, d);
    return RaiseBy(f, d, SizeWord::kSmallBluff);
  }
  Call(f, d);
}

}  // namespace velmora::flop_raise
