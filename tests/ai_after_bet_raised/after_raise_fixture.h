// The seat's own bet raised, at table 1, for the tests of the flop and turn answers, and the
// runner of a table of cases.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/card_records.h"
#include "tests/support/scenario_fixture.h"
#include "tests/support/seat_three_cases.h"

namespace velmora {

// Six seats dealt in at table 1 of a tournament, big blind 100, 200 each put in preflop by
// seats 1, 3 and 5. Seat 3 (10,000 behind, Tough, gene 50) holding `cards` opened the street
// for 300 and seat 5 (8,000 behind) raised to 900: 600 to call into a pot of 1,800 (pot odds
// 3). The user at seat 1 (5,000 behind) is still in and has not acted; seats 2, 4 and 6 folded.
// Three board cards make the flop, four the turn.
Scenario RaisedSpot(const std::string& cards, const std::string& board);

// The scenario's seat of that number.
ScenarioSeat& SeatOf(Scenario& s, int32_t seat);
// The user raised instead of seat 5, who called the bet (seat 5: 300 in).
void UserRaises(Scenario& s);
// Only seat 3 and the raiser are left.
void HeadsUpWithRaiser(Scenario& s);
// Seat 3 must call `toCall` more into a pot of `pot`.
void Facing(Scenario& s, int32_t toCall, int32_t pot);
// Four seats dealt in (seats 4 and 6 never dealt), for the short-handed plays.
void ShortHanded(Scenario& s);
void SetSeat3(Scenario& s, std::function<void(SeatRecord&)> change);
void SetOwnValue(Scenario& s, double own);
void SetSkill(Scenario& s, int32_t skill);
// A user who raises light: below top pair in `raises` of 20 bets faced (ratio raises / 21).
void LightRaiser(Scenario& s, int32_t raises);
// A user who is aggressive, stabs, steals and raises limpers.
void WildUser(Scenario& s);

// One decision and what it must answer.
using RaisedCase = SeatThreeCase;
// Runs the case for seat 3 holding `cards` on `board` with `procedure` and checks it, including
// that every scripted roll was drawn and no more.
void ExpectRaised(const RaisedCase& c, const std::string& cards, const std::string& board,
                  const char* procedure);

// Each test starts from and leaves a fresh runtime and game state.
class AfterRaiseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The flop's answer for seat 3 holding `cards` on the three cards of `board`.
void ExpectFlop(const RaisedCase& c, const char* cards, const char* board);
// The turn's answer for seat 3 holding `cards` on the four cards of `board`.
void ExpectTurn(const RaisedCase& c, const char* cards, const char* board);
// Seat 3's personality and aggro gene.
void Personality(Scenario& s, const char* name, int32_t gene = 50);

}  // namespace velmora
