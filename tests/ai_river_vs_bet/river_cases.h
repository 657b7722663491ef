// The river facing a bet set up for table tests: seat 3 faces seat 4's bet with the user at
// seat 1 still in, five dealt in at table 1 of a tournament.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora::river_test {

class RiverVsBetTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Runs `change` after the set-up, after whatever ran there before.
inline void Then(Scenario& s, std::function<void()> change) {
  std::function<void()> before = s.lastWord;
  s.lastWord = [before, change = std::move(change)] {
    if (before) before();
    change();
  };
}

// Seat 3 (position 4) faces a bet of `bet` from seat 4 (position 3) into a pot of `pot` chips,
// the bet included; blinds 50/100, every seat 10,000 behind. Seats 2 and 5 folded; the user
// (seat 1, the button) is still in. The bet ratio is the bet over the pot before it.
inline Scenario River(const std::string& cards, const std::string& board, int32_t bet = 500,
                      int32_t pot = 2000) {
  Scenario s;
  s.seats = {{.seat = 1, .stack = 10000, .earlierBets = 1000},
             {.seat = 2, .stack = 10000, .earlierBets = 100, .folded = true},
             {.seat = 3, .stack = 10000, .cards = cards, .earlierBets = 1000},
             {.seat = 4, .stack = 10000, .roundBet = bet, .earlierBets = 1000},
             {.seat = 5, .stack = 10000, .earlierBets = 100, .folded = true}};
  s.button = 1;
  s.acting = 3;
  s.lastAggressor = 4;
  s.lastRaiseSize = bet;
  s.playersEntered = 1;
  s.preflopRaises = 1;
  s.board = board;
  s.pot = pot;
  const double ratio = static_cast<double>(bet) / (pot - bet);
  Then(s, [ratio] { udtHand.dblFirstBetPotRatio = ratio; });
  return s;
}

inline ScenarioSeat& Me(Scenario& s) {
  return s.seats[2];
}
inline ScenarioSeat& User(Scenario& s) {
  return s.seats[0];
}
inline ScenarioSeat& Bettor(Scenario& s) {
  return s.seats[3];
}

// The user made the bet.
inline void UserBets(Scenario& s) {
  const int32_t bet = Bettor(s).roundBet;
  Bettor(s).roundBet = 0;
  User(s).roundBet = bet;
  s.lastAggressor = 1;
}

// Only the bettor and the seat are left.
inline void HeadsUp(Scenario& s) {
  User(s).folded = true;
}

inline void Ratio(Scenario& s, double ratio) {
  Then(s, [ratio] { udtHand.dblFirstBetPotRatio = ratio; });
}
inline void TurnChecked(Scenario& s) {
  Then(s, [] { udtHand.booTurnCheckedAround = true; });
}
inline void FlopChecked(Scenario& s) {
  Then(s, [] { udtHand.booFlopCheckedAround = true; });
}
inline void Skill(Scenario& s, int32_t level) {
  Then(s, [level] { udtPreferences.lngHumanPlayerSkillLevel = level; });
}
inline void UserCalls(Scenario& s, int32_t calls) {
  Then(s, [calls] { udtHand.lngHumanPostflopCalls = calls; });
}

// The user bets and raises often, stabs, steals light and raises limpers.
inline void HyperAggressiveUser(Scenario& s) {
  s.human.lngHumanAggressiveActions = 7;
  s.human.lngHumanAggressionChances = 10;
  s.human.lngHumanStabs = 4;
  s.human.lngHumanStabChances = 9;
  s.human.lngHumanStealsBelowK8 = 2;
  s.human.lngHumanStealChances = 10;
  s.human.lngHumanLimperRaises = 1;
}

struct Case {
  const char* name;
  std::function<void(Scenario&)> change;
  std::vector<int32_t> rolls;
  const char* action;
  int32_t amount;
  std::vector<std::string> notes = {};
  size_t extraDraws = 0;  // draws beyond the scripted rolls (raise sizes)
};

inline void RunCases(const std::string& cards, const std::string& board,
                     const std::vector<Case>& cases, int32_t bet = 500, int32_t pot = 2000) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = River(cards, board, bet, pot);
    if (c.change) c.change(s);
    s.draws = Rolls({});
    for (const int32_t roll : c.rolls) s.draws.push_back(RndForRoll(roll));
    const ScenarioOutcome o = RunScenario(s, "DecideRiverVsBet");
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.draws, c.rolls.size() + c.extraDraws);
    EXPECT_EQ(o.errorTails, 0);
    EXPECT_FALSE(o.madeLegal);
  }
}

}  // namespace velmora::river_test
