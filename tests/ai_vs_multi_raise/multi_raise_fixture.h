// A street raised twice or more at table 1 for the tests of the answers to it, and the runner.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/card_records.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {

// Six seats dealt in at table 1 of a tournament, big blind 100, one raise before the flop
// (300 in from each of seats 1, 3, 5 and 6; seats 2 and 4 folded). On this street seat 5 bet
// 200, the user at seat 1 raised to 600 and seat 6 re-raised to 1,400 (a raise of 800): seat 3
// (10,000 behind, Tough, gene 50) holds `cards`, has put nothing in and must call 1,400 into
// 3,400 (pot odds 2.43). Seats 5 and 1 are to act again.
Scenario MultiRaiseSpot(const std::string& cards, const std::string& board);

// Every test starts and ends with a fresh runtime and game state.
class MultiRaiseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Changes records after the set-up, in addition to what the scenario already changes.
void After(Scenario& s, std::function<void()> change);
void SetOwnValue(Scenario& s, double own);
// Changes seat 3's evaluator fields (draws, outs, overcards ...).
void SetSeat3(Scenario& s, std::function<void(SeatRecord&)> change);

void Personality(Scenario& s, const char* personality);
void Outs(Scenario& s, int32_t outs);
void Gutshot(Scenario& s);
// Seat 3 bet 200 first this round, so the raises came over its own chips.
void PutInThisRound(Scenario& s);

// Seat 3's chips put in on the flop (it is the turn), and a flop checked around.
void FlopChips(Scenario& s, int32_t chips);
void FlopCheckedAround(Scenario& s);
void TurnCheckedAround(Scenario& s);

// The user made the last raise instead of seat 6 (who is still to act).
void UserLeads(Scenario& s);
// Seats 5 and 6 folded after putting their chips in: seat 3 and the user are left.
void HeadsUpWithUser(Scenario& s);
// The user folded before this street (his raise goes to seat 5, who is still in).
void UserFolded(Scenario& s);
// Seat 3's pot odds and last raise: the pot and the raise in big blinds.
void Facing(Scenario& s, int32_t pot, int32_t raise);
// Four seats dealt in: seats 2 and 4 were never dealt.
void FourDealtIn(Scenario& s);
// Seat 3 put `chips` of its starting stack in before this street.
void Committed(Scenario& s, int32_t chips);

// Seat 3 holds most of its chips in the pot: 8,100 put in, 2,000 behind.
void MostChipsIn(Scenario& s);
// Seat 3 must call `toCall` (the current bet) with the scenario's pot.
void ToCall(Scenario& s, int32_t toCall);

// One decision and what it must answer.
struct MultiRaiseCase {
  const char* what;
  std::function<void(Scenario&)> setUp;
  std::vector<int32_t> rolls;
  const char* action;
  const char* note = nullptr;  // the last note's text; "" for none of a rule's own; nullptr:
                               // not checked
  const char* plan = nullptr;  // the plan afterwards; nullptr: not checked
  int32_t amount = -1;         // -1: not checked
};

// Runs `procedure` for seat 3 holding `cards` on `board` and checks the case; every scripted
// roll must be drawn, and no more.
void ExpectCase(const char* procedure, const MultiRaiseCase& c, const std::string& cards,
                const std::string& board);

// A case with the cards and board it is played on.
struct MultiRaiseRow {
  const char* cards;
  const char* board;
  MultiRaiseCase c;
};
void ExpectRows(const char* procedure, const std::vector<MultiRaiseRow>& rows);
void ExpectFlopRows(const std::vector<MultiRaiseRow>& rows);
void ExpectTurnRows(const std::vector<MultiRaiseRow>& rows);
void ExpectRiverRows(const std::vector<MultiRaiseRow>& rows);

// True when the decision wrote no note of a rule (the GOOD-draw notes of the frame aside).
bool OnlyDrawNotes(const ScenarioOutcome& o);

// "Seat 3" and the note's text.
std::string Seat3(const std::string& text);

}  // namespace velmora
