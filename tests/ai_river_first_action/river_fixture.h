// River first-action scenarios: table 1, the user at seat 1, seat 3 deciding first into a pot of
// 1,000 with 5,000 behind (big blind 100), seats 1 and 4 still in; five dealt in (seats 5 and 6
// folded) or four (seat 6 folded). With the pot at 1,000 a bet of p % leaves as p x 10 rounded
// up to whole big blinds, so a draw of 0.0 shows the low end of the rule's range.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/scenario_fixture.h"

namespace velmora {

// What happened before the river, set after the scenario's own set-up.
struct Story {
  bool flopChecked = false;
  bool turnChecked = false;
  int32_t flopChips = 0;  // the acting seat's bets on the flop and the turn, added to its hand
  int32_t turnChips = 0;
  int32_t humanCalls = 0;  // the user's postflop calls this hand
  int32_t skill = 0;       // the user's declared skill level
  bool humanAllIn = false;
  int32_t preflopRaiserSeat = 0;  // the seat whose position made the last preflop raise
};

struct RiverCase {
  const char* name;
  std::function<void(Scenario&, Story&)> change;
  std::vector<double> draws;  // Rnd() values; R(r) for a roll r
  const char* action;
  int32_t amount;
  std::vector<std::string> notes;
  std::string plan = "";
};

Scenario River(const std::string& cards, const std::string& board, int32_t dealtIn = 5);
void RunRiverCases(const std::string& cards, const std::string& board,
                   const std::vector<RiverCase>& cases, int32_t dealtIn = 5);

double R(int32_t roll);
// The rare roll of 400 that gives r.
double Roll400(int32_t r);

ScenarioSeat& Me(Scenario& s);
ScenarioSeat& SeatOf(Scenario& s, int32_t seat);
void Fold(Scenario& s, int32_t seat);
// Seat 4 folded: the seat and the user are left.
void HeadsUp(Scenario& s);
// Seat 3 on the button: the user has checked to it and nobody acts after it.
void UserCheckedFirst(Scenario& s);
void BothChecked(Story& story);

}  // namespace velmora
