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

// Draws in the order a rule takes them: percentage rolls and raw values interleaved.
std::vector<double> Sequence(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const std::vector<double>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

void SetSkill(Scenario& s, int32_t skill) {
  s.lastWord = [skill] { udtPreferences.lngHumanPlayerSkillLevel = skill; };
}

bool WroteNoteWith(const ScenarioOutcome& o, const std::string& tag) {
  for (const std::string& note : o.notes) {
    if (note.find(tag) != std::string::npos) return true;
  }
  return false;
}

// Three middle-position limpers, none early; the user on the button is in the hand.
TEST_F(LimpedPotTest, LimperAssaults) {
  auto assault = [](int32_t seat, const char* cards, const char* personality, int32_t gene) {
    Scenario s = Limped(seat, cards, {6, 7, 8}, personality, gene);
    SetSkill(s, 2);
    s.draws = Draws({}, {0.0});
    return s;
  };
  const std::string tough = ": Tough player making a Limper Assault (99232).";
  const std::string aggro = ": Aggro player making a Limper Assault (54812).";
  Check({"Tough big blind, jacks: raise[2, E + 3]",
         assault(3, "Jh Jd", "Tough", 50),
         "Raise",
         600,
         {"Seat 3" + tough}});
  Check({"Tough big blind, kings",
         assault(3, "Kh Kd", "Tough", 50),
         "Raise",
         600,
         {"Seat 3" + tough}});
  Check({"Tough small blind, A-8",
         assault(2, "Ah 8d", "Tough", 50),
         "Raise",
         650,
         {"Seat 2" + tough}});
  Check({"Aggressive cut-off, gene 100, any hand",
         assault(9, "7h 2d", "Aggressive", 100),
         "Raise",
         700,
         {"Seat 9" + aggro}});

  // Kings and aces assault only from the big blind; skill 1, the user out, an early limper or
  // 24 big blinds stop the assault.
  const std::vector<Scenario> passes = {
      [&] {
        Scenario s = Limped(9, "Kh Kd", {5, 6, 7}, "Tough", 50, 9);  // kings on the button
        SetSkill(s, 2);
        return s;
      }(),
      [&] {
        Scenario s = assault(3, "Jh Jd", "Tough", 50);
        SetSkill(s, 1);
        return s;
      }(),
      [&] {
        Scenario s = assault(3, "Jh Jd", "Tough", 50);
        s.seats[0].folded = true;
        return s;
      }(),
      [&] {
        Scenario s = assault(3, "Jh Jd", "Tough", 50);
        s.lastWord = [] {
          udtPreferences.lngHumanPlayerSkillLevel = 2;
          udtHand.lngEarlyLimpers = 1;
        };
        return s;
      }(),
      [&] {
        Scenario s = assault(3, "Jh Jd", "Tough", 50);
        s.seats[2].stack = 2400;  // 24 big blinds
        return s;
      }(),
  };
  for (const Scenario& s : passes) {
    const ScenarioOutcome o = RunScenario(s, "DecidePreflopVsLimpers");
    EXPECT_FALSE(WroteNoteWith(o, "(99232)")) << o.action;
    EXPECT_EQ(o.errorTails, 0);
  }
}

// The user limps from the middle (seat 1, code 5, the button on seat 5); the cut-off (seat 4)
// acts later than the user.
Scenario AfterTheUsersLimp(const char* cards, int32_t gene, int32_t dealtIn = 9) {
  Scenario s = Limped(4, cards, {1}, "Aggressive", gene, 5);
  if (dealtIn == 5) {
    s.tableSize = 5;
    s.button = 3;  // seat 4 the small blind, 5 the big blind, 1 first to act, 2 cut-off, 3 button
    s.seats = {
        {.seat = 1, .stack = 5000, .roundBet = 100},
        {.seat = 2, .stack = 5000},
        {.seat = 3, .stack = 5000, .personality = "Aggressive", .gene = gene, .cards = cards},
        {.seat = 4, .stack = 5000, .roundBet = 50},
        {.seat = 5, .stack = 5000, .roundBet = 100}};
    s.acting = 3;
  }
  s.human.lngHumanLimps = 6;
  s.human.lngHumanLimpChances = 10;
  s.lastWord = [] { udtHand.booHumanLimped = true; };
  return s;
}

TEST_F(LimpedPotTest, AggressiveMovesOnLimpers) {
  const std::string onUser =
      ": Since I'm Aggro player, making move on human who limps more than 50% of the time, with "
      "no early limpers (70650).";
  Scenario any = AfterTheUsersLimp("7h 2d", 100);
  any.draws = Sequence({Rolls({99}), {0.0}, Rolls({99})});
  const ScenarioOutcome planned = RunScenario(any, "DecidePreflopVsLimpers");
  EXPECT_EQ(planned.action, "Raise");
  EXPECT_EQ(planned.amount, 500);  // the to-call and raise[2, E + 3]
  EXPECT_EQ(planned.notes, std::vector<std::string>{"Seat 4" + onUser});
  EXPECT_EQ(planned.plan, "BetOutOnFlop");
  any.draws = Sequence({Rolls({99}), {0.0}, Rolls({100})});
  EXPECT_EQ(RunScenario(any, "DecidePreflopVsLimpers").plan, "");

  // Five dealt in: a roll A at or above the gene skips the moves.
  Scenario five = AfterTheUsersLimp("7h 2d", 50, 5);
  five.draws = Sequence({Rolls({49}), {0.0}, Rolls({50})});
  const ScenarioOutcome moved = RunScenario(five, "DecidePreflopVsLimpers");
  EXPECT_EQ(moved.action, "Raise");
  EXPECT_EQ(moved.notes, std::vector<std::string>{"Seat 3" + onUser});
  five.draws = Sequence({Rolls({50})});
  EXPECT_FALSE(WroteNoteWith(RunScenario(five, "DecidePreflopVsLimpers"), "(70650)"));
}

// The move at the pot from the button (seat 9; the user is the small blind and has not limped):
// the hand makes no move from position, and the dead-money share and the gene decide whether it
// raises and plans to bet out. Roll A comes first and, with nine dealt in, skips nothing.
TEST_F(LimpedPotTest, TheAggressiveMoveAtThePot) {
  const std::string atPot =
      "Seat 9: Since I'm Aggro player, making move at the pot from Button/CO against only "
      "limpers (46606).";
  auto spot = [](std::vector<double> draws) {
    Scenario s = Limped(9, "7h 2d", {6, 7}, "Aggressive", 60, 9);
    s.event.deadMoney = 0.5;
    s.draws = std::move(draws);
    return s;
  };
  const Scenario raises = spot(Sequence({Rolls({1, 14}), {0.0}, Rolls({20})}));
  Check({"roll C 14: raise[2, E + 3]", raises, "Raise", 600, {atPot}});
  EXPECT_EQ(RunScenario(raises, "DecidePreflopVsLimpers").plan, "BetOutOnFlop");
  const ScenarioOutcome o =
      RunScenario(spot(Sequence({Rolls({1, 14}), {0.0}, Rolls({40})})), "DecidePreflopVsLimpers");
  EXPECT_EQ(o.plan, "");  // roll D 40: at most DM% and at least half the gene
  EXPECT_FALSE(
      WroteNoteWith(RunScenario(spot(Rolls({1, 30})), "DecidePreflopVsLimpers"), "(46606)"));
}

// The user limped alone after 26 hands and plays about a third of them.
TEST_F(LimpedPotTest, TheDefenceAgainstALooseUser) {
  auto spot = [](const char* cards, int32_t handsDealt) {
    Scenario s = Limped(3, cards, {1}, "Tough", 50, 5);  // seat 3: code 3, after the user
    s.event.handsDealt = handsDealt;
    s.human.lngHumanHandsPlayed = 9;
    s.draws = Draws({}, {0.0});
    return s;
  };
  Check({"sevens",
         spot("7h 7d", 26),
         "Raise",
         500,
         {"Seat 3: Human SA DEFENSE-Increasing size of opening bet from normal because human "
          "playing too many hands (2683)"}});
  EXPECT_FALSE(WroteNoteWith(RunScenario(spot("7h 7d", 25), "DecidePreflopVsLimpers"), "(2683)"));
  EXPECT_FALSE(WroteNoteWith(RunScenario(spot("Kh 2d", 26), "DecidePreflopVsLimpers"), "(2683)"));
}

// Three dealt in away from table 1: the button limped, the small blind (seat 2) acts.
Scenario ThreeHanded(const char* cards, const char* personality, int32_t level) {
  Scenario s;
  s.table = 2;
  s.tableSize = 3;
  s.seats = {{.seat = 1, .stack = 5000, .roundBet = 100},
             {.seat = 2, .stack = 5000, .personality = personality, .cards = cards, .roundBet = 50},
             {.seat = 3, .stack = 5000, .roundBet = 100}};
  s.acting = 2;
  s.playersEntered = 1;
  s.event.level = level;
  return s;
}

TEST_F(LimpedPotTest, ThreeHandedAndDeadMoneyShortHanded) {
  const std::vector<Case> cases = {
      {"Tough K-8, roll 95, level 12: raise[1, E + 2]",
       With(ThreeHanded("Kh 8d", "Tough", 12), Draws({95}, {0.0})), "Raise", 350},
      {"Tough K-8, roll 95, level 10: call", With(ThreeHanded("Kh 8d", "Tough", 10), Draws({95})),
       "Call", 50},
      {"Aggressive K-8, roll 95, level 10: raise",
       With(ThreeHanded("Kh 8d", "Aggressive", 10), Draws({95}, {0.0})), "Raise", 350},
      {"suited medium connectors, roll 6, level 19: call",
       With(ThreeHanded("8h 7h", "Tough", 19), Draws({6})), "Call", 50},
      {"suited medium connectors, level 20: raise[1, E + 3]",
       With(ThreeHanded("8h 7h", "Tough", 20), Draws({6}, {0.0})), "Raise", 450},
      {"dead money A-T, roll 70: raise[2, 1]",
       With(ThreeHanded("Ah Td", "Dead Money", 1), Draws({70}, {0.0})), "Raise", 150},
      {"dead money A-T, roll 71: call", With(ThreeHanded("Ah Td", "Dead Money", 1), Draws({71})),
       "Call", 50},
      {"dead money T-9 offsuit: gap 1 calls", ThreeHanded("Th 9d", "Dead Money", 1), "Call", 50},
  };
  for (const Case& c : cases) Check(c);
  // Queen-deuce offsuit passes on to the small blind's grid, which draws its own rolls.
  const ScenarioOutcome q2 =
      RunScenario(ThreeHanded("Qh 2d", "Dead Money", 1), "DecidePreflopVsLimpers");
  EXPECT_EQ(q2.errorTails, 0);
}

}  // namespace
}  // namespace velmora
