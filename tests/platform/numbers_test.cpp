/*
 * Tests the numeric and text helpers: Int as floor, Round and CLng rounding halves to even, 32-bit
 * arithmetic that raises errOverflow instead of wrapping, Val reading a leading number, and Left,
 * Right and CStr.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime.h"
#include "runtime_fixture.h"

namespace velmora {
namespace {

// These are the 32-bit bounds at which CLng and the checked arithmetic start to overflow.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(Numbers, IntIsFloor) {
  EXPECT_EQ(Int(2.9), 2);
  EXPECT_EQ(Int(-2.1), -3);
  EXPECT_EQ(Int(0.57 * 100), 56);  // 56.99999999999999 in binary
}

// A half always goes to the even neighbour: 2500.5 gives 2500 and 2501.5 gives 2502.
TEST(Numbers, RoundTakesHalvesToEven) {
  const struct {
    double x, expected;
  } cases[] = {{2.5, 2},    {3.5, 4},  {-2.5, -2}, {0.5, 0},       {1.5, 2},
               {2.4999, 2}, {2.51, 3}, {-3.5, -4}, {2500.5, 2500}, {2501.5, 2502}};
  for (const auto& c : cases) EXPECT_EQ(Round(c.x), c.expected) << c.x;
}

// The expected values treat the decimal literal as exact. 2.675 goes up to the even 2.68, and
// 1.005 goes down to the even 1.00, even though both are stored slightly below their decimal
// value.
TEST(Numbers, RoundAtDigitsTakesDecimalHalvesToEven) {
  const struct {
    double x;
    int32_t digits;
    double expected;
  } cases[] = {
      {2.675, 2, 2.68},    {0.125, 2, 0.12},   {0.135, 2, 0.14}, {1.005, 2, 1.0},     {2.5, 0, 2},
      {1.23456, 3, 1.235}, {-0.125, 2, -0.12}, {9.995, 2, 10.0}, {0.1 + 0.2, 1, 0.3}, {7, 2, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(Round(c.x, c.digits), c.expected) << c.x << " to " << c.digits;
  }
  EXPECT_EQ(ErrorNumberOf([] { Round(1.5, -1); }), errInvalidProcedureCall);
}

// The range check comes after rounding: -2147483648.5 rounds to the even kMin and is accepted,
// while 2147483647.5 rounds to 2147483648 and overflows, as NaN does.
TEST(Numbers, CLngRoundsHalvesToEvenAndOverflowsOutside32Bits) {
  const struct {
    double x;
    int32_t expected;
  } cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.6, 3}, {2147483647.4, kMax}, {-2147483648.5, kMin}};
  for (const auto& c : cases) EXPECT_EQ(CLng(c.x), c.expected) << c.x;
  for (double x : {2147483647.5, 2147483648.0, -2147483649.0, std::nan("")}) {
    EXPECT_EQ(ErrorNumberOf([x] { CLng(x); }), errOverflow) << x;
  }
}

TEST(Numbers, CheckedArithmeticOverflowsInsteadOfWrapping) {
  EXPECT_EQ(AddL(2, 3), 5);
  EXPECT_EQ(SubL(2, 3), -1);
  // -46341 * 46340 = -2147441940, which fits in 32 bits, while 65536 * 65536 = 2^32 does not.
  EXPECT_EQ(MulL(-46341, 46340), -2147441940);
  EXPECT_EQ(AddL(kMax - 1, 1), kMax);
  EXPECT_EQ(ToLong(kMin), kMin);
  EXPECT_EQ(ErrorNumberOf([] { AddL(kMax, 1); }), errOverflow);
  EXPECT_EQ(ErrorNumberOf([] { SubL(kMin, 1); }), errOverflow);
  EXPECT_EQ(ErrorNumberOf([] { MulL(65536, 65536); }), errOverflow);
  EXPECT_EQ(ErrorNumberOf([] { ToLong(int64_t{kMax} + 1); }), errOverflow);
}

// The cases show that Val skips blanks, tabs and line ends anywhere ("1 2 3" gives 123), stops at
// a comma ("1,000" gives 1), reads D as an exponent ("1D2" gives 100), and ignores an exponent
// letter with no digits after it ("2E" gives 2).
TEST(Texts, ValReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"12abc", 12},   {"", 0},        {"1,000", 1}, {"  42 ", 42},    {"1 2 3", 123},
               {"-3.5x", -3.5}, {"+7", 7},      {".5", 0.5},  {"abc", 0},       {"1e3", 1000},
               {"2E", 2},       {"1.2.3", 1.2}, {"-", 0},     {"3.", 3},        {"1D2", 100},
               {"075", 75},     {"\t9\r\n", 9}, {"$5", 0},    {"2.5e-1x", 0.25}};
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

// A count larger than the string returns the whole string, a negative count raises
// errInvalidProcedureCall, and CStr of an integer adds no leading space.
TEST(Texts, LeftRightAndCStr) {
  const std::string plan = "CheckAndCallMaxPercentile075";
  EXPECT_EQ(Left(plan, 12), "CheckAndCall");
  EXPECT_EQ(Right(plan, 3), "075");
  EXPECT_EQ(Left("ab", 5), "ab");
  EXPECT_EQ(Right("ab", 5), "ab");
  EXPECT_EQ(Left("ab", 0), "");
  EXPECT_EQ(ErrorNumberOf([] { Left("ab", -1); }), errInvalidProcedureCall);
  EXPECT_EQ(ErrorNumberOf([] { Right("ab", -1); }), errInvalidProcedureCall);
  EXPECT_EQ(CStr(3), "3");
  EXPECT_EQ(CStr(-12), "-12");
}

}  // namespace
}  // namespace velmora
