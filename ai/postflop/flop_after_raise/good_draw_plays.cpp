/*
 * Shared draw plays for a seat whose bet was raised, each gated by street-specific values passed
 * in, either a GoodDrawPlay or separate flags and notes. Every function returns true only after it
 * has chosen an action and written its note; false leaves the decision to the caller's next play.
 * PlayGoodDrawAgainstHuman works down a ladder: covered push, push or call with a piece of the
 * board, lying-raiser push, last call at set odds. The Dead Money draw and the ace-flush bluff are
 * single-gate plays.
 */
#include "ai/postflop/flop_after_raise/good_draw_plays.h"

#include "ai/common/computer_player_frame.h"
#include "core/preferences_state.h"

namespace velmora {

bool PlayGoodDrawAgainstHuman(const AfterRaiseTerms& t, const GoodDrawPlay& play,
                              DraftDecision& d) {
  // A passive seat with no piece of the board is excluded when pot odds are below 2 in a cash game
  // or below 2.5 otherwise.
  const int64_t mark = t.cashGame ? InHundredths(Dec("2")) : InHundredths(Dec("2.5"));
  const bool weakPassiveNoPair =
      !t.Is("Aggressive") && t.ownHandValue <= 100 && t.potOddsHundredths < mark;
  if (t.Is("Dead Money") || !t.table1 || !play.streetGate || !t.draws.Any() || !t.deep ||
      weakPassiveNoPair || !t.PotAtLeast(play.potAtLeast) || t.ownHandValue >= 214 ||
      !(t.ownHandValue >= 113 || !t.dangerousPreflopRaises) || !t.HumanNotCommitted() ||
      !t.humanHoldsLead) {
    return false;
  }
  const int32_t overcards = t.overcards;
  if (t.coversHumanInTournament && t.PotAtLeast(play.coverPush)) {
    const int32_t r = PercentRoll();
    // With the user covered, two overcards push whatever the roll; other hands push on a roll at
    // or below gene.
    if (r <= t.gene || overcards == 2) {
      AllIn(t, d);
      WriteNote(play.coverNote);
      return true;
    }
  }
  if (t.ownHandValue > 100 || overcards == 2) {
    const int32_t r = PercentRoll();
    if (t.PotAtLeast(24) && (t.Is("Aggressive") || r <= t.gene)) {
      AllIn(t, d);
      WriteNote(play.pieceNote);
      return true;
    }
    // Below the push, a piece of the board or two overcards calls at odds of at least 2 and sets
    // the street's call plan.
    if (t.OddsAtLeast(InHundredths(Dec("2")))) {
      Call(t, d);
      WritePlanOfSeat(play.callPlan);
      WriteNote(play.pieceCallNote);
      return true;
    }
  }
  const int32_t r = PercentRoll();
  if (t.LyingPercentReaches(r) && t.PotAtLeast(24)) {
    AllIn(t, d);
    WriteNote(play.lyingNote);
    return true;
  }
  // Compares pot odds with units/scale without dividing; e.g. units 25 and scale 10 accept
  // potOddsHundredths of 250 or more.
  if (t.potOddsHundredths * play.lastCallOdds.scale >= play.lastCallOdds.units * 100) {
    Call(t, d);
    WriteNote(play.lastCallNote);
    return true;
  }
  return false;
}

bool PlayDeadMoneyDraw(const AfterRaiseTerms& t, bool streetGate, bool push, const char* pushNote,
                       const char* callNote, DraftDecision& d) {
  if (!t.Is("Dead Money") || !t.table1 || !t.draws.Any() || t.ownHandValue >= 200 ||
      !(t.ownHandValue > 100 || t.humanHoldsLead || t.overcards >= 1) || !streetGate) {
    return false;
  }
  // The caller decides the push; without it the draw only calls at odds of at least 2.4.
  if (push) {
    AllIn(t, d);
    WriteNote(pushNote);
    return true;
  }
  if (t.OddsAtLeast(InHundredths(Dec("2.4")))) {
    Call(t, d);
    WriteNote(callNote);
    return true;
  }
  return false;
}

bool PlayAceFlushBluff(const AfterRaiseTerms& t, bool streetGate, const char* note,
                       DraftDecision& d) {
  // Every listed condition must hold, including exactly one raise since the flop, a user skill
  // level above 2, and the seat holding the ace of the three-flush suit.
  if (t.Is("Dead Money") || !t.humanHoldsLead || udtPreferences.lngHumanPlayerSkillLevel <= 2 ||
      !t.PotAtLeast(21) || t.maxSuitCount != 3 || t.postflopRaises != 1 ||
      !t.coversHumanInTournament || t.ownHandValue >= 200 || !streetGate ||
      t.dangerousPreflopRaises || !t.HumanNotCommitted() || !t.HoldsAceOf(t.maxSuit)) {
    return false;
  }
  AllIn(t, d);
  WriteNote(note);
  return true;
}

}  // namespace velmora
