#include <gtest/gtest.h>

#include "core/game_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using TurnTwoPairAndBetterTest = HeadsUpVsRaiseTest;

auto DeadMoneyFacing(int32_t toCall) {
  return [toCall](Scenario& s) {
    Personality(s, "Dead Money");
    Facing(s, toCall, 8000);
  };
}

// Dead Money raises while the call is below half the tolerance. Nines up on a board with a pair
// of deuces: 35 + 4 + 3 x (14 - 9) = 54; queens up: 35 + 4 + 4 = 43, the pair adding nothing.
TEST_F(TurnTwoPairAndBetterTest, TwoPairWithTopPairTolerance) {
  ExpectTurnRules({"nines: 26 big blinds", DeadMoneyFacing(2600), {kSize}, "Raise", ""}, "9s 5d",
                  "9c 5h 2s 2d");
  ExpectTurnRules({"nines: 27", DeadMoneyFacing(2700), {}, "Call", ""}, "9s 5d", "9c 5h 2s 2d");
  ExpectTurnRules({"queens: 21 big blinds", DeadMoneyFacing(2100), {kSize}, "Raise", ""}, "Qs 5d",
                  "Qc 5h 2s 2d");
  ExpectTurnRules({"queens: 21.5", DeadMoneyFacing(2150), {}, "Call", ""}, "Qs 5d", "Qc 5h 2s 2d");
}

// A set with 20 big blinds behind: a call of more than 0.65 of them pushes before the board
// checks; at exactly 0.65 the set raises "Medium" (85 % of the stack or more leaves all-in).
TEST_F(TurnTwoPairAndBetterTest, SetPushesMostOfItsStack) {
  const auto facing = [](int32_t toCall) {
    return [toCall](Scenario& s) {
      s.seats[1].stack = 2000;
      Facing(s, toCall, 4000);
    };
  };
  ExpectTurnRules({"13.1 of 20 big blinds", facing(1310), {}, "Raise", "", nullptr, 2000}, "7s 7d",
                  "7c Kh 2s 3d");
  ExpectTurnRules({"13 of 20", facing(1300), {kSize}, "Raise", "", nullptr, 2000}, "7s 7d",
                  "7c Kh 2s 3d");
}

TEST_F(TurnTwoPairAndBetterTest, StraightsByTheBoardsTop) {
  ExpectTurnRules(
      {"the board's best straight: a roll above 70 calls", [](Scenario&) {}, {71}, "Call", ""},
      "9s 8d", "Tc 7h 6s 2d");
  ExpectTurnRules({"70 raises", [](Scenario&) {}, {70, kSize}, "Raise", ""}, "9s 8d",
                  "Tc 7h 6s 2d");
  ExpectTurnRules({"below the board's best straight: a call", [](Scenario&) {}, {}, "Call", ""},
                  "5s 4d", "8c 7h 6s 2d");
}

TEST_F(TurnTwoPairAndBetterTest, FullHouseAndQuads) {
  ExpectTurnRules({"a Tough full house calls on 99", [](Scenario&) {}, {99}, "Call", ""}, "7s 7d",
                  "7c Kh Ks 2d");
  ExpectTurnRules({"and raises on 98", [](Scenario&) {}, {98, kSize}, "Raise", ""}, "7s 7d",
                  "7c Kh Ks 2d");
  ExpectTurnRules({"the user's personality folds it",
                   [](Scenario& s) { Personality(s, "Human Player (you)", 1); },
                   {},
                   "Fold",
                   ""},
                  "7s 7d", "7c Kh Ks 2d");
  // Board quads: the kicker is read from the value's decimals, since the evaluator leaves the
  // kicker field 0 for four of a kind.
  ExpectTurnRules({"the ace to board quads calls", [](Scenario&) {}, {}, "Call", ""}, "As 2d",
                  "7c 7h 7s 7d");
  ExpectTurnRules({"a king kicker calls", BoardQuads(707.13), {}, "Call", ""}, "As 2d",
                  "7c 7h 7s 7d");
  ExpectTurnRules({"a queen kicker folds", BoardQuads(707.12), {}, "Fold", ""}, "As 2d",
                  "7c 7h 7s 7d");
  ExpectTurnRules({"a category beyond the straight flush folds", BoardQuads(950), {}, "Fold", ""},
                  "As 2d", "7c 7h 7s 7d");
}

}  // namespace
}  // namespace velmora
