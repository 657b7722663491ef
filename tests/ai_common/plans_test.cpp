/*
 * Checks the plan-name helpers. A plan belongs to a family when its string starts with that
 * family's characters. The max-percentile limit is read as a number from the tail of the plan
 * name. The last test ties that limit to RatioHundredths, so a bet ratio taken in hundredths
 * decides whether a bet stays within the plan.
 */
#include "ai/common/plans.h"

#include <gtest/gtest.h>

#include "ai/common/decimal_compare.h"

namespace velmora {
namespace {

TEST(PlansTest, FamiliesByTheirFirstCharacters) {
  EXPECT_TRUE(IsCheckAndCallPlan("CheckAndCallNoRaises"));
  EXPECT_TRUE(IsCheckAndCallPlan("CheckAndCallMaxPercentile065"));
  EXPECT_FALSE(IsCheckAndCallPlan("CheckraiseFlop"));
  // One character short of the family's full prefix, so a name shorter than the prefix does not
  // match.
  EXPECT_FALSE(IsCheckAndCallPlan("CheckAndCal"));
  EXPECT_TRUE(IsBluffingTheCallPlan("BluffingTheCallIfBigTurn"));
  EXPECT_FALSE(IsBluffingTheCallPlan("BetOutOnTurn"));
  EXPECT_TRUE(IsMaxPercentilePlan("CheckAndCallMaxPercentile110"));
  EXPECT_FALSE(IsMaxPercentilePlan("CheckAndCallScary"));
  EXPECT_FALSE(IsMaxPercentilePlan(""));
}

TEST(PlansTest, TheLimitOfAMaxPercentilePlan) {
  EXPECT_EQ(MaxPercentilePlanLimit("CheckAndCallMaxPercentile065"), 65);
  EXPECT_EQ(MaxPercentilePlanLimit("CheckAndCallMaxPercentile120"), 120);
  // A tail that is not digits yields a limit of 0, not an error, so such a plan admits no positive
  // ratio.
  EXPECT_EQ(MaxPercentilePlanLimit("CheckAndCallMaxPercentileabc"), 0);
  // A bet of 0.65 of the pot is within a 065 plan, 0.66 is not.
  EXPECT_LE(RatioHundredths(0.65), MaxPercentilePlanLimit("CheckAndCallMaxPercentile065"));
  // A ratio halfway between 0.65 and 0.66 already reads above 65 hundredths, so it falls outside
  // the 065 plan.
  EXPECT_GT(RatioHundredths(0.655), MaxPercentilePlanLimit("CheckAndCallMaxPercentile065"));
}

}  // namespace
}  // namespace velmora
