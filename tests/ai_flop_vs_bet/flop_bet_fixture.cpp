/*
 * Builds the shared flop-facing-a-bet Scenario and the small editors the flop tests use, and runs
 * case tables through the DecideFlopVsBet procedure. Scenario fields are set directly. Values kept
 * in udtHand, udtSeats and udtPreferences are queued as chained last-word closures that run in the
 * order added. RunCases rebuilds the base scenario for each case, applies the case's change and
 * scripted draws, and compares the outcome field by field.
 */
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/game_state.h"
#include "platform/runtime.h"

namespace velmora {

void FlopVsBetTest::SetUp() {
  ResetRuntime();
}

void FlopVsBetTest::TearDown() {
  ResetRuntime();
  ResetGameState();
}

Scenario FlopBet(const std::string& cards, const std::string& board) {
  Scenario s;
  // Seat 3's 6,000 against the others' 5,000 lets it cover the user. The pot of 1,500 already
  // holds the user's 500.
  s.seats = {{.seat = 1, .stack = 5000, .roundBet = 500, .earlierBets = 100},
             {.seat = 2, .stack = 5000, .earlierBets = 100, .folded = true},
             {.seat = 3, .stack = 6000, .cards = cards, .earlierBets = 100},
             {.seat = 4, .stack = 5000, .earlierBets = 100},
             {.seat = 5, .stack = 5000, .earlierBets = 100, .folded = true},
             {.seat = 6, .stack = 5000, .earlierBets = 100, .folded = true}};
  s.button = 4;
  s.acting = 3;
  s.board = board;
  s.pot = 1500;
  s.lastRaiseSize = 500;
  s.lastAggressor = 1;
  s.playersEntered = 1;
  BetRatio(s, 0.5);
  return s;
}

ScenarioSeat& SeatNumber(Scenario& s, int32_t seat) {
  for (ScenarioSeat& p : s.seats) {
    if (p.seat == seat) return p;
  }
  // ADD_FAILURE records a non-fatal failure. The first seat is returned only so that a reference
  // exists and the test keeps running.
  ADD_FAILURE() << "seat " << seat << " is not dealt in";
  return s.seats.front();
}

ScenarioSeat& Me(Scenario& s) {
  return SeatNumber(s, 3);
}

ScenarioSeat& User(Scenario& s) {
  return SeatNumber(s, 1);
}

ScenarioSeat& Behind(Scenario& s) {
  return SeatNumber(s, 4);
}

void AddLastWord(Scenario& s, std::function<void()> change) {
  // Moving the old closure into the new one makes each later call run after all earlier ones. A
  // later BetRatio or Skill therefore overrides an earlier value, as a test's 1.2 replaces
  // FlopBet's 0.5.
  s.lastWord = [previous = std::move(s.lastWord), change = std::move(change)] {
    if (previous) previous();
    change();
  };
}

void BetRatio(Scenario& s, double ratio) {
  AddLastWord(s, [ratio] { udtHand.dblFirstBetPotRatio = ratio; });
}

void Stabs(Scenario& s, int32_t stabs, int32_t chances) {
  s.human.lngHumanStabs = stabs;
  s.human.lngHumanStabChances = chances;
}

void UserBets(Scenario& s, int32_t toCall, int32_t potBefore, double ratio) {
  User(s).roundBet = toCall;
  // potBefore excludes the bet, so UserBets(s, 900, 1000, 0.9) leaves a pot of 1,900 and odds of
  // 1,900 / 900 = 2.11.
  s.pot = potBefore + toCall;
  s.lastRaiseSize = toCall;
  BetRatio(s, ratio);
}

void Outs(Scenario& s, int32_t outs) {
  AddLastWord(s, [outs] { udtSeats[3].lngOuts = outs; });
}

void Skill(Scenario& s, int32_t level) {
  AddLastWord(s, [level] { udtPreferences.lngHumanPlayerSkillLevel = level; });
}

void ComputerBets(Scenario& s) {
  User(s).roundBet = 0;
  Behind(s).roundBet = 500;
  s.lastAggressor = 4;
}

void HeadsUp(Scenario& s) {
  Behind(s).folded = true;
}

void ShortHanded(Scenario& s) {
  // Erasing index 5 (seat 6) before index 1 (seat 2) keeps both indexes valid. Erasing in the
  // reverse order would leave begin() + 5 past the end.
  s.seats.erase(s.seats.begin() + 5);
  s.seats.erase(s.seats.begin() + 1);
}

double R(int32_t roll) {
  return RndForRoll(roll);
}

ScenarioOutcome RunFlopBet(const Scenario& s) {
  return RunScenario(s, "DecideFlopVsBet");
}

void RunCases(const std::string& cards, const std::string& board, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = FlopBet(cards, board);
    c.change(s);
    // The draws are assigned after the change runs, so a case's scripted draws always come from
    // its draws field, whatever the change did.
    s.draws = c.draws;
    const ScenarioOutcome o = RunFlopBet(s);
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.plan, c.plan);
    // The count reported in o.draws must equal the number of scripted values, so each case lists
    // exactly the draws the decision reaches.
    EXPECT_EQ(o.draws, c.draws.size());
    EXPECT_EQ(o.errorTails, 0);
    EXPECT_FALSE(o.madeLegal);
  }
}

}  // namespace velmora
