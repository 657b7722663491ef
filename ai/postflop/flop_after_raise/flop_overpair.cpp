// The flop after the seat's bet was raised with an overpair: its tolerance, the override with a
// draw and the lay-downs against a big raise.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"
#include "core/lookup_state.h"
#include "core/preferences_state.h"

namespace velmora {

namespace {

void OverpairDeadMoney(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  // Queens or better on an unpaired board (value below 100) push once the call passes tolerance.
  if (t.boardValue < 100 && t.toCallBigBlinds > tolerance && t.pairRank > 11) return AllIn(t, d);
  // Worked example: with tolerance 10 and nines, a call above 19 big blinds is called. Tens or
  // better push at that size instead.
  if (t.toCallBigBlinds > tolerance + t.pairRank) {
    if (t.pairRank < 10) return Call(t, d);
    return AllIn(t, d);
  }
  const int32_t r = PercentRoll();
  // Below queens, a roll under 6 with the pot test at 24 pushes, a roll above 50 calls, and the
  // rest raise medium.
  if (t.pairRank < 12) {
    if (t.PotAtLeast(24) && r < 6) return AllIn(t, d);
    if (r > 50) return Call(t, d);
    return Raise(t, SizeWord::kMedium, d);
  }
  if (r <= t.gene && t.PotAtLeast(24)) return AllIn(t, d);
  if (r > t.gene) return Call(t, d);
  Raise(t, SizeWord::kMedium, d);
}

// Four lay-down tests run in order, and each writes its own note when it folds. Returning false
// lets OverpairToughOrAggressive choose among call and raise.
bool OverpairLayDowns(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  if (toCall > tolerance + 4 && t.OddsMarginHundredths() < InHundredths(Dec("2")) &&
      (!t.QuietFlop() || t.pairRank <= t.boardRank[1] + 2) &&
      t.potOddsHundredths < InHundredths(Dec("3")) && !t.draws.Any()) {
    Fold(d);
    WriteNote(": Laying down big hand (D7782).");
    return true;
  }
  if (t.dangerousPreflopRaises && t.pairRank < 12 && toCall >= 18.5 && !t.draws.Any()) {
    // The overpair stays only on a safe low board, at no more than 24 big blinds, without the
    // multiway and small-pair limits. Since toCall is already at least 18.5 here, pairs below
    // jacks never stay.
    const bool stays = t.SafeBoard() && t.LowBoard() &&
                       !(t.inHand > 2 && (toCall > 12.5 || t.pairRank < 11)) &&
                       !(t.pairRank < 11 && toCall > 10.5) && toCall <= 24;
    if (!stays) {
      Fold(d);
      WriteNote(
          ": Laying down an overpair with a dangerous board and dangerous preflop raises "
          "(PR:4444).");
      return true;
    }
  }
  // Worked example: gene 40 and jacks (11) give a fold line of Round(4.0) + 11 = 15 big blinds on
  // a paired board.
  if (t.PairedBoard() && toCall > Round(t.gene / 10.0) + t.pairRank &&
      (t.others > 2 || t.raiseCallers > 0) && t.pairRank <= 12 && !t.draws.Any()) {
    Fold(d);
    WriteNote(": Laying down big hand (Z5433).");
    return true;
  }
  if (toCall > 18 && t.pairRank < 10 &&
      (t.potOddsHundredths < InHundredths(Dec("3")) || !t.draws.Any())) {
    Fold(d);
    WriteNote(
        ": Laying down a small overpair to a raise, worried about a higher overpair (98769).");
    return true;
  }
  return false;
}

void OverpairToughOrAggressive(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  if (OverpairLayDowns(t, tolerance, d)) return;
  const double toCall = t.toCallBigBlinds;
  if (t.DangerousFlop()) {
    if (t.FlushDanger() && toCall > 14 && t.pairRank < 10) {
      Fold(d);
      WriteNote(": Laying down a small overpair to a raise, worried about flushed board (88233).");
      return;
    }
    // On a dangerous flop the seat raises as a small bluff only when the roll passes the gene
    // against a wild user who leads, raises below top pair and has a skill level above 1.
    // Otherwise it calls.
    const int32_t r = PercentRoll();
    if (r <= t.gene && t.humanHoldsLead && t.humanRaisesBelowTopPair > 0 && t.wildHuman &&
        udtPreferences.lngHumanPlayerSkillLevel > 1) {
      return Raise(t, SizeWord::kSmallBluff, d);
    }
    return Call(t, d);
  }
  const bool calls =
      t.boardValue >= 110 || t.maxSuitCount == 3 || (t.longestRun == 3 && t.boardRank[3] > 6) ||
      (t.dangerousPreflopRaises && t.pairRank <= 12 && toCall > 10.5) ||
      toCall >= Round(t.gene / 8.0) + t.pairRank || t.entered > 2 || t.raiseCallers > 0 ||
      (toCall > 20 && t.entered > 1) || (t.humanHoldsLead && t.humanRaisesBelowTopPair == 0);
  if (calls) return Call(t, d);
  // The roll is drawn before the draw test, so it is taken even when a draw returns a call.
  const int32_t r = PercentRoll();
  if (t.draws.Any()) return Call(t, d);
  // Tens through queens always raise here. Other pairs raise only when the roll is at most a third
  // of the gene and the user leads.
  if (t.pairRank >= 10 && t.pairRank <= 12) return Raise(t, SizeWord::kSmallBluff, d);
  if (t.gene / 3.0 >= r && t.humanHoldsLead) return Raise(t, SizeWord::kSmallBluff, d);
  Call(t, d);
}

}  // namespace

void DecideOverpair(const FlopRaisedTerms& t, DraftDecision& d) {
  // Worked example for pairs below queens: the tolerance loses (14 - pairRank) + 2 per raise
  // caller. Nines with one caller lose 5 + 2 = 7.
  double tolerance = udtTolerances.lngToleranceOverpair;
  if (t.pairRank < 12) tolerance -= (14 - t.pairRank) + 2 * t.raiseCallers;
  if (t.draws.Any()) tolerance += 6;
  if (t.SmallBoardPair()) tolerance += 6;
  // The tolerance override pushes queens or better with a draw or 12 outs on a board value below
  // 110, instead of folding past tolerance.
  if (t.toCallBigBlinds > tolerance && t.boardValue < 110 && t.pairRank > 11 &&
      (t.draws.Any() || t.outs >= 12)) {
    AllIn(t, d);
    WriteNote(
        ": Tolerance OVERRIDE ... I Have big pocket Overpair, AND I have a GOOD Flush/Straight "
        "DRAW (33211), so I couldn't fold it to tolerance.");
    return;
  }
  if (t.Is("Dead Money")) return OverpairDeadMoney(t, tolerance, d);
  // A seat that is neither Dead Money, tough nor aggressive folds its overpair.
  if (!t.ToughOrAggressive()) return Fold(d);
  OverpairToughOrAggressive(t, tolerance, d);
}

}  // namespace velmora
