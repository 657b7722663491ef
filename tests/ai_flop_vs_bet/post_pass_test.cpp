// The post-pass on a Fold facing a flop bet, and the seat 1 personality of a computer playing
// the user's seat.
#include <gtest/gtest.h>

#include "core/preferences_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

namespace velmora {
namespace {

class FlopPostPassTest : public FlopVsBetTest {};

// Heads-up against the user's minimal bet (1 big blind into 10, pot odds 11): nine-high with
// 3 outs and a stab ratio of 0.2 passes every high-card rule and ends with a pending Fold.
void MinimalBet(Scenario& s) {
  HeadsUp(s);
  UserBets(s, 100, 1000, 0.1);
  Stabs(s, 1, 4);
  AddLastWord(s, [] { udtSeats[3].lngOuts = 3; });
}

TEST_F(FlopPostPassTest, ImpendingFoldConversions) {
  RunCases(
      "9c 5d", "Kd Qh 2s",
      {
          {"a roll of at most 10 x outs raises four times the call",
           MinimalBet,
           {R(30)},
           "Raise",
           400,
           {"Seat 3: Impending fold made into a random 'Raise' by a Tough player due to minimal "
            "bet to call in one on one play. It doesn't matter what hand I have here, high card "
            "even (21345)."}},
          {"a roll above it with no pair goes on to the later conversions",
           MinimalBet,
           {R(31)},
           "Raise",
           400,
           {"Seat 3: Impending fold made into a random 'Raise' by a Tough player due to minimal "
            "bet to call in one on one play. It doesn't matter what hand I have here, high card "
            "even (22211)."}},
          {"a Dead Money seat calls instead",
           [](Scenario& s) {
             MinimalBet(s);
             Me(s).personality = "Dead Money";
           },
           {R(31)},
           "Call",
           100,
           {"Seat 3: Impending fold made into a random 'Call' by DM player due to minimal bet to "
            "call in one on one play. It doesn't matter what hand I have here, high card even "
            "(76221)."}},
          {"not away from table 1",
           [](Scenario& s) {
             MinimalBet(s);
             s.table = 2;
           },
           {},
           "Fold",
           0,
           {}},
      });
  // Three in the hand, two of them all-in: the last conversion calls.
  RunCases("Ac 5d", "Kd Qh 2s",
           {{"everyone else all-in at pot odds of 8 or more",
             [](Scenario& s) {
               UserBets(s, 100, 1000, 0.1);
               Stabs(s, 1, 4);
               AddLastWord(s, [] { udtSeats[3].lngOuts = 3; });
               User(s).stack = 0;
               Behind(s).stack = 0;
             },
             {},
             "Call",
             100,
             {"Seat 3: Impending fold made into a random 'Call' due to minimal bet to call in one "
              "on one play. It doesn't matter what hand I have here, high card even. (22459)"}}});
}

TEST_F(FlopPostPassTest, BarrelCallAndMicrobets) {
  // Top pair of kings, queen kicker, laid down to an overbet heads-up: the numeric test (above
  // 100 + the top card) lets top pair be barrel-called.
  const auto barrel = [](Scenario& s) {
    HeadsUp(s);
    UserBets(s, 2000, 1700, 1.2);
    Stabs(s, 1, 1);
    s.human.lngHumanBluffBarrelStreet = 2;
    s.event.level = 6;
    AddLastWord(s, [] { udtPreferences.lngHumanPlayerSkillLevel = 2; });
  };
  RunCases("Kc Qd", "Kh 7d 2s",
           {
               {"a barrel call of the laid-down top pair",
                barrel,
                {},
                "Call",
                2000,
                {"Seat 3: Overbet protection: I'm folding Top Pair (A7897).",
                 "Seat 3: Special Human BARREL CALL: Impending fold made into a 'Call' with an "
                 "overpair or better, against human stab only (not raises), when human has shown "
                 "he is capable of firing mulitple barrels with no hand (BC:9000)."}},
               {"not before level 6 with a call above 18 big blinds",
                [&barrel](Scenario& s) {
                  barrel(s);
                  s.event.level = 5;
                },
                {},
                "Fold",
                0,
                {"Seat 3: Overbet protection: I'm folding Top Pair (A7897)."}},
           });
  // A rock's explicit Fold is not an impending one, but a microbet still gets its answer.
  RunCases("9c 8d", "Kd 9h 4s",
           {{"a pair called at pot odds of 26",
             [](Scenario& s) {
               Me(s).gene = 0;
               HeadsUp(s);
               UserBets(s, 100, 2500, 0.04);
             },
             {},
             "Call",
             100,
             {"Seat 3: Special: Rock player folding less than top pair to any bet into us (67895).",
              "Seat 3: Special Microbet Check: Impending fold made into a 'Call' (MB:9987)."}}});
  RunCases("5c 4d", "Kd 9h 2s",
           {{"no pair raised at pot odds of 9",
             [](Scenario& s) {
               Me(s).gene = 0;
               HeadsUp(s);
               UserBets(s, 100, 800, 0.13);
             },
             {},
             "Raise",
             400,
             {"Seat 3: Special: Rock player folding less than top pair to any bet into us (67895).",
              "Seat 3: Impending fold made into a 'Raise' by a Tough player with no hand due to "
              "Microbet into large pot in one on one play (MB:3245)."}}});
}

// A computer on the user's seat without the developer mode keeps the user's personality: it
// fails every personality test and plays as a "Tough" seat.
TEST_F(FlopPostPassTest, HumanPlayerPersonalityPlaysAsTough) {
  for (const char* personality : {"Human Player (you)", "Tough"}) {
    SCOPED_TRACE(personality);
    Scenario s = FlopBet("Kc Qd", "Kh 7d 2s");
    s.acting = 1;
    User(s).cards = "Kc Qd";
    User(s).personality = personality;
    User(s).roundBet = 0;
    User(s).stack = 6000;
    Me(s).cards = "";
    Me(s).roundBet = 500;
    s.lastAggressor = 3;
    s.draws = {0.0};
    const ScenarioOutcome o = RunFlopBet(s);
    EXPECT_EQ(o.action, "Raise");
    EXPECT_EQ(o.amount, 1700);
    EXPECT_TRUE(o.notes.empty());
    EXPECT_EQ(o.draws, 1u);
  }
}

}  // namespace
}  // namespace velmora
