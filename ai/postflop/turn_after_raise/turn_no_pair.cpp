// The turn after the seat's bet was raised with no pair: a fold unless the user raises light,
// bar a semi-bluff, a radical bluff on a very dangerous board and a draw at its price.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// The radical bluff on a board of big pairs or straights after a checked flop.
void RadicalBluff(const TurnRaisedTerms& t, DraftDecision& d) {
  // Every listed condition must hold for the raise: flop checked around, pot odds of at least
  // 2.35, skill above 1, a deep stack over 80 big blinds, a board value above 100, a lying rate
  // above 0.1, and a roll no higher than the gene. Any single failure folds.
  if (!t.flopChecked || !t.OddsAtLeast(InHundredths(Dec("2.35"))) || t.skill <= 1 || !t.deep ||
      t.stackBigBlinds <= 80 || t.boardValue <= 100 || t.LyingRate() <= 0.1 ||
      PercentRoll() > t.gene) {
    return Fold(d);
  }
  Raise(t, SizeWord::kMidsizeBluff, d);
  WriteNote(
      ": Special: Radical bluff into very dangerous board, but human made the bet after the "
      "flop was checked around, he's aggressive, and he likes raise my stabs (68900).");
}

// The user's stab rate as whole percent less 35 reaches the roll, without rounding.
bool StabPercentLessThirtyFiveReaches(int32_t roll) {
  // Cross-multiplies the test stabs / (chances + 1) * 100 - 35 >= roll so no division is needed.
  // The +1 keeps the divisor above zero when there were no stab chances. Example: 3 stabs over 4
  // chances gives 300 - 175 >= 5 * roll, which holds for rolls up to 25.
  const HumanProfileRecord& h = udtHumanProfile;
  const int64_t chances = h.lngHumanStabChances + 1LL;
  return h.lngHumanStabs * 100LL - 35 * chances >= roll * chances;
}

// Each step either settles the action and returns, or passes to the next, narrower test. The order
// matters: the big-flop-bet protection and the cash game fold come before any bluff, semi-bluff or
// draw call can be reached.
void NoPairToughOrAggressive(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  if (t.humanHoldsLead) {
    const int32_t r = PercentRoll();
    // With the user leading, a single roll must fall within the user's lying percent, and the user
    // must have raised below top pair at least once. Otherwise the hand folds here.
    if (!t.LyingPercentReaches(r) || t.humanRaisesBelowTopPair == 0) return Fold(d);
  }
  if (t.ChipsAtLeast(t.flopBets, 12)) {
    Fold(d);
    WriteNote(kBigBetActionProtectionNote);
    return;
  }
  if (t.cashGame) return Fold(d);
  // From here on, only spots with the user leading, at most two players in the hand and no four of
  // a suit on board can raise or call.
  if (!(t.humanHoldsLead && t.inHand <= 2 && t.maxSuitCount != 4)) return Fold(d);
  // On these boards RadicalBluff either raises or folds; nothing further in this function runs.
  if (t.BoardTwoPairOfNines() || t.RunOfFourFromSeven() || t.gutshotRank > 10) {
    return RadicalBluff(t, d);
  }
  // A semi-bluff needs its own roll: the chance of reaching it is 20 percent per recorded raise
  // below top pair. A second roll then picks all-in (always when aggressive) or a call with a plan
  // to bet out.
  if (t.OddsAtLeast(InHundredths(Dec("2.45"))) && t.draws.Any() && t.deep && t.boardValue < 100 &&
      t.coversHumanInTournament && t.PotAtLeast(18) && t.humanRaisesBelowTopPair > 0 &&
      PercentRoll() <= 20 * t.humanRaisesBelowTopPair) {
    const int32_t r2 = PercentRoll();
    if (t.Is("Aggressive") || r2 <= t.gene) {
      AllIn(t, d);
      WriteNote(": Semi-bluff testing (9443).");
    } else {
      Call(t, d);
      WritePlanOfSeat("BetOutOnTurn");
    }
    return;
  }
  if (t.toCallBigBlinds > tolerance || t.dangerousPreflopRaises || !t.flopChecked) {
    return Fold(d);
  }
  if (!t.table1 || !t.humanInHand) return Fold(d);
  // Reads the last aggressor's chips at the current table; both at() calls throw on an index out
  // of range.
  const int32_t aggressorStack =
      udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
          .lngStacks.at(static_cast<size_t>(udtHand.lngLastAggressorSeat));
  // A draw is called at 4 to 1 only when both the seat, after calling, and the aggressor keep at
  // least 20 big blinds behind.
  if (t.draws.Any() && t.boardValue < 100 && t.OddsAtLeast(InHundredths(Dec("4"))) &&
      t.ChipsAtLeast(t.stack - t.toCall, 20) && t.ChipsAtLeast(aggressorStack, 20)) {
    Call(t, d);
    return WritePlanOfSeat("BluffingTheCallRiver");
  }
  if (t.OddsAtLeast(InHundredths(Dec("3"))) && t.boardRank[1] <= 8 &&
      t.humanRaisesBelowTopPair > 3 && StabPercentLessThirtyFiveReaches(PercentRoll())) {
    return Raise(t, SizeWord::kMidsizeBluff, d);
  }
  // Fallback price test: with 8 outs the pot odds must reach 4600 / 9, about 511 hundredths, to
  // call.
  t.DrawPricePaid() ? Call(t, d) : Fold(d);
}

void NoPairDeadMoney(const TurnRaisedTerms& t, double tolerance, DraftDecision& d) {
  // Any board value above 108 and below 300 folds at once.
  if (!(t.boardValue <= 108 || t.boardValue >= 300)) return Fold(d);
  if ((t.maxSuitCount >= 3 && !t.draws.flush) ||
      (t.longestRun >= 3 && t.boardRank[3] >= 7 && !t.draws.straight) || t.threeHigh) {
    return Fold(d);
  }
  if (t.draws.Any() || t.outs >= 12) {
    // A draw or 12+ outs calls unless the price tops 10 big blinds without a good enough price.
    // That means neither 4 to 1, nor 2.5 to 1 with the user leading.
    const bool tooDear = t.toCallBigBlinds > 10 &&
                         (!t.humanHoldsLead || !t.OddsAtLeast(InHundredths(Dec("2.5")))) &&
                         !t.OddsAtLeast(InHundredths(Dec("4")));
    if (!tooDear) return Call(t, d);
  }
  if (t.toCallBigBlinds > tolerance) return Fold(d);
  if (t.OddsAtLeast(InHundredths(Dec("4"))) &&
      (t.overcards == 2 || (t.gutshotDraw && t.overcards >= 1))) {
    return Call(t, d);
  }
  t.DrawPricePaid() ? Call(t, d) : Fold(d);
}

}  // namespace

void DecideTurnNoPair(const TurnRaisedTerms& t, DraftDecision& d) {
  // Adds half the outs to the base tolerance. Example: a base of 10 with 8 outs gives 14 big
  // blinds.
  const double tolerance = udtTolerances.lngToleranceBelowTopPair + Round(t.outs / 2.0);
  if (t.Is("Dead Money")) return NoPairDeadMoney(t, tolerance, d);
  NoPairToughOrAggressive(t, tolerance, d);
}

}  // namespace velmora
