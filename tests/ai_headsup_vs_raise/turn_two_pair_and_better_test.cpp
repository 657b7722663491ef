/*
 * Checks seat 3's turn decision against the user's raise when it holds two pair or better, on
 * fixed hole cards and turn boards. Most tests call ExpectTurnRules, which calls the turn's rule
 * list directly on a RaisedHeadsUp scenario changed by each case's setup. TwoPairGrid instead runs
 * its table through the whole DecideHeadsUpTurnVsRaise procedure via ExpectRows. Each case names
 * the rolls it scripts, the expected action and the expected note, and some also give an expected
 * amount.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using TurnTwoPairAndBetterTest = HeadsUpVsRaiseTest;

// Builds a setup for a Dead Money seat 3 that must call toCall more into a pot of 8,000; with seat
// 3's 300 already in, a call of 2,600 puts the user's round bet at 2,900.
auto DeadMoneyFacing(int32_t toCall) {
  return [toCall](Scenario& s) {
    Personality(s, "Dead Money");
    Facing(s, toCall, 8000);
  };
}

// Dead Money raises while the call is below half the tolerance. Nines up on a board with a pair
// of deuces: 35 + 4 + 3 x (14 - 9) = 54; queens up: 35 + 4 + 4 = 43, the pair adding nothing.
TEST_F(TurnTwoPairAndBetterTest, TwoPairWithTopPairTolerance) {
  // Half of the nines' tolerance of 54 is 27 big blinds, so 2,600 lies below it and raises, with
  // kSize scripted as the raise-size roll.
  ExpectTurnRules({"nines: 26 big blinds", DeadMoneyFacing(2600), {kSize}, "Raise", ""}, "9s 5d",
                  "9c 5h 2s 2d");
  // 2,700 sits exactly on the half and only calls, with no roll scripted.
  ExpectTurnRules({"nines: 27", DeadMoneyFacing(2700), {}, "Call", ""}, "9s 5d", "9c 5h 2s 2d");
  // Queens up: half of 43 is 21.5, so 2,100 raises and 2,150, equal to the half, calls.
  ExpectTurnRules({"queens: 21 big blinds", DeadMoneyFacing(2100), {kSize}, "Raise", ""}, "Qs 5d",
                  "Qc 5h 2s 2d");
  ExpectTurnRules({"queens: 21.5", DeadMoneyFacing(2150), {}, "Call", ""}, "Qs 5d", "Qc 5h 2s 2d");
}

// A set with 20 big blinds behind: a call of more than 0.65 of them pushes before the board
// checks; at exactly 0.65 the set raises "Medium" (85 % of the stack or more leaves all-in).
TEST_F(TurnTwoPairAndBetterTest, SetPushesMostOfItsStack) {
  // Cuts seat 3's stack to 2,000 and sets the call into a pot of 4,000; 0.65 of 2,000 is 1,300,
  // the boundary between the two rows below.
  const auto facing = [](int32_t toCall) {
    return [toCall](Scenario& s) {
      s.seats[1].stack = 2000;
      Facing(s, toCall, 4000);
    };
  };
  // 1,310 is above 1,300, so the set pushes with no size roll scripted; both rows expect 2,000,
  // the whole stack behind.
  ExpectTurnRules({"13.1 of 20 big blinds", facing(1310), {}, "Raise", "", nullptr, 2000}, "7s 7d",
                  "7c Kh 2s 3d");
  // At 1,300 the kSize roll picks the Medium raise, which still comes to all 2,000.
  ExpectTurnRules({"13 of 20", facing(1300), {kSize}, "Raise", "", nullptr, 2000}, "7s 7d",
                  "7c Kh 2s 3d");
}

TEST_F(TurnTwoPairAndBetterTest, StraightsByTheBoardsTop) {
  // 9-8 on T-7-6 makes the ten-high straight, the highest this board allows; a roll of 71 calls,
  // while 70 raises after a further kSize roll for the size.
  ExpectTurnRules(
      {"the board's best straight: a roll above 70 calls", [](Scenario&) {}, {71}, "Call", ""},
      "9s 8d", "Tc 7h 6s 2d");
  ExpectTurnRules({"70 raises", [](Scenario&) {}, {70, kSize}, "Raise", ""}, "9s 8d",
                  "Tc 7h 6s 2d");
  // 5-4 on 8-7-6 makes an eight-high straight, below the higher straights this board allows, and
  // calls with no roll scripted.
  ExpectTurnRules({"below the board's best straight: a call", [](Scenario&) {}, {}, "Call", ""},
                  "5s 4d", "8c 7h 6s 2d");
}

TEST_F(TurnTwoPairAndBetterTest, FullHouseAndQuads) {
  // Sevens full of kings for the default Tough seat: a roll of 99 calls and 98 raises.
  ExpectTurnRules({"a Tough full house calls on 99", [](Scenario&) {}, {99}, "Call", ""}, "7s 7d",
                  "7c Kh Ks 2d");
  ExpectTurnRules({"and raises on 98", [](Scenario&) {}, {98, kSize}, "Raise", ""}, "7s 7d",
                  "7c Kh Ks 2d");
  // The same full house folds once seat 3 is given the user's personality at gene 1.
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
  // BoardQuads replaces seat 3's value for the ace hand after setup, so whether these rows call or
  // fold follows from the value passed, not from the dealt cards.
  ExpectTurnRules({"a king kicker calls", BoardQuads(707.13), {}, "Call", ""}, "As 2d",
                  "7c 7h 7s 7d");
  ExpectTurnRules({"a queen kicker folds", BoardQuads(707.12), {}, "Fold", ""}, "As 2d",
                  "7c 7h 7s 7d");
  // A value of 950 falls outside the categories this branch reads, and the hand folds.
  ExpectTurnRules({"a category beyond the straight flush folds", BoardQuads(950), {}, "Fold", ""},
                  "As 2d", "7c 7h 7s 7d");
}

// Two pair facing one raise: kings and sevens (tolerance 45), nines and sevens under a king (32).
TEST_F(TurnTwoPairAndBetterTest, TwoPairGrid) {
  // plain repeats the fixture's default raise, 600 to call into 1,600, for a Tough seat: pot odds
  // of 1,600 / 600, about 2.7, lie below every pot-odds threshold the table tests.
  const auto plain = RaisedBy(600, 1600);
  // Dead Money rows test a third of the tolerance: a third of 32 is about 10.7 big blinds, so on a
  // rainbow board 1,000 raises and 1,100 only calls.
  const auto deadMoney = RaisedBy(600, 1600, "Dead Money");
  // Then runs plain first and FlopCheckedAround after it; the flag itself is set through an After
  // callback.
  const auto flopChecked = Then(plain, FlopCheckedAround);
  // Expected note of the two rows that fold beyond the tolerance: 4,600 is 46 big blinds, above
  // the kings' 45, and 3,300 is 33, above the nines' 32.
  const char* const layDown = ": Laying down big hand (HU:B452).";
  // topTwo pairs both the king and the seven of Ks 7d on a rainbow board; otherTwo pairs a nine
  // and a seven under a king.
  const char* const topTwo = "Kc 7h 2s 4d";
  // Pot odds in the rows are pot divided by the call: 3,300 / 600 = 5.5 and 3,000 / 600 = 5 call
  // their rows, 3,600 / 600 = 6 calls, and 3,500 / 600, about 5.83, folds.
  const char* const otherTwo = "Kc 9h 7s 2d";
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"top two pair with a flush draw pushes 54 big blinds", RaisedBy(5400, 8000), {}, "Raise",
        ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
        "(HU:B3221), so I couldn't fold it to tolerance.", nullptr, 10000}, "Ks 7s",
       "Kc 7h 6s 5s"},
      {{"top two pair beyond the tolerance at short odds after a bet flop", RaisedBy(4600, 8000), {},
        "Fold", layDown}, "Ks 7d", topTwo},
      {{"top two pair on four of a suit folds below pot odds of 5.5", plain, {}, "Fold", ""},
       "Ks 7d", "Kc 7c 2c 4c"},
      {{"and calls at 5.5", RaisedBy(600, 3300), {}, "Call", ""}, "Ks 7d", "Kc 7c 2c 4c"},
      {{"top two pair on four in a run calls at pot odds of 5", RaisedBy(600, 3000), {}, "Call", ""},
       "Ts 7d", "Tc 9h 8s 7c"},
      {{"and folds below", plain, {}, "Fold", ""}, "Ts 7d", "Tc 9h 8s 7c"},
      {{"top two pair calls a gutshot on the board", plain, {}, "Call", ""}, "Ks 9d",
       "Kc Qh Js 9c"},
      {{"three high cards after a bet flop are called", plain, {}, "Call", ""}, "Ks Qd",
       "Kc Qh 9s 2c"},
      {{"and raised after a checked flop", flopChecked, {kSize}, "Raise", ""}, "Ks Qd",
       "Kc Qh 9s 2c"},
      {{"top two pair with 15 big blinds behind pushes",
        Then(plain, [](Scenario& s) { s.seats[1].stack = 1500; }), {}, "Raise", "", nullptr,
        1500}, "Ks 7d", topTwo},
      {{"three clubs after one raise raise", plain, {kSize}, "Raise", ""}, "Ks 7d",
       "Kc 7c 2c 4d"},
      {{"top two pair after three raises calls", Then(plain, PostflopRaises(3)), {}, "Call", ""}, "Ks 7d",
       topTwo},
      {{"top two pair after a checked flop raises", flopChecked, {kSize}, "Raise", ""}, "Ks 7d",
       topTwo},
      {{"two clubs on the board raise small", plain, {kSize}, "Raise", ""}, "Ks 7d",
       "Kc 7c 2s 4d"},
      {{"but call 19 big blinds", RaisedBy(1900, 4000), {}, "Call", ""}, "Ks 7d", "Kc 7c 2s 4d"},
      {{"a rainbow board without a draw is called", plain, {}, "Call", ""}, "Ks 7d", topTwo},
      {{"Dead Money top two pair: 10 big blinds on four of a suit are called",
        RaisedBy(1000, 4000, "Dead Money"), {}, "Call", ""}, "Ks 7d", "Kc 7c 2c 4c"},
      {{"Dead Money: 11 are folded", RaisedBy(1100, 4000, "Dead Money"), {}, "Fold", ""}, "Ks 7d",
       "Kc 7c 2c 4c"},
      {{"Dead Money: four in a run after the one raise is called", deadMoney, {}, "Call", ""},
       "Ts 7d", "Tc 9h 8s 7c"},
      {{"Dead Money: after two raises folded", Then(deadMoney, PostflopRaises(2)), {}, "Fold", ""},
       "Ts 7d", "Tc 9h 8s 7c"},
      {{"other two pair beyond the tolerance at short odds after a bet flop", RaisedBy(3300, 6000),
        {}, "Fold", layDown}, "9s 7d", otherTwo},
      {{"other two pair on four of a suit calls at pot odds of 6", RaisedBy(600, 3600), {}, "Call",
        ""}, "9s 7d", "Kc 9c 7c 2c"},
      {{"and folds below", RaisedBy(600, 3500), {}, "Fold", ""}, "9s 7d", "Kc 9c 7c 2c"},
      {{"other two pair calls three high cards", plain, {}, "Call", ""}, "Qs 9d", "Kc Qh 9s 2c"},
      {{"other two pair with 14 big blinds behind pushes",
        Then(plain, [](Scenario& s) { s.seats[1].stack = 1400; }), {}, "Raise", "", nullptr,
        1400}, "9s 7d", otherTwo},
      {{"other two pair on three clubs raises", plain, {kSize}, "Raise", ""}, "9s 7d",
       "Kc 9c 7c 2d"},
      {{"other two pair after two raises calls", Then(plain, PostflopRaises(2)), {}, "Call", ""}, "9s 7d",
       otherTwo},
      {{"other two pair after a checked flop raises", flopChecked, {kSize}, "Raise", ""}, "9s 7d",
       otherTwo},
      {{"other two pair calls 16 big blinds", RaisedBy(1600, 4000), {}, "Call", ""}, "9s 7d",
       "Kc 9c 7h 2d"},
      {{"two clubs on the board raise small", plain, {kSize}, "Raise", ""}, "9s 7d",
       "Kc 9c 7h 2d"},
      {{"a rainbow board is called", plain, {}, "Call", ""}, "9s 7d", otherTwo},
      {{"Dead Money other two pair: 10 big blinds on four of a suit are called",
        RaisedBy(1000, 4000, "Dead Money"), {}, "Call", ""}, "9s 7d", "Kc 9c 7c 2c"},
      {{"Dead Money: 10.5 are folded", RaisedBy(1050, 4000, "Dead Money"), {}, "Fold", ""}, "9s 7d",
       "Kc 9c 7c 2c"},
      {{"Dead Money: 10 big blinds below a third of the tolerance raise",
        RaisedBy(1000, 4000, "Dead Money"), {kSize}, "Raise", ""}, "9s 7d", otherTwo},
      {{"Dead Money: 11 are called", RaisedBy(1100, 4000, "Dead Money"), {}, "Call", ""}, "9s 7d",
       otherTwo},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpTurnVsRaise");
}

}  // namespace
}  // namespace velmora
