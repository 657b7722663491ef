// The flop after the seat's bet was raised with top pair: its tolerance by pair and kicker, the
// override with a draw, the Dead Money plans and the lay-downs against a big raise.
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"
#include "core/lookup_state.h"
#include "core/preferences_state.h"

namespace velmora {

namespace {

// Starts from the user's top-pair tolerance and widens it. E.g. pairRank 13, kicker 8, a draw and
// 15 outs give base +3 (pair) +2 (kicker below 10 with pair of 10 or more) +4 (draw) +1 (outs), so
// base +10, plus 3 more on a small paired board whose floored value is below pairRank + 100.
double TopPairTolerance(const FlopRaisedTerms& t) {
  double tolerance = udtTolerances.lngToleranceTopPair;
  if (t.pairRank > 10) tolerance += t.pairRank - 10;
  if (t.kicker > 10) {
    tolerance += t.kicker - 10;
  } else if (t.kicker < 10 && t.pairRank >= 10) {
    tolerance += 10 - t.kicker;
  }
  if (t.draws.Any()) tolerance += 4;
  if (t.outs > 14) tolerance += t.outs - 14;
  if (t.SmallBoardPair() && std::floor(t.boardValue) < t.pairRank + 100) tolerance += 3;
  return tolerance;
}

void TopPairDeadMoney(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  if (t.PotAbove(24) && t.boardValue < 110 && t.draws.Any() && t.pairRank >= 10 && t.kicker >= 11 &&
      PercentRoll() <= t.gene) {
    // The push needs PotAbove(24), a board value below 110, a draw, pair of 10 or more, kicker of
    // 11 or more and a roll at or below gene.
    return AllIn(t, d);
  }
  // Folds only when the call exceeds tolerance plus pairRank, the odds margin is below 2, there is
  // no draw, and the board is two-pair-like, three-suited, three-high or someone has called the
  // raise.
  if (t.toCallBigBlinds > tolerance + t.pairRank &&
      t.OddsMarginHundredths() < InHundredths(Dec("2")) && !t.draws.Any() &&
      ((t.boardValue > 108 && t.boardValue < 300) || t.maxSuitCount == 3 || t.threeHigh ||
       t.raiseCallers > 0)) {
    return Fold(d);
  }
  // A flush or straight danger calls and sets a plan of check-calling without raising.
  if (t.FlushDanger() || t.StraightDanger()) {
    Call(t, d);
    return WritePlanOfSeat("CheckAndCallNoRaises");
  }
  // A stack below 18 big blinds just pushes rather than calling.
  if (t.stackBigBlinds < 18) return AllIn(t, d);
  // Pairs of 12 or more raise small when the roll is at most gene/4; e.g. gene 60 raises on rolls
  // of 15 or less.
  if (t.pairRank >= 12 && t.gene / 4.0 >= PercentRoll()) return Raise(t, SizeWord::kSmall, d);
  Call(t, d);
  WritePlanOfSeat("CheckAndCallMaxPercentile110");
}

// Every lay-down that goes through here folds and writes its tag into the note.
void LayDownBigHand(const char* tag, DraftDecision& d) {
  Fold(d);
  WriteNote(std::string(": Laying down big hand (") + tag + ").");
}

// Folds unless the call is small with a kicker above nine, or the seat has a good draw.
bool SecondRaiseFold(const FlopRaisedTerms& t, DraftDecision& d) {
  if ((t.toCallBigBlinds <= 14.5 && t.kicker > 9) || t.draws.Any()) return false;
  LayDownBigHand("Z0054", d);
  return true;
}

// The weak-kicker, second-raise and paired-board lay-downs.
bool KickerAndPairedBoardLayDowns(const FlopRaisedTerms& t, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  const bool weakKicker = t.pairRank > 9 && t.kicker < 10;
  // A pair above 9 with a kicker below 10 folds unless it holds a draw, or the call is at most
  // 14.5 and either the kicker is above 7 or nobody has called the raise.
  if (weakKicker && !(toCall <= 14.5 && (t.kicker > 7 || t.raiseCallers < 1)) && !t.draws.Any()) {
    LayDownBigHand("Z0053", d);
    return true;
  }
  // The second-raise fold only applies once someone called the raise or more than two entered.
  const bool secondRaiseTest = t.raiseCallers >= 1 || t.entered > 2;
  if (secondRaiseTest && SecondRaiseFold(t, d)) return true;
  // The paired-board limit is Round(gene/10) + pairRank; e.g. gene 60 and pairRank 12 fold calls
  // above 18 when others are involved and the call is above 18, the pair is below 13 or the kicker
  // is below 10.
  if (t.PairedBoard() && toCall > Round(t.gene / 10.0) + t.pairRank &&
      (t.others > 2 || t.raiseCallers > 0 || t.entered > 2) &&
      (toCall > 18 || t.pairRank < 13 || t.kicker < 10)) {
    LayDownBigHand("Z5433", d);
    return true;
  }
  return false;
}

bool TopPairLayDowns(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // A user who has never raised below top pair after more than 25 hands, with a play ratio below
  // 0.125, makes a big pair with a kicker below 10 fold outright.
  if (t.humanHoldsLead && t.humanRaisesBelowTopPair == 0 && t.handsDealt > 25 &&
      PlayRatio() < 0.125 && t.pairRank > 9 && t.kicker < 10) {
    Fold(d);
    return true;
  }
  // Overbet protection folds above tolerance when the odds margin is below 2 and pot odds below
  // 3.5, the flop is not quiet and there is no draw.
  if (t.OddsMarginHundredths() < InHundredths(Dec("2")) && toCall > tolerance && !t.QuietFlop() &&
      !t.draws.Any() && t.potOddsHundredths < InHundredths(Dec("3.5"))) {
    Fold(d);
    WriteNote(": Overbet protection: I'm folding Top Pair (D7897).");
    return true;
  }
  if (t.dangerousPreflopRaises && t.pairRank < 12 && toCall >= 16.5 && !t.draws.Any() &&
      !(t.SafeBoard() && t.LowBoard() && t.inHand <= 2 && t.pairRank > 10 && toCall <= 20)) {
    Fold(d);
    WriteNote(
        ": Laying down a top pair to a bet with a dangerous board and dangerous preflop raises "
        "(PR:7666).");
    return true;
  }
  // Pairs of 10 or lower fold to calls above 18.5 unless they hold a draw with odds of at least 3.
  if (t.pairRank <= 10 && toCall > 18.5 &&
      !(t.OddsAtLeast(InHundredths(Dec("3"))) && t.draws.Any())) {
    Fold(d);
    WriteNote(
        ": Laying down a small top pair to a raise, worried about a higher overpair (98769).");
    return true;
  }
  if (t.cashGame && t.humanHoldsLead && toCall > 14.5 &&
      (PlayRatio() < 0.125 || t.humanRaisesBelowTopPair == 0) &&
      (t.pairRank < 11 || t.kicker < 11) && !t.draws.Any()) {
    LayDownBigHand("Z0052", d);
    return true;
  }
  return false;
}

// Only an overpair-like hand qualifies: board value below 100, pairRank above 11, a draw, and a
// leading user who has raised below top pair at least once.
bool ReraiseWithDraw(const FlopRaisedTerms& t, DraftDecision& d) {
  if (t.boardValue >= 100 || !t.draws.Any() || !t.humanHoldsLead ||
      t.humanRaisesBelowTopPair <= 0 || t.pairRank <= 11) {
    return false;
  }
  const int32_t r = PercentRoll();
  // The covered-tournament push needs a roll at or below gene; the Aggressive push below needs no
  // roll.
  if (t.PotAbove(24) && t.coversHumanInTournament && r <= t.gene) {
    AllIn(t, d);
    WriteNote(
        ": Big reraise into human raiser with an overpair and a GOOD draw, but would like to win "
        "it here (12322).");
    return true;
  }
  if (t.Is("Aggressive") && t.PotAtLeast(24)) {
    AllIn(t, d);
    WriteNote(
        ": Aggro player making reraise into human raiser with an overpair and a GOOD draw "
        "(21352).");
    return true;
  }
  return false;
}

void VolatileFlop(const FlopRaisedTerms& t, DraftDecision& d) {
  const int32_t r = PercentRoll();
  // A draw always calls on a volatile flop before any fold test.
  if (t.draws.Any()) return Call(t, d);
  // Without a draw, a call above 20, a pair or kicker below 10, or more than two entered folds.
  if (t.toCallBigBlinds > 20 || t.pairRank < 10 || t.kicker < 10 || t.entered > 2) {
    Fold(d);
    WriteNote(": Making a tough laydown here with top pair due to volatile conditions (32552).");
    return;
  }
  if (t.humanHoldsLead && t.humanRaisesBelowTopPair > 0 && t.wildHuman &&
      udtPreferences.lngHumanPlayerSkillLevel > 1 && t.pairRank > 11 && t.kicker > 10) {
    return Raise(t, SizeWord::kSmallBluff, d);
  }
  // The midsize bluff raise fires when the roll is at most gene/2 and the user is in the hand and
  // has raised light before.
  if (t.gene / 2.0 >= r && t.humanInHand && t.humanRaisesBelowTopPair > 0) {
    return Raise(t, SizeWord::kMidsizeBluff, d);
  }
  Call(t, d);
}

void TopPairToughOrAggressive(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  // Lay-downs run before the draw reraise, so a lay-down always beats a push; the kicker and
  // paired-board lay-downs come last.
  if (TopPairLayDowns(t, tolerance, d) || ReraiseWithDraw(t, d) ||
      KickerAndPairedBoardLayDowns(t, d)) {
    return;
  }
  const double toCall = t.toCallBigBlinds;
  if ((toCall > 14 && t.threeHigh) || t.FlushDanger() || t.StraightDanger()) {
    return VolatileFlop(t, d);
  }
  // Because pairRank < 13 and a kicker below 12 both force the call, only pairs of 13 or 14 with a
  // kicker of 12 or more can reach the roll below.
  const bool calls = t.boardValue >= 110 || t.maxSuitCount == 3 ||
                     (t.longestRun == 3 && t.boardRank[3] > 6) || t.threeHigh ||
                     (t.dangerousPreflopRaises && t.pairRank <= 12 && toCall > 10.5) ||
                     toCall >= Round(t.gene / 10.0) + t.pairRank || toCall > 15 ||
                     t.pairRank < 13 || (t.pairRank > 9 && t.kicker < 12) || t.entered > 2 ||
                     (t.humanHoldsLead && t.humanRaisesBelowTopPair == 0);
  if (calls) return Call(t, d);
  const int32_t r = PercentRoll();
  if (t.draws.Any() || t.outs > 9) return Call(t, d);
  // Those hands raise a tease size when the roll is at most gene/4; draws and more than 9 outs
  // still just call.
  if (t.gene / 4.0 >= r && t.pairRank > 11 && t.kicker > 11) return Raise(t, SizeWord::kTease, d);
  Call(t, d);
}

}  // namespace

void DecideTopPair(const FlopRaisedTerms& t, DraftDecision& d) {
  const double tolerance = TopPairTolerance(t);
  // The override pushes a hand that tolerance would fold: a call above tolerance, board value
  // below 109, pair of 12 or more, kicker of 13 or more, and a draw or at least 12 outs.
  if (t.toCallBigBlinds > tolerance && t.boardValue < 109 && t.pairRank >= 12 && t.kicker >= 13 &&
      (t.draws.Any() || t.outs >= 12)) {
    AllIn(t, d);
    WriteNote(
        ": Tolerance OVERRIDE ... I Have big top pair (at least 10 high), a kicker of A/K, AND I "
        "have a GOOD Flush/Straight DRAW (B4556), so I couldn't fold it to tolerance.");
    return;
  }
  if (t.Is("Dead Money")) return TopPairDeadMoney(t, tolerance, d);
  // A seat that is neither Dead Money nor tough or aggressive folds top pair outright.
  if (!t.ToughOrAggressive()) return Fold(d);
  TopPairToughOrAggressive(t, tolerance, d);
}

}  // namespace velmora
