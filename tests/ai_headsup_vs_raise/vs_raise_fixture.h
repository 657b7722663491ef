// A heads-up hand at table 1 after the flop where the computer at seat 3 faces the user's raise,
// and the runner of a table of cases.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai/headsup/facing_raise_frame/heads_up_raise_terms.h"
#include "core/card_records.h"
#include "tests/support/scenario_fixture.h"
#include "tests/support/seat_three_cases.h"

namespace velmora {

// Two seats dealt in at table 1 of a tournament, big blind 100, 200 each put in preflop. Seat 3
// (10,000 behind, Tough, gene 50, on the button) holding `cards` bet 300 and the user at seat 1
// (5,000 behind, the big blind) raised to 900: 600 to call into a pot of 1,600. Three board
// cards make the flop, four the turn, five the river.
Scenario RaisedHeadsUp(const std::string& cards, const std::string& board);

// Seat 3 must call `toCall` more into a pot of `pot`.
void Facing(Scenario& s, int32_t toCall, int32_t pot);
void Personality(Scenario& s, const char* name, int32_t gene = 50);
void SetSeat3(Scenario& s, std::function<void(SeatRecord&)> change);
// Seat 3's own value set to board quads read through its decimals, the evaluator's kicker 0.
std::function<void(Scenario&)> BoardQuads(double value);
// The user raises below top pair in `raises` of 20 bets faced (ratio raises / 21).
void LightRaiser(Scenario& s, int32_t raises);

// Runs the case for seat 3 holding `cards` on `board` with `procedure` and checks it.
void ExpectVsRaise(const SeatThreeCase& c, const std::string& cards, const std::string& board,
                   const char* procedure);

// The roll a random raise size draws.
inline constexpr int32_t kSize = 50;

void FlopCheckedAround(Scenario& s);

// The turn's rules as DecideHeadsUpTurnVsRaise runs them.
void ExpectTurnRules(const SeatThreeCase& c, const std::string& cards, const std::string& board);

// Runs rules not yet dispatched inside the frame, facing one raise, and checks the case as
// ExpectVsRaise does.
void ExpectRules(const SeatThreeCase& c, const std::string& cards, const std::string& board,
                 HeadsUpRaiseRules rules, RaisesFaced raises = RaisesFaced::kOne);

// A change of a case's scenario, and one change after another.
using ScenarioChange = std::function<void(Scenario&)>;
ScenarioChange Then(ScenarioChange first, ScenarioChange then);
// Seat 3 of `personality` faces a raise leaving `toCall` into `pot`.
ScenarioChange RaisedBy(int32_t toCall, int32_t pot, const char* personality = "Tough");
ScenarioChange PostflopRaises(int32_t raises);
ScenarioChange StackBehind(int32_t stack);
ScenarioChange LightRaises(int32_t raises);

// A row of a table of cases for seat 3 holding `cards` on `board`, and the runner of the table.
struct BoardRow {
  SeatThreeCase c;
  const char* cards;
  const char* board;
};
void ExpectRows(const std::vector<BoardRow>& rows, const char* procedure);

// Each test starts from and leaves a fresh runtime and game state.
class HeadsUpVsRaiseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace velmora
