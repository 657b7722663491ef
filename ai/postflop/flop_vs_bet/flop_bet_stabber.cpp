// Plays against a user who often bets the flop without a pair: raises and calls that set up a
// bet on the turn, by how often he stabs.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora::flop_vs_bet {

namespace {

// Flops the user stabs at without the goods.
bool StabTexture(const FlopBetView& v) {
  // Any one of three board patterns is enough: no preflop raise and boardRank[2] at least 10;
  // exactly one preflop raise and boardRank[1] at most 9; or boardRank[1] at least 10 with
  // boardRank[2] below 9.
  return (v.preflopRaises == 0 && v.boardRank[2] >= 10) ||
         (v.preflopRaises == 1 && v.boardRank[1] <= 9) ||
         (v.boardRank[1] >= 10 && v.boardRank[2] < 9);
}

// Share of the user's reraises that came with less than KQ. Both guards cut at 0.35 when
// reraisedPotCaution is set.
double ReraiseRatio() {
  return HabitRatio(udtHumanProfile.lngHumanReraisesBelowKQ, udtHumanProfile.lngHumanReraises);
}

bool ActsBeforeTheUser(const FlopBetView& v) {
  return v.Seat().lngPositionCode > v.humanCode;
}

// The plan is written before the call, so the turn decision finds BetOutOnTurn waiting. Answers
// true like Call.
bool BluffTheCall(const FlopBetView& v, const char* note) {
  WritePlan("BetOutOnTurn");
  return Call(v, note);
}

// Every clause must hold: stab ratio at least 0.5, exactly one entrant, bet ratio strictly below
// 1.15 in exact hundredths, at least 24 big blinds, no three-suited or threeHigh board. The
// reraise caution blocks only when both the low ratio and reraisedPotCaution apply.
bool PrevalentStabberGuard(const FlopBetView& v) {
  return v.profilingOn && v.c.humanHoldsLead && v.betRatioHundredths < H("1.15") && v.inHand <= 3 &&
         !v.deadMoney && v.ownHandValue < 300 && v.c.stackInBigBlinds >= 24 && v.stab >= 0.5 &&
         v.entered == 1 && !(ReraiseRatio() <= 0.35 && v.c.reraisedPotCaution) &&
         v.maxSuitCount <= 2 && !v.threeHigh && !udtHand.booBoardTwoSuitedPairs && StabTexture(v);
}

// The tries run in order, each with a fresh roll. Returning false lets FrequentStabber go on to
// the basic guard.
bool PrevalentStabber(const FlopBetView& v) {
  if (v.c.coversHumanInTournament && v.PotAtLeast(20) && v.c.draws.Any()) {
    const int32_t roll = Roll();
    // With no pair and fewer than two overcards, the push still fires on a roll of 90 or less.
    if (v.ownHandValue > 100 || roll <= 90 || v.overcards == 2) {
      return AllIn(v,
                   "Special semi-bluffing all-in against prevalent human stabber GOOD DRAW, since "
                   "we're in tourney and we have him covered (55889).");
    }
  }
  if (Roll() <= 25 && ActsBeforeTheUser(v)) {
    return BluffTheCall(v,
                        "BLUFFING THE CALL (45822), going to force bet out ahead of human on turn "
                        "before he can make a bet.");
  }
  if (v.ownHandValue > 100 || v.overcards == 2) {
    const int32_t roll = Roll();
    if (v.stab > 0.6 || roll <= v.gene) {
      return Raise(v, SizeWord::kMidsizeBluff,
                   "Reraising prevalent human stabber (44590) with any piece of the Flop.");
    }
  }
  // Needs the stab percentage to reach the roll plus 15: a user who stabs 40% passes on a roll of
  // 25 or less.
  if (v.StabPercentReaches(Roll() + 15)) {
    return Raise(v, SizeWord::kSmallBluff, "Reraising prevalent human stabber (55607).");
  }
  return false;
}

// Looser than the prevalent guard: stab ratio 0.35, bet ratio up to 1.15 inclusive, more than 24
// big blinds, six or more dealt in. Two entrants pass unless boardRank[1] is 14, and caution
// blocks when either ratio is at most 0.35.
bool BasicStabberGuard(const FlopBetView& v) {
  const bool entrants = v.entered == 1 || (v.entered <= 2 && v.boardRank[1] != 14);
  const bool caution = (ReraiseRatio() <= 0.35 || v.stab <= 0.35) && v.c.reraisedPotCaution;
  return v.profilingOn && v.c.humanHoldsLead && v.betRatioHundredths <= H("1.15") &&
         v.dealtIn >= 6 && v.inHand <= 3 && !v.deadMoney && v.ownHandValue < 300 &&
         v.c.stackInBigBlinds > 24 && v.stab >= 0.35 && entrants && !caution && StabTexture(v);
}

bool BasicStabber(const FlopBetView& v) {
  if (v.boardValue < 100 && v.boardRank[1] >= 8 && v.boardRank[1] <= 12 &&
      v.betRatioHundredths <= H("0.65") && v.skill > 1 && v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Senses a weak stab because the bet does not match the Top card on board "
                 "(22548).");
  }
  if (v.boardValue > 100 && v.boardValue < 110 && v.boardRank[3] < 9 && v.preflopRaises == 1 &&
      v.skill > 1 && v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Senses human may be representing small set, and doesn't buy it with exactly 1 "
                 "preflop raise(28328).");
  }
  if (HighBoardPair(v) && v.boardRank[3] < 9 && v.preflopRaises <= 1 && v.skill > 1 &&
      v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Senses the human (with DM set higher than 35%) trying to represent the big set "
                 "on board, and not buying it (11988).");
  }
  // A 15% bluff-the-call, only when the stab ratio is above 0.35 and we act before the user.
  if (v.stab > 0.35 && Roll() <= 15 && ActsBeforeTheUser(v)) {
    return BluffTheCall(v,
                        "BLUFFING THE CALL (33411) against basic stabber, force betting out on "
                        "turn in front of human, who has position.");
  }
  return false;
}

}  // namespace

// When the prevalent guard passes but none of its plays fires, the basic guard is still tried.
bool FrequentStabber(const FlopBetView& v) {
  return (PrevalentStabberGuard(v) && PrevalentStabber(v)) ||
         (BasicStabberGuard(v) && BasicStabber(v));
}

}  // namespace velmora::flop_vs_bet
