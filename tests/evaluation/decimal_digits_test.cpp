#include "core/decimal_digits.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace velmora {
namespace {

TEST(HandValueDecimalsTest, ReadsTheDigitsAsWritten) {
  struct Case {
    double value;
    int32_t places;
    int32_t digits;
  };
  const Case cases[] = {
      {606.08, 2, 8},     // stored as 606.0799999...
      {607.08, 2, 8},     // stored as 607.0800000...1
      {212.1007, 2, 10},  // a second pair of tens
      {212.0907, 2, 9},
      {305.0802, 2, 8},
      {305.0802, 4, 802},
      {305.0802, 8, 8020000},
      {606.08, 8, 8000000},
      {514.11090603, 8, 11090603},
      {514.11090603, 6, 110906},  // the digits beyond are cut, never rounded up
      {14.13090799, 4, 1309},
      {213, 2, 0},
      {0, 8, 0},
      {14.13, 0, 0},
      {108.99999999999, 2, 0},  // a hair below a whole number is that number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " at " << c.places);
    EXPECT_EQ(HandValueDecimals(c.value, c.places), c.digits);
  }
}

TEST(HandValueDecimalsTest, ComparesWhereTheDoublesWouldNot) {
  // The naive fraction of 607.08 lies above 0.08, that of 212.1007 x 100 below 10.
  ASSERT_GT(607.08 - Int(607.08), 0.08);
  EXPECT_LE(HandValueDecimals(607.08, 8), HandValueDecimals(0.08, 8));
  EXPECT_GT(HandValueDecimals(305.0802, 8), HandValueDecimals(0.08, 8));
}

TEST(HandValueDecimalsTest, PlacesBeyondTheScaleAreAnError) {
  EXPECT_THROW(HandValueDecimals(1.5, 9), RuntimeError);
  EXPECT_THROW(HandValueDecimals(1.5, -1), RuntimeError);
}

}  // namespace
}  // namespace velmora
