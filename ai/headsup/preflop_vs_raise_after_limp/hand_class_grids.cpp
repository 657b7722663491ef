// The hand-class grids after the seat's limp was raised, which decide whatever the earlier
// rules left, and the two passes over a pending fold.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/answer_lists.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_vs_raise_after_limp/after_limp_rules.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;
using R = RaiseFaced;

// Grid raises draw with a 1 and b 2 through UnitRaise, both entries alike.
constexpr ListRaises kGridRaises{
    [](const Terms& t, const R& r) { return UnitRaise(t, r, 1, 2); },
    [](const Terms& t, const R& r) { return UnitRaise(t, r, 1, 2); },
};
// The Dead Money grid raises with a 2 and b 1 instead: a wider draw from a lower floor.
constexpr ListRaises kDeadMoneyRaises{
    [](const Terms& t, const R& r) { return UnitRaise(t, r, 2, 1); },
    [](const Terms& t, const R& r) { return UnitRaise(t, r, 2, 1); },
};

// "Call" when the roll passes, else "Raise".
constexpr Answer CallOrRaise(bool calls) {
  return calls ? Answer::kCall : Answer::kRaise;
}

// Rows are read in order; the middle flag is true exactly on the rows whose answer depends on the
// roll. Hands that miss the first seven rows fold to a raise above 1.5 big blinds or with a stack
// of at most 14 big blinds; only otherwise do the later call rows apply.
constexpr std::array<AnswerRow, 12> kSmallRaiseGrid{{
    {[](const Terms& t, const R&) { return t.key >= 10800; }, true,
     [](int32_t roll, const Terms& t, const R&) {
       return CallOrRaise(!t.Aggressive() && roll > 90);
     }},
    {[](const Terms& t, const R&) { return t.Pair() && t.key <= 10700; }, true,
     [](int32_t roll, const Terms& t, const R&) {
       // A higher first card needs a higher roll to call: hole1Rank 5 calls above 40, hole1Rank 6
       // above 48; an aggressive seat always raises.
       return CallOrRaise(!t.Aggressive() && roll > 8 * t.hole1Rank);
     }},
    {[](const Terms& t, const R&) { return t.key >= 1410 || t.key == 1312; }, true,
     [](int32_t roll, const Terms& t, const R&) {
       // These hands call on any roll above gene itself, where the before-limp default grid asks
       // for a roll above gene + 25.
       return CallOrRaise(!t.Aggressive() && roll > t.gene);
     }},
    {[](const Terms& t, const R&) { return t.key >= 1311; }, true,
     [](int32_t roll, const Terms&, const R&) { return CallOrRaise(roll > 15); }},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 7 && t.hole2Rank >= 7; }, true,
     [](int32_t roll, const Terms&, const R&) { return CallOrRaise(roll > 5); }},
    {[](const Terms& t, const R&) { return t.Gap() <= 3 && (t.hole1Rank >= 7 || t.suited); }, true,
     [](int32_t roll, const Terms&, const R&) { return CallOrRaise(roll > 5); }},
    {[](const Terms& t, const R&) { return t.suited && t.hole2Rank >= 6; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R& r) { return r.Above(Dec("1.5")) || t.stackBigBlinds <= 14; },
     false, Always<Answer::kFold>},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 5 && t.hole2Rank >= 5; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.suited && t.RankSum() >= 12; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.Gap() <= 4; }, false, Always<Answer::kCall>},
    kFoldsTheRest,
}};

// Pairs never fold here: the first row only calls or raises and the second calls every other pair;
// hands missing the first five rows fold.
constexpr std::array<AnswerRow, 6> kLargerRaiseGrid{{
    {[](const Terms& t, const R&) { return t.key >= 10800; }, true,
     [](int32_t roll, const Terms& t, const R&) {
       // A seat that is not aggressive calls on rolls above 80; every other case raises.
       return CallOrRaise(!t.Aggressive() && roll > 80);
     }},
    {[](const Terms& t, const R&) { return t.Pair(); }, false, Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.key >= 1410 || t.key == 1312; }, true,
     [](int32_t roll, const Terms&, const R&) { return CallOrRaise(roll > 15); }},
    {[](const Terms& t, const R&) { return t.key >= 1311; }, true,
     [](int32_t roll, const Terms&, const R&) { return CallOrRaise(roll > 5); }},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 10 && t.hole2Rank >= 9; }, true,
     [](int32_t roll, const Terms&, const R&) { return CallOrRaise(roll > 5); }},
    kFoldsTheRest,
}};

constexpr std::array<AnswerRow, 7> kDeadMoneyGrid{{
    {[](const Terms& t, const R&) { return t.key > 10500 || t.key == 1413; }, true,
     [](int32_t roll, const Terms&, const R&) {
       // A roll of at most 15 shoves, 16 to 70 raises and above 70 calls; a roll of 50 raises.
       return roll <= 15 ? Answer::kAllIn : CallOrRaise(roll > 70);
     }},
    {[](const Terms& t, const R&) { return t.Pair() || t.key == 1412; }, false,
     Always<Answer::kRaise>},
    {[](const Terms& t, const R&) { return t.key >= 1210; }, false, Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 10 && t.hole2Rank >= 9; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.suited && t.Gap() <= 3; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.suited && t.hole2Rank >= 7; }, false,
     Always<Answer::kCall>},
    kFoldsTheRest,
}};

}  // namespace

void AfterLimpSmallRaiseGrid(DraftDecision& d, const Terms& t, const R& r) {
  // Each grid runs through RunAnswerRows with its own raise sizes; only the Dead Money grid passes
  // kDeadMoneyRaises.
  RunAnswerRows(kSmallRaiseGrid, d, t, r, kGridRaises);
}

void AfterLimpLargerRaiseGrid(DraftDecision& d, const Terms& t, const R& r) {
  RunAnswerRows(kLargerRaiseGrid, d, t, r, kGridRaises);
}

void AfterLimpDeadMoneyGrid(DraftDecision& d, const Terms& t, const R& r) {
  RunAnswerRows(kDeadMoneyGrid, d, t, r, kDeadMoneyRaises);
}

void AfterLimpPassesOverPendingFold(DraftDecision& d, const Terms& t, const R& r) {
  // The same passes as before the limp, but the minimal-raise call here takes a 1.9 threshold, a
  // true flag and the {1208, 8, 7} entry twice, where the other seat's uses 1.5, false and two
  // different entries.
  ShovesOverLargeBlinds(d, t,
                        {false, 12, 14,
                         ": Special: The blinds are too large so I can't lay down big hand to any "
                         "conditions. Impending fold to an All-in (HU:8765)."});
  CallsMinimalRaise(d, t, r,
                    {Dec("1.9"),
                     true,
                     {{{1208, 8, 7}, {1208, 8, 7}}},
                     ": Special: The raise is minimal (after we limped), so we can call with many "
                     "hands, since we also have position (HU:9881)."});
}

}  // namespace velmora
