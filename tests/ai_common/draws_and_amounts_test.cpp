/*
 * Tests the scripted random draws and the chip-amount helpers. ScriptRnd queues the values Rnd
 * returns next. ResetRuntime runs before and after each DrawsTest, and the first test checks that
 * it used up its whole script.
 */
#include <gtest/gtest.h>

#include "ai/common/chip_amounts.h"
#include "ai/common/random_draws.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

class DrawsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override { ResetRuntime(); }
};

TEST_F(DrawsTest, RollsOfAnySizeStartAtOne) {
  // The rolls match Int(r × n) + 1: 0.9999 × 1000 = 999.9 gives 1000, 0.0015 × 1000 = 1.5 gives 2,
  // and 0.5 × 8 = 4 gives 5.
  ScriptRnd({0.0, 0.9999, 0.0015, 0.5});
  EXPECT_EQ(RollOneTo(1000), 1);  // the rare roll
  EXPECT_EQ(RollOneTo(1000), 1000);
  EXPECT_EQ(RollOneTo(1000), 2);
  EXPECT_EQ(RollOneTo(8), 5);
  EXPECT_EQ(ScriptedRndLeft(), 0u);
  ScriptRnd({RndForRoll(37)});
  EXPECT_EQ(PercentRoll(), 37);
}

TEST_F(DrawsTest, SinglePrecisionMultipliersRoundHalvesToEven) {
  ScriptRnd({0.25, 0.75, 0.0, 0.99});
  // The draws match r × first + second, rounded half to even: 0.25 × 2 + 2 = 2.5 gives 2, 0.75 × 2
  // + 2 = 3.5 gives 4, and 0.99 × 65 + 35 = 99.35 gives 99.
  EXPECT_EQ(SingleRoundedDraw(2, 2), 2);  // 2.5
  EXPECT_EQ(SingleRoundedDraw(2, 2), 4);  // 3.5
  EXPECT_EQ(SingleRoundedDraw(65, 35), 35);
  EXPECT_EQ(SingleRoundedDraw(65, 35), 99);  // 99.35
}

TEST(ChipAmountsTest, TheAllInThresholdOnCalls) {
  // The threshold is 0.85 of the amount, floored by default. 13 × 0.85 = 11.05 gives 11 either
  // way. 15 × 0.85 = 12.75 gives 12 floored but 13 with half-even rounding.
  EXPECT_EQ(AllInThreshold(1000), 850);
  EXPECT_TRUE(ReachesAllInThreshold(850, 1000));
  EXPECT_FALSE(ReachesAllInThreshold(849, 1000));
  EXPECT_EQ(AllInThreshold(13), 11);
  EXPECT_EQ(AllInThreshold(13, Dec("0.85"), ThresholdRounding::kHalfEven), 11);
  EXPECT_EQ(AllInThreshold(15), 12);
  EXPECT_EQ(AllInThreshold(15, Dec("0.85"), ThresholdRounding::kHalfEven), 13);
  EXPECT_EQ(AllInThreshold(1000, Dec("0.9")), 900);
  EXPECT_EQ(CapAtStack(5'000'000'000LL, 1200), 1200);
  EXPECT_EQ(CapAtStack(300, 1200), 300);
}

}  // namespace
}  // namespace velmora
