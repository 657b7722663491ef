// High card on the turn facing the user's or another seat's bet.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_vs_bet/turn_rules.h"
#include "core/card_records.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

void RaiseMidsizeBluff(const TurnTerms& t, DraftDecision& d, const char* note = nullptr) {
  Raise(t, SizeWord::kMidsizeBluff, d);
  if (note != nullptr) WriteNote(note);
}

// For example, odds of 3.2 with a good draw and two overcards qualify. The same odds with a good
// draw alone do not, because that needs odds of 4.
bool DrawingWithOdds(const TurnTerms& t) {
  const bool two = t.overcards == 2;
  return (t.OddsAtLeast(Dec("4")) && t.goodDraw) ||
         (t.OddsAtLeast(Dec("3")) && t.goodDraw && two) ||
         (t.OddsAtLeast(Dec("3")) && t.goodDraw && t.gutshotDraw) ||
         (t.gutshotDraw && two && t.OddsAtLeast(Dec("3.5")));
}

void HighCardTough(const TurnTerms& t, DraftDecision& d) {
  // A call above the below-top-pair tolerance in big blinds against more than 1.05 of the pot is
  // folded at once.
  if (t.toCallBigBlinds > udtTolerances.lngToleranceBelowTopPair && t.betRatio > 1.05) {
    return Fold(d);
  }
  const bool rareStabber = StabRate() < 0.25;
  // Against a user who rarely stabs and holds the lead, high card gives up.
  if (rareStabber && t.humanHoldsLead) return Fold(d);
  if (!rareStabber && t.humanHoldsLead && t.FourFlush() && t.flopChecked && t.skill > 1 && t.deep &&
      StabRate() > 0.35 && t.bully && t.postflopRaises == 0 && t.betRatio <= 0.7 &&
      StabReadRoll()) {
    return RaiseMidsizeBluff(t, d,
                             ": Making a dangerous bluff over the top of the human player with 4 "
                             "suited cards on board (HU:03542).");
  }
  // A multi-raised preflop or a stack under 14 big blinds folds before any of the later bluffs are
  // tried.
  if (t.multiRaisedPreflop || t.stackBigBlinds < 14) return Fold(d);
  if (t.TwoPairBoard() && t.humanHoldsLead && t.flopChecked && StabRate() > 0.35 &&
      t.postflopRaises == 0 && t.skill > 1 && t.betRatio <= 0.7 && StabReadRoll()) {
    return RaiseMidsizeBluff(t, d,
                             ": Making a dangerous bluff over the top of the human player with 4 "
                             "suited cards on board (HU:93602).");
  }
  if (t.TwoPairBoard() || t.FourFlush() || t.FourStraight() || t.BoardGutshot() || t.threeHigh) {
    return Fold(d);
  }
  // A draw with the odds raises when gene is above 90, the flop was checked or the bet is under
  // 0.51 of the pot; otherwise it calls.
  if (DrawingWithOdds(t)) {
    if (t.gene > 90 || t.flopChecked || t.betRatio < 0.51) {
      return RaiseMidsizeBluff(t, d,
                               ": Aggressively playing my draw with proper pot odds (HU:48602).");
    }
    return Call(t, d);
  }
  // Past this point only a table 1, tournament-like hand after a checked flop goes on; every other
  // hand folds.
  if (!t.flopChecked || !t.tournamentLike || !t.table1) return Fold(d);
  if (StabRate() <= 0.25) return Fold(d);
  if (t.aggressive && t.outs >= 6 && t.betRatio < 0.51 && RollWithinGene(PercentRoll(), t)) {
    return RaiseMidsizeBluff(t, d,
                             ": I'm an Aggro player sensing weakness in bet by human, so we're "
                             "puncing with nothing (HU:37236).");
  }
  if (StabRate() >= 0.5 && RollWithinGene(PercentRoll(), t, 65, 100)) {
    return RaiseMidsizeBluff(t, d);
  }
  if (t.PairedBoard() || t.TwoPairBoard() || (t.ThreeFlush() && !t.draws.flush) ||
      (t.ThreeStraightDanger() && !t.draws.straight) || t.BoardGutshot() || t.threeHigh) {
    return Fold(d);
  }
  // Only after all the board and odds tests pass does a last gene roll with arguments 1 and 2
  // raise; otherwise the seat calls.
  if (t.OddsFail()) return Fold(d);
  if (RollWithinGene(PercentRoll(), t, 1, 2)) return RaiseMidsizeBluff(t, d);
  Call(t, d);
}

void HighCardDeadMoney(const TurnTerms& t, DraftDecision& d) {
  if (t.betRatio > 1.15) return Fold(d);
  if (t.PairedBoard() || t.TwoPairBoard() || t.FourFlush() || t.FourStraight() ||
      t.BoardGutshot() || t.threeHigh) {
    return Fold(d);
  }
  const SeatRecord& seat = t.Seat();
  // A Dead Money seat calls with any good draw, a flush draw ranked 10 or higher, eight or more
  // outs, or two overcards against a bet of 0.65 of the pot or less.
  if (t.goodDraw || (seat.booGoodFlushDraw && seat.lngFlushDrawRank >= 10) ||
      seat.booGoodStraightDraw || t.outs >= 8 || (t.overcards >= 2 && t.betRatio <= 0.65)) {
    return Call(t, d);
  }
  if (!t.flopChecked) return Fold(d);
  if (t.humanHoldsLead && t.overcards == 1 && t.betRatio <= 0.51) return Call(t, d);
  // A deep stack of 24 big blinds or more keeps calling the user's lead when the odds are 4 or
  // better, the bet is a quarter of the pot or less, or the call is at most 4.1.
  if (t.humanHoldsLead && t.stackBigBlinds >= 24 &&
      (t.OddsAtLeast(Dec("4")) || t.betRatio <= 0.25 || t.ToCallAtMost(Dec("4.1")))) {
    return Call(t, d);
  }
  if (t.OddsFail()) return Fold(d);
  Call(t, d);
}

}  // namespace

void DecideTurnHighCard(const TurnTerms& t, DraftDecision& d) {
  if (t.deadMoney) return HighCardDeadMoney(t, d);
  HighCardTough(t, d);
}

}  // namespace velmora
