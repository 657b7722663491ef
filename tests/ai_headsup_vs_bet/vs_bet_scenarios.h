// Heads-up postflop tables for the tests: the user at seat 1 of a two-seat table in the big
// blind, the computer at seat 2 on the button; blinds 50/100 and 500 each in the pot before
// the street, so a bet of b into it has a bet ratio of b / 1,000.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai/common/decision_boundary.h"
#include "core/game_state.h"
#include "core/lookup_tables.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {

inline constexpr int32_t kPotBeforeStreet = 1000;

// What a heads-up case sets besides the cards: the user's bet this street, the stacks, the
// checks of earlier streets and the table.
struct HeadsUpSpot {
  std::string cards;
  std::string board;
  int32_t bet = 0;  // the user's bet this street; 0: nothing to call
  int32_t stack = 5000;
  int32_t userStack = 5000;  // 0: the user is all-in
  std::string personality = "Tough";
  int32_t gene = 50;
  int32_t table = 1;
  std::string gameType = "Tournament";
  int32_t level = 1;
  bool flopChecked = false;
  bool turnChecked = false;
  int32_t postflopRaises = 0;
  int32_t preflopRaises = 1;
  std::string plan{};
  HumanProfileRecord human{};
  std::function<void()> more{};  // after the set-up, before the decision
};

inline Scenario HeadsUpScenario(const HeadsUpSpot& spot) {
  Scenario s;
  s.tableSize = 2;
  s.table = spot.table;
  s.seats = {{.seat = 1,
              .stack = spot.userStack,
              .personality = spot.table == 1 ? "Human Player (you)" : "Tough",
              .gene = spot.table == 1 ? 1 : 50,
              .roundBet = spot.bet,
              .earlierBets = kPotBeforeStreet / 2},
             {.seat = 2,
              .stack = spot.stack,
              .personality = spot.personality,
              .gene = spot.gene,
              .cards = spot.cards,
              .earlierBets = kPotBeforeStreet / 2,
              .plan = spot.plan}};
  s.button = 2;
  s.acting = 2;
  s.board = spot.board;
  s.lastAggressor = spot.bet > 0 ? 1 : 0;
  s.lastRaiseSize = spot.bet > 0 ? spot.bet : 100;
  s.preflopRaises = spot.preflopRaises;
  s.postflopRaises = spot.postflopRaises;
  s.event.gameType = spot.gameType;
  s.event.level = spot.level;
  s.human = spot.human;
  const HeadsUpSpot copy = spot;
  s.lastWord = [copy] {
    InitLookupTables();
    udtHand.dblFirstBetPotRatio = static_cast<double>(copy.bet) / kPotBeforeStreet;
    udtHand.booFlopCheckedAround = copy.flopChecked;
    udtHand.booTurnCheckedAround = copy.turnChecked;
    udtHand.booHumanAllIn = copy.table == 1 && copy.userStack == 0;
    if (copy.more) copy.more();
  };
  return s;
}

struct Expected {
  std::string action;
  int32_t amount = 0;
  std::vector<std::string> notes{};
  size_t draws = 0;
  std::string plan{};
};

inline void ExpectOutcome(const ScenarioOutcome& o, const Expected& e) {
  EXPECT_EQ(o.action, e.action);
  EXPECT_EQ(o.amount, e.amount);
  EXPECT_EQ(o.notes, e.notes);
  EXPECT_EQ(o.draws, e.draws);
  EXPECT_EQ(o.plan, e.plan);
  EXPECT_EQ(o.unscriptedDraws, 0u);
  EXPECT_EQ(o.errorTails, 0);
}

struct HeadsUpCase {
  const char* name;
  HeadsUpSpot spot;
  std::vector<double> draws{};
  Expected expected{};
};

inline void RunHeadsUpCases(const char* procedure, const std::vector<HeadsUpCase>& cases) {
  for (const HeadsUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = HeadsUpScenario(c.spot);
    s.draws = c.draws;
    ExpectOutcome(RunScenario(s, procedure), c.expected);
  }
}

// The spot changed by `change`, for a variant of a case.
inline HeadsUpSpot With(HeadsUpSpot s, const std::function<void(HeadsUpSpot&)>& change) {
  change(s);
  return s;
}

// A user who stabs `stabs` times in `chances` + 1.
inline HumanProfileRecord Stabs(int32_t stabs, int32_t chances) {
  HumanProfileRecord h;
  h.lngHumanStabs = stabs;
  h.lngHumanStabChances = chances;
  return h;
}

// A user who raises and stabs often: 7 of 11 actions aggressive, 4 stabs in 11, 2 flop raises
// with no pair and 3 raises below top pair in 11.
inline HumanProfileRecord Bully() {
  HumanProfileRecord h = Stabs(4, 10);
  h.lngHumanAggressiveActions = 7;
  h.lngHumanAggressionChances = 10;
  h.lngHumanFlopRaisesNoPair = 2;
  h.lngHumanFlopBetsFaced = 10;
  h.lngHumanRaisesBelowTopPair = 3;
  h.lngHumanBetsFacedBelowTopPair = 10;
  return h;
}

// "Seat 2" and a note's text.
inline std::string Note(const std::string& text) {
  return "Seat 2" + text;
}

class HeadsUpVsBetTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

}  // namespace velmora
