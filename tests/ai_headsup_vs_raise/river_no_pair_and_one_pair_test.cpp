/*
 * Exercises DecideHeadsUpRiverVsRaise for hands with no pair or one pair that face a user's raise
 * of the seat's river bet. Helpers such as TurnChecked, StayingPowerConditions and
 * TrickyRaiserOutOfPosition build the user and the betting history. They are then run one case at
 * a time through ExpectRiver, or as a BoardRow table through ExpectRows. Cases mostly come in
 * pairs on either side of a limit, such as a stack size, a roll against a rate or a pot-odds
 * ratio, so the point where the action flips is pinned down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/headsup/river_vs_raise/river_vs_raise_rules.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using RiverNoPairAndOnePairTest = HeadsUpVsRaiseTest;

void ExpectRiver(const SeatThreeCase& c, const char* cards, const char* board) {
  // Fixes the decision function's name for the single-case tests; the table test passes it to
  // ExpectRows directly.
  ExpectVsRaise(c, cards, board, "DecideHeadsUpRiverVsRaise");
}

void TurnChecked(Scenario& s) {
  After(s, [] { udtHand.booTurnCheckedAround = true; });
}

TEST_F(RiverNoPairAndOnePairTest, ShortStackPushAndRockFold) {
  const char* board = "Kc Qh 5s 3d 2c";
  // 800 behind pushes exactly 800, while the next case with 900 folds, so the short-stack push
  // stops between them.
  ExpectRiver({"eights with 8 big blinds",
               [](Scenario& s) { s.seats[1].stack = 800; },
               {},
               "Raise",
               "",
               nullptr,
               800},
              "8s 8d", board);
  ExpectRiver({"with 9 the lower pair folds to a user who never raises light",
               [](Scenario& s) { s.seats[1].stack = 900; },
               {},
               "Fold",
               ""},
              "8s 8d", board);
  // Same 800 stack, but a second postflop raise turns the push into a fold.
  ExpectRiver({"after a raise on an earlier street too",
               [](Scenario& s) {
                 s.seats[1].stack = 800;
                 s.postflopRaises = 2;
               },
               {},
               "Fold",
               ""},
              "8s 8d", board);
  // Returns a change rather than applying it, so each case can choose a bet turn or a checked one
  // for the Tough rock.
  const auto rock = [](bool turnChecked) {
    return [turnChecked](Scenario& s) {
      Personality(s, "Tough", 0);
      if (turnChecked) TurnChecked(s);
    };
  };
  const char* note =
      ": Special: Rock player folding any low pair, third pair, etc., even 2nd pair if it is not "
      "high (if flop was also bet), to any raise (HU:B399).";
  // After a bet turn second pair folds with the rock note; the next case, with a checked turn,
  // expects a fold with no note, and nines fold with it.
  ExpectRiver({"second pair of tens after a bet turn", rock(false), {}, "Fold", note}, "Ts 8d",
              "Kc Th 5s 3d 2c");
  ExpectRiver({"kept after a checked turn", rock(true), {}, "Fold", ""}, "Ts 8d", "Kc Th 5s 3d 2c");
  ExpectRiver({"nines fold after a checked turn", rock(true), {}, "Fold", note}, "9s 8d",
              "Kc 9h 5s 3d 2c");
}

// A bullying user raised a checked turn's river bet; a skilled user, pot odds of 3.
void StayingPowerConditions(Scenario& s) {
  // These counts give rates of roughly 70, 40, 20, 30 and 30 in a hundred, and Facing(600, 1800)
  // gives pot odds of 1,800 / 600 = 3.
  s.human.lngHumanAggressiveActions = 70;
  s.human.lngHumanAggressionChances = 99;
  s.human.lngHumanStabs = 40;
  s.human.lngHumanStabChances = 99;
  s.human.lngHumanFlopRaisesNoPair = 20;
  s.human.lngHumanFlopBetsFaced = 99;
  s.human.lngHumanRaisesBelowTopPair = 30;
  s.human.lngHumanBetsFacedBelowTopPair = 99;
  s.human.lngHumanFlopCallsNoPair = 30;
  TurnChecked(s);
  Facing(s, 600, 1800);
  After(s, [] { udtPreferences.lngHumanPlayerSkillLevel = 2; });
}

// Shared with the NoPairRows table, whose 12 big blind row expects this same note.
const char* const stayingPowerNote =
    ": Special: Staying Power ... making a High Card call of human raise on river according to "
    "ideal conditions. Was this a bad spot? (HU:B7162).";

TEST_F(RiverNoPairAndOnePairTest, StayingPowerCall) {
  const auto ideal = StayingPowerConditions;
  // Same conditions, but queen-high folds where ace-high calls.
  ExpectRiver({"ace-high calls", ideal, {}, "Call", stayingPowerNote}, "Ah Qd", "Kc 9h 7s 3d 2c");
  ExpectRiver({"queen-high folds", ideal, {}, "Fold", ""}, "Qh Jd", "Kc 9h 7s 3d 2c");
  // Without the staying-power conditions, Dead Money folds the same ace-high.
  ExpectRiver({"Dead Money folds no pair",
               [](Scenario& s) { Personality(s, "Dead Money"); },
               {},
               "Fold",
               ""},
              "Ah Qd", "Kc 9h 7s 3d 2c");
}

TEST_F(RiverNoPairAndOnePairTest, OverpairAndTopPair) {
  // Five light raises plus a checked turn: kings and top pair with an ace raise here, while kings
  // only call without the checked turn.
  const auto lightAfterCheckedTurn = [](Scenario& s) {
    LightRaiser(s, 5);
    TurnChecked(s);
  };
  ExpectRiver({"kings raise after a checked turn", lightAfterCheckedTurn, {kSize}, "Raise", ""},
              "Ks Kd", "Qc 9h 7s 3d 2c");
  ExpectRiver({"queens call", lightAfterCheckedTurn, {}, "Call", ""}, "Qs Qd", "Jc 9h 7s 3d 2c");
  ExpectRiver({"kings call when neither flop nor turn was checked",
               [](Scenario& s) { LightRaiser(s, 5); },
               {},
               "Call",
               ""},
              "Ks Kd", "Qc 9h 7s 3d 2c");
  ExpectRiver({"top pair with a ten kicker calls", lightAfterCheckedTurn, {}, "Call", ""}, "Ks Td",
              "Kc 9h 7s 3d 2c");
  ExpectRiver(
      {"with an ace it raises after a checked turn", lightAfterCheckedTurn, {kSize}, "Raise", ""},
      "As Kd", "Kc 9h 7s 3d 2c");
}

// A user who acts aggressively 7 times in 11, stabs 4 in 11, raises flop bets with nothing 2 in
// 11 and raises below top pair 3 in 11 (27.27 %), raising seat 3 out of position after a checked
// turn.
void TrickyRaiserOutOfPosition(Scenario& s) {
  // Same user as the flop version in the noted plays test; only the street that was checked
  // differs.
  s.human.lngHumanAggressiveActions = 7;
  s.human.lngHumanAggressionChances = 10;
  s.human.lngHumanStabs = 4;
  s.human.lngHumanStabChances = 10;
  s.human.lngHumanFlopRaisesNoPair = 2;
  s.human.lngHumanFlopBetsFaced = 10;
  s.human.lngHumanRaisesBelowTopPair = 3;
  s.human.lngHumanBetsFacedBelowTopPair = 10;
  s.button = 1;
  TurnChecked(s);
}

// The rare raises of a lower pair of nines over a scary board.
TEST_F(RiverNoPairAndOnePairTest, ScaryBoardBluffs) {
  const char* const fourInARun = "Jc Td 9h 8s 3c";
  const char* const fourClubs = "Kc Tc 9c 4c 2h";
  // Sets the first bet's pot ratio after setup, so the gene step can be reached or skipped on the
  // same user.
  const auto withRatio = [](double ratio) {
    return [ratio](Scenario& s) {
      TrickyRaiserOutOfPosition(s);
      After(s, [ratio] { udtHand.dblFirstBetPotRatio = ratio; });
    };
  };
  const char* const straightBluff =
      ": Making a very risky (and rare) raise over the top of human only with SCARY board in "
      "representing big straight (HU:B85).";
  const char* const bigHandBluff =
      ": Making a very risky (and rare) raise over the top of human only with SCARY board in "
      "representing big hand (HU:B23).";
  // Roll 27 is within the 27.27 % raise rate and 50 within the gene; 51 or 28 folds, as the next
  // two cases show.
  ExpectRiver({"four in a run: rolls within the raise rate and the gene",
               TrickyRaiserOutOfPosition,
               {27, 50, kSize},
               "Raise",
               straightBluff},
              "9s 4d", fourInARun);
  ExpectRiver({"a roll above the gene folds", TrickyRaiserOutOfPosition, {27, 51}, "Fold", ""},
              "9s 4d", fourInARun);
  ExpectRiver({"a roll above the raise rate folds", TrickyRaiserOutOfPosition, {28}, "Fold", ""},
              "9s 4d", fourInARun);
  ExpectRiver({"four of a suit: rolls within the raise rate and the gene",
               withRatio(0.5),
               {27, 50, kSize},
               "Raise",
               bigHandBluff},
              "9s 3d", fourClubs);
  // At a 0.4 ratio even a roll of 99 still raises, while at 0.5 the same 99 folds.
  ExpectRiver({"a bet below 0.41 of the pot needs no gene",
               withRatio(0.4),
               {27, 99, kSize},
               "Raise",
               bigHandBluff},
              "9s 3d", fourClubs);
  ExpectRiver({"otherwise a roll above the gene folds", withRatio(0.5), {27, 99}, "Fold", ""},
              "9s 3d", fourClubs);
}

// No pair facing the user's river raise: call limit 12 big blinds. Nine-high against three high
// cards meets the radical bluff's user (light raises 5 in 21, 23.8 %, after a checked flop, seat
// 3 out of position); ace-high on a low quiet board meets a stabbing user after both streets were
// checked.
TEST_F(RiverNoPairAndOnePairTest, NoPairRows) {
  // Five light raises in 21 (23.8 %): roll 23 bluffs and 24 folds.
  const ScenarioChange dangerous = [](Scenario& s) {
    LightRaiser(s, 5);
    s.button = 1;
    FlopCheckedAround(s);
    After(s, [] { udtPreferences.lngHumanPlayerSkillLevel = 2; });
  };
  const ScenarioChange turnChecked = TurnChecked;
  // Same preflop re-raise as ReraisedPreflop in the noted plays test, kept local to this table.
  const ScenarioChange reraisedPreflop = [](Scenario& s) {
    s.preflopRaises = 3;
    After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
  };
  // Five different ranks of seven or less always leave a gutshot on the board: the rank is
  // cleared so the low quiet board the stab bluff wants can be tried.
  const ScenarioChange stabber = [](Scenario& s) {
    // 4 in 11 is 36.4 %, so roll 36 bluffs and 37 folds.
    s.human.lngHumanStabs = 4;
    s.human.lngHumanStabChances = 10;  // 36.4 %
    s.button = 1;
    FlopCheckedAround(s);
    TurnChecked(s);
    After(s, [] { udtHand.lngBoardGutshotRank = 0; });
  };
  // Pot odds in the rows: 3,500 / 1,200 and 3,800 / 1,300 are both about 2.9, and 1,700 / 600 is
  // 2.83, under the 3 of the 600-into-1,800 rows.
  const char* const highCards = "Kc Qh Js 3d 2c";
  const char* const radicalNote =
      ": Special: Radical bluff into very dangerous board, but human made the bet after the flop "
      "was checked around, he's aggressive, and he likes raise my stabs (HU:B712).";
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"12 big blinds at odds below 3 reach the staying-power call",
        Then(StayingPowerConditions, RaisedBy(1200, 3500)), {}, "Call", stayingPowerNote},
       "Ah Qd", "Kc 9h 7s 3d 2c"},
      {{"13 fold", Then(StayingPowerConditions, RaisedBy(1300, 3800)), {}, "Fold", ""}, "Ah Qd",
       "Kc 9h 7s 3d 2c"},
      {{"a roll within the user's light-raise rate bluffs", Then(RaisedBy(600, 1800), dangerous),
        {23, kSize}, "Raise", radicalNote}, "9h 8d", highCards},
      {{"one above it folds", Then(RaisedBy(600, 1800), dangerous), {24}, "Fold", ""}, "9h 8d",
       highCards},
      {{"odds below 3 after a bet turn fold before the roll",
        Then(RaisedBy(600, 1700), dangerous), {}, "Fold", ""}, "9h 8d", highCards},
      {{"after a checked turn they reach it",
        Then(Then(RaisedBy(600, 1700), dangerous), turnChecked), {23, kSize}, "Raise",
        radicalNote}, "9h 8d", highCards},
      {{"a preflop re-raise folds a bet turn after a checked flop",
        Then(Then(RaisedBy(600, 1800), dangerous), reraisedPreflop), {}, "Fold", ""}, "9h 8d",
       highCards},
      {{"four clubs fold", Then(RaisedBy(600, 1800), dangerous), {}, "Fold", ""}, "9h 8d",
       "Kc Qc Jc 3c 2d"},
      {{"four in a run from the ten fold", Then(RaisedBy(600, 1800), dangerous), {}, "Fold", ""},
       "Ah 3d", "Qs Jh Tc 9d 2c"},
      {{"a roll within the stab rate bluffs a low quiet board", Then(RaisedBy(600, 1800), stabber),
        {36, kSize}, "Raise", ""}, "Ah Kd", "7c 6h 5s 3d 2c"},
      {{"one above it folds", Then(RaisedBy(600, 1800), stabber), {37}, "Fold", ""}, "Ah Kd",
       "7c 6h 5s 3d 2c"},
      {{"an eight on the board folds without the roll", Then(RaisedBy(600, 1800), stabber), {},
        "Fold", ""}, "Ah Kd", "8c 6h 5s 3d 2c"},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpRiverVsRaise");
}

}  // namespace
}  // namespace velmora
