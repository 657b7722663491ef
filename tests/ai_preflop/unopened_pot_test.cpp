#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_preflop/preflop_test_draws.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class UnopenedPotTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Nine dealt in, the button on seat 1 (the user), blinds 50 and 100 on seats 2 and 3, stacks of
// 50 big blinds. Codes: seat 4 is 7, 5 is 6, 6 is 5, 7 is 4, 8 is 3, 9 the cut-off, 1 the
// button. The user plays about half his hands, so no tight-user rule fires unless a case says.
Scenario Unopened(int32_t acting, std::string cards, std::string personality = "Tough",
                  int32_t gene = 50, int32_t button = 1) {
  Scenario s;
  s.tableSize = 9;
  s.button = button;
  for (int32_t seat = 1; seat <= 9; ++seat) {
    ScenarioSeat p{.seat = seat, .stack = 5000};
    if (seat == button % 9 + 1) p.roundBet = 50;
    if (seat == (button + 1) % 9 + 1) p.roundBet = 100;
    if (seat == acting) {
      p.cards = cards;
      p.personality = personality;
      p.gene = gene;
    }
    s.seats.push_back(p);
  }
  s.acting = acting;
  s.human.lngHumanHandsPlayed = 10;
  return s;
}

void SetSkill(Scenario& s, int32_t skill) {
  s.lastWord = [skill] { udtPreferences.lngHumanPlayerSkillLevel = skill; };
}

struct Case {
  const char* name;
  Scenario scenario;
  const char* action;
  int32_t amount;
  std::vector<std::string> notes{};
  int32_t draws = -1;  // -1: not checked
};

void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  const ScenarioOutcome o = RunScenario(c.scenario, "DecidePreflopOpen");
  EXPECT_EQ(o.action, c.action);
  EXPECT_EQ(o.amount, c.amount);
  EXPECT_EQ(o.notes, c.notes);
  EXPECT_EQ(o.errorTails, 0);
  if (c.draws >= 0) {
    EXPECT_EQ(static_cast<int32_t>(o.draws), c.draws);
  }
}

const std::string kRock = "Seat 4: 'Rock' code firing in preflop 'Should I Open'(23231).";

TEST_F(UnopenedPotTest, TheRockRule) {
  auto rock = [](int32_t seat, const char* cards) {
    Scenario s = Unopened(seat, cards, "Tough", 0);
    s.draws = Draws({}, {0.0});
    return s;
  };
  Check({"early A-J folds", rock(4, "Ah Jd"), "Fold", 0, {kRock}, 0});
  Check({"early 8-8 raises two", rock(4, "8h 8d"), "Raise", 300, {kRock}});
  Check({"small blind J-T raises",
         rock(2, "Jh Td"),
         "Raise",
         250,
         {"Seat 2: 'Rock' code firing in preflop 'Should I Open'(23231)."}});
  Check({"small blind Q-9 folds",
         rock(2, "Qh 9d"),
         "Fold",
         0,
         {"Seat 2: 'Rock' code firing in preflop 'Should I Open'(23231)."}});
}

// The big blind asked in an unopened pot once the small blind is all-in for less: the rock
// rule folds it, and a fold with nothing to call is played as a check.
TEST_F(UnopenedPotTest, ABigBlindThatMayCheckForFreeChecks) {
  Scenario s = Unopened(3, "7h 2d", "Tough", 0);
  s.seats[1].stack = 0;
  s.seats[1].roundBet = 30;
  for (ScenarioSeat& p : s.seats) {
    if (p.seat > 3) p.folded = true;
  }
  s.seats[0].folded = true;
  const ScenarioOutcome o = RunScenario(s, "DecidePreflopOpen");
  EXPECT_EQ(o.action, "Check");
  EXPECT_EQ(o.amount, 0);
  EXPECT_TRUE(o.madeLegal);
  EXPECT_EQ(o.notes, std::vector<std::string>{
                         "Seat 3: 'Rock' code firing in preflop 'Should I Open'(23231)."});
}

TEST_F(UnopenedPotTest, TheDeadMoneyShortStackShoves) {
  auto shortStack = [](const char* cards, int32_t stack) {
    Scenario s = Unopened(4, cards, "Dead Money");
    s.seats[3].stack = stack;
    return s;
  };
  const std::vector<std::string> note = {"Seat 4: Dead Money Shortstack Defense (SP: 23688)."};
  Check({"J-T with 4 BB", shortStack("Jh Td", 450), "Raise", 450, note});
  Check({"Q-J with 4 BB", shortStack("Qh Jd", 450), "Raise", 450, note});
  // Offsuit big connectors decide nothing in the dead-money grid: the seat folds.
  Check({"K-T is below 13.11", shortStack("Kh Td", 450), "Fold", 0});
  Check({"J-T with 5 BB", shortStack("Jh Td", 500), "Fold", 0});
}

TEST_F(UnopenedPotTest, ThreeHandedAgainstTheUser) {
  auto threeHanded = [](const char* personality, int32_t gene, std::vector<double> draws) {
    Scenario s;
    s.tableSize = 3;
    s.button = 3;
    s.acting = 3;
    s.seats = {
        {.seat = 1, .stack = 5000, .roundBet = 50},
        {.seat = 2, .stack = 5000, .roundBet = 100},
        {.seat = 3, .stack = 5000, .personality = personality, .gene = gene, .cards = "Ah Kd"}};
    s.draws = std::move(draws);
    return s;
  };
  // The aggressive seat's first roll is its squeeze roll, which three-handed does not pass.
  Check({"aggressive raises", threeHanded("Aggressive", 30, Draws({99, 99}, {0.0})), "Raise", 300});
  Check({"tough above its gene calls", threeHanded("Tough", 30, Draws({31})), "Call", 100});
  Check({"tough at its gene raises", threeHanded("Tough", 30, Draws({30}, {0.0})), "Raise", 300});
}

// The gate: (not "Dead Money", the user in, not cash) and (orbits <= 4, or <= 5 with gene
// above 75). An orbit costs 150 here.
TEST_F(UnopenedPotTest, TheRedzoneGate) {
  auto redzone = [](int32_t stack, int32_t gene, const char* game = "Tournament") {
    Scenario s = Unopened(4, "Ah Td", "Tough", gene);
    s.seats[3].stack = stack;
    s.event.gameType = game;
    s.draws = Draws({1, 1}, {0.0});
    return s;
  };
  const std::vector<std::string> move2 = {"Seat 4: Tessaly Redzone Move (50005)."};
  Check({"four orbits", redzone(600, 50), "Raise", 600, move2});
  Check({"five orbits, gene 76", redzone(750, 76), "Raise", 750, move2});
  Check({"five orbits, gene 75", redzone(750, 75), "Fold", 0});
  Check({"cash game", redzone(600, 50, "Cash Game"), "Fold", 0});
  Check({"two orbits, move 1",
         redzone(300, 50),
         "Raise",
         300,
         {"Seat 4: Tessaly Redzone Move (50004)."}});
}

TEST_F(UnopenedPotTest, TheEarlyPositionGrid) {
  auto early = [](const char* cards, const char* personality, std::vector<double> draws,
                  int32_t level = 1) {
    Scenario s = Unopened(5, cards, personality);
    s.event.level = level;
    s.draws = std::move(draws);
    return s;
  };
  Check({"AA tough limps above 65", early("Ah Ad", "Tough", Draws({66})), "Call", 100});
  Check({"AA tough raises two at 65", early("Ah Ad", "Tough", Draws({65}, {0.9})), "Raise", 300});
  Check({"AA aggressive raises at 35", early("Ah Ad", "Aggressive", Draws({1, 35}, {0.0})), "Raise",
         200});
  Check({"KK dead money raises", early("Kh Kd", "Dead Money", Draws({95}, {0.0})), "Raise", 200});
  Check(
      {"A9 suited tough at level 13", early("Ah 9h", "Tough", Draws({}, {0.0}), 13), "Raise", 300});
  Check({"A9 offsuit tough at level 13", early("Ah 9d", "Tough", Draws({}), 13), "Fold", 0});
  Check({"A9 offsuit tough at level 14", early("Ah 9d", "Tough", Draws({}, {0.0}), 14), "Raise",
         300});
  Check(
      {"KQ offsuit tough from code 6", early("Kh Qd", "Tough", Draws({50}, {0.0})), "Raise", 300});
  Check({"A-4 suited, dead money, roll 16 of gene 50",
         early("Ah 4h", "Dead Money", Draws({16}, {0.0})), "Raise", 200});
  Check(
      {"A-4 suited, dead money, roll 17", early("Ah 4h", "Dead Money", Draws({17})), "Call", 100});
}

// DM% is the whole percent of the dead money: with 0.29 a roll of 29 limps, 30 raises.
TEST_F(UnopenedPotTest, TheDeadMoneyShareIsWholePercent) {
  Scenario s = Unopened(5, "5h 5d");
  s.event.deadMoney = 0.29;
  s.draws = Draws({29});
  Check({"29 limps", s, "Call", 100});
  s.draws = Draws({30}, {0.0});
  Check({"30 raises", s, "Raise", 300});
}

// "H only" gates the whole "Aggressive" cell; the position or level clause gates only the
// raise and its roll, and the call test follows whenever the raise did not fire.
TEST_F(UnopenedPotTest, TheAggressiveAceCellsReadTheirGates) {
  // The first roll is the squeeze roll of every "Aggressive" seat with the user in.
  Scenario s = Unopened(4, "Ah Th", "Aggressive");  // code 7
  Check({"code 7: rolled raise", With(s, Draws({1, 70}, {0.0})), "Raise", 400, {}, 4});
  Check({"code 7: roll above 70 calls", With(s, Draws({1, 71})), "Call", 100, {}, 2});
  Scenario code8 = Unopened(4, "Ah Th", "Aggressive");
  code8.lastWord = [] { udtSeats[4].lngPositionCode = 8; };
  code8.draws = Draws({1});
  Check({"code 8: no roll, the call", code8, "Call", 100, {}, 1});
  Scenario noUser = Unopened(4, "Ah Th", "Aggressive");
  noUser.seats[0].folded = true;
  Check({"the user out: no decision", noUser, "Fold", 0, {}, 0});
}

// A9 and A8 carry no suit condition: a suited hand its suited row left undecided is tested
// again, so an "Aggressive" suited A9 at level 14 raises by the "as Tough" cell.
TEST_F(UnopenedPotTest, ARowWithoutSuitTakesSuitedHandsLeftUndecided) {
  Scenario s = Unopened(4, "Ah 9h", "Aggressive");
  s.event.level = 14;
  SetSkill(s, 2);
  s.draws = Draws({1, 71}, {0.0});
  Check({"A9 suited", s, "Raise", 300});
}

TEST_F(UnopenedPotTest, BrannocksRaiseIntoATightUser) {
  Scenario s = Unopened(4, "9h 8h", "Tough", 10);
  s.human.lngHumanHandsPlayed = 2;  // HP 2 / 21 < 0.14
  SetSkill(s, 2);
  s.draws = Draws({}, {0.0});
  Check({"HP below 0.14",
         s,
         "Raise",
         300,
         {"Seat 4: Brannock's Lil' Poison EARLY raise into tight human, or high blinds, or high "
          "aggro gene, or I'm an agro tough player (LP:4121)."}});
  s.human.lngHumanHandsPlayed = 10;
  s.human.lngHumanWeakOpenRaises = 1;
  s.draws = {};
  Check({"every stay-out condition holds: the limp", s, "Call", 100});
  // With the gate false (skill 1) the cell decides nothing: neither raise nor limp.
  s.human.lngHumanHandsPlayed = 2;
  SetSkill(s, 1);
  const ScenarioOutcome o = RunScenario(s, "DecidePreflopOpen");
  EXPECT_NE(o.action, "Raise");
  EXPECT_TRUE(o.notes.empty());
}

TEST_F(UnopenedPotTest, TheMiddlePositionGrid) {
  Check({"AJ tough", With(Unopened(7, "Ah Jd", "Tough"), Draws({}, {0.0})), "Raise", 300});
  Check(
      {"AJ aggressive", With(Unopened(7, "Ah Jd", "Aggressive"), Draws({1}, {0.0})), "Raise", 300});
  Check(
      {"AJ dead money", With(Unopened(7, "Ah Jd", "Dead Money"), Draws({}, {0.0})), "Raise", 300});
  Check({"KJ suited, gene 75, code 5", With(Unopened(6, "Kh Jh", "Tough", 75), Draws({}, {0.0})),
         "Raise", 300});
  Check({"QQ tough raises three or four", With(Unopened(6, "Qh Qd"), Draws({50}, {0.0})), "Raise",
         400});
  Check({"suited small connectors, dead money gene 15",
         With(Unopened(6, "6h 5h", "Dead Money", 15), Draws({1})), "Call", 100});
}

// The cut-off's big-connector lines: "or level >= 6" lies inside the gate of the user in the
// hand with 40 big blinds; the "Then" sentence lies outside it.
TEST_F(UnopenedPotTest, TheCutOffConnectorGate) {
  Scenario s = Unopened(9, "Kh 9h");
  s.event.level = 6;
  s.draws = Draws({99}, {0.0});
  Check({"user in: level 6 raises", s, "Raise", 300, {}, 3});
  s.seats[8].stack = 3900;  // 39 big blinds: the gate is shut, nothing else decides
  s.draws = {};
  Check({"39 big blinds", s, "Fold", 0, {}, 0});
  Scenario top = Unopened(9, "Qh Jh");
  top.seats[0].folded = true;
  top.draws = Draws({}, {0.0});
  Check({"the user out: Q-J suited by the Then sentence", top, "Raise", 300});
}

// The button is seat 9 here, so the user sits in the small blind.
TEST_F(UnopenedPotTest, TheButtonGrid) {
  Scenario qq = Unopened(9, "Qh Qd", "Aggressive", 50, 9);
  qq.event.deadMoney = 1.0;  // DM% 100: the squeeze never fires
  qq.draws = Draws({1, 1}, {0.0});
  Check({"aggressive QQ, user in", qq, "Raise", 200});
  qq.seats[0].folded = true;
  qq.draws = {};
  Check({"aggressive QQ, user out", qq, "Call", 100});
  Scenario a9 = Unopened(9, "Ah 9d", "Tough", 50, 9);
  a9.draws = Draws({90}, {0.0});
  Check({"tough offsuit A9 raises two", a9, "Raise", 300});
}

TEST_F(UnopenedPotTest, TheSmallBlindGrid) {
  Scenario nines = Unopened(2, "9h 9d", "Tough", 100);
  nines.draws = Draws({25}, {0.0});
  Check({"99, gene 100, roll 25", nines, "Raise", 250});
  nines.draws = Draws({26});
  Check({"99, gene 100, roll 26", nines, "Call", 50});
  Scenario trash = Unopened(2, "7h 2d");
  trash.human.lngHumanHandsPlayed = 2;
  trash.draws = Draws({}, {0.0});
  Check({"7-2 against a tight user",
         trash,
         "Raise",
         250,
         {"Seat 2: Punishing Overly Tight Human behind me by raising with any two cards at all "
          "(39014)."}});
  trash.table = 2;
  Check({"7-2 at another table", trash, "Fold", 0});
  Scenario late = Unopened(2, "7h 2d");
  late.event.level = 8;
  late.draws = Draws({}, {0.0});
  Check({"level 8 raises any hand", late, "Raise", 350});
}

TEST_F(UnopenedPotTest, ACommittedSeatGoesAllInFromTheCommonDefault) {
  Scenario s = Unopened(4, "7h 2d");
  s.seats[3].stack = 200;
  s.seats[3].earlierBets = 400;
  Check({"committed", s, "Raise", 200, {"Seat 4 felt 'pot committed' in Preflop_AI-1 (New: 1)"}});
}

// "Human Player (you)" on a computer seat: no grid cell is its own, so it folds where a
// "Tough" seat would play.
TEST_F(UnopenedPotTest, TheUsersPersonalityFoldsInTheGrid) {
  Check({"Tough", With(Unopened(5, "Ah Ad"), Draws({65}, {0.0})), "Raise", 300});
  Check({"Human Player (you)", Unopened(5, "Ah Ad", "Human Player (you)", 1), "Fold", 0});
}

TEST_F(UnopenedPotTest, AStackBelowOneBigBlindDecidesWithoutError) {
  Scenario s = Unopened(5, "Ah Ad");
  s.seats[4].stack = 50;
  Check({"half a big blind", s, "Call", 50, {"Seat 5: Tessaly Redzone Move (50004)."}});
}

}  // namespace
}  // namespace velmora
