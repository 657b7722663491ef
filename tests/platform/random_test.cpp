/*
 * Tests Rnd. Values queued by ScriptRnd are returned first, in order, before the generator is
 * used, and drawing them does not advance the generator. A seed given to Randomize repeats its
 * sequence, every value lies in [0, 1), and RndForRoll gives a value that PercentRoll turns back
 * into the same roll from 1 to 100.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime.h"
#include "runtime_fixture.h"

namespace velmora {
namespace {

using RandomTest = RuntimeTest;

std::vector<double> Draw(int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(Rnd());
  return values;
}

TEST_F(RandomTest, ScriptedValuesComeFirstThenTheGenerator) {
  const std::vector<double> unscripted = Draw(3);
  // The reset starts the generator again, so after the script runs out Rnd gives the same three
  // values seen before the reset.
  ResetRuntime();
  ScriptRnd({0.25, 0.75});
  // A second ScriptRnd adds to the end of the queue, giving three values left.
  ScriptRnd(std::vector<double>{0.5});
  EXPECT_EQ(ScriptedRndLeft(), 3u);
  EXPECT_EQ(Draw(6),
            (std::vector<double>{0.25, 0.75, 0.5, unscripted[0], unscripted[1], unscripted[2]}));
  EXPECT_EQ(ScriptedRndLeft(), 0u);
}

TEST_F(RandomTest, ClearRndScriptDropsWhatIsLeft) {
  ScriptRnd({0.25, 0.75});
  ClearRndScript();
  EXPECT_EQ(ScriptedRndLeft(), 0u);
  EXPECT_NE(Rnd(), 0.25);
}

TEST_F(RandomTest, SeedRepeatsTheSequenceAndValuesStayInTheUnitInterval) {
  Randomize(42);
  const std::vector<double> first = Draw(1000);
  Randomize(42);
  EXPECT_EQ(Draw(1000), first);
  Randomize(43);
  EXPECT_NE(Draw(1000), first);
  for (double v : first) {
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
  }
}

TEST_F(RandomTest, RndForRollGivesExactlyThatPercentageRoll) {
  for (int32_t roll = 1; roll <= 100; ++roll) {
    const double v = RndForRoll(roll);
    // Int(v * 100) + 1 maps [0, 1) onto the rolls 1 to 100, and PercentRoll must use the same
    // mapping.
    EXPECT_EQ(static_cast<int32_t>(Int(v * 100)) + 1, roll);
    ScriptRnd({v});
    EXPECT_EQ(PercentRoll(), roll);
  }
  EXPECT_EQ(ErrorNumberOf([] { RndForRoll(0); }), errInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { RndForRoll(101); }), errInvalidProcedureCall);
}

TEST_F(RandomTest, PercentRollCoversOneToHundred) {
  ScriptRnd({0.0, 0.999999});
  // 0.0 is the lowest roll and 0.999999 the highest.
  EXPECT_EQ(PercentRoll(), 1);
  EXPECT_EQ(PercentRoll(), 100);
}

}  // namespace
}  // namespace velmora
