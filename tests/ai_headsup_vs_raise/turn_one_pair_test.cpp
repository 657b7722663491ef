/*
 * Checks how a computer seat plays one pair on the turn when the user raises heads-up, from
 * overpairs and top pair down to pairs under the board's king. Each case gives a scenario change,
 * the rolls queued for the decision, the expected action and note, and then the hole cards and the
 * turn board. ExpectTurnRules checks one case at a time, and ExpectRows runs a table of BoardRow
 * cases against DecideHeadsUpTurnVsRaise. Scenario changes are chained with Then, so a row reads
 * as a base raise plus added history such as a checked flop or extra postflop raises. Chips run
 * 100 to the big blind, so a stack of 1400 is the 14 big blinds a description quotes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"
#include "core/event_state.h"
#include "core/table_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using TurnOnePairTest = HeadsUpVsRaiseTest;

// Shared base for the cases against a user who raises light. The BelowTopPair roll limits sit on
// this rate: rolls 23 and 24 fall on either side of 5 of 21.
void Light(Scenario& s) {
  LightRaiser(s, 5);  // 5 of 21: 23.8 %
}

// Light followed by a checked flop. In TopPair and BelowTopPair, this history is the only
// difference that turns a call or fold into a raise.
void LightAfterCheckedFlop(Scenario& s) {
  Light(s);
  FlopCheckedAround(s);
}

// Queens over 9-5-3-2: tolerance 20 + 4 + 4 = 28 big blinds.
TEST_F(TurnOnePairTest, Overpair) {
  // Only kSize is queued here, while the roll-driven raises further down put a frequency roll
  // ahead of it.
  ExpectTurnRules(
      {"a two-card run without the straight draw bluffs small", Light, {kSize}, "Raise", ""},
      "Qs Qd", "9c 5h 2s 3d");
  // Seat 1 is cut to 1400 chips. The trailing 1400 in the expectation matches that stack, so the
  // expected raise is all of it.
  ExpectTurnRules({"14 big blinds behind push",
                   [](Scenario& s) {
                     Light(s);
                     // 1400 chips is 14 big blinds, half of the 28-big-blind tolerance.
                     s.seats[1].stack = 1400;
                   },
                   {},
                   "Raise",
                   "",
                   nullptr,
                   1400},
                  "Qs Qd", "9c 5h 2s 3d");
  // The hand and the light raiser are the same as in the small bluff above. Only the four hearts
  // on the board turn the answer into a fold.
  ExpectTurnRules({"four of a suit on an unpaired board folds", Light, {}, "Fold", ""}, "Qs Qd",
                  "9h 5h 2h 3h");
  // 2900 to call into 5000 is 29 big blinds, one over the 28 tolerance, at pot odds of about 1.72
  // to 1. Light is not applied, so no light raising is recorded for the user.
  ExpectTurnRules({"above the tolerance at short odds after a bet flop",
                   [](Scenario& s) { Facing(s, 2900, 5000); },
                   {},
                   "Fold",
                   ": Laying down big hand (HU:B23452)."},
                  "Qs Qd", "9c 5h 2s 3d");
  // Used by all three Dead Money cases: 600 to call into 2400 is 6 big blinds at odds of 4 to 1.
  const auto deadMoney = [](Scenario& s) {
    Personality(s, "Dead Money");
    Facing(s, 600, 2400);
  };
  // A roll of 50 pushes here and 91 calls below, so for these aces the push-or-call limit lies
  // somewhere between 50 and 90.
  ExpectTurnRules({"Dead Money aces push on a roll within the gene",
                   deadMoney,
                   {50},
                   "Raise",
                   "",
                   nullptr,
                   10000},
                  "As Ad", "9c 5h 2s 3d");
  // Same spot as the push above; only the queued roll changes, from 50 to 91.
  ExpectTurnRules({"and call above 90", deadMoney, {91}, "Call", ""}, "As Ad", "9c 5h 2s 3d");
  // No roll is queued, and jacks still call the same 6 big blinds in the same Dead Money spot.
  ExpectTurnRules({"Dead Money jacks call", deadMoney, {}, "Call", ""}, "Js Jd", "9c 5h 2s 3d");
}

// Kings with a nine: tolerance 14 + 4 + 5 = 23 big blinds.
TEST_F(TurnOnePairTest, TopPair) {
  // With Light alone the flop counts as bet. The next case changes only the flop to checked, and
  // the answer becomes a raise.
  ExpectTurnRules({"after a bet flop a nine kicker calls", Light, {}, "Call", ""}, "Ks 9d",
                  "Kc 7h 2s 3d");
  ExpectTurnRules({"after a checked flop it raises", LightAfterCheckedFlop, {kSize}, "Raise", ""},
                  "Ks 9d", "Kc 7h 2s 3d");
  // The king now arrives on the turn rather than the flop. 51 is the roll that calls here, and 50
  // in the next case raises.
  ExpectTurnRules({"the turn pairing the king: a roll above the gene calls",
                   LightAfterCheckedFlop,
                   {51},
                   "Call",
                   ""},
                  "Ks 9d", "7c 2h 3s Kd");
  // The roll of 50 passes the check, and kSize is then drawn for the raise.
  ExpectTurnRules({"within it bluffs", LightAfterCheckedFlop, {50, kSize}, "Raise", ""}, "Ks 9d",
                  "7c 2h 3s Kd");
  // Same board and hand as the first TopPair case, where the answer is a call. Setting the user's
  // personality with the extra 1 turns it into a fold.
  ExpectTurnRules({"the user's personality folds top pair",
                   [](Scenario& s) {
                     Light(s);
                     // Personality is set after Light, on top of the light-raise rate Light has
                     // already set.
                     Personality(s, "Human Player (you)", 1);
                   },
                   {},
                   "Fold",
                   ""},
                  "Ks 9d", "Kc 7h 2s 3d");
  // Light is not applied, and Dead Money still calls top pair with a nine.
  ExpectTurnRules({"Dead Money calls on a quiet board",
                   [](Scenario& s) { Personality(s, "Dead Money"); },
                   {},
                   "Call",
                   ""},
                  "Ks 9d", "Kc 7h 2s 3d");
}

// Nines under a king.
TEST_F(TurnOnePairTest, BelowTopPair) {
  // The empty change records no light raising for the user, and nines under the king fold without
  // drawing a roll.
  ExpectTurnRules({"a user who never raises light is not called", [](Scenario&) {}, {}, "Fold", ""},
                  "9s 8d", "Kc 9h 2s 3d");
  // Light alone with the flop bet: the nines fold with no roll queued.
  ExpectTurnRules({"after a bet flop nines fold", Light, {}, "Fold", ""}, "9s 8d", "Kc 9h 2s 3d");
  // 23 falls just under the 23.8 % rate that Light sets and raises with the HU:B223 note, then
  // kSize sizes the raise.
  ExpectTurnRules(
      {"after a checked flop a roll of 23 bluffs",
       LightAfterCheckedFlop,
       {23, kSize},
       "Raise",
       ": Fighting back against human with using my 'Frequency Bluff' check, based "
       "entirely on how often the human comes over the top of our stabs with less than top "
       "pair (HU:B223)."},
      "9s 8d", "Kc 9h 2s 3d");
  // The first roll, 24, sits just over that rate and misses the raise. The second value, 23, then
  // leads to a call with a note of its own.
  ExpectTurnRules(
      {"24 does not; a second roll of 23 calls",
       LightAfterCheckedFlop,
       {24, 23},
       "Call",
       ": Calling here in fighting back against aggressive human using my 'Frequency "
       "Bluff' check, based entirely on how often the human comes over the top of our stabs "
       "with less than top pair (HU:B9092)."},
      "9s 8d", "Kc 9h 2s 3d");
  // With no Light call, Dead Money calls where other personalities fold in the first case of this
  // test.
  ExpectTurnRules({"Dead Money calls the one postflop raise",
                   [](Scenario& s) { Personality(s, "Dead Money"); },
                   {},
                   "Call",
                   ""},
                  "9s 8d", "Kc 9h 2s 3d");
}

// The user's preflop re-raise from the other seat, after a checked flop.
void ReraisedPreflopCheckedFlop(Scenario& s) {
  // Three preflop raises mark the hand as re-raised before the flop.
  s.preflopRaises = 3;
  // Seat 1's position code is written as the preflop raiser's position. The write goes through
  // After to the global udtHand, not through s.
  After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
  // The flop is then checked, so rows using this helper read as re-raise preflop, checked flop,
  // raise on the turn.
  FlopCheckedAround(s);
}

// The overpair and top pair rows facing the user's turn raise: queens over T-7-4-2 (tolerance
// 28 big blinds), kings with a nine over K-7-4-2 (23).
TEST_F(TurnOnePairTest, OverpairAndTopPairRows) {
  // Base spot for most rows: 600 to call into 1600, 6 big blinds at odds of about 2.67. Tolerance
  // rows use their own RaisedBy. For example, 2900 into 5000 is 29 big blinds, over the overpair's
  // 28, and 2400 into 4500 is 24, over top pair's 23.
  const auto plain = RaisedBy(600, 1600);
  // Adds a light-raise record of 4 in 21 to the base. The row using LightRaises(8) instead turns
  // top pair's call into a bluff raise.
  const auto light = Then(plain, LightRaises(4));  // 4 of 21
  // Rainbow board under the queens. The two-club and four-club rows keep these ranks and change
  // only the suits.
  const char* const dry = "Tc 7h 4s 2d";
  // Same low cards with a king on top, so Ks 9d makes top pair. Against Dead Money on four clubs,
  // 800 calls and 900 folds.
  const char* const kingHigh = "Kc 7h 4s 2d";
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"overpair beyond the tolerance at short odds after a bet flop", RaisedBy(2900, 5000), {},
        "Fold", ": Laying down big hand (HU:B23452)."}, "Qs Qd", dry},
      {{"sevens over a low board fold 19 big blinds after a preflop re-raise",
        Then(RaisedBy(1900, 5000), ReraisedPreflopCheckedFlop), {}, "Fold",
        ": Laying down big hand (HU:B23471)."}, "7s 7d", "6c 4h 3s 2d"},
      {{"tens fold 27 big blinds after three raises", Then(RaisedBy(2700, 6000), PostflopRaises(3)),
        {}, "Fold", ": Laying down big hand (HU:B29661)."}, "Ts Td", "9c 7h 4s 2d"},
      {{"overpair on four of a suit folds", plain, {}, "Fold", ""}, "Qs Qd", "Tc 7c 4c 2c"},
      {{"overpair on four in a run folds", plain, {}, "Fold", ""}, "Qs Qd", "Tc 9h 8s 7d"},
      {{"overpair calls a gutshot on the board", plain, {}, "Call", ""}, "Qs Qd", "Jc Th 8s 7d"},
      {{"overpair with 14 big blinds behind pushes",
        Then(plain, [](Scenario& s) { s.seats[1].stack = 1400; }), {}, "Raise", "", nullptr,
        1400}, "Qs Qd", dry},
      {{"overpair raises a user who never raises light", plain, {kSize}, "Raise", ""}, "Qs Qd",
       dry},
      {{"and calls him after two raises", Then(plain, PostflopRaises(2)), {}, "Call", ""},
       "Qs Qd", dry},
      {{"overpair calls a light raiser after two raises", Then(light, PostflopRaises(2)), {},
        "Call", ""}, "Qs Qd", dry},
      {{"overpair raises small on two clubs", light, {kSize}, "Raise", ""}, "Qs Qd",
       "Tc 7c 4s 2d"},
      {{"overpair calls on a rainbow board", light, {}, "Call", ""}, "Qs Qd", dry},
      {{"and raises after a checked flop", Then(light, FlopCheckedAround), {kSize}, "Raise", ""},
       "Qs Qd", dry},
      {{"top pair beyond the tolerance at short odds on three clubs", RaisedBy(2400, 4500), {},
        "Fold", ": Overbet protection: I'm folding Top Pair (HU:B5347)."}, "Ks 9d",
       "Kc 7c 4c 2d"},
      {{"top pair on four of a suit folds", plain, {}, "Fold", ""}, "Ks 9d", "Kc 7c 4c 2c"},
      {{"top pair calls a gutshot on the board", plain, {}, "Call", ""}, "Ks 5d", "Kc Qh Js 9c"},
      {{"and folds it after two raises", Then(plain, PostflopRaises(2)), {}, "Fold",
        ": Laying down big hand (HU:B9276)."}, "Ks 5d", "Kc Qh Js 9c"},
      {{"top pair calls a user who never raises light", plain, {}, "Call", ""}, "Ks 9d",
       kingHigh},
      {{"top pair calls a light raiser", light, {}, "Call", ""}, "Ks 9d", kingHigh},
      {{"and bluffs one who raises light 8 times in 21", Then(plain, LightRaises(8)), {kSize},
        "Raise", ""}, "Ks 9d", kingHigh},
      {{"top aces with a queen raise", light, {kSize}, "Raise", ""}, "As Qd", "Ac 7h 4s 2d"},
      {{"top pair raises after a checked flop", Then(light, FlopCheckedAround), {kSize}, "Raise",
        ""}, "Ks 9d", kingHigh},
      {{"Dead Money top pair calls 8 big blinds on four of a suit", RaisedBy(800, 3000, "Dead Money"),
        {}, "Call", ""}, "Ks 9d", "Kc 7c 4c 2c"},
      {{"Dead Money: 9 are folded", RaisedBy(900, 3000, "Dead Money"), {}, "Fold", ""}, "Ks 9d",
       "Kc 7c 4c 2c"},
      {{"Dead Money: three high cards call within the gene test",
        RaisedBy(600, 1600, "Dead Money"), {}, "Call", ""}, "Ks 9d", "Kc Qh Ts 2d"},
      {{"Dead Money: and fold 18 big blinds", RaisedBy(1800, 4000, "Dead Money"), {}, "Fold", ""},
       "Ks 9d", "Kc Qh Ts 2d"},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpTurnVsRaise");
}

// The lower-pair rows facing the user's turn raise: nines under a king (tolerance 12 big blinds
// for other personalities), jacks (14), and pairs level with or below the board's third card.
TEST_F(TurnOnePairTest, BelowTopPairRows) {
  // Dead Money rows pass this name to RaisedBy; rows without it take RaisedBy's default
  // personality.
  const char* const dm = "Dead Money";
  // Nines pair the board's second card under the king. After a checked flop, Dead Money calls 1200
  // here but folds 1250.
  const char* const kingNine = "Kc 9h 2s 3d";
  // Jacks pair the second card under the king. 1500 to call into 4000, 15 big blinds, is called
  // against a light raiser.
  const char* const kingJack = "Kc Jh 7s 2d";
  // The seven is the board's third card, so 7h 4c pairs it and 2h 4c pairs the bottom deuce. Dead
  // Money folds the deuces for 600 into 1600 but calls 300 into 800 at the same odds.
  const char* const kingNineSeven = "Kc 9h 7s 2d";
  // Adds a checked flop after the given change; the change is moved into Then, not copied.
  const auto checked = [](ScenarioChange c) { return Then(std::move(c), FlopCheckedAround); };
  // Adds two postflop raises. Nines fold under them, while Dead Money's lower pairs still call 6
  // big blinds.
  const auto twoRaises = [](ScenarioChange c) { return Then(std::move(c), PostflopRaises(2)); };
  // Adds the light-raise count and then the checked flop on top of c. At 3 in 21, about 14.3 %,
  // the sevens' rolls of 14 and 15 fall on either side of that rate, as 23 and 24 do for 5 in 21.
  const auto lightChecked = [](int32_t raises, ScenarioChange c) {
    return Then(Then(std::move(c), LightRaises(raises)), FlopCheckedAround);
  };
  // Switches the event to a cash game. Like otherTable and twoRaises, it is a single change to the
  // nines' 6-big-blind spot that ends in a fold.
  const ScenarioChange cash = [](Scenario& s) { s.event.gameType = "Cash Game"; };
  // Moves the scenario to table 2; otherwise the nines row that uses it matches the cash and
  // two-raise rows.
  const ScenarioChange otherTable = [](Scenario& s) { s.table = 2; };
  // Expected note for the sevens' bluff raise, the only row in this table with a non-empty note.
  const char* const bluffNote =
      ": Fighting back against human any piece of board based purely on his stab raising "
      "frequency (with nothing)(HU:B359).";
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"Dead Money folds on four of a suit", RaisedBy(600, 1600, dm), {}, "Fold", ""}, "9s 8d",
       "Kc 9c 2c 3c"},
      {{"Dead Money with a flush draw calls the user's 14 big blinds at odds below 2",
        RaisedBy(1400, 2700, dm), {}, "Call", ""}, "8h 7h", "Kh 8c 2h 4d"},
      {{"and pushes 15 covering him in a tournament", RaisedBy(1500, 2900, dm), {}, "Raise", "",
        nullptr, 10000}, "8h 7h", "Kh 8c 2h 4d"},
      {{"Dead Money nines call 12 big blinds after a checked flop",
        checked(RaisedBy(1200, 3000, dm)), {}, "Call", ""}, "9s 8d", kingNine},
      {{"but fold 12.5: half of nine rounds to four", checked(RaisedBy(1250, 3000, dm)), {},
        "Fold", ""}, "9s 8d", kingNine},
      {{"Dead Money folds the board's pair of queens", checked(RaisedBy(600, 1600, dm)), {},
        "Fold", ""}, "9s 8d", "Kc Qh Qs 3d"},
      {{"Dead Money folds three high cards", checked(RaisedBy(600, 1600, dm)), {}, "Fold", ""},
       "3h 2c", "Ac Kh Qs 3d"},
      {{"Dead Money folds odds below 2.5 after a bet flop", RaisedBy(600, 1400, dm), {}, "Fold",
        ""}, "9s 8d", kingNine},
      {{"Dead Money second nines call after two raises", twoRaises(RaisedBy(600, 1600, dm)), {},
        "Call", ""}, "9s 8d", kingNine},
      {{"Dead Money sevens level with the third card call 6 big blinds",
        twoRaises(RaisedBy(600, 1600, dm)), {}, "Call", ""}, "7h 4c", kingNineSeven},
      {{"Dead Money deuces below it call a light raiser",
        Then(twoRaises(RaisedBy(600, 1600, dm)), LightRaises(5)), {}, "Call", ""}, "2h 4c",
       kingNineSeven},
      {{"and fold 6 big blinds at odds below 3 to anyone else",
        twoRaises(RaisedBy(600, 1600, dm)), {}, "Fold", ""}, "2h 4c", kingNineSeven},
      {{"but call 3 big blinds", twoRaises(RaisedBy(300, 800, dm)), {}, "Call", ""}, "2h 4c",
       kingNineSeven},
      {{"nines fold on four of a suit", LightRaises(5), {}, "Fold", ""}, "9s 8d", "Kc 9c 2c 3c"},
      {{"nines fold 7 big blinds after a preflop re-raise",
        Then(Then(RaisedBy(700, 2000), LightRaises(5)), ReraisedPreflopCheckedFlop), {}, "Fold",
        ""}, "9s 8d", kingNine},
      {{"a lower pair on four in a run folds after a bet flop", LightRaises(5), {}, "Fold", ""},
       "9h 3c", "Jc Th 9s 8d"},
      {{"nines fold 13 big blinds", lightChecked(5, RaisedBy(1300, 4000)), {}, "Fold", ""},
       "9s 8d", kingNine},
      {{"jacks keep 15 and call a light raiser", lightChecked(5, RaisedBy(1500, 4000)), {},
        "Call", ""}, "Js 3c", kingJack},
      {{"nines fold a raise at another table", Then(lightChecked(5, RaisedBy(600, 1600)),
        otherTable), {}, "Fold", ""}, "9s 8d", kingNine},
      {{"nines fold after two raises", twoRaises(lightChecked(5, RaisedBy(600, 1600))), {},
        "Fold", ""}, "9s 8d", kingNine},
      {{"nines fold in a cash game", Then(lightChecked(5, RaisedBy(600, 1600)), cash), {}, "Fold",
        ""}, "9s 8d", kingNine},
      {{"deuces at the bottom fold after a checked flop", lightChecked(5, RaisedBy(600, 1600)),
        {}, "Fold", ""}, "2h 4c", kingNineSeven},
      {{"jacks call a user raising light 5 times in 21 after a bet flop", LightRaises(5), {},
        "Call", ""}, "Js 3c", kingJack},
      {{"and 3 times in 21 after a checked flop", lightChecked(3, RaisedBy(600, 1600)), {},
        "Call", ""}, "Js 3c", kingJack},
      {{"nines on three clubs fold 10 big blinds", lightChecked(3, RaisedBy(1000, 3000)),
        {99, 99}, "Fold", ""}, "9s 8d", "Kc 9c 2c 3d"},
      {{"and call 9", lightChecked(3, RaisedBy(900, 3000)), {99, 99, 99}, "Call", ""}, "9s 8d",
       "Kc 9c 2c 3d"},
      {{"jacks fold 11 big blinds at odds below 2 to the outs",
        lightChecked(3, RaisedBy(1100, 2000)), {99, 99}, "Fold", ""}, "Js 3c", kingJack},
      {{"and call 10", lightChecked(3, RaisedBy(1000, 1900)), {99, 99, 99}, "Call", ""}, "Js 3c",
       kingJack},
      {{"sevens bluff 8 big blinds on a kept roll of 14", lightChecked(3, RaisedBy(800, 2000)),
        {99, 99, 14, kSize}, "Raise", bluffNote}, "7h 4c", kingNineSeven},
      {{"and leave 15 to the outs", lightChecked(3, RaisedBy(800, 2000)), {99, 99, 15}, "Fold",
        ""}, "7h 4c", kingNineSeven},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpTurnVsRaise");
}

}  // namespace
}  // namespace velmora
