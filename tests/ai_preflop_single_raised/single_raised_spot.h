// A pot with one raise at a nine-handed table for the single-raised pot's tests, and a table of
// cases run through the dispatch.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/scenario_fixture.h"

namespace velmora {

// Nine dealt in, blinds of 50 and 100 on the two seats after the button, stacks of 50 big
// blinds, the raiser's round bet at `raiseTo`. With the button on seat 1: seat 2 is the small
// blind (code 9), 3 the big blind (code 8), 4 code 7, 5 code 6, 6 code 5, 7 code 4, 8 code 3,
// 9 the cut-off and seat 1 (the user) the button. The raise's position flags, the raiser's
// position and the callers are set as the engine keeps them.
struct Spot {
  int32_t acting = 3;
  std::string cards;
  int32_t raiser = 6;
  int32_t raiseTo = 300;
  std::string personality = "Tough";
  int32_t gene = 50;
  int32_t button = 1;
  std::vector<int32_t> callers{};  // seats that called the raise
  std::vector<int32_t> limpers{};  // seats that limped before the raise
  std::vector<int32_t> folded{};
  int32_t dealtIn = 9;  // seats 1 to this are dealt in
};

Scenario Raised(const Spot& spot);

// Adds a change after the set-up, before the decision.
Scenario Also(Scenario s, std::function<void()> change);

// Rnd() values: a percentage roll, or a raw draw for a raise size.
double R(int32_t roll);

struct SpotCase {
  const char* name;
  Scenario scenario;
  std::vector<double> draws;
  const char* action;
  int32_t amount;
  std::vector<std::string> notes{};
  std::string plan{};
};

// Runs the case through `DecidePreflopVsRaise` and checks action, amount, notes, plan, that
// every scripted draw and no other was drawn, no error tail and no word mended afterwards.
void Check(const SpotCase& c);

class SingleRaisedTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace velmora
