// The turn after the seat's bet was raised with a pair below the top board card: a fold unless
// the user raises light, with bluffs on scary boards and calls of a good draw at its price.
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

bool SecondPair(const TurnRaisedTerms& t) {
  // On a board valued under 100, second pair means a pair at or above the second board card. On a
  // board valued strictly between 100 and 200, the pair must reach the third board card instead.
  return (t.boardValue < 100 && t.pairRank >= t.boardRank[2]) ||
         (t.boardValue > 100 && t.boardValue < 200 && t.pairRank >= t.boardRank[3]);
}

// The user leads a deep heads-up pot and keeps raising the seat's stabs.
bool LoneWildLeader(const TurnRaisedTerms& t) {
  return t.humanHoldsLead && t.wildHuman && t.humanRaisesBelowTopPair > 0 && t.inHand == 2 &&
         t.deep;
}

void ScaryBoardBluff(const TurnRaisedTerms& t, DraftDecision& d) {
  // This is reached only from the scary-board branch and always decides: any failed condition
  // folds. The lying percentage is checked against its own roll before the second roll below.
  if (t.inHand != 2 || t.postflopRaises > 1 || !t.humanHoldsLead || !t.wildHuman ||
      !t.flopChecked || !t.deep || !t.LyingPercentReaches(PercentRoll())) {
    return Fold(d);
  }
  const int32_t r2 = PercentRoll();
  // The second roll passes when it is at or below the gene, or a bet ratio of 0.4 or less skips
  // it. With gene 30, a roll of 45 folds unless the ratio is that small.
  if (!(r2 <= t.gene || t.betRatio <= 0.4)) return Fold(d);
  Raise(t, SizeWord::kMidsizeBluff, d);
  WriteNote(
      ": Making a very risky (and rare) raise over the top of human only with SCARY board in "
      "representing big flush (35760).");
}

// Returns true once it has folded, and the caller must stop there. With a human lead, the seat
// folds on a failed lying roll, or after a checked flop when the user has no recorded flop raises
// without a pair and the pair is 10 or lower. It also folds when no raises below top pair are on
// record.
bool HumanGates(const TurnRaisedTerms& t, DraftDecision& d) {
  if (t.humanHoldsLead) {
    const int32_t r = PercentRoll();
    if (!t.LyingPercentReaches(r) ||
        (t.flopChecked && udtHumanProfile.lngHumanFlopRaisesNoPair == 0 && t.pairRank <= 10) ||
        t.humanRaisesBelowTopPair == 0) {
      Fold(d);
      return true;
    }
  }
  // Big flop bets fold whoever leads, and the fold carries the big-bet protection note.
  if (t.ChipsAtLeast(t.flopBets, 15)) {
    Fold(d);
    WriteNote(kBigBetActionProtectionNote);
    return true;
  }
  return false;
}

bool DrawPlays(const TurnRaisedTerms& t, DraftDecision& d) {
  // With a human lead and a draw, the all-in needs a board valued under 100 and odds of 3.5, and
  // the smooth call needs odds of 4. A draw at odds from 3.5 to under 4 that fails the shove
  // conditions falls through to the later tests.
  if (t.humanHoldsLead && t.draws.Any()) {
    if (t.boardValue < 100 && t.OddsAtLeast(InHundredths(Dec("3.5"))) &&
        ((t.gene > 50 && t.flopChecked && t.PotAtLeast(24)) || t.coversHumanInTournament)) {
      AllIn(t, d);
      WriteNote(
          ": Semi-bluff reraise into human on a GOOD draw with a piece of the board (93217).");
      return true;
    }
    if (t.OddsAtLeast(InHundredths(Dec("4"))) && t.boardValue < 100) {
      Call(t, d);
      WriteNote(": Smooth calling human on a GOOD draw with a piece of the board (94314).");
      return true;
    }
  }
  const bool highBoardPair = t.boardValue > 109 && t.boardValue < 200;
  if (highBoardPair && t.flopChecked && t.OddsAtLeast(InHundredths(Dec("2"))) &&
      t.postflopRaises <= 1 && t.preflopCallers == 0 && LoneWildLeader(t)) {
    const int32_t r = PercentRoll();
    if (r <= t.gene || t.gutshotDraw) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(
          ": Semi-bluff reraise into human representing the high pair on board, with a piece of "
          "the board (92321).");
      return true;
    }
  }
  // Reads seat 1's position code. The bluffing call needs the acting seat's code above it and more
  // than two pots behind after calling; for example, a pot of 30 needs stack minus toCall over 60.
  const int32_t humanPosition = udtSeats.at(1).lngPositionCode;
  if (highBoardPair && t.humanHoldsLead && t.OddsAtLeast(InHundredths(Dec("2"))) &&
      t.Seat().lngPositionCode > humanPosition && t.postflopRaises <= 1 && t.preflopCallers == 0 &&
      t.stack - t.toCall > 2LL * t.pot && t.wildHuman && t.inHand == 2 &&
      t.LyingPercentReaches(PercentRoll())) {
    const int32_t r2 = PercentRoll();
    if (r2 <= t.gene || t.gutshotDraw) {
      Call(t, d);
      // The call also records the plan BetOutOnRiver for the seat.
      WritePlanOfSeat("BetOutOnRiver");
      WriteNote(
          ": 'Bluffing the Call' into human raiser representing the high pair on board, with a "
          "piece of the board (43291).");
      return true;
    }
  }
  // PercentRoll comes last in the chain, so this roll is drawn only when every other condition
  // holds.
  if (t.OddsAtLeast(InHundredths(Dec("2"))) && t.flopChecked && t.gutshotDraw &&
      LoneWildLeader(t) && PercentRoll() <= t.gene) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(
        ": Semi-bluff reraise into human on a gutshot draw with a piece of the board (22123).");
    return true;
  }
  return false;
}

bool FightBack(const TurnRaisedTerms& t, DraftDecision& d) {
  // The hand value, floored, must be 111 or more, and more than three raises below top pair must
  // be recorded. An Aggressive seat then raises without needing the gene roll.
  if (t.flopChecked && t.preflopCallers == 0 && SecondPair(t) &&
      t.OddsAtLeast(InHundredths(Dec("2.8"))) && t.inHand == 2 && !t.dangerousPreflopRaises &&
      std::floor(t.ownHandValue) >= 111 && t.deep && t.wildHuman && t.humanRaisesBelowTopPair > 3) {
    const int32_t r = PercentRoll();
    if (t.Is("Aggressive") || r < t.gene) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(
          ": Fighting back against human with 2nd pair (J-Q-K), since the human is making a "
          "habit of coming over the top of our stabs (67689).");
      return true;
    }
  }
  // This frequency bluff needs a gene above 50, and its roll goes through LyingPercentAbove rather
  // than LyingPercentReaches.
  if (t.gene > 50 && t.flopChecked && t.wildHuman && t.humanRaisesBelowTopPair > 0 &&
      t.inHand == 2 && t.deep && t.preflopCallers == 0 && t.LyingPercentAbove(PercentRoll())) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(
        ": Fighting back against human with using my 'Frequency Bluff' check, based entirely on "
        "how often the human comes over the top of our stabs with less than top pair (07890).");
    return true;
  }
  if (t.humanRaisesBelowTopPair > 5 && t.preflopCallers == 0) {
    const int32_t lastAggressorStack =
        udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
            .lngStacks.at(static_cast<size_t>(udtHand.lngLastAggressorSeat));
    if (t.draws.Any() && t.boardValue < 100 && t.OddsAtLeast(InHundredths(Dec("3"))) &&
        t.ChipsAtLeast(lastAggressorStack, 20) && t.deep) {
      const int32_t r = PercentRoll();
      // A roll above the gene calls, while a roll at or below it raises with the take-it-here
      // size. For example, gene 60 with a roll of 61 calls.
      r > t.gene ? Call(t, d) : Raise(t, SizeWord::kTakeItHere, d);
      return true;
    }
    // This test is reached when the draw test fails. It raises when the top board card is 8 or
    // lower, or with no 14 on top when the seat has a pair of 12 at odds of 3.5, or a pair from 11
    // at odds of 3 after a checked flop.
    if (t.boardRank[1] <= 8 ||
        (t.pairRank == 12 && t.OddsAtLeast(InHundredths(Dec("3.5"))) && t.boardRank[1] != 14) ||
        (t.OddsAtLeast(InHundredths(Dec("3"))) && t.flopChecked && t.pairRank >= 11 &&
         t.boardRank[1] != 14)) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      return true;
    }
  }
  return false;
}

void BelowTopPairToughOrAggressive(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  // Order matters here. The gates and the four-flush fold run before any bluff, and the tolerance
  // fold comes only after DrawPlays, so the draw plays are not bound by the tolerance.
  if (HumanGates(t, d)) return;
  if (t.maxSuitCount == 4) return Fold(d);
  if (t.BoardTwoPairOfNines() || t.RunOfFourFromSeven() || t.gutshotRank > 10 ||
      (t.threeHigh && (t.inHand > 2 || t.postflopRaises > 1))) {
    // ScaryBoardBluff always decides, either raising or folding.
    return ScaryBoardBluff(t, d);
  }
  if (t.dangerousPreflopRaises && t.toCallBigBlinds > 3) return Fold(d);
  if (DrawPlays(t, d)) return;
  if (t.toCallBigBlinds > tolerance || !t.humanHoldsLead || t.raiseCallers > 0) return Fold(d);
  if (FightBack(t, d)) return;
  (t.DrawPricePaid() && t.preflopCallers == 0) ? Call(t, d) : Fold(d);
}

void BelowTopPairDeadMoney(const TurnRaisedTerms& t, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // A Dead Money seat calls with a draw or 12 or more outs before the tolerance check, provided
  // the call is 14 or less or the odds reach 2.4.
  if (t.humanInHand && (t.draws.Any() || t.outs >= 12) &&
      (toCall <= 14 || t.OddsAtLeast(InHundredths(Dec("2.4"))))) {
    return Call(t, d);
  }
  // Example: pairRank 9 adds Round(3.0) = 3 to the base tolerance.
  if (toCall > udtTolerances.lngToleranceBelowTopPair + Round(t.pairRank / 3.0)) return Fold(d);
  if (t.maxSuitCount == 4 || (t.boardValue > 200 && t.boardValue < 300) || t.longestRun == 4 ||
      t.gutshotRank > 0 || (t.threeHigh && (t.inHand > 2 || t.postflopRaises > 1))) {
    return Fold(d);
  }
  // Small pairs fold at low prices. A toCall of 7 after a bet flop with pairRank 8 folds, and
  // after a checked flop a pair below 7 already folds above 5.
  if ((toCall > 5 && t.flopChecked && t.pairRank < 7) ||
      (toCall > 6 && !t.flopChecked && t.pairRank < 9)) {
    return Fold(d);
  }
  if (toCall <= 12 && t.humanInHand && t.preflopCallers == 0) {
    const SeatRecord& seat = t.Seat();
    const bool atOdds = t.OddsAtLeast(InHundredths(Dec("2.5")));
    // Any one clause is enough to call. If none holds, the last line calls only when DrawPricePaid
    // holds.
    const bool calls =
        (t.outs >= 9 && t.OddsAtLeast(InHundredths(Dec("2.4")))) || t.draws.Any() ||
        seat.booGoodStraightDraw || t.gutshotDraw ||
        (seat.booGoodFlushDraw && seat.lngFlushDrawRank >= 8 && atOdds) ||
        (seat.booGoodFlushDraw && t.maxSuitCount < 3 && atOdds) ||
        (toCall <= 10 && t.pairRank >= 11) || SecondPair(t) ||
        (toCall <= 8 && t.humanHoldsLead && t.flopChecked && t.pairRank >= t.boardRank[3]) ||
        (t.OddsAtLeast(InHundredths(Dec("5"))) && t.humanHoldsLead);
    if (calls) return Call(t, d);
  }
  t.DrawPricePaid() ? Call(t, d) : Fold(d);
}

}  // namespace

void DecideTurnBelowTopPair(const TurnRaisedTerms& t, DraftDecision& d) {
  if (t.Is("Dead Money")) return BelowTopPairDeadMoney(t, d);
  // The tolerance grows with the pair, draws and outs. For example, pairRank 12 with a draw and 16
  // outs adds 2+4+2 = 8.
  double tolerance = udtTolerances.lngToleranceBelowTopPair;
  if (t.pairRank > 10) tolerance += t.pairRank - 10;
  if (t.draws.Any()) tolerance += 4;
  if (t.outs > 14) tolerance += t.outs - 14;
  BelowTopPairToughOrAggressive(t, tolerance, d);
}

}  // namespace velmora
