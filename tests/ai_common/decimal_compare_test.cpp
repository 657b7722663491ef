#include "ai/common/decimal_compare.h"

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

TEST(DecimalCompareTest, ChipMultiplesAreExact) {
  // 4.1 x 100 is 409.999... as a double; in scaled integers 410 chips are exactly 4.1 BB.
  EXPECT_TRUE(CompareTimes(410, Dec("4.1"), 100) == 0);
  EXPECT_TRUE(CompareTimes(409, Dec("4.1"), 100) < 0);
  // 510 is not below 5.1 big blinds of 100.
  EXPECT_FALSE(CompareTimes(510, Dec("5.1"), 100) < 0);
  EXPECT_TRUE(CompareTimes(991, Dec("9.9"), 100) > 0);
  struct Case {
    Decimal k;
    int64_t chips, floor, halfEven;
  };
  const Case cases[] = {
      {Dec("0.85"), 1000, 850, 850}, {Dec("0.85"), 13, 11, 11},  // 11.05
      {Dec("0.85"), 15, 12, 13},                                 // 12.75
      {Dec("0.9"), 1001, 900, 901},                              // 900.9
      {Dec("0.5"), 5, 2, 2},         {Dec("0.5"), 7, 3, 4},      // halves to even
      {Dec("5.1"), 100, 510, 510},   {Dec("2"), 35, 70, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    EXPECT_EQ(FloorTimes(c.k, c.chips), c.floor);
    EXPECT_EQ(RoundTimes(c.k, c.chips), c.halfEven);
  }
}

TEST(DecimalCompareTest, HundredthsRoundHalvesAwayFromZero) {
  EXPECT_EQ(Hundredths(280, 120), 233);  // 2.333...
  EXPECT_EQ(Hundredths(5, 8), 63);       // 0.625
  EXPECT_EQ(Hundredths(1, 8), 13);       // 0.125
  EXPECT_EQ(Hundredths(-5, 8), -63);
  EXPECT_EQ(Hundredths(1250, 500), 250);
  EXPECT_EQ(InHundredths(Dec("2.5")), 250);
  EXPECT_EQ(InHundredths(Dec("3")), 300);
  EXPECT_EQ(InHundredths(Dec("1.15")), 115);
  try {
    Hundredths(1, 0);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errDivisionByZero);
  }
}

TEST(DecimalCompareTest, HandValuesCompareByTheirDigits) {
  EXPECT_EQ(ValueDigits(110.09), 11009000000);
  EXPECT_EQ(ValueDigits(109.09), 10909000000);
  EXPECT_GT(ValueDigits(110.1), ValueDigits(110.09));
  EXPECT_EQ(ValueDigits(606.08), ValueDigits(606) + 8000000);
  // Jacks and tens: the second pair reads ten, so "(bv - Int(bv)) x 100 >= 10" holds.
  EXPECT_EQ(HandValueDecimals(211.1, 2), 10);
  EXPECT_EQ(HandValueDecimals(311.1009, 4), 1009);
  // Preflop codes by their key.
  EXPECT_EQ(PreflopKey(14.13), 1413);
  EXPECT_EQ(PreflopKey(14.1), 1410);
  EXPECT_EQ(PreflopKey(11.1), 1110);
  EXPECT_EQ(PreflopKey(114), 11400);
  EXPECT_EQ(PreflopKey(102), 10200);
}

TEST(DecimalCompareTest, RatiosKeptAsDoublesReadAsTheirTwoDecimals) {
  EXPECT_EQ(RatioHundredths(1.155), 116);  // 1.15499999... as a double
  EXPECT_EQ(RatioHundredths(0.645), 65);
  EXPECT_EQ(RatioHundredths(0.6449), 64);
  EXPECT_EQ(RatioHundredths(2.0 / 3), 67);
  EXPECT_EQ(RatioHundredths(0), 0);
  EXPECT_GT(RatioHundredths(1.155), InHundredths(Dec("1.15")));
}

// Ace quads with a king, and a seat holding the ace to board sevens: the kicker is read from
// the value, since lngKickerRank stays 0 for four of a kind.
TEST(DecimalCompareTest, TheKickerOfQuadsComesFromTheValue) {
  EXPECT_EQ(QuadsKicker(714.13), 13);
  EXPECT_EQ(QuadsKicker(707.14), 14);
  EXPECT_EQ(QuadsKicker(702.1), 10);
}

TEST(DecimalCompareTest, DeadMoneyShareIsWholePercent) {
  EXPECT_EQ(WholePercent(0.29), 29);  // 0.29 x 100 is 28.999... as a double
  EXPECT_EQ(WholePercent(0.57), 57);
  EXPECT_EQ(WholePercent(0), 0);
  EXPECT_EQ(WholePercent(1), 100);
  ResetGameState();
  udtEvent.dblDeadMoneyPercentile = 0.29;
  EXPECT_EQ(DeadMoneyPercent(), 29);
}

}  // namespace
}  // namespace velmora
