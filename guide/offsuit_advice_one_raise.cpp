// The offsuit-hand advisor's branch F: exactly one ordinary raise in front of the user. A
// nested choice of a rule is written out as consecutive rows under the rule's number; rows
// keep their order and the first row that holds is taken.
#include "guide/advice_conditions.h"
#include "guide/advisor_groups.h"

namespace velmora {

namespace {

using F = GuideFacts;

// The raise against the limpers: the count of limpers is added to the chips as it stands.
bool RaiseAtMostLimpersPlusSixBB(const F& f) {
  // Holds when raiseSize is no more than six big blinds plus the bare limper count. Example: with
  // bb 100 and two limpers the limit is 602, so a raise of 602 passes and one of 603 fails. In the
  // facing-raise table it chooses Greenlight over Optional for KK and QQ. Its negation sends JJ or
  // TT to Optional(525, 528) before any caller count is looked at.
  return f.raiseSize <= f.limpers + 6 * f.bb;
}
bool RaiseBelowLimpersPlus51Tenths(const F& f) {
  // Example: raiseSize 500 with three limpers hands 497 to BelowBB, so each limper moves the
  // cut-off by one unit of raiseSize.
  return f.BelowBB(f.raiseSize - f.limpers, Dec("5.1"));
}
// A strong row that is neither premium nor a pair: AQ.
bool StrongAQ(const F& f) {
  // This is StrongNotPremium with pairs removed. Together with the rows that add Pair() to
  // StrongNotPremium, it covers every strong non-premium hand, so in facing-raise rules 4 and 5
  // each such hand meets either a pair row or a StrongAQ row.
  return f.strong && !f.premium && !f.Pair();
}
// Unlike StrongAQ it lets pairs through. Every row in facing-raise rules 4 and 5 that calls it
// also requires Pair(), so those rows act as the pair branch and the StrongAQ rows handle the
// rest.
bool StrongNotPremium(const F& f) {
  // Example: a strong premium hand fails both this and StrongAQ, so in the facing-raise table only
  // rules 1 to 3 or the rows from rule 6 on can decide it.
  return f.strong && !f.premium;
}
// Int(0.7 x rating) above the pot odds.
bool SeventyPercentOfRatingAboveOdds(const F& f) {
  // Integer arithmetic: 7 * ratingH / 1000 truncates before the result is scaled by 100, so the
  // left side only moves in steps of 100. Example: ratingH 1450 gives 10150 / 1000 = 10, then
  // 1000, which beats an oddsH of 999 but not one of 1000. Only facing-raise rule 11 uses it, and
  // there any position other than 1 makes the row hold whatever this returns.
  return (7 * f.ratingH / 1000) * 100 > f.oddsH;
}
// Tests exact equality with three codes, unlike the ordered >= tests around it. The steal table
// joins it to a Code("14.08") threshold in rule 4.1 and to a Code("14.1") threshold in rule 4.3.
bool KQKJOrQJ(const F& f) {
  return f.code == Code("13.12") || f.code == Code("13.11") || f.code == Code("12.11");
}

// clang-format off
constexpr AdviceRow kOneRaise[] = {  // F: the list to use
    {"1", [](const F& f) { return f.raiserStack == 0 && f.raiseCallers == 0 && f.AtMostBB(f.toCall, Dec("10")) && f.code >= Code("14.08"); }, GoTo(kListAllInRaise)},
    {"2", [](const F& f) { return f.raiseCallers == 0 && f.entrants == 0 && (f.raiserPosition <= 2 || f.raiserMarker == "SB"); }, GoTo(kListStealSituation)},
    {"3", Otherwise, GoTo(kListFacingRaise)},
};

// Reached from rule 1 of the list table when raiserStack is zero, nobody called, toCall passes
// AtMostBB against 10 and the code is at least Code("14.08"). The seat rows come first, so
// position 1 or an SB or BB marker decides the advice whatever the hand. Only other seats reach
// the code ladder, where the first threshold met wins: a code at or above Code("113") gets
// Greenlight(1305) and never 1310. Row 8 takes the rest, so every hand here gets a result.
constexpr AdviceRow kAllInRaise[] = {  // F1: the raiser is all-in, nobody called
    {"1", [](const F& f) { return f.position == 1; }, Optional(200, 202)},
    {"2", [](const F& f) { return f.marker == "SB"; }, Optional(205, 207)},
    {"3", [](const F& f) { return f.marker == "BB"; }, Optional(210, 212)},
    {"4", [](const F& f) { return f.code >= Code("113"); }, Greenlight(1305)},
    {"5", [](const F& f) { return f.code >= Code("108"); }, Greenlight(1310)},
    {"6", [](const F& f) { return f.code >= Code("100"); }, Optional(1315, 1317)},
    {"7", [](const F& f) { return f.code >= Code("14.1"); }, Optional(1320, 1321)},
    {"8", Otherwise, Redlight(215, 217)},
};

// Reached when list rule 1 fails, there are no raise callers and no entrants, and the raiser is in
// position 1 or 2 or marked SB. Short stacks (rule 1) and codes at or above Code("108") (rule 2)
// are settled before any seat test, and a raise above 5 is settled in 3.x for every seat. Rules 4
// and 5 end in NoAdvice rows for raiser positions 2 and 1, and rule 6 gives NoAdvice unless the
// raiser is SB. Rule 7 therefore serves only an SB raiser outside positions 1 and 2, and its last
// row takes every hand.
constexpr AdviceRow kStealSituation[] = {  // F2: a raise from a steal seat, nobody else in
    {"1", [](const F& f) { return f.StackAtMost(Dec("6")) && (f.code >= Code("13.05") || (f.high >= 10 && f.low >= 10)); }, Optional(1630)},
    {"1", [](const F& f) { return f.StackAtMost(Dec("6")); }, Redlight(1635)},
    {"2", [](const F& f) { return f.code >= Code("108") && f.RaiseAtMost(Dec("5")); }, Greenlight(1645, 1649)},
    {"2", [](const F& f) { return f.code >= Code("108"); }, Greenlight(1640)},
    {"3.1", [](const F& f) { return f.RaiseAbove(Dec("5")) && f.code == Code("14.13"); }, Optional(1650)},
    {"3.2", [](const F& f) { return f.RaiseAbove(Dec("5")) && f.Pair(); }, Optional(1815, 1817)},
    {"3.3", [](const F& f) { return f.RaiseAbove(Dec("5")) && (f.code >= Code("14.1") || f.code == Code("13.12")); }, Optional(1655, 1659)},
    {"3.4", [](const F& f) { return f.RaiseAbove(Dec("5")) && f.DominatedEarly(); }, Redlight(1885, 1886)},
    {"3.5", [](const F& f) { return f.RaiseAbove(Dec("5")); }, Redlight(1660, 1661)},
    {"4.1", [](const F& f) { return f.raiserPosition == 2 && f.position == 1 && f.Pair() && f.RaiseAbove(Dec("1.9")); }, Optional(1890, 1892)},
    {"4.1", [](const F& f) { return f.raiserPosition == 2 && f.position == 1 && f.Pair(); }, Greenlight(1830, 1832)},
    {"4.1", [](const F& f) { return f.raiserPosition == 2 && f.position == 1 && (f.code >= Code("14.08") || KQKJOrQJ(f)) && f.RaiseAbove(Dec("1.9")); }, Optional(240, 249)},
    {"4.1", [](const F& f) { return f.raiserPosition == 2 && f.position == 1 && (f.code >= Code("14.08") || KQKJOrQJ(f)); }, Optional(1590, 1592)},
    {"4.1", [](const F& f) { return f.raiserPosition == 2 && f.position == 1 && f.RaiseAbove(Dec("1.9")); }, Redlight(260, 265)},
    {"4.1", [](const F& f) { return f.raiserPosition == 2 && f.position == 1; }, Redlight(1595)},
    {"4.2", [](const F& f) { return f.raiserPosition == 2 && f.marker == "SB" && (f.code >= Code("14.1") || f.code == Code("13.12") || f.code == Code("13.11")); }, Optional(1585, 1587)},
    {"4.2", [](const F& f) { return f.raiserPosition == 2 && f.marker == "SB"; }, Redlight(270, 275)},
    {"4.3", [](const F& f) { return f.raiserPosition == 2 && f.marker == "BB" && (f.code >= Code("14.1") || KQKJOrQJ(f)) && f.RaiseAbove(Dec("1.9")); }, Optional(250, 255)},
    {"4.3", [](const F& f) { return f.raiserPosition == 2 && f.marker == "BB" && (f.code >= Code("14.1") || KQKJOrQJ(f)); }, Optional(280, 285)},
    {"4.3", [](const F& f) { return f.raiserPosition == 2 && f.marker == "BB"; }, Redlight(290, 295)},
    {"4.4", [](const F& f) { return f.raiserPosition == 2; }, NoAdvice()},
    {"5.1", [](const F& f) { return f.raiserPosition == 1 && f.marker == "SB" && f.Pair() && f.RaiseAbove(Dec("1.9")); }, Optional(1900, 1902)},
    {"5.1", [](const F& f) { return f.raiserPosition == 1 && f.marker == "SB" && f.Pair(); }, Greenlight(1895, 1897)},
    {"5.1", [](const F& f) { return f.raiserPosition == 1 && f.marker == "SB" && (f.code >= Code("13.11") || f.code == Code("12.11")); }, Optional(1600, 1604)},
    {"5.1", [](const F& f) { return f.raiserPosition == 1 && f.marker == "SB"; }, Redlight(1610, 1614)},
    {"5.2", [](const F& f) { return f.raiserPosition == 1 && f.marker == "BB" && f.Pair() && f.RaiseAbove(Dec("1.9")); }, Optional(1910, 1912)},
    {"5.2", [](const F& f) { return f.raiserPosition == 1 && f.marker == "BB" && f.Pair(); }, Greenlight(1905, 1907)},
    {"5.2", [](const F& f) { return f.raiserPosition == 1 && f.marker == "BB" && (f.code >= Code("13.1") || f.code == Code("12.11")) && f.RaiseAbove(Dec("1.9")); }, Optional(1605, 1609)},
    {"5.2", [](const F& f) { return f.raiserPosition == 1 && f.marker == "BB" && (f.code >= Code("13.1") || f.code == Code("12.11")); }, Optional(1620)},
    {"5.2", [](const F& f) { return f.raiserPosition == 1 && f.marker == "BB" && f.high >= 10 && f.low >= 10; }, Optional(1810)},
    {"5.2", [](const F& f) { return f.raiserPosition == 1 && f.marker == "BB"; }, Redlight(1615, 1619)},
    {"5.3", [](const F& f) { return f.raiserPosition == 1; }, NoAdvice()},
    {"6", [](const F& f) { return f.raiserMarker != "SB"; }, NoAdvice()},
    {"7", [](const F& f) { return f.Pair(); }, Greenlight(1915, 1917)},
    {"7", [](const F& f) { return f.code >= Code("13.1") || f.code == Code("12.11"); }, Greenlight(1625)},
    {"7", [](const F& f) { return f.code >= Code("13.08") || (f.high >= 10 && f.low >= 10); }, Optional(220, 229)},
    {"7", Otherwise, Redlight(230, 239)},
};

// Reached by the list table's Otherwise row. Rules 1 to 3 handle short-stacked strong hands and
// premium hands by rowName, and rules 4 and 5 stop every strong non-premium hand. Rules 6 and 7
// cut by StackAtMost 4.5, then 7.5. From rule 8 on, each rule's last row takes every hand that
// meets its shared test, so the cases narrow: rule 8 handles no limpers or callers with odds not
// sufficing, and rule 9 the rest without limpers or callers. Rule 10 handles no limpers with
// callers, rule 11 limpers with odds not sufficing, and rule 12 ends in Otherwise.
constexpr AdviceRow kFacingRaise[] = {  // F3: facing a raise, the standard case
    {"1", [](const F& f) { return f.strong && f.StackAtMost(Dec("10")) && f.DominatedEarly(); }, Optional(450, 456)},
    {"1", [](const F& f) { return f.strong && f.StackAtMost(Dec("10")); }, Greenlight(460, 466)},
    {"2", [](const F& f) { return f.premium && f.StackAtMost(Dec("12")); }, Greenlight(470, 474)},
    {"3.1", [](const F& f) { return f.premium && f.rowName == "AK" && f.raiseCallers >= 3; }, GoTo(kListFacingRaiseCrowd)},
    {"3.1", [](const F& f) { return f.premium && f.rowName == "AK" && f.Covers(); }, Greenlight(490, 492)},
    {"3.1", [](const F& f) { return f.premium && f.rowName == "AK"; }, Greenlight(480, 482)},
    {"3.2", [](const F& f) { return f.premium && f.rowName == "AA"; }, Greenlight(495, 498)},
    {"3.3", [](const F& f) { return f.premium && f.rowName == "KK" && f.raiseCallers >= 2; }, GoTo(kListFacingRaiseCrowd)},
    {"3.3", [](const F& f) { return f.premium && f.rowName == "KK" && RaiseAtMostLimpersPlusSixBB(f); }, Greenlight(505, 507)},
    {"3.3", [](const F& f) { return f.premium && f.rowName == "KK"; }, Optional(500, 502)},
    {"3.4", [](const F& f) { return f.premium && f.rowName == "QQ" && f.StackAtMost(Dec("14")); }, Greenlight(510, 511)},
    {"3.4", [](const F& f) { return f.premium && f.rowName == "QQ" && f.raiseCallers >= 3; }, GoTo(kListFacingRaiseCrowd)},
    {"3.4", [](const F& f) { return f.premium && f.rowName == "QQ" && RaiseAtMostLimpersPlusSixBB(f); }, Greenlight(520, 523)},
    {"3.4", [](const F& f) { return f.premium && f.rowName == "QQ"; }, Optional(515)},
    {"3.5", [](const F& f) { return f.premium && (f.rowName == "JJ" || f.rowName == "TT") && !RaiseAtMostLimpersPlusSixBB(f); }, Optional(525, 528)},
    {"3.5", [](const F& f) { return f.premium && (f.rowName == "JJ" || f.rowName == "TT") && f.raiseCallers < 3; }, Greenlight(530, 534)},
    {"3.5", [](const F& f) { return f.premium && (f.rowName == "JJ" || f.rowName == "TT") && f.position == 1; }, Greenlight(1770)},
    {"3.5", [](const F& f) { return f.premium && (f.rowName == "JJ" || f.rowName == "TT") && Blind(f); }, Greenlight(1775)},
    {"3.5", [](const F& f) { return f.premium && (f.rowName == "JJ" || f.rowName == "TT"); }, Greenlight(1765)},
    // 4: a normal raise (below L + 5.1 BB) against AQ or a pair of twos to nines.
    {"4.1", [](const F& f) { return StrongNotPremium(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.Pair() && !Blind(f) && f.position <= 2; }, Optional(1975, 1977)},
    {"4.1", [](const F& f) { return StrongNotPremium(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.Pair() && !Blind(f); }, Optional(1970, 1972)},
    {"4.1", [](const F& f) { return StrongNotPremium(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.Pair() && f.marker == "SB"; }, Optional(2030, 2032)},
    {"4.1", [](const F& f) { return StrongNotPremium(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.Pair() && f.marker == "BB"; }, Optional(2025, 2028)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.position > 2 && f.marker == "BB" && f.OddsSuffice(); }, Optional(1525)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.position > 2 && f.marker == "BB"; }, Redlight(1530)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.position > 2 && f.DominatedEarly(); }, Redlight(690, 694)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.position > 2; }, Optional(695)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && !f.DominatedEarly() && f.OddsSuffice() && f.Covers(); }, Optional(735, 736)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && !f.DominatedEarly() && f.OddsSuffice(); }, Optional(730)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && !f.DominatedEarly() && f.Covers(); }, Optional(725)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && !f.DominatedEarly(); }, Optional(720)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.OddsSuffice() && f.Covers(); }, Optional(715)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.OddsSuffice(); }, Optional(710)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.Covers(); }, Optional(705)},
    {"4.1", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.limpers <= 0; }, Redlight(700)},
    {"4.2", [](const F& f) { return StrongNotPremium(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.Pair() && !Blind(f) && f.position <= 2; }, Greenlight(1965, 1967)},
    {"4.2", [](const F& f) { return StrongNotPremium(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.Pair() && !Blind(f); }, Optional(1960, 1962)},
    {"4.2", [](const F& f) { return StrongNotPremium(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.Pair(); }, Optional(2020, 2022)},
    {"4.2", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.position <= 2 && f.DominatedEarly(); }, Redlight(665)},
    {"4.2", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.position <= 2; }, Optional(670)},
    {"4.2", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0 && f.DominatedEarly(); }, Redlight(655)},
    {"4.2", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.raiseCallers <= 0; }, Redlight(660)},
    {"4.3", [](const F& f) { return StrongNotPremium(f) && RaiseBelowLimpersPlus51Tenths(f) && f.limpers <= 0 && f.Pair(); }, Greenlight(1955, 1958)},
    {"4.3", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.limpers <= 0 && f.position <= 2 && f.DominatedEarly(); }, Redlight(645)},
    {"4.3", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.limpers <= 0 && f.position <= 2; }, Optional(650, 652)},
    {"4.3", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.limpers <= 0 && f.DominatedEarly(); }, Redlight(635)},
    {"4.3", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.limpers <= 0; }, Optional(640)},
    {"4.4", [](const F& f) { return StrongNotPremium(f) && RaiseBelowLimpersPlus51Tenths(f) && f.Pair(); }, Greenlight(1950, 1952)},
    {"4.4", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.position <= 2 && f.DominatedEarly(); }, Redlight(625)},
    {"4.4", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.position <= 2; }, Redlight(630)},
    {"4.4", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f) && f.DominatedEarly(); }, Redlight(615)},
    {"4.4", [](const F& f) { return StrongAQ(f) && RaiseBelowLimpersPlus51Tenths(f); }, Redlight(620)},
    // 5: a big raise (L + 5.1 BB or more) against AQ or a pair of twos to nines.
    {"5.1", [](const F& f) { return StrongNotPremium(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.Pair(); }, Redlight(1945, 1947)},
    {"5.1", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.position > 2 && f.DominatedEarly() && f.Covers(); }, Redlight(595)},
    {"5.1", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.position > 2 && f.DominatedEarly(); }, Redlight(1545)},
    {"5.1", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.position > 2 && f.Covers(); }, Redlight(600)},
    {"5.1", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.position > 2; }, Redlight(1550)},
    {"5.1", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.DominatedEarly() && f.Covers(); }, Redlight(605)},
    {"5.1", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.DominatedEarly(); }, Redlight(1535)},
    {"5.1", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.limpers <= 0 && f.Covers(); }, Optional(610)},
    {"5.1", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.limpers <= 0; }, Redlight(1540)},
    {"5.2", [](const F& f) { return StrongNotPremium(f) && f.raiseCallers <= 0 && f.Pair(); }, Optional(1940, 1942)},
    {"5.2", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.position <= 2 && f.DominatedEarly(); }, Redlight(585)},
    {"5.2", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.position <= 2; }, Redlight(590, 591)},
    {"5.2", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0 && f.DominatedEarly(); }, Redlight(575)},
    {"5.2", [](const F& f) { return StrongAQ(f) && f.raiseCallers <= 0; }, Redlight(580)},
    {"5.3", [](const F& f) { return StrongNotPremium(f) && f.limpers <= 0 && f.Pair(); }, Optional(1935, 1937)},
    {"5.3", [](const F& f) { return StrongAQ(f) && f.limpers <= 0 && f.position <= 2 && f.DominatedEarly(); }, Redlight(565)},
    {"5.3", [](const F& f) { return StrongAQ(f) && f.limpers <= 0 && f.position <= 2; }, Redlight(570)},
    {"5.3", [](const F& f) { return StrongAQ(f) && f.limpers <= 0 && f.DominatedEarly(); }, Redlight(555)},
    {"5.3", [](const F& f) { return StrongAQ(f) && f.limpers <= 0; }, Redlight(560)},
    {"5.4", [](const F& f) { return StrongNotPremium(f) && f.Pair(); }, Optional(1930, 1932)},
    {"5.4", [](const F& f) { return StrongAQ(f) && f.position <= 2 && f.DominatedEarly(); }, Redlight(545)},
    {"5.4", [](const F& f) { return StrongAQ(f) && f.position <= 2; }, Redlight(550)},
    {"5.4", [](const F& f) { return StrongAQ(f) && f.DominatedEarly(); }, Redlight(535)},
    {"5.4", [](const F& f) { return StrongAQ(f); }, Redlight(540)},
    // 6 to 12: any other row.
    {"6", [](const F& f) { return f.StackAtMost(Dec("4.5")) && (f.code >= Code("13.04") || (f.high >= 10 && f.low >= 8)); }, Optional(300)},
    {"6", [](const F& f) { return f.StackAtMost(Dec("4.5")); }, Redlight(305)},
    {"7", [](const F& f) { return f.StackAtMost(Dec("7.5")) && (f.code >= Code("13.1") || (f.high >= 11 && f.low >= 10)); }, Optional(310)},
    {"7", [](const F& f) { return f.StackAtMost(Dec("7.5")); }, Redlight(315, 319)},
    {"8.1", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && !f.OddsSuffice() && f.DominatedEarly() && f.position > 2; }, Redlight(435, 437)},
    {"8.1", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && !f.OddsSuffice() && f.DominatedEarly(); }, Redlight(430, 432)},
    {"8.2", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && !f.OddsSuffice() && f.marker == "BB"; }, Redlight(1360, 1364)},
    {"8.3", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && !f.OddsSuffice() && f.marker == "SB"; }, Redlight(1365, 1369)},
    {"8.4", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && !f.OddsSuffice() && f.position == 1; }, Redlight(440, 441)},
    {"8.5", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && !f.OddsSuffice() && f.position == 2; }, Redlight(445, 449)},
    {"8.6", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && !f.OddsSuffice() && f.handClass == 0; }, Redlight(1790, 1794)},
    {"8.7", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && !f.OddsSuffice(); }, Redlight(1740, 1749)},
    {"9", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && f.DominatedEarly() && f.position > 2; }, Redlight(415)},
    {"9", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && f.DominatedEarly(); }, Redlight(410)},
    {"9", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0 && f.position > 2; }, Redlight(425)},
    {"9", [](const F& f) { return f.limpers <= 0 && f.raiseCallers <= 0; }, Optional(420, 421)},
    {"10.1", [](const F& f) { return f.limpers <= 0 && f.dominated && (f.code >= Code("14.1") || (f.high >= 11 && f.low >= 11)); }, Redlight(2200, 2204)},
    {"10.1", [](const F& f) { return f.limpers <= 0 && f.dominated; }, Redlight(2205, 2207)},
    {"10.2", [](const F& f) { return f.limpers <= 0 && !Blind(f) && f.OddsSuffice(); }, Redlight(395, 397)},
    {"10.2", [](const F& f) { return f.limpers <= 0 && !Blind(f); }, Redlight(400, 409)},
    {"10.3", [](const F& f) { return f.limpers <= 0 && f.OddsSuffice(); }, Optional(385, 387)},
    {"10.3", [](const F& f) { return f.limpers <= 0; }, Redlight(390, 394)},
    {"11", [](const F& f) { return !f.OddsSuffice() && f.DominatedEarly(); }, Redlight(345, 346)},
    {"11", [](const F& f) { return !f.OddsSuffice() && f.raiseCallers > 0; }, Redlight(350)},
    {"11", [](const F& f) { return !f.OddsSuffice() && (SeventyPercentOfRatingAboveOdds(f) || f.position != 1); }, Redlight(360, 364)},
    {"11", [](const F& f) { return !f.OddsSuffice(); }, Optional(355)},
    {"12", [](const F& f) { return f.DominatedEarly() && f.position > 2; }, Redlight(325, 329)},
    {"12", [](const F& f) { return f.DominatedEarly(); }, Redlight(320, 322)},
    {"12", [](const F& f) { return f.raiseCallers > 0; }, Redlight(330)},
    {"12", [](const F& f) { return f.position > 2; }, Redlight(340, 343)},
    {"12", Otherwise, Redlight(335, 337)},
};

// Reached only by the GoTo rows of facing-raise rules 3.1, 3.3 and 3.4. QQ's GoTo sits after its
// StackAtMost(14) row, so a short-stacked QQ takes Greenlight(510, 511) even with three or more
// callers. Every row here gives Greenlight and only the message differs. Position 1 is tested
// before Blind, and Otherwise gives a result to each hand that arrives.
constexpr AdviceRow kFacingRaiseCrowd[] = {  // F3-crowd: AK or QQ against 3+ callers, KK against 2+
    {"1", [](const F& f) { return f.position == 1; }, Greenlight(1755)},
    {"2", [](const F& f) { return Blind(f); }, Greenlight(1760)},
    {"3", Otherwise, Greenlight(1750)},
};
// clang-format on

constexpr AdviceGroup kGroups[] = {
    {kBranchOneRaise, kOneRaise},
    {kListAllInRaise, kAllInRaise},
    {kListStealSituation, kStealSituation},
    {kListFacingRaise, kFacingRaise},
    {kListFacingRaiseCrowd, kFacingRaiseCrowd},
};

}  // namespace

// Hands out the five groups, each pairing a list id with its table. The branch id maps to the list
// table, whose GoTo rows lead to the all-in, steal and facing-raise tables, and the facing-raise
// table leads on to the crowd table. The span views a namespace-scope constexpr array, which has
// static storage, so it stays valid for the whole run.
std::span<const AdviceGroup> OffsuitAdviceGroupsFacingOneRaise() {
  // The array converts to std::span implicitly with its length of five, so a group added to
  // kGroups needs no change here.
  return kGroups;
}

}  // namespace velmora
