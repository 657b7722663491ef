// A table of decisions for the computer at seat 3: each case changes a fixture's scenario,
// scripts its rolls and names the action, the last note and, where it matters, the plan and the
// amount the procedure must leave.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/scenario_fixture.h"

namespace velmora {

struct SeatThreeCase {
  const char* what;
  std::function<void(Scenario&)> setUp;
  std::vector<int32_t> rolls;
  const char* action;
  const char* note;            // the last note's text; "" for no note of a rule
  const char* plan = nullptr;  // the plan afterwards; nullptr: not checked
  int32_t amount = -1;         // -1: not checked
};

// Changes records after the set-up, after any change made before.
void After(Scenario& s, std::function<void()> change);

// Runs `procedure` on `s` changed by the case and checks it, including that every scripted roll
// was drawn and no more, and that no error tail was taken.
void ExpectSeatThree(const SeatThreeCase& c, Scenario s, const char* procedure);

// Checks an outcome against the case: the action, the last note, the plan and amount where the
// case names them, every scripted roll drawn and no more, no error tail.
void CheckSeatThree(const SeatThreeCase& c, const ScenarioOutcome& o);

// True when the decision wrote no note of a rule (the GOOD-draw notes aside).
bool OnlyDrawNotes(const ScenarioOutcome& o);

}  // namespace velmora
