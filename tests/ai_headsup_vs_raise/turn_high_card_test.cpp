/*
 * Tests how a seat holding only high card answers a raise on the turn. Most cases run the turn
 * rules directly through ExpectTurnRules; LightRaisesCountedNotShared and StabBluffAndDrawCall run
 * the full DecideHeadsUpTurnVsRaise procedure. Outs are written straight into the seat record, so
 * a row can pair a given outs count with any cards. The cases set outs and pot odds against each
 * other, compare Tough with Dead Money, and test user reads on dangerous boards.
 */
#include <gtest/gtest.h>

#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"
#include "core/card_records.h"
#include "core/preferences_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using TurnHighCardTest = HeadsUpVsRaiseTest;

// Overwrites lngOuts on seat 3's record instead of deriving it from the cards. This lets ace-king
// be given 15, 14, 20 or 0 outs as a row needs.
void Outs(Scenario& s, int32_t outs) {
  SetSeat3(s, [outs](SeatRecord& seat) { seat.lngOuts = outs; });
}

// Captures every argument by value with [=], because the change runs after Spot has returned.
auto Spot(int32_t toCall, int32_t pot, int32_t outs, bool flopChecked) {
  return [=](Scenario& s) {
    Facing(s, toCall, pot);
    Outs(s, outs);
    if (flopChecked) FlopCheckedAround(s);
  };
}

// Ace-king over Q-8-3-2: two overcards, no draw, on the button.
TEST_F(TurnHighCardTest, ToughPotOddsAndBoards) {
  const char* cards = "Ah Kd";
  const char* board = "Qc 8h 3s 2d";
  // The outs are set against pot odds: 46 / (15 + 1) = 2.875 is within pot odds of 1740 / 600 =
  // 2.9, so it calls after a checked flop.
  ExpectTurnRules({"15 outs at pot odds of 2.9 after a checked flop: 46 / 16 is within",
                   Spot(600, 1740, 15, true),
                   {},
                   "Call",
                   ""},
                  cards, board);
  // The outs and pot are the same but the flop was bet. Here pot odds under 3 fold.
  ExpectTurnRules(
      {"after a bet flop pot odds below 3 fold", Spot(600, 1740, 15, false), {}, "Fold", ""}, cards,
      board);
  // 46 / (14 + 1) = 3.07 exceeds pot odds of exactly 3, so 14 outs fold even at 1800.
  ExpectTurnRules(
      {"14 outs at pot odds of 3: 46 / 15 is not", Spot(600, 1800, 14, false), {}, "Fold", ""},
      cards, board);
  // Four clubs on board with no club in hand folds even with 20 outs.
  ExpectTurnRules({"four of a suit", Spot(600, 1800, 20, false), {}, "Fold", ""}, cards,
                  "Qc 8c 3c 2c");
  // At another table the same 20 outs fold a call of 7 big blinds at pot odds 3.
  ExpectTurnRules({"7 big blinds at another table",
                   [](Scenario& s) {
                     Spot(700, 2100, 20, false)(s);
                     s.table = 2;
                   },
                   {},
                   "Fold",
                   ""},
                  cards, board);
}

// Two pair on the board: only a radical bluff at a skilled user who raises light (6 of 21,
// 28.6 %) keeps high card.
TEST_F(TurnHighCardTest, DangerousBoard) {
  // The user's skill level is a global preference, so it is set through After. The out-of-position
  // seat bluffs only with it at 2.
  const auto skilledLightRaiser = [](Scenario& s) {
    LightRaiser(s, 6);
    s.button = 1;  // out of position
    Spot(600, 1800, 6, true)(s);
    After(s, [] { udtPreferences.lngHumanPlayerSkillLevel = 2; });
  };
  // A roll of 28 falls within the 28.6 % share of 6 / 21, while 29 at 478 falls outside it and
  // folds.
  ExpectTurnRules(
      {"a roll of 28 bluffs",
       skilledLightRaiser,
       {28, kSize},
       "Raise",
       ": Special: Radical bluff into very dangerous board, but human made the bet after "
       "the flop was checked around, he's aggressive, and he likes raise my stabs "
       "(HU:B7712)."},
      "Ah Kd", "Qc Qh 3s 3d");
  ExpectTurnRules({"29 folds", skilledLightRaiser, {29}, "Fold", ""}, "Ah Kd", "Qc Qh 3s 3d");
  // This later After writes skill level 1 over the 2 set inside skilledLightRaiser, and the bluff
  // is no longer made.
  ExpectTurnRules({"a beginner is not bluffed",
                   [skilledLightRaiser](Scenario& s) {
                     skilledLightRaiser(s);
                     After(s, [] { udtPreferences.lngHumanPlayerSkillLevel = 1; });
                   },
                   {},
                   "Fold",
                   ""},
                  "Ah Kd", "Qc Qh 3s 3d");
}

TEST_F(TurnHighCardTest, DeadMoney) {
  // Every Dead Money row uses a bet flop and varies only the call, the pot and the outs.
  const auto deadMoney = [](int32_t toCall, int32_t pot, int32_t outs) {
    return [=](Scenario& s) {
      Personality(s, "Dead Money");
      Spot(toCall, pot, outs, false)(s);
    };
  };
  // Ten outs call 12 big blinds at pot odds 2, and on four clubs at 499 the same outs fold.
  ExpectTurnRules({"ten outs call 12 big blinds", deadMoney(1200, 2400, 10), {}, "Call", ""},
                  "Ah Kd", "Qc 8h 3s 2d");
  ExpectTurnRules({"four of a suit folds them", deadMoney(600, 1800, 10), {}, "Fold", ""}, "Ah Kd",
                  "Qc 8c 3c 2c");
  // Tolerance 8 + Round(5 / 2) + 4 = 14, the half to the even 2.
  ExpectTurnRules({"two overcards call 14 big blinds at pot odds of 4",
                   deadMoney(1400, 5600, 5),
                   {},
                   "Call",
                   ""},
                  "Ah Kd", "Qc 8h 3s 2d");
  // 1401 into 5604 keeps pot odds at exactly 4, so only the amount, 14.01 big blinds, crosses the
  // tolerance of 14.
  ExpectTurnRules({"14.01 is above the tolerance", deadMoney(1401, 5604, 5), {}, "Fold", ""},
                  "Ah Kd", "Qc 8h 3s 2d");
  // With no outs, a call of 3.1 big blinds into 10 folds and 3 calls at 512. The cutoff lies
  // between 300 and 310 chips.
  ExpectTurnRules({"no outs fold 3.1 big blinds", deadMoney(310, 1000, 0), {}, "Fold", ""}, "7h 6d",
                  "Qc 8h 3s 2d");
  ExpectTurnRules({"and call 3", deadMoney(300, 1000, 0), {}, "Call", ""}, "7h 6d", "Qc 8h 3s 2d");
}

// The semi-bluff with a gutshot and two overcards reads how many times the user raised below top
// pair, not the share: one such raise in 21 bets is enough.
TEST_F(TurnHighCardTest, LightRaisesCountedNotShared) {
  // Out of position after a checked flop, facing 6 big blinds into 20. Only the count of the
  // user's raises below top pair changes between the two rows.
  const auto outOfPosition = [](int32_t lightRaises) {
    return [lightRaises](Scenario& s) {
      LightRaiser(s, lightRaises);
      s.button = 1;
      FlopCheckedAround(s);
      Facing(s, 600, 2000);
    };
  };
  // Ah Kd on Q-J-3-2 holds two overcards and a gutshot to the ten. One light raise and a roll of
  // 50 give the push.
  ExpectVsRaise({"one light raise: pushed",
                 outOfPosition(1),
                 {50},
                 "Raise",
                 ": Semi-bluff (HU:B743).",
                 nullptr,
                 10000},
                "Ah Kd", "Qc Jh 3s 2d", "DecideHeadsUpTurnVsRaise");
  // With no light raise recorded, the same hand calls with the gutshot note.
  ExpectVsRaise({"none: called",
                 outOfPosition(0),
                 {},
                 "Call",
                 ": Making call with a Gutshot and (2) Overcards (HU:B57744)."},
                "Ah Kd", "Qc Jh 3s 2d", "DecideHeadsUpTurnVsRaise");
}

// The stab bluff over a user who stabs 4 times in 11, and the call of a GOOD draw, out of
// position.
TEST_F(TurnHighCardTest, StabBluffAndDrawCall) {
  // Uses the fixture's default amounts and sets only the stab counts, position and checked flop.
  // The rolls 36 and 37 fall on either side of 4 / 11 = 36.4 %.
  const ScenarioChange stabber = [](Scenario& s) {
    s.human.lngHumanStabs = 4;
    s.human.lngHumanStabChances = 10;
    s.button = 1;
    FlopCheckedAround(s);
  };
  // clang-format off
  ExpectRows({
      {{"two overcards bluff within the stab rate", stabber, {36, kSize}, "Raise", ""}, "Ah Kd",
       "Qc 8h 3s 2d"},
      {{"above it the odds fail", stabber, {37}, "Fold", ""}, "Ah Kd", "Qc 8h 3s 2d"},
      {{"a flush draw under a king calls at pot odds of 3.5",
        Then(RaisedBy(400, 1400), [](Scenario& s) { s.button = 1; }), {}, "Call", ""}, "9h 8h",
       "Kh 7c 2h 4d"},
  }, "DecideHeadsUpTurnVsRaise");
  // clang-format on
}

}  // namespace
}  // namespace velmora
