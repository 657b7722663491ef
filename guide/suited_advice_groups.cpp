// The suited-hand advisor's groups 1 to 17: the short stack, three or more raises, two
// raises, one oversized raise, and pots without a raise. Rows keep their order; the first
// row that holds is taken.
#include "guide/advice_conditions.h"
#include "guide/advisor_groups.h"

namespace velmora {

namespace {

using F = GuideFacts;

// clang-format off
constexpr AdviceRow kGroup1[] = {  // entry
    {"1", [](const F& f) { return f.StackAtMost(Dec("3.5")); }, GoTo(4)},
    {"2", [](const F& f) { return f.raises <= 2 && f.raises != 2; }, GoTo(2)},
    {"3", [](const F& f) { return f.raises <= 2; }, GoTo(6)},
    {"4", [](const F& f) { return f.code == Code("14.13"); }, Redlight(2055, 2059)},
    {"5", Otherwise, Redlight(2060, 2064)},
};

// Rows are tried in order and the first row whose test holds gives the result. Group 1 sends only
// hands facing fewer than two raises here, so raises != 1 means no raise at all. Row 1 sends a
// hand to group 3 unless there is exactly one raise, RaiseAtMost(9.9) fails and StackAtMost(10)
// fails. For example, a single raise of 12 against a stack of 25 fails all three tests and goes to
// group 7.
constexpr AdviceRow kGroup2[] = {  // fewer than two raises
    {"1", [](const F& f) { return f.RaiseAtMost(Dec("9.9")) || f.raises != 1 || f.StackAtMost(Dec("10")); }, GoTo(3)},
    {"2", Otherwise, GoTo(7)},
};

// Hands reach this group from group 2 with either no raise, which goes to group 8, or a single
// raise that did not send them to group 7, which goes to group 18.
constexpr AdviceRow kGroup3[] = {  // no raise or one ordinary raise
    {"1", [](const F& f) { return f.raises != 1; }, GoTo(8)},
    {"2", Otherwise, GoTo(18)},
};

// Group 1 sends hands here when StackAtMost(3.5) holds. Row 2 catches every hand with high below
// 10, so row 3 only sees hands with high of 10 or more. For example, high 12 and low 9 with Gap()
// above 1 and a code below 14.1 fail row 1, pass row 2's test as false and are greenlit by row 3.
// Everything else falls to group 5.
constexpr AdviceRow kGroup4[] = {  // short stack
    {"1", [](const F& f) { return f.Gap() <= 1 || f.code >= Code("14.1"); }, Greenlight(1675, 1679)},
    {"2", [](const F& f) { return f.high < 10; }, GoTo(5)},
    {"3", [](const F& f) { return f.low >= 9; }, Greenlight(1675, 1679)},
    {"4", Otherwise, GoTo(5)},
};

// Rows 1 to 4 catch every hand with roundChips != 0 and only give Optional results. Rows 5 to 10
// repeat the same tests for hands with no chips in this round, with one difference: row 3 needs
// low of 10 or more, but row 8 needs only 9. When the hand is not greenlit, an ante makes the
// result Optional(20) rather than Redlight(15).
constexpr AdviceRow kGroup5[] = {  // short stack, other hands
    {"1", [](const F& f) { return f.roundChips != 0 && (f.Gap() <= 1 || f.code >= Code("13.02")); }, Optional(25, 27)},
    {"2", [](const F& f) { return f.roundChips != 0 && f.high < 10; }, Optional(30, 32)},
    {"3", [](const F& f) { return f.roundChips != 0 && f.low >= 10; }, Optional(25, 27)},
    {"4", [](const F& f) { return f.roundChips != 0; }, Optional(30, 32)},
    {"5", [](const F& f) { return f.Gap() <= 1 || f.code >= Code("13.02"); }, Greenlight(10, 12)},
    {"6", [](const F& f) { return f.high < 10 && f.ante != 0; }, Optional(20)},
    {"7", [](const F& f) { return f.high < 10; }, Redlight(15)},
    {"8", [](const F& f) { return f.low >= 9; }, Greenlight(10, 12)},
    {"9", [](const F& f) { return f.ante != 0; }, Optional(20)},
    {"10", Otherwise, Redlight(15)},
};

// Group 1 routes a hand here when it faces exactly two raises. Premium hands are settled by rows 1
// to 5. Row 2 comes before row 3, so a hand that both Covers() and passes ModestReraise gets
// Optional(135, 137). The other hands are then split by StackAtMost(4.5), then by StackAtMost(10),
// then by dominated, adjacent name digits and the "T9" row. Each of those last two cases is split
// by whether OddsSuffice() holds. After that, an empty marker with a nonzero handClass is tested,
// and the last two rows choose by odds alone.
constexpr AdviceRow kGroup6[] = {  // two raises
    {"1", [](const F& f) { return f.premium && f.StackAtMost(Dec("12")); }, Greenlight(110, 112)},
    {"2", [](const F& f) { return f.premium && f.Covers() && ModestReraise(f); }, Optional(135, 137)},
    {"3", [](const F& f) { return f.premium && f.Covers(); }, Optional(130, 132)},
    {"4", [](const F& f) { return f.premium && ModestReraise(f); }, Optional(125, 127)},
    {"5", [](const F& f) { return f.premium; }, Optional(115, 119)},
    {"6", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.code >= Code("14.13"); }, Greenlight(1675, 1679)},
    {"7", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.code >= Code("13.02"); }, Optional(35, 37)},
    {"8", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.high < 10 && f.handTotal != 0; }, Redlight(50, 52)},
    {"9", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.high < 10; }, Redlight(40, 48)},
    {"10", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.low >= 10; }, Optional(35, 37)},
    {"11", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.handTotal != 0; }, Redlight(50, 52)},
    {"12", [](const F& f) { return f.StackAtMost(Dec("4.5")); }, Redlight(40, 48)},
    {"13", [](const F& f) { return f.StackAtMost(Dec("10")) && f.code >= Code("14.13"); }, Greenlight(1675, 1679)},
    {"14", [](const F& f) { return f.StackAtMost(Dec("10")) && f.code < Code("13.08"); }, Redlight(60, 62)},
    {"15", [](const F& f) { return f.StackAtMost(Dec("10")); }, Redlight(55, 57)},
    {"16", [](const F& f) { return f.dominated; }, Redlight(80, 84)},
    {"17", [](const F& f) { return f.NameDigitsAdjacent() && !f.OddsSuffice(); }, Redlight(1300, 1304)},
    {"18", [](const F& f) { return f.NameDigitsAdjacent(); }, Redlight(1875, 1878)},
    {"19", [](const F& f) { return f.rowName == "T9" && !f.OddsSuffice(); }, Redlight(1300, 1304)},
    {"20", [](const F& f) { return f.rowName == "T9"; }, Redlight(1875, 1878)},
    {"21", [](const F& f) { return f.marker.empty() && f.handClass != 0; }, Redlight(100, 109)},
    {"22", [](const F& f) { return f.marker.empty(); }, Redlight(1785, 1789)},
    {"23", [](const F& f) { return !f.OddsSuffice(); }, Redlight(90, 99)},
    {"24", Otherwise, Redlight(85, 89)},
};

// Group 2 sends a hand here when it faces a single raise for which RaiseAtMost(9.9) and
// StackAtMost(10) both fail. No row in this group gives a Greenlight. Only code 14.13, and also
// 14.12 in row 7, can reach an Optional result. Order matters: dominated is tested first, then the
// raise size, then the stack, then callers of the raise, then an all-in raiser, then the number of
// limpers.
constexpr AdviceRow kGroup7[] = {  // one oversized raise
    {"1", [](const F& f) { return f.dominated; }, Redlight(2100, 2101)},
    {"2", [](const F& f) { return f.RaiseAbove(Dec("14.5")) && f.code == Code("14.13"); }, Redlight(2115)},
    {"3", [](const F& f) { return f.RaiseAbove(Dec("14.5")); }, Redlight(2120, 2121)},
    {"4", [](const F& f) { return f.StackAtMost(Dec("20")) && f.code == Code("14.13"); }, Optional(2125, 2126)},
    {"5", [](const F& f) { return f.StackAtMost(Dec("20")); }, Redlight(2135)},
    {"6", [](const F& f) { return f.raiseCallers > 0; }, Redlight(2145, 2146)},
    {"7", [](const F& f) { return f.raiserStack == 0 && (f.code == Code("14.13") || f.code == Code("14.12")); }, Optional(2150)},
    {"8", [](const F& f) { return f.raiserStack == 0; }, Redlight(2155)},
    {"9", [](const F& f) { return f.limpers <= 0; }, Redlight(2195)},
    {"10", [](const F& f) { return f.limpers > 2 && f.code == Code("14.13"); }, Optional(2175)},
    {"11", [](const F& f) { return f.limpers > 2; }, Redlight(2185)},
    {"12", [](const F& f) { return f.code == Code("14.13"); }, Optional(2160)},
    {"13", Otherwise, Redlight(2170, 2171)},
};

// Row 1 passes a hand on to group 9 when there are no limpers or raisesThisRound is nonzero. The
// big blind is handled by rows 2 to 7 and the small blind by rows 8 to 16. Other seats are split
// by stack. Row 23 sends stacks above 7.5 to group 14, except when the stack is not above 10 and
// the code is 14.12 or higher. For example, a stack of 9 with code at least 14.12 falls to row 24.
// Rows 25 to 29 only see stacks between 4.5 and 7.5.
constexpr AdviceRow kGroup8[] = {  // no raise, limpers in
    {"1", [](const F& f) { return f.limpers <= 0 || f.raisesThisRound != 0; }, GoTo(9)},
    {"2", [](const F& f) { return f.marker == "BB" && f.AboveBB(f.stack, Dec("8")) && f.code < Code("14.1"); }, Optional(770, 774)},
    {"3", [](const F& f) { return f.marker == "BB" && f.AboveBB(f.stack, Dec("8")) && f.earlyLimpers != 0; }, Greenlight(765, 766)},
    {"4", [](const F& f) { return f.marker == "BB" && f.AboveBB(f.stack, Dec("8")); }, Greenlight(760, 761)},
    {"5", [](const F& f) { return f.marker == "BB" && f.code >= Code("14.1"); }, Greenlight(1675, 1679)},
    {"6", [](const F& f) { return f.marker == "BB" && f.code < Code("12.1"); }, Greenlight(745, 746)},
    {"7", [](const F& f) { return f.marker == "BB"; }, Greenlight(740)},
    {"8", [](const F& f) { return f.marker == "SB" && f.StackAtMost(Dec("8")) && f.code >= Code("14.1"); }, Greenlight(1675, 1679)},
    {"9", [](const F& f) { return f.marker == "SB" && f.StackAtMost(Dec("8")) && f.code < Code("12.1"); }, Optional(780)},
    {"10", [](const F& f) { return f.marker == "SB" && f.StackAtMost(Dec("8")); }, Greenlight(775)},
    {"11", [](const F& f) { return f.marker == "SB" && f.code >= Code("14.1") && f.earlyLimpers <= 0; }, Greenlight(800)},
    {"12", [](const F& f) { return f.marker == "SB" && f.code >= Code("14.1"); }, Greenlight(795)},
    {"13", [](const F& f) { return f.marker == "SB" && f.code < Code("13.11") && !f.OddsSuffice(); }, Redlight(825, 838)},
    {"14", [](const F& f) { return f.marker == "SB" && f.code < Code("13.11"); }, Optional(805, 816)},
    {"15", [](const F& f) { return f.marker == "SB" && f.earlyLimpers <= 0; }, Optional(1670)},
    {"16", [](const F& f) { return f.marker == "SB"; }, Optional(1665)},
    {"17", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.code >= Code("14.1"); }, Greenlight(1675, 1679)},
    {"18", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.code > Code("13.0"); }, Greenlight(845, 847)},
    {"19", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.high < 10 && f.Gap() > 1; }, Redlight(850, 851)},
    {"20", [](const F& f) { return f.StackAtMost(Dec("4.5")) && (f.high < 10 || f.low >= 8); }, Greenlight(845, 847)},
    {"21", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.Gap() > 1; }, Redlight(850, 851)},
    {"22", [](const F& f) { return f.StackAtMost(Dec("4.5")); }, Greenlight(845, 847)},
    {"23", [](const F& f) { return f.AboveBB(f.stack, Dec("7.5")) && (f.AboveBB(f.stack, Dec("10")) || f.code < Code("14.12")); }, GoTo(14)},
    {"24", [](const F& f) { return f.AboveBB(f.stack, Dec("7.5")); }, Greenlight(860)},
    {"25", [](const F& f) { return f.code > Code("14.0"); }, Greenlight(855, 856)},
    {"26", [](const F& f) { return f.high < 10 && (f.Gap() > 1 || f.high < 7); }, Redlight(5)},
    {"27", [](const F& f) { return f.high < 10 || f.low >= 9; }, Greenlight(855, 856)},
    {"28", [](const F& f) { return f.Gap() > 1 || f.high < 7; }, Redlight(5)},
    {"29", Otherwise, Greenlight(855, 856)},
};

// This group has the same layout as group 8 but with its own limits. The big blind is split only
// by whether toCall is nonzero. The small blind is split by StackAtMost(7), code below 13.1 and
// level below 6. Short stacks use 14.08 and low of 7 or more as their limits. Stacks above 7.5 go
// on to group 10, except the band up to 10 with code 14.12 or higher. The middle band uses low of
// 8 or more.
constexpr AdviceRow kGroup9[] = {  // unopened pot
    {"1", [](const F& f) { return f.marker == "BB" && f.toCall != 0; }, Greenlight(0)},
    {"2", [](const F& f) { return f.marker == "BB"; }, Greenlight(1680)},
    {"3", [](const F& f) { return f.marker == "SB" && f.StackAtMost(Dec("7")); }, Optional(1080)},
    {"4", [](const F& f) { return f.marker == "SB" && f.code < Code("13.1") && f.level < 6; }, Optional(1090, 1094)},
    {"5", [](const F& f) { return f.marker == "SB" && f.code < Code("13.1"); }, Optional(1555)},
    {"6", [](const F& f) { return f.marker == "SB" && f.level < 6; }, Greenlight(1085, 1086)},
    {"7", [](const F& f) { return f.marker == "SB"; }, Greenlight(1520)},
    {"8", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.code >= Code("14.08"); }, Greenlight(1675, 1679)},
    {"9", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.code > Code("13.0"); }, Greenlight(1095, 1096)},
    {"10", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.high < 10 && f.Gap() > 1; }, Redlight(1100, 1101)},
    {"11", [](const F& f) { return f.StackAtMost(Dec("4.5")) && (f.high < 10 || f.low >= 7); }, Greenlight(1095, 1096)},
    {"12", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.Gap() > 1; }, Redlight(1100, 1101)},
    {"13", [](const F& f) { return f.StackAtMost(Dec("4.5")); }, Greenlight(1095, 1096)},
    {"14", [](const F& f) { return f.AboveBB(f.stack, Dec("7.5")) && (f.AboveBB(f.stack, Dec("10")) || f.code < Code("14.12")); }, GoTo(10)},
    {"15", [](const F& f) { return f.AboveBB(f.stack, Dec("7.5")); }, Greenlight(1110)},
    {"16", [](const F& f) { return f.code > Code("14.0"); }, Greenlight(1105, 1106)},
    {"17", [](const F& f) { return f.high < 10 && (f.Gap() > 1 || f.high < 7); }, Redlight(5)},
    {"18", [](const F& f) { return f.high < 10 || f.low >= 8; }, Greenlight(1105, 1106)},
    {"19", [](const F& f) { return f.Gap() > 1 || f.high < 7; }, Redlight(5)},
    {"20", Otherwise, Greenlight(1105, 1106)},
};

// Only position 2 with code 13.1 or higher stays in this group. Row 2 comes first, so row 3's high
// of 14 only covers codes below 14.12.
constexpr AdviceRow kGroup10[] = {  // unopened pot, stack above 7.5 BB
    {"1", [](const F& f) { return f.position != 2 || f.code < Code("13.1"); }, GoTo(11)},
    {"2", [](const F& f) { return f.code >= Code("14.12"); }, Greenlight(1120, 1122)},
    {"3", [](const F& f) { return f.high == 14; }, Greenlight(1495, 1496)},
    {"4", Otherwise, Optional(1685)},
};

// Position 1 is settled by rows 1 to 8. Among those, row 6 sends high below 10 or low below 9 to
// group 13, unless an earlier row already took the hand. Row 9 sends every hand with sufficient
// odds or a non-marginal row to group 12. Rows 10 to 17 therefore only see marginal rows that lack
// the odds. There, position above 2, high below 10 or low below 8 give a Redlight, whose range
// depends on NameDigitsAdjacent(). The rest give an Optional result chosen by level.
constexpr AdviceRow kGroup11[] = {  // unopened pot, by position
    {"1", [](const F& f) { return f.position == 1 && f.high == 14; }, Greenlight(1495, 1496)},
    {"2", [](const F& f) { return f.position == 1 && f.Gap() <= 1; }, Greenlight(2070, 2071)},
    {"3", [](const F& f) { return f.position == 1 && f.code >= Code("13.11"); }, Greenlight(1490, 1491)},
    {"4", [](const F& f) { return f.position == 1 && f.code >= Code("12.1") && f.level < 6; }, Greenlight(1135, 1137)},
    {"5", [](const F& f) { return f.position == 1 && f.code >= Code("12.1"); }, Optional(1570)},
    {"6", [](const F& f) { return f.position == 1 && (f.high < 10 || f.low < 9); }, GoTo(13)},
    {"7", [](const F& f) { return f.position == 1 && f.level < 6; }, Greenlight(1135, 1137)},
    {"8", [](const F& f) { return f.position == 1; }, Optional(1570)},
    {"9", [](const F& f) { return f.OddsSuffice() || !f.marginal; }, GoTo(12)},
    {"10", [](const F& f) { return f.position > 2 && !f.NameDigitsAdjacent(); }, Redlight(1250, 1264)},
    {"11", [](const F& f) { return f.position > 2; }, Redlight(1445, 1449)},
    {"12", [](const F& f) { return f.high < 10 && !f.NameDigitsAdjacent(); }, Redlight(1250, 1264)},
    {"13", [](const F& f) { return f.high < 10; }, Redlight(1445, 1449)},
    {"14", [](const F& f) { return f.low < 8 && !f.NameDigitsAdjacent(); }, Redlight(1250, 1264)},
    {"15", [](const F& f) { return f.low < 8; }, Redlight(1445, 1449)},
    {"16", [](const F& f) { return f.level < 6; }, Optional(1150, 1154)},
    {"17", Otherwise, Optional(1580)},
};

// Rows 1 to 4 give a Redlight to any position beyond the row's rowPositions. Among stacks that
// pass AboveBB(7), row 5 takes every code except 14.13, so rows 6 to 8 split only code 14.13, by
// position. Rows 9 to 13 handle the remaining stacks.
constexpr AdviceRow kGroup12[] = {  // unopened pot, by the row's position limit
    {"1", [](const F& f) { return f.position > f.rowPositions && f.high == 14; }, Redlight(1145, 1149)},
    {"2", [](const F& f) { return f.position > f.rowPositions && f.NameDigitsAdjacent(); }, Redlight(1450)},
    {"3", [](const F& f) { return f.position > f.rowPositions && f.rowName != "T9"; }, Redlight(1325, 1333)},
    {"4", [](const F& f) { return f.position > f.rowPositions; }, Redlight(1450)},
    {"5", [](const F& f) { return f.AboveBB(f.stack, Dec("7")) && f.code != Code("14.13"); }, Greenlight(1500)},
    {"6", [](const F& f) { return f.AboveBB(f.stack, Dec("7")) && f.position > 5; }, Greenlight(1235, 1239)},
    {"7", [](const F& f) { return f.AboveBB(f.stack, Dec("7")) && f.position <= 2; }, Greenlight(1245, 1249)},
    {"8", [](const F& f) { return f.AboveBB(f.stack, Dec("7")); }, Greenlight(1240, 1244)},
    {"9", [](const F& f) { return f.code >= Code("14.1"); }, Greenlight(1675, 1679)},
    {"10", [](const F& f) { return f.code >= Code("12.1"); }, Greenlight(1175, 1176)},
    {"11", [](const F& f) { return f.high < 10; }, Redlight(1180)},
    {"12", [](const F& f) { return f.low >= 10; }, Greenlight(1175, 1176)},
    {"13", Otherwise, Redlight(1180)},
};

// Group 11 row 6 sends position 1 hands here when high is below 10 or low is below 9 and earlier
// rows did not apply. A level of 6 or more always gives Optional(1575). Below that level, high
// below 8 or low below 7 gives a Redlight.
constexpr AdviceRow kGroup13[] = {  // unopened pot, the button, small cards
    {"1", [](const F& f) { return f.level >= 6; }, Optional(1575)},
    {"2", [](const F& f) { return f.high < 8 || f.low < 7; }, Redlight(2075, 2079)},
    {"3", Otherwise, Optional(1370, 1374)},
};

// 0.75 x odds above the row's rating, in hundredths.
bool RatingBelowThreeQuartersOfOdds(const F& f) { return f.ratingH * 100 < 75 * f.oddsH; }

constexpr AdviceRow kGroup14[] = {  // behind limpers, by row
    {"1", [](const F& f) { return f.speculative && f.OddsSuffice() && f.position > 2 && f.high == 14; }, Optional(900, 904)},
    {"2", [](const F& f) { return f.speculative && f.OddsSuffice() && f.position > 2 && f.NameDigitsAdjacent(); }, Greenlight(1400, 1404)},
    {"3", [](const F& f) { return f.speculative && f.OddsSuffice() && f.position > 2 && f.rowName != "T9"; }, Optional(905)},
    {"4", [](const F& f) { return f.speculative && f.OddsSuffice() && f.position > 2; }, Greenlight(1400, 1404)},
    {"5", [](const F& f) { return f.speculative && f.OddsSuffice() && f.high == 14; }, Greenlight(890, 893)},
    {"6", [](const F& f) { return f.speculative && f.OddsSuffice() && f.NameDigitsAdjacent(); }, Greenlight(1375, 1377)},
    {"7", [](const F& f) { return f.speculative && f.OddsSuffice() && f.rowName != "T9"; }, Greenlight(895)},
    {"8", [](const F& f) { return f.speculative && f.OddsSuffice(); }, Greenlight(1375, 1377)},
    {"9", [](const F& f) { return f.speculative && f.handClass == 0; }, Redlight(1805, 1807)},
    {"10", [](const F& f) { return f.speculative && f.position > 2 && f.high == 14; }, Redlight(920, 921)},
    {"11", [](const F& f) { return f.speculative && f.position > 2 && f.NameDigitsAdjacent(); }, Redlight(1420, 1422)},
    {"12", [](const F& f) { return f.speculative && f.position > 2 && f.rowName != "T9"; }, Redlight(925, 929)},
    {"13", [](const F& f) { return f.speculative && f.position > 2; }, Redlight(1420, 1422)},
    {"14", [](const F& f) { return f.speculative && f.high == 14 && f.position != 1; }, Redlight(910, 914)},
    {"15", [](const F& f) { return f.speculative && f.high == 14; }, Optional(1155, 1158)},
    {"16", [](const F& f) { return f.speculative && f.NameDigitsAdjacent() && (RatingBelowThreeQuartersOfOdds(f) || f.position != 1); }, Redlight(1415)},
    {"17", [](const F& f) { return f.speculative && f.NameDigitsAdjacent(); }, Optional(1410, 1412)},
    {"18", [](const F& f) { return f.speculative && f.rowName != "T9" && (f.ratingH < f.oddsH || f.position != 1); }, Redlight(915, 919)},
    {"19", [](const F& f) { return f.speculative && f.rowName != "T9"; }, Optional(1405)},
    {"20", [](const F& f) { return f.speculative && (RatingBelowThreeQuartersOfOdds(f) || f.position != 1); }, Redlight(1415)},
    {"21", [](const F& f) { return f.speculative; }, Optional(1410, 1412)},
    {"22", [](const F& f) { return f.position > f.rowPositions && f.OddsSuffice(); }, Optional(865)},
    {"23", [](const F& f) { return f.position > f.rowPositions && f.earlyLimpers <= 0; }, Redlight(870, 889)},
    {"24", [](const F& f) { return f.position > f.rowPositions && !f.dominated; }, Redlight(1840, 1841)},
    {"25", [](const F& f) { return f.position > f.rowPositions; }, Redlight(1850, 1851)},
    {"26", [](const F& f) { return f.StackAtMost(Dec("7.5")) && f.code >= Code("14.1"); }, Greenlight(1675, 1679)},
    {"27", [](const F& f) { return f.StackAtMost(Dec("7.5")) && f.code >= Code("13.08"); }, Greenlight(950)},
    {"28", [](const F& f) { return f.StackAtMost(Dec("7.5")) && f.high < 10; }, Redlight(955)},
    {"29", [](const F& f) { return f.StackAtMost(Dec("7.5")) && f.low >= 10; }, Greenlight(950)},
    {"30", [](const F& f) { return f.StackAtMost(Dec("7.5")); }, Redlight(955)},
    {"31", [](const F& f) { return f.code == Code("14.13") && f.limpers <= 2 && f.position <= 2; }, Greenlight(1055)},
    {"32", [](const F& f) { return f.code == Code("14.13") && f.limpers <= 2; }, Greenlight(1050, 1051)},
    {"33", [](const F& f) { return f.code == Code("14.13") && f.position <= 2; }, Greenlight(1045)},
    {"34", [](const F& f) { return f.code == Code("14.13"); }, Greenlight(1040)},
    {"35", [](const F& f) { return f.code == Code("14.12") || f.code == Code("14.11") || f.code == Code("13.12"); }, GoTo(15)},
    {"36", [](const F& f) { return f.code == Code("11.1") || f.code == Code("10.09"); }, GoTo(16)},
    {"37", [](const F& f) { return f.code > Code("14.1") || !f.dominated || f.earlyLimpers <= 0; }, GoTo(17)},
    {"38", [](const F& f) { return f.limpers <= 2 && f.position <= 1; }, Optional(1075)},
    {"39", [](const F& f) { return f.limpers <= 2; }, Redlight(1070)},
    {"40", [](const F& f) { return f.position <= 1; }, Optional(1065, 1066)},
    {"41", Otherwise, Redlight(1060, 1062)},
};

// With no early limpers, rows 3 to 6 give the same results, split by limpers and position, that
// group 14 gives to code 14.13.
constexpr AdviceRow kGroup15[] = {  // behind limpers, AQ, AJ and KQ
    {"1", [](const F& f) { return f.earlyLimpers > 0 && f.position <= 1; }, Optional(2085)},
    {"2", [](const F& f) { return f.earlyLimpers > 0; }, Optional(2080)},
    {"3", [](const F& f) { return f.limpers <= 2 && f.position <= 1; }, Greenlight(1055)},
    {"4", [](const F& f) { return f.limpers <= 2; }, Greenlight(1050, 1051)},
    {"5", [](const F& f) { return f.position <= 1; }, Greenlight(1045)},
    {"6", Otherwise, Greenlight(1040)},
};

// Only hands at position above 2 with no more than one limper get a Redlight here. A later
// position or fewer limpers moves the result from Redlight through Optional to Greenlight.
constexpr AdviceRow kGroup16[] = {  // behind limpers, JT and T9
    {"1", [](const F& f) { return f.limpers <= 1 && f.position > 2; }, Redlight(1395, 1398)},
    {"2", [](const F& f) { return f.limpers <= 1; }, Optional(1390, 1392)},
    {"3", [](const F& f) { return f.position > 2; }, Optional(1385, 1387)},
    {"4", Otherwise, Greenlight(1380, 1381)},
};

// Rows 1 to 6 come in pairs: position 1 or better softens the pair's Redlight(2090) to
// Optional(2095). Hands that pass all three pair tests are split by fewer than two limpers and
// then by position.
constexpr AdviceRow kGroup17[] = {  // behind limpers, other rows
    {"1", [](const F& f) { return f.code > Code("14.1") && f.position <= 1; }, Optional(2095)},
    {"2", [](const F& f) { return f.code > Code("14.1"); }, Redlight(2090)},
    {"3", [](const F& f) { return f.high < 10 && f.position <= 1; }, Optional(2095)},
    {"4", [](const F& f) { return f.high < 10; }, Redlight(2090)},
    {"5", [](const F& f) { return f.low < 10 && f.position <= 1; }, Optional(2095)},
    {"6", [](const F& f) { return f.low < 10; }, Redlight(2090)},
    {"7", [](const F& f) { return f.limpers < 2 && f.position <= 1; }, Optional(1435)},
    {"8", [](const F& f) { return f.limpers < 2; }, Redlight(1440)},
    {"9", [](const F& f) { return f.position <= 1; }, Optional(1425)},
    {"10", Otherwise, Optional(1430, 1431)},
};
// clang-format on

constexpr AdviceGroup kGroups[] = {
    {1, kGroup1},   {2, kGroup2},   {3, kGroup3},   {4, kGroup4},   {5, kGroup5},   {6, kGroup6},
    {7, kGroup7},   {8, kGroup8},   {9, kGroup9},   {10, kGroup10}, {11, kGroup11}, {12, kGroup12},
    {13, kGroup13}, {14, kGroup14}, {15, kGroup15}, {16, kGroup16}, {17, kGroup17},
};

}  // namespace

// The span views the file-scope constexpr array, so it stays valid for the whole run. Each entry
// pairs the group number that GoTo names with that group's rows.
std::span<const AdviceGroup> SuitedAdviceGroups() {
  return kGroups;
}

}  // namespace velmora
