// The steppers' bands: a table of values, directions and results per rule.
#include <gtest/gtest.h>

#include "lobby/event_setup/setup_step_rules.h"

namespace velmora {
namespace {

// Each row gives a rule name for failure messages, the rule table, the start value, the direction
// and the expected result.
struct Step {
  const char* rule;
  const StepRule* steps;
  int32_t from;
  bool up;
  int32_t to;
};

// The cases cover the ends and the band edges. A fee of 5 goes up to 10 but down to 4. Fees stop
// at 25000 and 0. Chips stay between 100 and 50000. From 9900 up and from 10000 down, the fee
// moves by 500.
TEST(StepRules, MoveEachValueByItsBandAndStopAtTheEnds) {
  const Step kSteps[] = {
      {"fee", &kEntryFeeSteps, 24500, true, 25000},
      {"fee", &kEntryFeeSteps, 25000, true, 25000},
      {"fee", &kEntryFeeSteps, 5, false, 4},
      {"fee", &kEntryFeeSteps, 5, true, 10},
      {"fee", &kEntryFeeSteps, 0, false, 0},
      {"fee", &kEntryFeeSteps, 0, true, 1},
      {"fee", &kEntryFeeSteps, 9900, true, 10400},
      {"fee", &kEntryFeeSteps, 100, true, 110},
      {"fee", &kEntryFeeSteps, 250, true, 300},
      {"fee", &kEntryFeeSteps, 1000, true, 1100},
      {"fee", &kEntryFeeSteps, 2500, true, 3000},
      {"fee", &kEntryFeeSteps, 10000, false, 9500},
      {"chips", &kStartingChipSteps, 100, false, 100},
      {"chips", &kStartingChipSteps, 100, true, 110},
      {"chips", &kStartingChipSteps, 250, true, 300},
      {"chips", &kStartingChipSteps, 2500, true, 2600},
      {"chips", &kStartingChipSteps, 25000, true, 26000},
      {"chips", &kStartingChipSteps, 30000, false, 29000},
      {"chips", &kStartingChipSteps, 49500, true, 50000},
      {"chips", &kStartingChipSteps, 50000, true, 50000},
      {"hands", &kHandsPerLevelSteps, 240, true, 240},
      {"hands", &kHandsPerLevelSteps, 1, false, 1},
      {"hands", &kHandsPerLevelSteps, 120, true, 121},
      {"tables", &kTableSteps, 2, false, 2},
      {"tables", &kTableSteps, 500, true, 500},
      {"tables", &kTableSteps, 40, true, 41},
      {"buy-in", &kBuyInSteps, 1000000, true, 1000000},
      {"buy-in", &kBuyInSteps, 100000, true, 110000},
      {"buy-in", &kBuyInSteps, 1, false, 1},
      {"ante", &kAnteSteps, 0, false, 0},
      {"ante", &kAnteSteps, 1, false, 0},
      {"small blind", &kSmallBlindSteps, 1, false, 1},
      {"small blind", &kSmallBlindSteps, 100, true, 110},
      {"big blind", &kBigBlindSteps, 2, false, 2},
      {"big blind", &kBigBlindSteps, 3, false, 2},
      {"big blind", &kBigBlindSteps, 10000000, true, 10000000},
  };
  // The failure message names the rule, the direction and the start value.
  for (const Step& s : kSteps) {
    EXPECT_EQ(StepValue(*s.steps, s.from, s.up), s.to)
        << s.rule << " " << (s.up ? "up" : "down") << " from " << s.from;
  }
}

}  // namespace
}  // namespace velmora
