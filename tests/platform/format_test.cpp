/*
 * Tests Format with a parameterised table in which a number and a pattern must produce an exact
 * string. It also checks that a non-finite value raises errOverflow and that the two short date
 * forms are the only named date formats accepted.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "runtime_fixture.h"

namespace velmora {
namespace {

// Each row gives the value, the pattern, and the exact text expected.
struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, ShowsTheValueAsThePatternAsks) {
  const FormatCase& c = GetParam();
  // The streamed value and pattern identify a failing row, since parameterised test names only
  // carry an index.
  EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

// A '#' prints nothing for a zero digit (0 with "##" gives ""), a '0' forces a digit (5 with "00"
// gives "05"), and extra integer digits always print (1234 with "##" gives "1234"). A comma groups
// by thousands, '$' comes after the minus sign ("-$1,500"), the point always shows, and a lone
// zero integer part under '#' is dropped (0.5 with "##.0" gives ".5"). '%' multiplies by 100, so
// 0.1234 with "##0.0%" gives "12.3%". Any other trailing character is copied as it is.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatNumberTest,
    ::testing::Values(
        // Whole numbers: halves go away from zero, unlike Round.
        FormatCase{7, "#0", "7"}, FormatCase{0, "#0", "0"}, FormatCase{2.5, "#0", "3"},
        FormatCase{3.5, "#0", "4"}, FormatCase{-2.5, "#0", "-3"}, FormatCase{12, "#0", "12"},
        FormatCase{-0.4, "#0", "0"}, FormatCase{5, "00", "05"}, FormatCase{0, "0", "0"},
        FormatCase{0, "#", ""}, FormatCase{0, "##", ""}, FormatCase{0, "###", ""},
        FormatCase{0.4, "###", ""}, FormatCase{9, "##", "9"}, FormatCase{1234, "##", "1234"},
        FormatCase{42, "##0", "42"}, FormatCase{0, "##0", "0"}, FormatCase{7, "###0", "7"},
        FormatCase{31, "####0", "31"}, FormatCase{123456, "#####0", "123456"},
        FormatCase{0, "######0", "0"}, FormatCase{99.5, "########0", "100"},
        FormatCase{0, "#########0", "0"}, FormatCase{0, "###########0", "0"},
        FormatCase{1500, "####", "1500"}, FormatCase{1500, "######", "1500"},
        FormatCase{150000, "#######", "150000"}, FormatCase{0, "########", ""},
        FormatCase{0, "#########", ""}, FormatCase{25, "############", "25"},
        // Grouping.
        FormatCase{0, "###,###,###,##0", "0"}, FormatCase{999, "###,###,###,##0", "999"},
        FormatCase{1234567, "###,###,###,##0", "1,234,567"},
        FormatCase{2147483647, "###,###,###,##0", "2,147,483,647"},
        FormatCase{-1234567, "###,###,###,##0", "-1,234,567"}, FormatCase{0, "###,###,###,###", ""},
        FormatCase{1000, "###,###,###,###", "1,000"}, FormatCase{100000, "###,###,##0", "100,000"},
        FormatCase{1000, "###,##0", "1,000"}, FormatCase{1000, "###,###", "1,000"},
        FormatCase{0, "###,###", ""},
        // Money.
        FormatCase{1500, "$###,###,###,##0", "$1,500"}, FormatCase{0, "$###,###,###,##0", "$0"},
        FormatCase{-1500, "$###,###,###,##0", "-$1,500"}, FormatCase{0, "$###,###,###,###", "$"},
        FormatCase{200, "$###,###,###,###", "$200"},
        FormatCase{2500000, "$###,###,##0", "$2,500,000"},
        FormatCase{2500.5, "$###,###,###", "$2,501"}, FormatCase{75, "$########0", "$75"},
        FormatCase{1234.5, "$###,###,###,##0.00", "$1,234.50"},
        FormatCase{0.005, "$###,###,###,##0.00", "$0.01"},
        FormatCase{10000000, "$###,###,###,##0.00", "$10,000,000.00"},
        FormatCase{1234.5, "###,###,###,##0.00", "1,234.50"},
        // Decimals: '0' required, '#' dropped when zero, the point always shown.
        FormatCase{3, "##.", "3."}, FormatCase{10, "##.", "10."}, FormatCase{0.125, ".##", ".13"},
        FormatCase{0.1, ".##", ".1"}, FormatCase{0, ".##", "."}, FormatCase{12.345, ".##", "12.35"},
        FormatCase{0.5, "##.0", ".5"}, FormatCase{2, "##.0", "2.0"}, FormatCase{0.04, "#.0", ".0"},
        FormatCase{0.05, "#.0", ".1"}, FormatCase{2, "#.0", "2.0"}, FormatCase{2.25, ".0", "2.3"},
        FormatCase{0, "###.0", ".0"}, FormatCase{7.25, "###.0", "7.3"},
        FormatCase{0.5, "###.0#", ".5"}, FormatCase{0, "###.0#", ".0"},
        FormatCase{12.345, "###.0#", "12.35"}, FormatCase{12, "###.0#", "12.0"},
        FormatCase{2.675, "###.00", "2.68"}, FormatCase{614.1307, "###.#0", "614.13"},
        FormatCase{614.1, "###.#0", "614.10"}, FormatCase{151.2, "#########.#0", "151.20"},
        FormatCase{2160 * 0.07, "#########.#0", "151.20"},
        FormatCase{0.333333, "#########.00", ".33"}, FormatCase{1.5, "#########0.00", "1.50"},
        FormatCase{9.996, "######0.00", "10.00"}, FormatCase{0, "######0.00", "0.00"},
        FormatCase{9.996, "############.##", "10."}, FormatCase{2.345, "############.##", "2.35"},
        FormatCase{12.25, "########0.0", "12.3"}, FormatCase{14.13, "###.##", "14.13"},
        FormatCase{213.0905, "###.####", "213.0905"},
        FormatCase{112.100908, "###.######", "112.100908"},
        FormatCase{14.1312100908, "###.########", "14.13121009"},
        // Percentages.
        FormatCase{0.1234, "##0.0%", "12.3%"}, FormatCase{0.3333, "##0%", "33%"},
        FormatCase{0, "##0%", "0%"}, FormatCase{0.005, "##0%", "1%"}, FormatCase{1, "0%", "100%"},
        FormatCase{0.0069, "###.0#######%", ".69%"}, FormatCase{0.25, "###.0#######%", "25.0%"},
        FormatCase{1.234, "###.0#%", "123.4%"}, FormatCase{0.5, "#########.00%", "50.00%"},
        // Other literals after the digits.
        FormatCase{22, "###.0x", "22.0x"}, FormatCase{0, "###.0x", ".0x"},
        FormatCase{7.66, "###.0m", "7.7m"}));

// Dividing 1.0 by 0.0 gives positive infinity, which raises errOverflow instead of producing text.
TEST(FormatNumber, ValueThatIsNotFiniteOverflows) {
  EXPECT_EQ(ErrorNumberOf([] { Format(1.0 / 0.0, "#0"); }), errOverflow);
}

// Short Date prints month/day/year without leading zeros. Short Time zero-pads both hour and
// minute, drops the seconds, and counts hours up to 23. Other named formats, such as "Long Date",
// raise errInvalidProcedureCall.
TEST(FormatDate, ShortFormsAreUsOrderAnd24HourClock) {
  const DateValue date{2026, 12, 5, 9, 7, 30};
  EXPECT_EQ(Format(date, "Short Date"), "12/5/2026");
  EXPECT_EQ(Format(DateValue{2026, 1, 23, 0, 0, 0}, "Short Date"), "1/23/2026");
  EXPECT_EQ(Format(date, "Short Time"), "09:07");
  EXPECT_EQ(Format(DateValue{2026, 1, 23, 23, 59, 59}, "Short Time"), "23:59");
  EXPECT_EQ(ErrorNumberOf([&] { Format(date, "Long Date"); }), errInvalidProcedureCall);
}

}  // namespace
}  // namespace velmora
