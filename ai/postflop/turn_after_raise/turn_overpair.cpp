// The turn after the seat's bet was raised with an overpair: its tolerance, the protections
// against big action and dangerous boards, and the calls and raises that remain.
#include <cstdlib>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// A board with no pair of nines or more, no three of a suit or high cards, no straight by runs.
bool QuietForBigPairs(const TurnRaisedTerms& t, double highestBoardValue) {
  // Board values of 300 or more pass the value test, as do those below the given limit. Three or
  // more of a suit or threeHigh still fail.
  return (t.boardValue < highestBoardValue || t.boardValue >= 300) && t.maxSuitCount < 3 &&
         !t.threeHigh;
}

// Only runs once the seat put 20 or more big blinds in on the flop. If none of the three escapes
// holds, it folds with the protection note and returns what FoldWithNote returns. Otherwise it
// returns false and leaves the action unset.
bool BigActionProtection(const TurnRaisedTerms& t, DraftDecision& d) {
  if (!t.ChipsAtLeast(t.flopBets, 20)) return false;
  const bool passes =
      (t.toCallBigBlinds <= 20 && !t.ChipsAtLeast(t.turnBets, 12)) ||
      (t.boardValue < 110 && t.boardRank[1] <= t.pairRank - 3 && t.pairRank > 10) ||
      (QuietForBigPairs(t, 109) && !(t.longestRun >= 3 && t.boardRank[3] >= 7) &&
       t.gutshotRank <= 10 && t.pairRank >= 13 && (!t.dangerousPreflopRaises || t.pairRank == 14) &&
       t.inHand <= 2 && t.betRatio <= 0.55 && t.toCallBigBlinds <= 20 &&
       !t.ChipsAtLeast(t.turnBets, 15));
  return !passes && FoldWithNote(kBigBetActionProtectionNote, d);
}

// Tries the lay-downs in order, and the first that matches folds with its note and returns true.
// False means no action was set and the caller goes on to DangerousBoards.
bool LayDowns(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  const bool strongQuiet = QuietForBigPairs(t, 110) && t.gutshotRank <= 0 && t.pairRank >= 13 &&
                           t.postflopRaises <= 2 && t.raiseCallers == 0 &&
                           t.pairRank > t.boardRank[1] + 2;
  // Folds over tolerance at odds below 3 with no draw, unless the overpair is a strong one on a
  // quiet board.
  if (t.OddsMarginBelowTwo() && toCall > tolerance &&
      t.potOddsHundredths < InHundredths(Dec("3")) && !t.draws.Any() && !strongQuiet) {
    return FoldWithNote(": Laying down big hand (E7782).", d);
  }
  if (t.dangerousPreflopRaises && t.pairRank < 12 && toCall >= 18.5 && !t.draws.Any() &&
      (toCall >= 24 || t.postflopRaises > 1 || (t.inHand > 2 && toCall > 14.5 && !t.flopChecked))) {
    return FoldWithNote(
        ": Laying down an overpair with a dangerous board and dangerous preflop raises "
        "(PR:4444).",
        d);
  }
  // Folds to repeated postflop raises costing over 12.5 big blinds, unless one of three exceptions
  // holds. The exceptions are: a heads-up pair of 13+ at a modest price and bet ratio, a pair well
  // above the top board card, or a heads-up draw at 3.5 to 1.
  if (t.postflopRaises > 1 && toCall > 12.5 &&
      !(t.pairRank >= 13 && toCall <= 18.5 && t.betRatio <= 0.6 && t.postflopRaises <= 2 &&
        t.inHand <= 2) &&
      !(t.pairRank > t.boardRank[1] + 2) &&
      !(t.draws.Any() && t.OddsAtLeast(InHundredths(Dec("3.5"))) && t.inHand <= 2)) {
    return FoldWithNote(": Laying down big hand to dangerous conditions (AI:9877).", d);
  }
  // Placed after the three lay-downs, so their notes win when several would fold.
  if (BigActionProtection(t, d)) return true;
  // The hand-total limit grows with the gap between pair and top board card. Example: pair 13 over
  // a 9 gives 5 * 4 + 25 = 45 big blinds, and HandTotalAbove(50) caps it from the other side.
  if (toCall > 24 &&
      (t.HandTotalAbove(5 * (t.pairRank - t.boardRank[1]) + 25) || t.HandTotalAbove(50))) {
    return FoldWithNote(": Over-Action Protection, now facing another bet (OA:1334).", d);
  }
  if (t.raiseCallers >= 2 && toCall >= 10 && t.pairRank < 13 && !t.draws.Any()) {
    return FoldWithNote(": Laying down big hand (Z0061).", d);
  }
  if (t.pairRank < 10 && toCall > 18.1 &&
      !(t.OddsAtLeast(InHundredths(Dec("3"))) && t.draws.Any() && t.flopChecked)) {
    return FoldWithNote(
        ": Laying down a small overpair to a raise, worried about a higher overpair (98769).", d);
  }
  // A four-suited board folds without a note.
  if (t.maxSuitCount == 4) {
    Fold(d);
    return true;
  }
  return false;
}

bool DangerousBoards(const TurnRaisedTerms& t, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  if ((t.BoardTwoPairOfNines() && t.inHand > 2 && t.postflopRaises > 1) || t.RunOfFourFromSeven() ||
      (t.gutshotRank > 10 && t.inHand > 2)) {
    (toCall >= 8.5 || t.raiseCallers > 0 || t.pairRank < 10) ? Fold(d) : Call(t, d);
    return true;
  }
  if (t.BigBoardPair() && (toCall > 32 || t.postflopRaises > 1)) {
    if (t.boardValue < 114 && t.humanHoldsLead && t.skill > 2 && t.postflopRaises <= 2 &&
        t.inHand == 2) {
      Call(t, d);
      WriteNote(kHighSetCallNote);
    } else {
      FoldWithNote(kHighSetFoldNote, d);
    }
    return true;
  }
  return false;
}

// LayDowns runs first, then DangerousBoards, and either may end the decision. After them come the
// semi-bluff push, the scary-board checks, the call list and finally a small chance to raise.
void OverpairToughOrAggressive(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  if (LayDowns(t, tolerance, d) || DangerousBoards(t, d)) return;
  const double toCall = t.toCallBigBlinds;
  if (t.draws.Any() && t.boardValue < 100 && t.pairRank >= 13) {
    const int32_t r = PercentRoll();
    // Example: a gene of 40 pushes on rolls of 20 or less, and only when the user leads, the seat
    // covers the user and the pot is at least 24.
    if (r <= t.gene / 2.0 && t.humanHoldsLead && t.coversHumanInTournament && t.PotAtLeast(24)) {
      return AllIn(t, d);
    }
  }
  const bool scary = t.BigBoardPair() || (t.maxSuitCount == 3 && !t.draws.flush) ||
                     (t.longestRun == 3 && t.boardRank[3] >= 7 && !t.draws.straight) || t.threeHigh;
  if (scary) {
    // On a scary board, a checked flop or a single raise priced under pairRank plus a tenth of the
    // gene just calls.
    if (t.flopChecked || (t.postflopRaises == 1 && toCall < t.pairRank + Round(t.gene / 10.0))) {
      return Call(t, d);
    }
    const bool goesOn = (toCall <= 24 && t.postflopRaises <= 1 && t.inHand <= 2) ||
                        (t.pairRank > t.boardRank[1] + 2 && t.pairRank >= 10) || t.draws.Any();
    if (!goesOn) {
      FoldWithNote(": Laying down big hand (Z0067).", d);
      return;
    }
  }
  // Any one of these board, action or hand-total conditions turns the rest into a plain call.
  const bool calls = t.boardValue >= 110 || t.maxSuitCount >= 3 ||
                     (t.longestRun >= 3 && t.boardRank[3] >= 7) || (t.threeHigh && toCall > 10.5) ||
                     t.postflopRaises > 1 ||
                     (t.dangerousPreflopRaises && t.pairRank <= 12 && toCall > 10.5) ||
                     t.HandTotalAbove(5 * (t.pairRank - t.boardRank[1]) + 30) || t.entered > 2;
  if (calls) return Call(t, d);
  if (t.humanHoldsLead && !t.flopChecked && t.humanRaisesBelowTopPair == 0 &&
      toCall > t.pairRank + Round(t.gene / 10.0)) {
    return Call(t, d);
  }
  const int32_t r = PercentRoll();
  // A raise needs no draw, the user leading, and a roll within a quarter of the gene; everything
  // else calls.
  if (t.draws.Any() || r > t.gene / 4.0 || !t.humanHoldsLead) return Call(t, d);
  Raise(t, SizeWord::kMidsizeBluff, d);
}

void OverpairDeadMoney(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // Small pairs fold only when the price is over pairRank plus tolerance and the odds margin is
  // below two.
  if (t.pairRank < 10 && !(toCall <= t.pairRank + tolerance || !t.OddsMarginBelowTwo())) {
    return Fold(d);
  }
  if (t.maxSuitCount == 4) return Fold(d);
  // On these boards a leading user's bet is called only below pairRank plus a twentieth of the
  // gene; everything else folds.
  if ((t.boardValue >= 110 && t.boardValue < 300) || t.RunOfFourFromSeven() || t.gutshotRank > 10) {
    if (t.humanHoldsLead && toCall < t.pairRank + Round(t.gene / 20.0)) return Call(t, d);
    return Fold(d);
  }
  // A pair of 12+ on a board below 100 pushes once the price passes the tolerance.
  if (t.boardValue < 100 && toCall > tolerance && t.pairRank >= 12) return AllIn(t, d);
  if (t.pairRank < 13 || t.postflopRaises > 1) return Call(t, d);
  const int32_t r = PercentRoll();
  // One roll decides: within the gene with a pot of 24+ pushes, above 90 calls, otherwise a
  // random-size raise.
  if (r <= t.gene && t.PotAtLeast(24)) return AllIn(t, d);
  if (r > 90) return Call(t, d);
  Raise(t, SizeWord::kRandomSize, d);
}

}  // namespace

// Example: a base of 20, pair 11 after a bet flop (cut 13) and one raise caller gives 20 - 3 - 2 =
// 15. A draw adds 6 and a small board pair adds 8.
void DecideTurnOverpair(const TurnRaisedTerms& t, DraftDecision& d) {
  double tolerance = udtTolerances.lngToleranceOverpair;
  const int32_t cutBelow = t.flopChecked ? 12 : 13;
  if (t.pairRank < cutBelow) tolerance -= std::abs(t.pairRank - 14) + 2 * t.raiseCallers;
  if (t.draws.Any()) tolerance += 6;
  if (t.SmallBoardPair()) tolerance += 8;
  if (t.Is("Dead Money")) return OverpairDeadMoney(t, tolerance, d);
  OverpairToughOrAggressive(t, tolerance, d);
}

}  // namespace velmora
