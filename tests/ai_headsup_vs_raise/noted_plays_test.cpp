/*
 * Pins noted plays of the turn and river when the seat faces one raise, each identified by the
 * tagged note it must return. Small scenario changes such as OutOfPosition, CashGame, TurnChecked
 * and ReraisedPreflop are chained with Then into a full spot for each row. Each row gives a
 * description, the scenario change, the rolls to feed, the expected action and note, and sometimes
 * a trailing amount, then hole cards and board. ExpectRows runs a whole table against the decision
 * function it names, DecideHeadsUpTurnVsRaise or DecideHeadsUpRiverVsRaise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using NotedPlaysTest = HeadsUpVsRaiseTest;

// A user who acts aggressively 7 times in 11, stabs 4 in 11, raises flop bets with nothing 2 in
// 11 and raises below top pair 3 in 11 (27.27 %), raising seat 3 out of position after a checked
// flop.
void TrickyOutOfPositionCheckedFlop(Scenario& s) {
  // The count and chance fields come in pairs, so each rate is read as a ratio: 3 raises below top
  // pair over 10 faced bets is the rate the 27 roll must fall within.
  s.human.lngHumanAggressiveActions = 7;
  s.human.lngHumanAggressionChances = 10;
  s.human.lngHumanStabs = 4;
  s.human.lngHumanStabChances = 10;
  s.human.lngHumanFlopRaisesNoPair = 2;
  s.human.lngHumanFlopBetsFaced = 10;
  s.human.lngHumanRaisesBelowTopPair = 3;
  s.human.lngHumanBetsFacedBelowTopPair = 10;
  // Button on seat 1 is the out-of-position setting; the flop check then runs last, so it sees the
  // final counts.
  s.button = 1;
  FlopCheckedAround(s);
}

// This sets only the button, so Then can pair it with FlopCheckedAround or other street flags
// without touching any user counts.
void OutOfPosition(Scenario& s) {
  s.button = 1;
}

// Rows without this keep the scenario's default game type; the stab-raiser row, which leaves it
// alone, expects a note that calls the game a tourney.
void CashGame(Scenario& s) {
  s.event.gameType = "Cash Game";
}

void TurnChecked(Scenario& s) {
  // The flag lives in the global udtHand, so it is written through After rather than on the
  // Scenario itself.
  After(s, [] { udtHand.booTurnCheckedAround = true; });
}

// The user's preflop re-raise from the other seat.
void ReraisedPreflop(Scenario& s) {
  // Three preflop raises make this a re-raised pot.
  s.preflopRaises = 3;
  // The raiser position is copied from udtSeats.at(1) inside After, once the seats hold their
  // position codes for this hand.
  After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
}

// The noted plays of the turn facing one raise that the other tables leave out.
TEST_F(NotedPlaysTest, TurnFacingARaise) {
  // A user raising flop stabs with nothing 6 times in 20.
  const ScenarioChange stabRaiser = [](Scenario& s) {
    // Paired with FlopCheckedAround, so the stab that gets raised is the seat's bet on the turn
    // after a checked flop.
    s.human.lngHumanFlopRaisesNoPair = 6;
    s.human.lngHumanFlopBetsFaced = 19;
    FlopCheckedAround(s);
  };
  // A user with 2,000 behind has more than half of it in: the semi-bluffs leave him alone.
  const ScenarioChange committedUser = [](Scenario& s) { s.seats[0].stack = 2000; };
  // Two rows share this spot (600 to call into 2,500, a 2,000 stack, five light raises, out of
  // position after a checked flop) and differ only in their roll: 25 expects the semi-bluff raise
  // and 26 the smooth call.
  const ScenarioChange drawInBigPot =
      Then(Then(Then(RaisedBy(600, 2500), committedUser), LightRaises(5)),
           Then(OutOfPosition, FlopCheckedAround));
  // clang-format off
  ExpectRows({
      {{"a pair and a flush draw push a cash pot of 24 big blinds within the gene",
        Then(RaisedBy(600, 2400), CashGame), {50}, "Raise",
        ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the "
        "board (HU:B6557).", nullptr, 10000}, "Kh 8h", "Kc 7h 2h 4d"},
      {{"a bare flush draw pushes a stab raiser covering him in a pot of 28 big blinds",
        Then(RaisedBy(1000, 2800), stabRaiser), {}, "Raise",
        ": Special semi-bluffing all-in with a GOOD DRAW against human stabber who also often "
        "raises my stabs with BS, and it's a tourney and we have him covered (HU:B7560).",
        nullptr, 10000}, "9h 8h", "Kc 7h 2h 4d"},
      {{"a gutshot and two overcards on a low board raise", Then(RaisedBy(600, 1800),
        OutOfPosition), {kSize}, "Raise",
        ": Semi-bluff raise with a Gutshot and (2) Overcards due to low board of weak pot odds "
        "(HU:B473)."}, "Ah Kd", "7c 5h 4s 2d"},
      {{"top sevens fold 15 big blinds after a preflop re-raise and a checked flop",
        Then(Then(RaisedBy(1500, 4000), ReraisedPreflop), FlopCheckedAround), {}, "Fold",
        ": Laying down big hand (HU:B051)."}, "7s 9d", "7c 4h 3s 2d"},
      {{"a lower pair on four in a run bluffs a tricky user", TrickyOutOfPositionCheckedFlop,
        {27, 50, kSize}, "Raise",
        ": Making a very risky (and rare) raise over the top of human only with SCARY board in "
        "representing big flush (HU:B5760)."}, "9h 3c", "Jc Th 9s 8d"},
      {{"a lower pair with a flush draw pushes a light raiser within half the gene",
        drawInBigPot, {25}, "Raise",
        ": Semi-bluff into human raiser on a GOOD draw with a piece of the board (HU:B421).",
        nullptr, 10000}, "8h 7h", "Kh 8c 2h 4d"},
      {{"and calls above it", drawInBigPot, {26}, "Call",
        ": Smooth calling human on a GOOD draw with a piece of the board (HU:B314)."}, "8h 7h",
       "Kh 8c 2h 4d"},
      {{"a lower pair with a gutshot re-raises a tricky user", TrickyOutOfPositionCheckedFlop,
        {50, kSize}, "Raise",
        ": Semi-bluff reraise into human on a gutshot draw with a piece of the board (HU:B123)."},
       "9h 7c", "Jc 8h 7s 2d"},
      {{"second jacks after a bet flop call a frequent light raiser",
        Then(RaisedBy(600, 1800), LightRaises(4)), {15, 19}, "Call",
        ": Calling here in fighting back against aggressive human using my 'Frequency Bluff' "
        "check, based entirely on how often the human comes over the top of our stabs with less "
        "than top pair (HU:B092)."}, "Js 3c", "Kc Jh 7s 2d"},
  }, "DecideHeadsUpTurnVsRaise");
  // clang-format on
}

// The noted plays of the river facing one raise that the other tables leave out.
TEST_F(NotedPlaysTest, RiverFacingARaise) {
  // clang-format off
  ExpectRows({
      {{"queens fold beyond their tolerance at short odds after a bet turn",
        RaisedBy(2900, 5000), {}, "Fold", ": Laying down big hand (HU:B6892)."}, "Qs Qd",
       "Tc 7h 4s 3d 2c"},
      {{"jacks fold 29 big blinds after three raises",
        Then(RaisedBy(2900, 8000), PostflopRaises(3)), {}, "Fold",
        ": Laying down big hand (HU:B136)."}, "Js Jd", "Tc 7h 4s 3d 2c"},
      {{"top pair folds beyond its tolerance at short odds on three clubs",
        RaisedBy(2400, 4500), {}, "Fold", ": Overbet protection: I'm folding Top Pair (HU:B7827)."},
       "Ks 9d", "Kc 7c 4c 3d 2h"},
      {{"top pair folds 11 big blinds at short odds after three raises",
        Then(RaisedBy(1100, 3000), PostflopRaises(3)), {}, "Fold",
        ": Laying down big hand (HU:B2152)."}, "Ks 9d", "Kc 7h 4s 3d 2c"},
      {{"top sevens fold 15 big blinds after a preflop re-raise and checked streets",
        Then(Then(RaisedBy(1500, 4000), ReraisedPreflop), Then(FlopCheckedAround, TurnChecked)),
        {}, "Fold", ": Laying down big hand (HU:B051)."}, "7s 8d", "7c 4h 3s 2d 5c"},
      {{"ace-king bluffs two pair on the board",
        Then(Then(LightRaises(6), Then(OutOfPosition, FlopCheckedAround)),
             Then(TurnChecked, [](Scenario& s) {
               // Skill level 2 is a global preference, so it is also set through After;
               // StayingPowerConditions in the river test uses the same value.
               After(s, [] { udtPreferences.lngHumanPlayerSkillLevel = 2; });
             })), {28, kSize}, "Raise",
        ": Special: Radical bluff into very dangerous board, but human made the bet after the "
        "flop was checked around, he's aggressive, and he likes raise my stabs (HU:B712)."},
       "Ah Kd", "Qc Qh 3s 3d 8c"},
      {{"a lower pair calls a light raiser after a checked turn on a quiet board",
        Then(LightRaises(5), TurnChecked), {23}, "Call",
        ": Calling here in fighting back against aggressive human using my 'Frequency Bluff' "
        "check, based entirely on how often the human comes over the top of our stabs with less "
        "than top pair (HU:B092)."}, "9s 8d", "Kc 9h 5s 3d 2c"},
  }, "DecideHeadsUpRiverVsRaise");
  // clang-format on
}

}  // namespace
}  // namespace velmora
