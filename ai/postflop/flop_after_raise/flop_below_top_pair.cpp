// The flop after the seat's bet was raised with a pair below the top board card: mostly a fold,
// except against a user who raises light, with a draw, or at a price.
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"
#include "core/card_records.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// The user leads and the seat is heads-up with him behind a deep stack against his habits.
bool LoneWildLeader(const FlopRaisedTerms& t) {
  // All five must hold; an inHand of 2 leaves the seat alone with one opponent.
  return t.humanHoldsLead && t.wildHuman && t.humanRaisesBelowTopPair > 0 && t.inHand == 2 &&
         t.deep;
}

// The gates a Tough or Aggressive seat passes before any play with a weak pair.
bool WeakPairGates(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  if (t.humanHoldsLead) {
    // With the user leading, the fold is avoided only if this roll is within his lying percent, a
    // no-pair flop raise is on record or the pair is above ten, and he has raised below top pair.
    const int32_t r = PercentRoll();
    if (!(t.LyingPercentReaches(r) &&
          (udtHumanProfile.lngHumanFlopRaisesNoPair != 0 || t.pairRank > 10) &&
          t.humanRaisesBelowTopPair != 0)) {
      Fold(d);
      return true;
    }
    // The push needs a good draw, a board value below 100, a pot of at least 24 big blinds and
    // cover of the user in a tournament-like event.
    if (t.draws.Any() && t.boardValue < 100 && t.PotAtLeast(24) && t.coversHumanInTournament) {
      AllIn(t, d);
      WriteNote(": Semi-bluff into human raiser on a GOOD draw with a piece of the board (16652).");
      return true;
    }
  }
  // A seat whose lead is not the user's folds here. When dangerous preflop raises stand, only a
  // call of at most 5 big blinds with a pair above ten at table 1 goes on.
  if (!(t.humanHoldsLead &&
        (!t.dangerousPreflopRaises || (t.toCallBigBlinds <= 5 && t.pairRank > 10 && t.table1)))) {
    Fold(d);
    return true;
  }
  // This asks for a board value strictly between 109 and 200, pot odds of at least 2 and no
  // preflop callers.
  if (t.boardValue > 109 && t.boardValue < 200 && t.OddsAtLeast(InHundredths(Dec("2"))) &&
      t.preflopCallers == 0 && LoneWildLeader(t)) {
    const int32_t r = PercentRoll();
    // Either the roll within the gene or any gutshot draw is enough to raise.
    if (r <= t.gene || t.gutshotDraw) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(
          ": High risk pure bluff into human raiser (to keep him honest), coming over the top "
          "representing the big pair on board, and all we have is a small pice of board (54312).");
      return true;
    }
  }
  const bool lonePairOnQuietBoard = (t.boardValue <= 100 || t.boardValue >= 300) &&
                                    t.maxSuitCount < 3 && !t.threeHigh && t.inHand <= 2 &&
                                    t.yetToAnswer < 1 && t.pairRank > 11 && t.humanInHand;
  // For example, a tolerance of 6 with 7 big blinds to call folds unless the quiet-board case
  // holds.
  if (!(t.toCallBigBlinds <= tolerance || lonePairOnQuietBoard)) {
    Fold(d);
    return true;
  }
  if (!((t.others < 3 || t.toCallBigBlinds <= 3.5) && t.raiseCallers < 1 && t.yetToAnswer < 1 &&
        t.tournamentLike)) {
    Fold(d);
    return true;
  }
  if (t.pairRank == t.boardRank[3]) {
    Fold(d);
    return true;
  }
  // False means no decision was made, and the caller goes on to its next rules.
  return false;
}

// No board pair above the seat's pair: a semi-bluff or a call with a good draw.
bool NoHigherBoardPair(const FlopRaisedTerms& t, DraftDecision& d) {
  // For example, with pairRank 9 a board value of 105 enters, while 112 returns false and leaves
  // the decision to the later rules.
  if (!(t.boardValue <= t.pairRank + 100 || t.boardValue >= 200)) return false;
  if (t.PairedBoard() && t.toCallBigBlinds > 4) {
    Fold(d);
    return true;
  }
  if (!t.humanHoldsLead || !t.draws.Any() || !t.OddsAtLeast(InHundredths(Dec("2"))) ||
      t.others != 1 || t.boardRank[1] == 14 || t.humanRaisesBelowTopPair <= 0) {
    return false;
  }
  // One roll serves both gene tests below.
  const int32_t r = PercentRoll();
  // An Aggressive seat pushes without the roll.
  if (t.Is("Aggressive") && t.coversHuman && t.PotAtLeast(24)) {
    AllIn(t, d);
    WriteNote(
        ": High semi-bluff into human raiser on a GOOD draw, and a small piece of the board, and "
        "I have him covered (00212).");
    return true;
  }
  if (r <= t.gene && t.coversHuman && t.PotAtLeast(24)) {
    AllIn(t, d);
    WriteNote(
        ": High semi-bluff into human raiser on a GOOD draw, and a small piece of the board, and "
        "I have him covered (01112).");
    return true;
  }
  if (r <= t.gene && t.deep) {
    Raise(t, SizeWord::kTakeItHere, d, t.pot);
    WriteNote(
        ": High semi-bluff into human raiser on a GOOD draw, and a small piece of the board "
        "(01941).");
    return true;
  }
  // When the roll fails, pot odds of 3 or more still call.
  if (t.OddsAtLeast(InHundredths(Dec("3")))) {
    Call(t, d);
    WriteNote(
        ": Smooth calling human raiser on a GOOD draw with acceptable pot odds, and a small piece "
        "of the board (07789).");
    return true;
  }
  return false;
}

// Raises at a user who keeps coming over the top of the seat's stabs.
bool FightBack(const FlopRaisedTerms& t, DraftDecision& d) {
  if (t.humanHoldsLead && t.gutshotDraw && LoneWildLeader(t)) {
    const int32_t r = PercentRoll();
    // A gene above 75 with a pot of at least 21 big blinds pushes without the roll.
    if (t.gene > 75 && t.PotAtLeast(21)) {
      AllIn(t, d);
      WriteNote(
          ": Semi-bluff into human raiser due to large pot on a gutshot draw with a piece of the "
          "board (19220).");
      return true;
    }
    if (r <= t.gene) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(
          ": Semi-bluff reraise into all human on a gutshot draw with a piece of the board "
          "(33593).");
      return true;
    }
  }
  // A floored value of 111 or more means a pair of rank 11 or higher.
  if (t.humanHoldsLead && t.SecondPair() && t.OddsAtLeast(InHundredths(Dec("2.4"))) &&
      t.inHand == 2 && !t.dangerousPreflopRaises && std::floor(t.ownHandValue) >= 111 && t.deep &&
      t.wildHuman && t.humanRaisesBelowTopPair > 3) {
    const int32_t r = PercentRoll();
    // Here the roll must be strictly below the gene.
    if (r < t.gene || t.Is("Aggressive")) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(
          ": Fighting back against human with 2nd pair (J-Q-K), since the human is making a "
          "habit of coming over the top of our stabs (31809).");
      return true;
    }
  }
  if (t.gene > 50 && LoneWildLeader(t) && t.LyingPercentAbove(PercentRoll())) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(
        ": Fighting back against human with using my 'Frequency Bluff' check, based entirely on "
        "how often the human comes over the top of our stabs with less than top pair (08223).");
    return true;
  }
  return false;
}

// Calls of a lone user's raise; some carry a bluff of the call to the turn.
bool CallTheLoneLeader(const FlopRaisedTerms& t, DraftDecision& d) {
  if (!t.humanHoldsLead || t.others != 1 || t.humanRaisesBelowTopPair <= 0) return false;
  // A good draw or 12 outs, at odds of 3.5 on a board value below 100, calls without a plan.
  if ((t.draws.Any() || t.outs >= 12) && t.OddsAtLeast(InHundredths(Dec("3.5"))) &&
      t.boardValue < 100) {
    Call(t, d);
    return true;
  }
  const bool lowBoardBluff = t.boardRank[1] <= 9 && t.preflopRaises == 1 &&
                             t.OddsAtLeast(InHundredths(Dec("3.5"))) &&
                             t.humanRaisesBelowTopPair > 4;
  const bool secondPairBluff = t.SecondPair() && t.OddsAtLeast(InHundredths(Dec("4"))) &&
                               t.pairRank > 11 && t.humanRaisesBelowTopPair > 3;
  // A roll is drawn only for a bluff whose conditions hold. The first roll within the gene calls
  // and leaves the seat's plan for the turn.
  for (const bool bluff : {lowBoardBluff, secondPairBluff}) {
    if (bluff && PercentRoll() <= t.gene) {
      Call(t, d);
      WritePlanOfSeat("BluffingTheCallTurn");
      return true;
    }
  }
  // If no bluff is taken, a call of at most 3 big blinds is made anyway.
  if (t.toCallBigBlinds <= 3) {
    Call(t, d);
    return true;
  }
  return false;
}

void BelowTopPairToughOrAggressive(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  if (WeakPairGates(t, tolerance, d) || NoHigherBoardPair(t, d)) return;
  // A dangerous flop folds unless the call is under 5 big blinds, the seat has at most one
  // opponent, its pair is above 11 and its kicker is at least the top board card.
  if (t.DangerousFlop() &&
      !(t.toCallBigBlinds < 5 && t.others <= 1 && t.pairRank > 11 && t.kicker >= t.boardRank[1])) {
    return Fold(d);
  }
  if (FightBack(t, d) || CallTheLoneLeader(t, d)) return;
  // For example, 8 outs at odds of 5.5 give 4700 > 4950, which is false, so the seat calls.
  if (!t.OutsOddsAbovePotOdds()) return Call(t, d);
  Fold(d);
}

void BelowTopPairDeadMoney(const FlopRaisedTerms& t, double tolerance, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // With the user in the hand, a good draw or 10 outs calls up to 12 big blinds, or at any cost
  // when the odds reach 2.5.
  if (t.humanInHand && (t.draws.Any() || t.outs >= 10) &&
      (toCall <= 12 || t.OddsAtLeast(InHundredths(Dec("2.5"))))) {
    return Call(t, d);
  }
  // The Dead Money tolerance is ten big blinds wider, so a tolerance of 6 folds above 16 unless
  // the board is quiet and the seat has at most one opponent.
  if (!(toCall <= tolerance + 10 || ((t.boardValue <= 108 || t.boardValue >= 300) &&
                                     t.maxSuitCount != 3 && !t.threeHigh && t.others < 2))) {
    return Fold(d);
  }
  if (t.DangerousFlop() && (toCall >= 10 || t.others > 1)) return Fold(d);
  if (toCall > 5 && t.pairRank < 7) return Fold(d);
  // For calls of at most 15 big blinds with the user in the hand, any one of these reasons calls.
  if (toCall <= 15 && t.humanInHand) {
    const SeatRecord& seat = t.Seat();
    const bool atOdds = t.OddsAtLeast(InHundredths(Dec("2.5")));
    const bool calls = (t.outs >= 9 && atOdds) || t.draws.Any() || seat.booGoodStraightDraw ||
                       t.gutshotDraw ||
                       (seat.booGoodFlushDraw && seat.lngFlushDrawRank > 7 && atOdds) ||
                       (seat.booGoodFlushDraw && t.maxSuitCount < 3 && atOdds) ||
                       (toCall <= 12 && t.pairRank > 10) || t.SecondPair() ||
                       (toCall <= 8 && t.humanHoldsLead && t.pairRank >= t.boardRank[3]) ||
                       (t.OddsAtLeast(InHundredths(Dec("3"))) && t.humanHoldsLead);
    if (calls) return Call(t, d);
  }
  // When no reason applied, the seat folds if its outs odds are above the pot odds and calls
  // otherwise.
  if (t.OutsOddsAbovePotOdds()) return Fold(d);
  Call(t, d);
}

}  // namespace

void DecideBelowTopPair(const FlopRaisedTerms& t, DraftDecision& d) {
  // For example, a base of 5 with pairRank 12 (+2), a good draw (+4) and 16 outs (+2) gives 13 big
  // blinds.
  double tolerance = udtTolerances.lngToleranceBelowTopPair;
  if (t.pairRank > 10) tolerance += t.pairRank - 10;
  if (t.draws.Any()) tolerance += 4;
  if (t.outs > 14) tolerance += t.outs - 14;
  if (t.ToughOrAggressive()) return BelowTopPairToughOrAggressive(t, tolerance, d);
  if (t.Is("Dead Money")) return BelowTopPairDeadMoney(t, tolerance, d);
  // Every other personality folds a pair below the top board card.
  Fold(d);
}

}  // namespace velmora
