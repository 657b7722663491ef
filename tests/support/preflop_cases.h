// Tables of preflop cases for the computer players' preflop replies: each case changes a base
// scenario, scripts its rolls and names the decision, notes and plan it expects.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/scenario_fixture.h"

namespace velmora {

class PreflopCaseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// The scenario seat of `seat`; fails the test when the scenario has none.
ScenarioSeat& Seat(Scenario& s, int32_t seat);

struct PreflopCase {
  const char* name;
  std::string cards;  // the acting seat's hole cards
  std::function<void(Scenario&)> change;
  std::vector<int32_t> rolls;  // every roll the decision draws, in order
  std::string action;
  int32_t amount;
  std::vector<std::string> notes{};
  std::string plan{};
};

// Runs each case on `base(cards)` through `procedure` and checks the outcome, every roll
// drawn and no error tail.
void RunPreflopCases(const char* procedure, const std::function<Scenario(const std::string&)>& base,
                     const std::vector<PreflopCase>& cases);

}  // namespace velmora
