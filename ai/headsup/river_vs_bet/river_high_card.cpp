// High card on the river facing a bet: bluffs over the top of the user when the board and his
// habits allow, else a fold.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/river_vs_bet/river_rules.h"
#include "core/event_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// Always returns true, so a caller can return it as a taken branch.
bool RaiseMidsizeBluff(const RiverTerms& t, DraftDecision& d, const char* note = nullptr) {
  Raise(t, SizeWord::kMidsizeBluff, d);
  if (note != nullptr) WriteNote(note);
  return true;
}

// Goes all in holding the ace of the board's three-suited flush when the user leads, the seat is
// deep and covers him, and the pot reaches potBigBlinds. High card passes 28 here and a pair below
// top pair passes 24.
bool AceFlushBluff(const RiverTerms& t, int32_t potBigBlinds, DraftDecision& d, const char* note) {
  if (!t.humanHoldsLead || !t.deep || !t.PotAtLeast(potBigBlinds) || t.maxSuitCount != 3 ||
      !t.humanCovered || !t.HoldsAceOfBoardSuit()) {
    return false;
  }
  AllIn(t, d);
  WriteNote(note);
  return true;
}

// After a checked turn the user bet: bluff raises by the gene, position and the river card.
bool BluffAfterCheckedTurn(const RiverTerms& t, DraftDecision& d) {
  // An aggressive seat's big bluff comes first and needs a pot of at least 24.
  if (t.aggressive && t.PotAtLeast(24) && RollWithinGene(PercentRoll(), t)) {
    Raise(t, SizeWord::kBigBluff, d);
    return true;
  }
  const int32_t aggressor = udtHand.lngLastAggressorSeat;
  // Runs only when the last aggressor's position code is below the seat's. One roll serves both
  // gene tests, and the full-gene test also needs a bet ratio of 0.35 or less.
  if (udtSeats.at(static_cast<size_t>(aggressor)).lngPositionCode < t.Seat().lngPositionCode) {
    const int32_t r = PercentRoll();
    if (RollWithinGene(r, t, 1, 2) || (RollWithinGene(r, t) && t.betRatio <= 0.35)) {
      return RaiseMidsizeBluff(t, d,
                               ": The turn was checked, then I checked into human, who bet into "
                               "me to call for my bluff raise based on aggro gene (HU:9876).");
    }
  }
  // A river card of rank 5 or lower takes its own gene roll.
  if (t.streetCardRank <= 5 && RollWithinGene(PercentRoll(), t, 1, 2)) {
    return RaiseMidsizeBluff(t, d,
                             ": The turn was checked, the river is a blank, human bet into me, "
                             "calling for my bluff raise based on aggro gene (HU:97565).");
  }
  // After a checked flop and turn, a first hole card below 14 raises small. A 14 calls when the
  // roll is 50 or less, and otherwise returns false so the caller goes on.
  if (t.flopChecked && t.turnChecked && t.betRatio < 1.05) {
    const int32_t r = PercentRoll();
    if (t.hole1Rank < 14) {
      Raise(t, SizeWord::kSmallBluff, d);
      return true;
    }
    if (r <= 50) {
      Call(t, d);
      return true;
    }
  }
  return false;
}

// Two gene-rolled bluffs, on a four-flush and on a board in the BoardAtLeast(200) range, come
// before the fold screen. The ace flush bluff and the bluffs against a user lead come after it,
// and whatever is left folds.
void HighCardTough(const RiverTerms& t, DraftDecision& d) {
  // Any bet ratio above 1.15 folds before a bluff is even considered.
  if (t.betRatio > 1.15) return Fold(d);
  if (t.humanHoldsLead && t.FourFlush() && t.humanCovered && t.skill > 1 && t.bully && t.deep &&
      t.postflopRaises <= 1 && t.betRatio <= 0.65 && t.RiverCardOfBoardSuit() &&
      RollWithinGene(PercentRoll(), t)) {
    RaiseMidsizeBluff(t, d,
                      ": Making a dangerous bluff over the top of the human player on the River "
                      "with 4 suited cards on board (the 4th just came) due to favorable "
                      "conditions (HU:A3182).");
    return;
  }
  if (t.BoardAtLeast(200) && !t.BoardAtLeast(209) && t.humanHoldsLead && t.turnChecked &&
      t.postflopRaises == 0 && t.skill > 1 && t.deep && RollWithinGene(PercentRoll(), t)) {
    RaiseMidsizeBluff(t, d,
                      ": With nothing, making a dangerous bluff over the top of the human lead "
                      "to represent the two low pair on board (HU:A012).");
    return;
  }
  // The screen lets a call run 4 big blinds past the below-top-pair tolerance. With a table value
  // of 10, for example, a call of 14.5 folds and a call of 14 goes on.
  const double tolerance = udtTolerances.lngToleranceBelowTopPair + 4;
  if (t.toCallBigBlinds > tolerance || t.multiRaisedPreflop || t.postflopRaises >= 2 ||
      !t.turnChecked || t.TwoPairBoard() || t.FourFlush() || t.FourRun() || t.BoardGutshot() ||
      t.threeHigh) {
    return Fold(d);
  }
  if (AceFlushBluff(t, 28, d,
                    ": Special Ace Flush Bluff. I have the Ace of the suit that has 3-flush on "
                    "board, and I have human covered in tourney event, putting him to a "
                    "decision (HU:A592).")) {
    return;
  }
  // Away from table1 it folds, and it also folds against a leading user whose stab rate is under
  // 0.25.
  if (!t.table1) return Fold(d);
  if (StabRate() < 0.25 && t.humanHoldsLead) return Fold(d);
  if (t.humanHoldsLead) {
    // A user who has called twice after the flop is not bluffed.
    if (udtHand.lngHumanPostflopCalls >= 2) return Fold(d);
    if (t.betRatio <= 0.7 && t.turnChecked && t.postflopRaises <= 1 && t.maxSuitCount < 4 &&
        t.longestRun < 4 && BluffAfterCheckedTurn(t, d)) {
      return;
    }
  }
  // With a first hole card of 13 or more and no four-flush, four-run or gutshot board, an unraised
  // user lead is raised when the bet ratio is 0.25 or less, the odds are at least 4.5 or the call
  // is at most 5.1.
  if (t.humanHoldsLead && t.postflopRaises == 0 && t.hole1Rank >= 13 && t.maxSuitCount < 4 &&
      t.longestRun < 4 && !t.BoardGutshot() &&
      (t.betRatio <= 0.25 || t.OddsAtLeast(Dec("4.5")) || t.ToCallAtMost(Dec("5.1")))) {
    RaiseMidsizeBluff(t, d);
    return;
  }
  Fold(d);
}

// Dead Money high card only calls or folds. It calls with a first hole card of 14, or of 13 or
// more on the last price test, and otherwise folds.
void HighCardDeadMoney(const RiverTerms& t, DraftDecision& d) {
  if (t.betRatio > 1.05 || t.FourFlush() || t.FourRun() || t.BoardGutshot()) {
    return Fold(d);
  }
  // Any one of the five tests in the parentheses is enough once the board is in range and the
  // first hole card is 14.
  if (t.BoardAbove(200) && !t.BoardAbove(215) && t.hole1Rank == 14 &&
      (t.OddsAtLeast(Dec("3")) || t.turnChecked || t.postflopRaises <= 1 || t.betRatio <= 0.75 ||
       t.ToCallAtMost(Dec("10.5")))) {
    return Call(t, d);
  }
  if (!t.turnChecked) return Fold(d);
  if ((t.ToCallAtMost(Dec("4.5")) || t.betRatio < 0.35 || t.OddsAtLeast(Dec("4.5"))) &&
      t.maxSuitCount < 4 && t.longestRun < 4 && t.hole1Rank == 14 &&
      RollWithinGene(PercentRoll(), t)) {
    return Call(t, d);
  }
  if (t.OddsAtLeast(Dec("4.5")) || t.ToCallAtMost(Dec("6.5")) || t.postflopRaises == 0) {
    if (t.hole1Rank >= 13) return Call(t, d);
  }
  Fold(d);
}

}  // namespace

// Dead Money seats take their own ladder, and every other seat uses the Tough one.
void DecideRiverHighCard(const RiverTerms& t, DraftDecision& d) {
  if (t.deadMoney) return HighCardDeadMoney(t, d);
  HighCardTough(t, d);
}

// The ace flush bluff of a pair below top pair asks a pot of 24 big blinds.
bool RiverAceFlushBluff(const RiverTerms& t, DraftDecision& d) {
  return AceFlushBluff(t, 24, d,
                       ": Special Ace Flush Bluff. I have the Ace of the suit that has 3-flush on "
                       "board, and I have human covered in tourney event, putting him to a "
                       "decision (HU:A982).");
}

}  // namespace velmora
