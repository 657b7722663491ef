// A flop bet in front of a computer seat, set up in a few lines for the tests of its rules.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/scenario_fixture.h"

namespace velmora {

// Six dealt in at table 1 of a tournament, big blind 100. The user at seat 1 bet 500 into a
// pot of 1,000 (bet ratio 0.5, pot odds 3); seat 3 (6,000 behind, "Tough", gene 50) decides,
// seat 4 (5,000) acts after it; seats 2, 5 and 6 folded. The button is seat 4, so seat 3 acts
// after the user on the flop.
Scenario FlopBet(const std::string& cards, const std::string& board = "Kc 7d 2h");

ScenarioSeat& Me(Scenario& s);
ScenarioSeat& User(Scenario& s);
ScenarioSeat& Behind(Scenario& s);  // seat 4

// Every test starts and ends with fresh records and no scripted draws.
class FlopVsBetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Runs any earlier last word first, then `change`.
void AddLastWord(Scenario& s, std::function<void()> change);
void BetRatio(Scenario& s, double ratio);
// The user's stabs and stab chances: a stab ratio of stabs / (chances + 1).
void Stabs(Scenario& s, int32_t stabs, int32_t chances);
// The user bets `toCall` into a pot of `potBefore` (the last raise size too), at `ratio`.
void UserBets(Scenario& s, int32_t toCall, int32_t potBefore, double ratio);
// The evaluator's outs of seat 3, and the user's declared skill.
void Outs(Scenario& s, int32_t outs);
void Skill(Scenario& s, int32_t level);
// Seat 4 made the bet instead of the user (same amounts).
void ComputerBets(Scenario& s);
// Only the user and seat 3 are left in the hand.
void HeadsUp(Scenario& s);
// Four dealt in (seats 1, 3, 4, 5), so the short-handed plays apply.
void ShortHanded(Scenario& s);

struct Case {
  const char* name;
  std::function<void(Scenario&)> change;
  std::vector<double> draws;  // Rnd() values; R(roll) for a percentage roll
  const char* action;
  int32_t amount;
  std::vector<std::string> notes;
  std::string plan = "";
};

double R(int32_t roll);
ScenarioOutcome RunFlopBet(const Scenario& s);
void RunCases(const std::string& cards, const std::string& board, const std::vector<Case>& cases);

}  // namespace velmora
