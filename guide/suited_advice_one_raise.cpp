// The suited-hand advisor's groups 18 to 27: exactly one ordinary raise in front of the user.
// Rows keep their order; the first row that holds is taken.
#include "guide/advisor_groups.h"

namespace velmora {

namespace {

using F = GuideFacts;

// clang-format off
constexpr AdviceRow kGroup18[] = {  // one raise, entry: an all-in raiser nobody called
    {"1", [](const F& f) { return f.raiserStack != 0 || f.raiseCallers != 0 || f.AboveBB(f.toCall, Dec("10")) || f.code < Code("14.1"); }, GoTo(19)},
    {"2", [](const F& f) { return f.position == 1; }, Optional(200, 202)},
    {"3", [](const F& f) { return f.marker == "SB"; }, Optional(205, 207)},
    {"4", [](const F& f) { return f.marker == "BB"; }, Optional(210, 212)},
    {"5", [](const F& f) { return f.code < Code("14.11"); }, Redlight(215, 217)},
    {"6", Otherwise, Optional(1320)},
};

// Only one combination reaches group 27: no entrants, a raiser position of 2 or less, and no raise
// callers. Every other case goes to group 20, including the fallback row. For example, entrants 0,
// raiserPosition 1 and raiseCallers 0 fail row 1 and take row 2, while raiserPosition 3 with the
// same counts is sent to group 20 by row 1.
constexpr AdviceRow kGroup19[] = {  // one raise, who else is in
    {"1", [](const F& f) { return f.entrants != 0 || f.raiserPosition > 2; }, GoTo(20)},
    {"2", [](const F& f) { return f.raiseCallers == 0; }, GoTo(27)},
    {"3", Otherwise, GoTo(20)},
};

// Group 27 is taken only when the raiser is marked SB and there are no entrants and no raise
// callers; anything else falls to group 21. Group 19 sends a case with nobody else in here only
// when raiserPosition is above 2, so this is how a raiser marked SB in that spot still reaches
// group 27.
constexpr AdviceRow kGroup20[] = {  // one raise, a small-blind raiser alone
    {"1", [](const F& f) { return f.raiserMarker != "SB" || f.entrants != 0 || f.raiseCallers != 0; }, GoTo(21)},
    {"2", Otherwise, GoTo(27)},
};

// Rows 1 to 32 need a strong hand, so weaker hands start at row 33. Row 7 takes every strong
// premium hand, which leaves row 8 to pass on strong hands raised below 8 to group 22. Each ladder
// sees only what earlier catch-all rows left: rows 21 to 32 have no raise callers or limpers, and
// rows 27 to 32 have a position of 2 or less. Past row 56 a weak hand has a stack above 7.5, raise
// callers and no limpers. Rows 67 to 69 see only row name T9 and repeat the advice of rows 62 to
// 64.
constexpr AdviceRow kGroup21[] = {  // one raise, general rules
    {"1", [](const F& f) { return f.strong && f.StackAtMost(Dec("10")) && !f.DominatedEarly(); }, Greenlight(460, 466)},
    {"2", [](const F& f) { return f.strong && f.StackAtMost(Dec("10")); }, Optional(450, 456)},
    {"3", [](const F& f) { return f.strong && f.premium && f.StackAtMost(Dec("12")); }, Greenlight(470, 474)},
    {"4", [](const F& f) { return f.strong && f.premium && f.Covers() && f.RaiseAtMost(Dec("15")); }, Greenlight(490, 492)},
    {"5", [](const F& f) { return f.strong && f.premium && f.Covers(); }, Optional(485, 487)},
    {"6", [](const F& f) { return f.strong && f.premium && f.RaiseAtMost(Dec("12")); }, Greenlight(480, 482)},
    {"7", [](const F& f) { return f.strong && f.premium; }, Optional(475, 477)},
    {"8", [](const F& f) { return f.strong && (f.BelowBB(f.raiseSize, Dec("8")) || f.premium); }, GoTo(22)},
    {"9", [](const F& f) { return f.strong && f.raiseCallers > 0 && f.limpers <= 0 && f.position <= 2 && !f.DominatedEarly(); }, Redlight(570)},
    {"10", [](const F& f) { return f.strong && f.raiseCallers > 0 && f.limpers <= 0 && f.position <= 2; }, Redlight(565)},
    {"11", [](const F& f) { return f.strong && f.raiseCallers > 0 && f.limpers <= 0 && !f.DominatedEarly(); }, Redlight(560)},
    {"12", [](const F& f) { return f.strong && f.raiseCallers > 0 && f.limpers <= 0; }, Redlight(555)},
    {"13", [](const F& f) { return f.strong && f.raiseCallers > 0 && f.position <= 2 && !f.DominatedEarly(); }, Redlight(550)},
    {"14", [](const F& f) { return f.strong && f.raiseCallers > 0 && f.position <= 2; }, Redlight(545)},
    {"15", [](const F& f) { return f.strong && f.raiseCallers > 0 && !f.DominatedEarly(); }, Redlight(540)},
    {"16", [](const F& f) { return f.strong && f.raiseCallers > 0; }, Redlight(535)},
    {"17", [](const F& f) { return f.strong && f.limpers > 0 && f.position <= 2 && !f.DominatedEarly(); }, Redlight(590, 591)},
    {"18", [](const F& f) { return f.strong && f.limpers > 0 && f.position <= 2; }, Redlight(585)},
    {"19", [](const F& f) { return f.strong && f.limpers > 0 && !f.DominatedEarly(); }, Redlight(580)},
    {"20", [](const F& f) { return f.strong && f.limpers > 0; }, Redlight(575)},
    {"21", [](const F& f) { return f.strong && f.position > 2 && !f.dominated && f.Covers(); }, Redlight(600)},
    {"22", [](const F& f) { return f.strong && f.position > 2 && !f.dominated; }, Redlight(1550)},
    {"23", [](const F& f) { return f.strong && f.position > 2 && !f.raiseFromEarly && f.Covers(); }, Redlight(600)},
    {"24", [](const F& f) { return f.strong && f.position > 2 && !f.raiseFromEarly; }, Redlight(1550)},
    {"25", [](const F& f) { return f.strong && f.position > 2 && f.Covers(); }, Redlight(595)},
    {"26", [](const F& f) { return f.strong && f.position > 2; }, Redlight(1545)},
    {"27", [](const F& f) { return f.strong && !f.dominated && f.Covers(); }, Optional(610)},
    {"28", [](const F& f) { return f.strong && !f.dominated; }, Redlight(1540)},
    {"29", [](const F& f) { return f.strong && !f.raiseFromEarly && f.Covers(); }, Optional(610)},
    {"30", [](const F& f) { return f.strong && !f.raiseFromEarly; }, Redlight(1540)},
    {"31", [](const F& f) { return f.strong && f.Covers(); }, Redlight(605)},
    {"32", [](const F& f) { return f.strong; }, Redlight(1535)},
    {"33", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.code > Code("13.0"); }, Optional(300)},
    {"34", [](const F& f) { return f.StackAtMost(Dec("4.5")) && f.high < 10 && (f.Gap() > 1 || f.high < 7); }, Redlight(305)},
    {"35", [](const F& f) { return f.StackAtMost(Dec("4.5")) && (f.high < 10 || f.low >= 8); }, Optional(300)},
    {"36", [](const F& f) { return f.StackAtMost(Dec("4.5")) && (f.Gap() > 1 || f.high < 7); }, Redlight(305)},
    {"37", [](const F& f) { return f.StackAtMost(Dec("4.5")); }, Optional(300)},
    {"38", [](const F& f) { return f.StackAtMost(Dec("7.5")) && f.code > Code("14.0"); }, Optional(310)},
    {"39", [](const F& f) { return f.StackAtMost(Dec("7.5")) && f.high < 10 && (f.Gap() > 1 || f.high < 7); }, Redlight(315, 319)},
    {"40", [](const F& f) { return f.StackAtMost(Dec("7.5")) && (f.high < 10 || f.low >= 9); }, Optional(310)},
    {"41", [](const F& f) { return f.StackAtMost(Dec("7.5")) && (f.Gap() > 1 || f.high < 7); }, Redlight(315, 319)},
    {"42", [](const F& f) { return f.StackAtMost(Dec("7.5")); }, Optional(310)},
    {"43", [](const F& f) { return f.limpers > 0 && !f.OddsSuffice() && !f.DominatedEarly(); }, GoTo(25)},
    {"44", [](const F& f) { return f.limpers > 0 && !f.OddsSuffice(); }, Redlight(345, 346)},
    {"45", [](const F& f) { return f.limpers > 0 && !f.DominatedEarly(); }, GoTo(26)},
    {"46", [](const F& f) { return f.limpers > 0 && f.position > 2; }, Redlight(325, 329)},
    {"47", [](const F& f) { return f.limpers > 0; }, Redlight(320, 322)},
    {"48", [](const F& f) { return f.raiseCallers <= 0 && !f.OddsSuffice() && !f.DominatedEarly(); }, GoTo(24)},
    {"49", [](const F& f) { return f.raiseCallers <= 0 && !f.OddsSuffice() && f.position > 2; }, Redlight(435, 437)},
    {"50", [](const F& f) { return f.raiseCallers <= 0 && !f.OddsSuffice(); }, Redlight(430, 432)},
    {"51", [](const F& f) { return f.raiseCallers <= 0 && !f.dominated && f.position > 2; }, Redlight(425)},
    {"52", [](const F& f) { return f.raiseCallers <= 0 && !f.dominated; }, Optional(420, 421)},
    {"53", [](const F& f) { return f.raiseCallers <= 0 && !f.raiseFromEarly && f.position > 2; }, Redlight(425)},
    {"54", [](const F& f) { return f.raiseCallers <= 0 && !f.raiseFromEarly; }, Optional(420, 421)},
    {"55", [](const F& f) { return f.raiseCallers <= 0 && f.position > 2; }, Redlight(415)},
    {"56", [](const F& f) { return f.raiseCallers <= 0; }, Redlight(410)},
    {"57", [](const F& f) { return f.dominated && f.code >= Code("14.1"); }, Redlight(2210, 2212)},
    {"58", [](const F& f) { return f.dominated && (f.high < 11 || f.low < 11); }, Redlight(2215, 2217)},
    {"59", [](const F& f) { return f.dominated; }, Redlight(2210, 2212)},
    {"60", [](const F& f) { return !f.marker.empty() && !f.OddsSuffice(); }, Redlight(390, 394)},
    {"61", [](const F& f) { return !f.marker.empty(); }, Optional(385, 387)},
    {"62", [](const F& f) { return f.NameDigitsAdjacent() && f.OddsSuffice(); }, Optional(1280, 1282)},
    {"63", [](const F& f) { return f.NameDigitsAdjacent() && f.position != 1; }, Redlight(1285, 1287)},
    {"64", [](const F& f) { return f.NameDigitsAdjacent(); }, Optional(1220, 1222)},
    {"65", [](const F& f) { return f.rowName != "T9" && !f.OddsSuffice(); }, Redlight(400, 409)},
    {"66", [](const F& f) { return f.rowName != "T9"; }, Redlight(395, 397)},
    {"67", [](const F& f) { return f.OddsSuffice(); }, Optional(1280, 1282)},
    {"68", [](const F& f) { return f.position != 1; }, Redlight(1285, 1287)},
    {"69", Otherwise, Optional(1220, 1222)},
};

// Group 21's row 8 sends strong hands here, and the ladder keeps group 21's order: raise callers,
// then limpers, then position above 2. Row 16 takes every position above 2. Row 17 passes each
// hand that is not DominatedEarly on to group 23. That leaves rows 18 to 21 with only
// DominatedEarly hands at position 2 or less, with no callers or limpers, split by OddsSuffice and
// Covers. Example: short odds with Covers true skips rows 18 and 19 and ends at row 20,
// Optional(705).
constexpr AdviceRow kGroup22[] = {  // continuation of group 21
    {"1", [](const F& f) { return f.raiseCallers > 0 && f.limpers <= 0 && f.position <= 2 && !f.DominatedEarly(); }, Optional(650, 652)},
    {"2", [](const F& f) { return f.raiseCallers > 0 && f.limpers <= 0 && f.position <= 2; }, Redlight(645)},
    {"3", [](const F& f) { return f.raiseCallers > 0 && f.limpers <= 0 && !f.DominatedEarly(); }, Optional(640)},
    {"4", [](const F& f) { return f.raiseCallers > 0 && f.limpers <= 0; }, Redlight(635)},
    {"5", [](const F& f) { return f.raiseCallers > 0 && f.position <= 2 && !f.DominatedEarly(); }, Redlight(630)},
    {"6", [](const F& f) { return f.raiseCallers > 0 && f.position <= 2; }, Redlight(625)},
    {"7", [](const F& f) { return f.raiseCallers > 0 && !f.DominatedEarly(); }, Redlight(620)},
    {"8", [](const F& f) { return f.raiseCallers > 0; }, Redlight(615)},
    {"9", [](const F& f) { return f.limpers > 0 && f.position <= 2 && !f.DominatedEarly(); }, Optional(670, 672)},
    {"10", [](const F& f) { return f.limpers > 0 && f.position <= 2; }, Redlight(665)},
    {"11", [](const F& f) { return f.limpers > 0 && !f.DominatedEarly(); }, Redlight(660)},
    {"12", [](const F& f) { return f.limpers > 0; }, Redlight(655)},
    {"13", [](const F& f) { return f.position > 2 && f.marker == "BB" && !f.OddsSuffice(); }, Redlight(1530)},
    {"14", [](const F& f) { return f.position > 2 && f.marker == "BB"; }, Optional(1525)},
    {"15", [](const F& f) { return f.position > 2 && !f.DominatedEarly(); }, Optional(695)},
    {"16", [](const F& f) { return f.position > 2; }, Redlight(690, 694)},
    {"17", [](const F& f) { return !f.DominatedEarly(); }, GoTo(23)},
    {"18", [](const F& f) { return f.OddsSuffice() && f.Covers(); }, Optional(715)},
    {"19", [](const F& f) { return f.OddsSuffice(); }, Optional(710)},
    {"20", [](const F& f) { return f.Covers(); }, Optional(705)},
    {"21", Otherwise, Redlight(700)},
};

// Group 22's row 17 leads here for hands that are not DominatedEarly. Every row gives Optional
// advice, chosen by the two tests OddsSuffice and Covers. Example: odds that suffice without
// Covers fail row 1 and take row 2, Optional(730). When neither test holds, the hand falls through
// to Optional(720).
constexpr AdviceRow kGroup23[] = {  // continuation of group 22
    {"1", [](const F& f) { return f.OddsSuffice() && f.Covers(); }, Optional(735, 736)},
    {"2", [](const F& f) { return f.OddsSuffice(); }, Optional(730)},
    {"3", [](const F& f) { return f.Covers(); }, Optional(725)},
    {"4", Otherwise, Optional(720)},
};

// Group 21's row 48 leads here when there are no limpers or raise callers, the odds fall short and
// the hand is not DominatedEarly. A non-empty marker decides first. The blocks for a high card of
// 14, adjacent name digits and row name T9 then split by position in the same way: 1 gives
// Optional, any position other than 2 gives the first Redlight, and 2 gives the second. Example:
// high 14 at position 3 fails row 3 and takes row 4, Redlight(1355, 1357). Rows 14 and 15 see only
// positions other than 1 and 2.
constexpr AdviceRow kGroup24[] = {  // continuation of group 21: no callers, odds too short
    {"1", [](const F& f) { return !f.marker.empty() && f.marker != "BB"; }, Redlight(1365, 1369)},
    {"2", [](const F& f) { return !f.marker.empty(); }, Redlight(1360, 1364)},
    {"3", [](const F& f) { return f.high == 14 && f.position == 1; }, Optional(2065, 2067)},
    {"4", [](const F& f) { return f.high == 14 && f.position != 2; }, Redlight(1355, 1357)},
    {"5", [](const F& f) { return f.high == 14; }, Redlight(1350, 1352)},
    {"6", [](const F& f) { return f.NameDigitsAdjacent() && f.position == 1; }, Optional(1275, 1279)},
    {"7", [](const F& f) { return f.NameDigitsAdjacent() && f.position != 2; }, Redlight(1030, 1033)},
    {"8", [](const F& f) { return f.NameDigitsAdjacent(); }, Redlight(1025, 1027)},
    {"9", [](const F& f) { return f.rowName == "T9" && f.position == 1; }, Optional(1275, 1279)},
    {"10", [](const F& f) { return f.rowName == "T9" && f.position != 2; }, Redlight(1030, 1033)},
    {"11", [](const F& f) { return f.rowName == "T9"; }, Redlight(1025, 1027)},
    {"12", [](const F& f) { return f.position == 1; }, Redlight(440, 441)},
    {"13", [](const F& f) { return f.position == 2; }, Redlight(445, 449)},
    {"14", [](const F& f) { return f.handClass != 0; }, Redlight(1740, 1749)},
    {"15", Otherwise, Redlight(1795, 1799)},
};

// Group 21's row 43 leads here: limpers present, odds short, and the hand not DominatedEarly. Row
// 4 compares oddsH with seven tenths of ratingH by cross-multiplying. With ratingH 20, oddsH 13
// gives 130 < 140 and a Redlight, while oddsH 14 gives 140, which is not less, so position alone
// decides. Row 5 is left with position 1 and oddsH at least seven tenths of ratingH.
constexpr AdviceRow kGroup25[] = {  // continuation of group 21: limpers behind, odds too short
    {"1", [](const F& f) { return f.raiseCallers > 0; }, Redlight(350)},
    {"2", [](const F& f) { return f.high == 14; }, Redlight(1345, 1346)},
    {"3", [](const F& f) { return f.NameDigitsAdjacent() || f.rowName == "T9"; }, Redlight(1290)},
    {"4", [](const F& f) { return 10 * f.oddsH < 7 * f.ratingH || f.position != 1; }, Redlight(360, 364)},
    {"5", Otherwise, Optional(355)},
};

// Group 21's row 45 leads here: limpers present, and the hand not DominatedEarly, so the odds
// suffice, since row 43 already took short odds. The checks follow group 25's order: callers, a
// high card of 14, then adjacent name digits or T9. Every row except row 3 gives a Redlight, and
// the last two split on position above 2.
constexpr AdviceRow kGroup26[] = {  // continuation of group 21: limpers behind, odds enough
    {"1", [](const F& f) { return f.raiseCallers > 0; }, Redlight(330, 331)},
    {"2", [](const F& f) { return f.high == 14; }, Redlight(1340, 1342)},
    {"3", [](const F& f) { return f.NameDigitsAdjacent() || f.rowName == "T9"; }, Optional(1295)},
    {"4", [](const F& f) { return f.position > 2; }, Redlight(340, 343)},
    {"5", Otherwise, Redlight(335, 337)},
};

// The hands that defend against a steal: A8 or better, KQ, KJ and QJ.
bool StealDefender(const F& f) {
  // The first test takes every code from 14.08 upward; the other three are exact matches. Group
  // 27's row 32 uses this for a user marked SB. Rows 22 to 29 and 35 to 42 test the same four
  // cases one at a time, so each can split on the raise size.
  return f.code >= Code("14.08") || f.code == Code("13.12") || f.code == Code("13.11") || f.code == Code("12.11");
}

// Rows 1 to 8 decide first by a stack of at most 6, then by a raise above 5. Rows 9 to 14 take a
// raiser at neither position 1 nor 2, and give no advice unless that raiser is marked SB. Rows 15
// to 21 therefore see a raiser at position 1, and rows 22 to 45 one at position 2. A user marked
// neither SB nor BB gets no advice, except at position 1 in rows 22 to 31. Example: raiser at 2,
// user BB at another position, code 13.11, raise above 1.9 reaches row 39, Optional(250, 255).
// Only code 11.1 reaches rows 44 and 45.
constexpr AdviceRow kGroup27[] = {  // one raise from a steal position, nobody else in
    {"1", [](const F& f) { return f.StackAtMost(Dec("6")) && f.code >= Code("13.02"); }, Optional(1630)},
    {"2", [](const F& f) { return f.StackAtMost(Dec("6")) && f.high < 10; }, Redlight(1635)},
    {"3", [](const F& f) { return f.StackAtMost(Dec("6")) && f.low >= 10; }, Optional(1630)},
    {"4", [](const F& f) { return f.StackAtMost(Dec("6")); }, Redlight(1635)},
    {"5", [](const F& f) { return f.RaiseAbove(Dec("5")) && f.code == Code("14.13"); }, Optional(1650)},
    {"6", [](const F& f) { return f.RaiseAbove(Dec("5")) && (f.code >= Code("14.1") || f.code == Code("13.12")); }, Optional(1655, 1659)},
    {"7", [](const F& f) { return f.RaiseAbove(Dec("5")) && !f.DominatedEarly(); }, Redlight(1660, 1661)},
    {"8", [](const F& f) { return f.RaiseAbove(Dec("5")); }, Redlight(1885, 1886)},
    {"9", [](const F& f) { return f.raiserPosition != 2 && f.raiserPosition != 1 && f.raiserMarker != "SB"; }, NoAdvice()},
    {"10", [](const F& f) { return f.raiserPosition != 2 && f.raiserPosition != 1 && f.code >= Code("14.08"); }, Greenlight(1625)},
    {"11", [](const F& f) { return f.raiserPosition != 2 && f.raiserPosition != 1 && f.code >= Code("13.08"); }, Optional(220, 229)},
    {"12", [](const F& f) { return f.raiserPosition != 2 && f.raiserPosition != 1 && f.high < 9; }, Redlight(230, 239)},
    {"13", [](const F& f) { return f.raiserPosition != 2 && f.raiserPosition != 1 && f.low >= 9; }, Optional(220, 229)},
    {"14", [](const F& f) { return f.raiserPosition != 2 && f.raiserPosition != 1; }, Redlight(230, 239)},
    {"15", [](const F& f) { return f.raiserPosition != 2 && f.marker == "SB" && (f.code >= Code("13.1") || f.code == Code("12.11") || f.code == Code("11.1")); }, Optional(1600, 1604)},
    {"16", [](const F& f) { return f.raiserPosition != 2 && f.marker == "SB"; }, Redlight(1610, 1614)},
    {"17", [](const F& f) { return f.raiserPosition != 2 && f.marker != "BB"; }, NoAdvice()},
    {"18", [](const F& f) { return f.raiserPosition != 2 && f.code >= Code("13.1") && f.RaiseAbove(Dec("1.9")); }, Optional(1605, 1609)},
    {"19", [](const F& f) { return f.raiserPosition != 2 && f.code >= Code("13.1"); }, Optional(1620)},
    {"20", [](const F& f) { return f.raiserPosition != 2 && (f.high < 10 || f.low < 10); }, Redlight(1615, 1619)},
    {"21", [](const F& f) { return f.raiserPosition != 2; }, Optional(1810)},
    {"22", [](const F& f) { return f.position == 1 && f.code >= Code("14.08") && f.RaiseAbove(Dec("1.9")); }, Optional(240, 249)},
    {"23", [](const F& f) { return f.position == 1 && f.code >= Code("14.08"); }, Optional(1590, 1591)},
    {"24", [](const F& f) { return f.position == 1 && f.code == Code("13.12") && f.RaiseAbove(Dec("1.9")); }, Optional(240, 249)},
    {"25", [](const F& f) { return f.position == 1 && f.code == Code("13.12"); }, Optional(1590, 1591)},
    {"26", [](const F& f) { return f.position == 1 && f.code == Code("13.11") && f.RaiseAbove(Dec("1.9")); }, Optional(240, 249)},
    {"27", [](const F& f) { return f.position == 1 && f.code == Code("13.11"); }, Optional(1590, 1591)},
    {"28", [](const F& f) { return f.position == 1 && f.code == Code("12.11") && f.RaiseAbove(Dec("1.9")); }, Optional(240, 249)},
    {"29", [](const F& f) { return f.position == 1 && f.code == Code("12.11"); }, Optional(1590, 1591)},
    {"30", [](const F& f) { return f.position == 1 && f.RaiseAbove(Dec("1.9")); }, Redlight(260, 268)},
    {"31", [](const F& f) { return f.position == 1; }, Redlight(1595)},
    {"32", [](const F& f) { return f.marker == "SB" && StealDefender(f); }, Optional(1585, 1587)},
    {"33", [](const F& f) { return f.marker == "SB"; }, Redlight(270, 275)},
    {"34", [](const F& f) { return f.marker != "BB"; }, NoAdvice()},
    {"35", [](const F& f) { return f.code >= Code("14.08") && f.RaiseAbove(Dec("1.9")); }, Optional(250, 255)},
    {"36", [](const F& f) { return f.code >= Code("14.08"); }, Optional(280, 285)},
    {"37", [](const F& f) { return f.code == Code("13.12") && f.RaiseAbove(Dec("1.9")); }, Optional(250, 255)},
    {"38", [](const F& f) { return f.code == Code("13.12"); }, Optional(280, 285)},
    {"39", [](const F& f) { return f.code == Code("13.11") && f.RaiseAbove(Dec("1.9")); }, Optional(250, 255)},
    {"40", [](const F& f) { return f.code == Code("13.11"); }, Optional(280, 285)},
    {"41", [](const F& f) { return f.code == Code("12.11") && f.RaiseAbove(Dec("1.9")); }, Optional(250, 255)},
    {"42", [](const F& f) { return f.code == Code("12.11"); }, Optional(280, 285)},
    {"43", [](const F& f) { return f.code != Code("11.1"); }, Redlight(290, 295)},
    {"44", [](const F& f) { return f.RaiseAbove(Dec("1.9")); }, Optional(250, 255)},
    {"45", Otherwise, Optional(280, 285)},
};
// clang-format on

constexpr AdviceGroup kGroups[] = {
    {18, kGroup18}, {19, kGroup19}, {20, kGroup20}, {21, kGroup21}, {22, kGroup22},
    {23, kGroup23}, {24, kGroup24}, {25, kGroup25}, {26, kGroup26}, {27, kGroup27},
};

}  // namespace

// Hands out this file's ten groups as a span over a static table, so the span stays valid for the
// whole run. The groups are listed by number from 18 to 27, and each group's rows keep their
// written order.
std::span<const AdviceGroup> SuitedAdviceGroupsFacingOneRaise() {
  return kGroups;
}

}  // namespace velmora
