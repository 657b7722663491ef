// A turn facing a bet at table 1 for the tests of the turn's answer to a bet, and the runner.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/card_records.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {

// Six seats dealt in at table 1 of a tournament, big blind 100. Seat 5 bet 300 into a pot of
// 1,200 (pot 1,500, bet ratio 0.25); seat 3 (10,000 behind, Tough, gene 50) holds `cards` and
// must answer; the user at seat 1 is still in with 5,000; seats 2, 4 and 6 folded. The flop
// was bet, with 300 put in by seat 3.
Scenario TurnSpot(const std::string& cards, const std::string& board = "Jc 7d 4h 2s");

// Changes records after the set-up, in addition to what the scenario already changes.
void After(Scenario& s, std::function<void()> change);
// The round's bet ratio, the flop's story and seat 3's flop chips.
void SetBetRatio(Scenario& s, double ratio);
void SetFlopCheckedAround(Scenario& s);
void SetFlopChips(Scenario& s, int32_t chips);
// The user made the bet (seat 1 bet instead of seat 5, who called).
void UserBets(Scenario& s);
// Only seat 3 and the bettor are left (the other one folds).
void HeadsUpWithBettor(Scenario& s);
void SetOwnValue(Scenario& s, double own);
// Changes seat 3's evaluator fields (draws, outs, overcards ...).
void SetSeat3(Scenario& s, std::function<void(SeatRecord&)> change);
void SetSkill(Scenario& s, int32_t skill);

// Runs the turn's answer to a bet as the dispatch runs it.
ScenarioOutcome RunTurn(const Scenario& s);

// A user who is aggressive, stabs (0.4), steals and raises limpers.
void HyperAggressiveUser(Scenario& s);
// The seat must call `toCall` chips into a pot of `pot` (the bet included).
void Facing(Scenario& s, int32_t toCall, int32_t pot);

// Four seats dealt in (seats 4 and 6 were never dealt), for the short-handed plays.
void ShortHanded(Scenario& s);

// One decision and what it must answer.
struct TurnCase {
  const char* what;
  std::function<void(Scenario&)> setUp;
  std::vector<int32_t> rolls;
  const char* action;
  const char* note;            // the last note's text; "" for an action without a note of its own
  const char* plan = nullptr;  // the plan afterwards; nullptr: not checked
  int32_t amount = -1;         // -1: not checked
};
// Runs the case for seat 3 holding `cards` on `board` and checks it.
void ExpectTurn(const TurnCase& c, const std::string& cards, const std::string& board);

// True when the decision wrote no note of a rule (the GOOD-draw notes of the context aside).
bool OnlyDrawNotes(const ScenarioOutcome& o);

// "Seat 3: " and the note's text.
std::string Seat3(const std::string& text);

}  // namespace velmora
