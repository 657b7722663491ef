#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_preflop/preflop_test_draws.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class LimpedPotTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Nine dealt in, blinds 50 and 100 on the two seats after the button, the given seats limped,
// stacks of 50 big blinds. With the button on seat 1: seat 4 has code 7, 5 code 6, 6 code 5,
// 7 code 4, 8 code 3, 9 the cut-off. With the button on seat 9 the user is the small blind.
Scenario Limped(int32_t acting, std::string cards, std::vector<int32_t> limpers,
                std::string personality = "Tough", int32_t gene = 50, int32_t button = 1) {
  Scenario s;
  s.tableSize = 9;
  s.button = button;
  for (int32_t seat = 1; seat <= 9; ++seat) {
    ScenarioSeat p{.seat = seat, .stack = 5000};
    if (seat == button % 9 + 1) p.roundBet = 50;
    if (seat == (button + 1) % 9 + 1) p.roundBet = 100;
    for (const int32_t limper : limpers) {
      if (seat == limper) p.roundBet = 100;
    }
    if (seat == acting) {
      p.cards = cards;
      p.personality = personality;
      p.gene = gene;
    }
    s.seats.push_back(p);
  }
  s.acting = acting;
  s.playersEntered = static_cast<int32_t>(limpers.size());
  s.human.lngHumanHandsPlayed = 10;
  return s;
}

struct Case {
  const char* name;
  Scenario scenario;
  const char* action;
  int32_t amount;
  std::vector<std::string> notes{};
};

void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  const ScenarioOutcome o = RunScenario(c.scenario, "DecidePreflopVsLimpers");
  EXPECT_EQ(o.action, c.action);
  EXPECT_EQ(o.amount, c.amount);
  EXPECT_EQ(o.notes, c.notes);
  EXPECT_EQ(o.errorTails, 0);
  EXPECT_FALSE(o.madeLegal);
}

TEST_F(LimpedPotTest, TheRockRule) {
  const std::string note = ": 'Rock' code firing in preflop 'Should I Play With Limpers'(23232).";
  auto rock = [](int32_t seat, const char* cards) {
    return With(Limped(seat, cards, {5}, "Tough", 0), Draws({}, {0.0}));
  };
  Check({"big blind A-Q raises", rock(3, "Ah Qd"), "Raise", 200, {"Seat 3" + note}});
  Check({"big blind A-J checks", rock(3, "Ah Jd"), "Check", 0, {"Seat 3" + note}});
  Check({"small blind K-Q calls", rock(2, "Kh Qd"), "Call", 50, {"Seat 2" + note}});
  Check({"cut-off K-Q folds", rock(9, "Kh Qd"), "Fold", 0, {"Seat 9" + note}});
}

TEST_F(LimpedPotTest, TheDeadMoneyShortStackShovesFrom13Point1) {
  auto shortStack = [](const char* cards) {
    Scenario s = Limped(6, cards, {5}, "Dead Money");
    s.seats[5].stack = 450;
    return s;
  };
  const std::vector<std::string> note = {"Seat 6: Dead Money Shortstack Defense (SP: 23689)."};
  Check({"Q-J", shortStack("Qh Jd"), "Raise", 450, note});
  Check({"K-T", shortStack("Kh Td"), "Raise", 450, note});
  Check({"Q-T plays the grid", With(shortStack("Qh Td"), Draws({51})), "Call", 100});
}

// Four dealt in at table 1: the button is seat 4, the user (seat 1) the small blind, seat 3
// limped.
TEST_F(LimpedPotTest, ShortHandedAgainstTheUser) {
  Scenario s;
  s.tableSize = 4;
  s.button = 4;
  s.seats = {{.seat = 1, .stack = 5000, .roundBet = 50},
             {.seat = 2, .stack = 5000, .roundBet = 100},
             {.seat = 3, .stack = 5000, .roundBet = 100},
             {.seat = 4, .stack = 5000, .cards = "9h 9d"}};
  s.acting = 4;
  s.playersEntered = 1;
  s.draws = Draws({}, {0.0});
  Check({"nines raise large",
         s,
         "Raise",
         400,
         {"Seat 4: Always raising large right out at Table 1 with Medium pairs (SH54119)."}});
  s.table = 2;
  s.seats[3].cards = "Qh 8d";  // no four-handed hand: on to the grid, which folds it
  s.draws = {};
  Check({"Q-T at another table", s, "Fold", 0});
}

TEST_F(LimpedPotTest, TheBigBlindGrid) {
  Scenario tens = Limped(3, "Th Td", {4, 5, 6});
  tens.draws = Draws({}, {0.0});
  Check({"tens, user in, three limpers: raise[3, 6]", tens, "Raise", 600});
  Scenario fives = Limped(3, "5h 5d", {4});
  fives.seats[0].folded = true;
  fives.draws = Draws({6});
  Check({"fives, roll 6", fives, "Check", 0});
  fives.draws = Draws({5}, {0.0});
  Check({"fives, roll 5", fives, "Raise", 300});
  Scenario fours = Limped(3, "5h 5d", {4, 5, 6, 7});
  fours.draws = Draws({}, {0.9});
  Check({"fives, user in, four limpers: exactly two", fours, "Raise", 200});
  Scenario any = Limped(3, "9h 4d", {4, 5, 6, 7, 8}, "Aggressive", 10);
  any.event.deadMoney = 1.0;  // DM% 100: the move at the pot passes on
  any.draws = Draws({99, 50}, {0.0});
  Check({"nine-four, aggressive, five limpers: raise[1, 8]", any, "Raise", 800});
}

TEST_F(LimpedPotTest, TheSmallBlindGrid) {
  Check({"pot odds 11: any hand completes", Limped(2, "7h 2d", {4, 5, 6, 7}), "Call", 50});
  Check({"K-T, one limper: pot odds 5", Limped(2, "Kh Td", {4}), "Call", 50});
  Scenario kj = Limped(2, "Kh Jd", {4});
  kj.event.gameType = "Cash Game";
  kj.seats[2].personality = "Dead Money";
  Check({"K-J offsuit, cash, dead big blind, one limper", kj, "Fold", 0});
  Check({"dead money A-9 completes", Limped(2, "Ah 9d", {4}, "Dead Money"), "Call", 50});
}

TEST_F(LimpedPotTest, ThePositionGrids) {
  Scenario aces = Limped(5, "Ah Ad", {4}, "Tough", 40);
  aces.lastWord = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; };
  Check({"early aces, roll 40: limp", With(aces, Draws({40})), "Call", 100});
  Check({"early aces, roll 41: raise", With(aces, Draws({41}, {0.0})), "Raise", 400});
  Scenario at = Limped(5, "Ah Td", {4});
  at.event.level = 11;
  Check({"early A-T offsuit, level 11", at, "Fold", 0});
  at.event.level = 12;
  Check({"early A-T offsuit, level 12", With(at, Draws({}, {0.0})), "Raise", 400});
  Check({"middle A-K, roll 80", With(Limped(6, "Ah Kd", {4}), Draws({80})), "Call", 100});
  Check({"middle A-K, roll 80, the user acts first",
         With(Limped(6, "Ah Kd", {4}, "Tough", 50, 9), Draws({80}, {0.0})), "Raise", 400});
  Scenario eights = Limped(9, "8h 8d", {4, 5, 6, 7}, "Tough", 50, 9);
  eights.draws = Draws({}, {0.9});
  Check({"button eights, user in, four limpers", eights, "Raise", 300});
  eights = Limped(9, "8h 8d", {4, 5, 6}, "Tough", 50, 9);
  Check({"button eights, three limpers", eights, "Call", 100});
}

TEST_F(LimpedPotTest, TheCommonDefault) {
  Scenario s = Limped(5, "7h 2d", {4});
  s.seats[4].stack = 200;  // seat 5
  s.seats[4].earlierBets = 400;
  Check({"committed: all-in, no note", s, "Raise", 200});
  Scenario bb = Limped(3, "7h 2d", {4});
  Check({"the big blind checks", bb, "Check", 0});
}

// "Human Player (you)" on a computer seat is in no grid column: it folds where "Tough" plays.
TEST_F(LimpedPotTest, TheUsersPersonalityFoldsInTheGrid) {
  Check({"Tough", With(Limped(5, "Kh Kd", {4}), Draws({98}, {0.0})), "Raise", 400});
  Check({"Human Player (you)", Limped(5, "Kh Kd", {4}, "Human Player (you)", 1), "Fold", 0});
}

}  // namespace
}  // namespace velmora
