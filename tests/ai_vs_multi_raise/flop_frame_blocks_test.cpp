#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/common/decision_boundary.h"
#include "platform/runtime.h"
#include "tests/ai_vs_multi_raise/multi_raise_fixture.h"

namespace velmora {
namespace {

class FlopMultiRaiseFrameTest : public MultiRaiseTest {};

void Plan(Scenario& s, const char* plan) {
  s.seats[2].plan = plan;
}

// The frame's blocks run before the flop's own rules, in this procedure's variant.
TEST_F(FlopMultiRaiseFrameTest, FrameBlocksComeFirst) {
  ExpectFlopRows({
      {"Kc 7s",
       "Kd 7d 2h",
       {"Dead Money jumps the gun with two pair outside cash games",
        [](Scenario& s) {
          s.seats[2].personality = "Dead Money";
          s.pot = 4001;
        },
        {},
        "Raise",
        ": Special: DM player jumping the gun on his big hand (EA:1123).",
        nullptr,
        10000}},
      {"Kc Qs",
       "Kd 7h 2c",
       {"a check-and-call plan makes an uneasy call",
        [](Scenario& s) { Plan(s, "CheckAndCallAll"); },
        {},
        "Call",
        ": Special 'Check and call (CheckAndCallAll)', have decided to make a very UNEASY CALL "
        "(1039). Should I have folded?",
        "CheckAndCallAll"}},
      {"Kc Qs",
       "Kd 7h 2c",
       {"a preplanned check-raise is not this procedure's: top pair folds, the plan stays",
        [](Scenario& s) { Plan(s, "CheckraiseFlop"); },
        {},
        "Fold",
        ": Laying down big hand (Z0178).",
        "CheckraiseFlop"}},
      {"Kc Qs",
       "Kd 7h 2c",
       {"the plan the short-handed call wrote gives up without a draw",
        [](Scenario& s) { Plan(s, "CheckAndCallMaxPercentile105"); },
        {},
        "Fold",
        ": Laying down big hand (Z0178).",
        ""}},
  });
}

// No hand value gives a category above straight flush; were one to come, the decision ends
// as the error tail ends it, without the post-pass.
TEST_F(FlopMultiRaiseFrameTest, AHandCategoryOutsideTheScaleEndsAtOnce) {
  Scenario s = MultiRaiseSpot("Kc Qs", "Kd 7h 2c");
  SetOwnValue(s, 900);
  s.pot = 100000;  // pot odds the microbet check would call on
  ResetDeveloperStopCount();
  const ScenarioOutcome o = RunScenario(s, "DecideFlopVsMultiRaise");
  EXPECT_EQ(o.action, "Fold");
  EXPECT_EQ(o.amount, 0);
  EXPECT_EQ(o.errorTails, 1);
  EXPECT_EQ(DeveloperStopCount(), 1);
}

// The turn plays the frame's blocks in its own variant: the 2-3-4-5 board before the plan
// block, no preplanned check-raise; a hand category off the scale simply folds there.
TEST_F(FlopMultiRaiseFrameTest, TheTurnsFrameBlocks) {
  ExpectTurnRows({
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"a scary-board plan is given up, then the crowd folds top pair",
        [](Scenario& s) { Plan(s, "CheckAndCallScary"); },
        {},
        "Fold",
        ": Laying down top pair to dangerous conditions (AI:9669).",
        ""}},
      {"Kc Qs",
       "Kd 7h 2c 3s",
       {"a check-raise plan is left alone",
        [](Scenario& s) { Plan(s, "CheckraiseTurn"); },
        {},
        "Fold",
        ": Laying down top pair to dangerous conditions (AI:9669).",
        "CheckraiseTurn"}},
      {"Kc Kd",
       "2c 3d 4h 5s",
       {"the 2-3-4-5 board comes before the plan",
        [](Scenario& s) { Plan(s, "CheckAndCallAll"); },
        {},
        "Fold",
        ": The board is 2-3-4-5, and I'm worried about opponent holding an ace. Giving it up to "
        "raise (63290).",
        "CheckAndCallAll"}},
  });
  Scenario s = MultiRaiseSpot("Kc Qs", "Kd 7h 2c 3s");
  SetOwnValue(s, 900);
  const ScenarioOutcome o = RunScenario(s, "DecideTurnVsMultiRaise");
  EXPECT_EQ(o.action, "Fold");
  EXPECT_EQ(o.errorTails, 0);
}

}  // namespace
}  // namespace velmora
