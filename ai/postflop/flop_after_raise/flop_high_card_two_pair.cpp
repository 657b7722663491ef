// The call tolerance of the flop after the seat's bet was raised: no pair and two pair.
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

void HighCardToughOrAggressive(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  const int32_t noPairRaises = udtHumanProfile.lngHumanFlopRaisesNoPair;
  // When the user holds the lead, the seat keeps going only if the lying roll passes and both
  // no-pair raise counters are nonzero. Otherwise it folds.
  if (t.humanHoldsLead) {
    const int32_t r = PercentRoll();
    if (!(t.LyingPercentReaches(r) && noPairRaises != 0 && t.humanRaisesBelowTopPair != 0)) {
      return Fold(d);
    }
  }
  // Past this line the user always holds the lead, the game is tournament-like and at most two
  // players are in the hand.
  if (!(t.tournamentLike && t.humanHoldsLead && t.inHand <= 2)) return Fold(d);
  if (t.OddsAtLeast(InHundredths(Dec("2.45"))) && t.inHand == 2 && t.draws.Any() && t.deep &&
      t.boardValue < 110 && t.coversHumanInTournament && t.PotAtLeast(18) &&
      t.humanRaisesBelowTopPair > 0) {
    const int32_t r1 = PercentRoll();
    // Each counted user raise below top pair adds 20 to the threshold. For example, 2 raises give
    // 40.
    if (r1 <= t.humanRaisesBelowTopPair * 20) {
      const int32_t r2 = PercentRoll();
      // The passive call needs all three: a roll above the gene, a failed lying test and a seat
      // that is not Aggressive. Any other roll pushes as a semi-bluff test.
      if (r2 > t.gene && !t.LyingPercentReaches(r2) && !t.Is("Aggressive")) return Call(t, d);
      AllIn(t, d);
      WriteNote(": Semi-bluff testing (9443).");
      return;
    }
  }
  // These last steps are reached only when the semi-bluff gate failed. Past tolerance or after
  // dangerous preflop raises the seat folds. After that, OutsOddsAbovePotOdds decides between fold
  // and call.
  if (t.toCallBigBlinds > tolerance || t.dangerousPreflopRaises) return Fold(d);
  if (t.OutsOddsAbovePotOdds()) return Fold(d);
  Call(t, d);
}

void HighCardDeadMoney(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  // A draw or 9 or more outs calls on any of three grounds: at most 10 big blinds, pot odds of 2.5
  // while the user leads, or pot odds of 4. Otherwise it falls through to the tolerance test.
  if (t.draws.Any() || t.outs >= 9) {
    if (t.toCallBigBlinds <= 10 || (t.humanHoldsLead && t.OddsAtLeast(InHundredths(Dec("2.5")))) ||
        t.OddsAtLeast(InHundredths(Dec("4")))) {
      return Call(t, d);
    }
  }
  if (t.toCallBigBlinds > tolerance) return Fold(d);
  // With pot odds of 4, two overcards call, and so does a gutshot with one overcard.
  if (t.OddsAtLeast(InHundredths(Dec("4"))) &&
      (t.overcards == 2 || (t.gutshotDraw && t.overcards >= 1))) {
    return Call(t, d);
  }
  if (t.OutsOddsAbovePotOdds()) return Fold(d);
  Call(t, d);
}

// The board and preflop signs that talk a Dead Money seat out of a big call.
bool DeadMoneyWarnings(const FlopRaisedTerms& t) {
  return (t.boardValue > 100 && t.boardValue < 300) || t.maxSuitCount == 3 || t.threeHigh ||
         t.preflopCallers > 0 || t.preflopRaises == 0;
}

bool OddsMarginBelowTwo(const FlopRaisedTerms& t) {
  // Both sides are in hundredths, so the threshold of 2 is compared as 200.
  return t.OddsMarginHundredths() < InHundredths(Dec("2"));
}

// A two-pair holding on a board with one more suit or high card to come, against several.
bool RaiseAgainstDraws(const FlopRaisedTerms& t, DraftDecision& d) {
  if ((t.maxSuitCount == 2 && !t.draws.flush && t.others > 1) ||
      (t.twoHigh && !t.draws.straight && t.others > 1)) {
    // A medium raise. Returning true tells the caller the action is set.
    Raise(t, SizeWord::kMedium, d);
    return true;
  }
  return false;
}

void TopTwoPair(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  // The first fold needs all five: a margin below 2, a call past tolerance, no quiet preflop at
  // 109, pot odds below 2 and no draw.
  if (OddsMarginBelowTwo(t) && t.toCallBigBlinds > tolerance && !t.QuietPreflop(109) &&
      t.potOddsHundredths < InHundredths(Dec("2")) && !t.draws.Any()) {
    return Fold(d);
  }
  // On a paired board, more than 32 big blinds folds. So does more than 21 once more than one
  // player entered.
  if (t.PairedBoard() && (t.toCallBigBlinds > 32 || (t.toCallBigBlinds > 21 && t.entered > 1))) {
    return Fold(d);
  }
  // Worked example: a hand value of 211.4 floors to 211, giving 11 as the higher pair's rank.
  const int32_t higherPair = static_cast<int32_t>(std::floor(t.handValue)) - 200;
  if (higherPair <= t.boardRank[1] && t.boardValue > 100 && t.boardValue < 200 &&
      t.toCallBigBlinds > 10.5 && t.preflopRaises > 1 && t.boardRank[1] < 13) {
    return Call(t, d);
  }
  if (t.FlushDanger() || t.StraightDanger()) {
    // Facing a flush or straight threat, the seat calls at up to 18 big blinds with odds above
    // 2.45, with nobody calling the raise, or with a draw. Anything else folds.
    if ((t.toCallBigBlinds <= 18 && t.OddsAbove(InHundredths(Dec("2.45")))) || t.raiseCallers < 1 ||
        t.draws.Any()) {
      return Call(t, d);
    }
    return Fold(d);
  }
  if (t.threeHigh) return Call(t, d);
  if (RaiseAgainstDraws(t, d)) return;
  if (t.PairedBoard() || !t.humanInHand) return Call(t, d);
  // A low gene calls once the call reaches half the tolerance. For example, tolerance 20 calls at
  // 10 big blinds or more.
  if (t.gene < 50 && tolerance / 2 <= t.toCallBigBlinds) return Call(t, d);
  const int32_t r = PercentRoll();
  // Only non-Aggressive seats get this 20 percent call; everything left raises.
  if (!t.Is("Aggressive") && r > 80) return Call(t, d);
  Raise(t, SizeWord::kMedium, d);
}

// Dead Money's two pair: a big call warned off by the board, else call or raise by the gene.
void DeadMoneyTwoPair(const FlopRaisedTerms& t, double tolerance, double foldAbove,
                      DraftDecision& d) {
  // foldAbove comes from DecideTwoPair: twice the tolerance for top two pair, tolerance plus 10
  // for lower two pair.
  if (foldAbove < t.toCallBigBlinds && OddsMarginBelowTwo(t) && DeadMoneyWarnings(t)) {
    return Fold(d);
  }
  // A call at or above tolerance is always called here. Below it, a roll above the gene calls and
  // any other roll raises.
  if (t.toCallBigBlinds >= tolerance) return Call(t, d);
  const int32_t r = PercentRoll();
  if (r > t.gene) return Call(t, d);
  Raise(t, SizeWord::kMedium, d);
}

void LowerTwoPair(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  if (OddsMarginBelowTwo(t) && t.toCallBigBlinds > tolerance &&
      !(t.QuietPreflop(108) && t.humanInHand) && t.potOddsHundredths < InHundredths(Dec("3")) &&
      !t.draws.Any()) {
    return Fold(d);
  }
  // Tighter than top two pair's 32 and 21 big blinds: 28, or 14 when more than one player entered.
  if (t.PairedBoard() && (t.toCallBigBlinds > 28 || (t.toCallBigBlinds > 14 && t.entered > 1))) {
    return Fold(d);
  }
  const bool boardPair = t.boardValue > 100 && t.boardValue < 200;
  const bool aceOrReraised = t.boardRank[1] == 14 || t.preflopRaises > 1;
  if (boardPair && t.toCallBigBlinds > 10.5 && aceOrReraised &&
      (t.inHand > 2 || t.toCallBigBlinds > 15.5) && !t.draws.Any()) {
    Fold(d);
    WriteNote(": DANGER PAIRED Board protection, now facing another bet (PB:6433).");
    return;
  }
  if (t.FlushDanger() || t.StraightDanger()) {
    if ((t.toCallBigBlinds < 12 && t.OddsAbove(InHundredths(Dec("2.45")))) || t.raiseCallers < 1 ||
        t.draws.Any()) {
      return Call(t, d);
    }
    return Fold(d);
  }
  if (t.threeHigh) {
    // On three high cards the seat calls at up to 18 big blinds against fewer than three others.
    // With no draw it folds. A draw falls through to the later tests.
    if (t.toCallBigBlinds <= 18 && t.others < 3) return Call(t, d);
    if (!t.draws.Any()) return Fold(d);
  }
  if (boardPair && t.toCallBigBlinds > 10.5 && aceOrReraised) return Call(t, d);
  if (t.PairedBoard()) return Call(t, d);
  // The raise threshold grows with the gene. For example, gene 64 gives 64/8 = 8, so calls of up
  // to 8 big blinds are raised.
  if (t.toCallBigBlinds <= Round(t.gene / 8.0)) return Raise(t, SizeWord::kMedium, d);
  Call(t, d);
}

}  // namespace

void DecideHighCard(const FlopRaisedTerms& t, DraftDecision& d) {
  // The outs widen the below-top-pair tolerance. For example, 8 outs add Round(4.0) = 4 big
  // blinds.
  const double tolerance = udtTolerances.lngToleranceBelowTopPair + Round(t.outs / 2.0);
  if (t.ToughOrAggressive()) return HighCardToughOrAggressive(t, tolerance, d);
  if (t.Is("Dead Money")) return HighCardDeadMoney(t, tolerance, d);
  // A seat that is neither tough, aggressive nor Dead Money always folds a high-card hand here.
  Fold(d);
}

void DecideTwoPair(const FlopRaisedTerms& t, DraftDecision& d) {
  // Top pair by the first hole card only.
  const int32_t firstRank = udtCards.at(static_cast<size_t>(t.Seat().lngHoleCards.at(1))).lngRank;
  const bool withTopPair = firstRank == t.boardRank[1];
  double tolerance = withTopPair ? udtTolerances.lngToleranceTwoPairWithTopPair
                                 : udtTolerances.lngToleranceTwoPair;
  // A top pair above ten adds 2 per rank. For example, kings (13) add 6 big blinds of tolerance.
  if (withTopPair && firstRank > 10) tolerance += 2 * (firstRank - 10);
  if (t.draws.Any()) tolerance += 8;
  // The tolerance override applies only past tolerance on a board value below 110, with a draw or
  // at least 12 outs. It pushes instead of folding.
  if (t.boardValue < 110 && t.toCallBigBlinds > tolerance && (t.draws.Any() || t.outs >= 12)) {
    AllIn(t, d);
    WriteNote(withTopPair ? ": Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have "
                            "a GOOD Flush/Straight DRAW (24170), so I couldn't fold it to "
                            "tolerance."
                          : ": Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I "
                            "have a GOOD Flush/Straight DRAW (56781), so I couldn't fold it to "
                            "tolerance.");
    return;
  }
  if (withTopPair && !t.Is("Dead Money")) return TopTwoPair(t, tolerance, d);
  // A Dead Money top two pair pushes when the pot test at 30 passes. Otherwise it goes to
  // DeadMoneyTwoPair with twice the tolerance as its fold line.
  if (withTopPair) {
    if (t.PotAbove(30)) return AllIn(t, d);
    return DeadMoneyTwoPair(t, tolerance, 2 * tolerance, d);
  }
  if (t.ToughOrAggressive()) return LowerTwoPair(t, tolerance, d);
  if (t.Is("Dead Money")) return DeadMoneyTwoPair(t, tolerance, tolerance + 10, d);
  Fold(d);
}

}  // namespace velmora
