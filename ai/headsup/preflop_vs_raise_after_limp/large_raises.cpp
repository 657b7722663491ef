// Short stacks, the lay-downs against a tight user and by a rock, and every raise above 4.1
// big blinds, after the seat's limp was raised.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_vs_raise_after_limp/after_limp_rules.h"

namespace velmora {

namespace {

// Tight-user lay-downs here use {10, 10} where the rock keeps {10, 9}; the before-limp table uses
// {10, 9} for both.
constexpr LayDowns kLayDowns{
    Dec("1.5"),
    {{10, 10}, {12, 7}},
    ": SPECIAL: Tight Human-I am laying down a volatile hand in the face of a raise from this "
    "tight human player (HU:4431).",
    {{10, 9}, {12, 7}},
    ": SPECIAL: Rock AI-I am laying down a volatile hand in the face of a raise because I am a "
    "Rock (unless human plays more than 80% of hands) (HU:4856).",
};

// Ace-jack is never called by the tight list here.
constexpr std::array<LargeRaiseCall, 5> kLargeRaiseCalls{{
    {[](const HeadsUpHand& h) { return h.Pair() && h.key < 10800; }, Dec("7.6"), Dec("8.1")},
    {[](const HeadsUpHand& h) { return h.key >= 10800 && h.key < 11000; }, Dec("12.1"),
     Dec("15.1")},
    {[](const HeadsUpHand& h) { return h.key == 1411; }, Dec("0"), Dec("7.1")},
    {[](const HeadsUpHand& h) { return h.key == 1412; }, Dec("7.1"), Dec("8.1")},
    {[](const HeadsUpHand& h) { return h.key == 1413; }, Dec("10.1"), Dec("12.1")},
}};

// The null entry stands where the before-limp table passes OversizedRaiserMove, so no
// oversized-raiser move is made after a limp.
constexpr LargeHumanRaise kLargeHumanRaise{
    kLargeRaiseCalls,
    ": Special: Large opening raise by human called for a laydown, possibly of some good "
    "hands,and likely due to betsize (HU:97099)",
    nullptr,
};

// Differs from the before-limp table in its count, 3 against 2, and its flag, true against false.
constexpr LargeOtherRaise kLargeOtherRaise{
    3,
    ": Special: Large opening raise by human, and occasionally we're going to push him here just "
    "to keep him guessing (HU:7890)",
    true,
};

}  // namespace

bool AfterLimpShortStacksLayDownsAndLargeRaises(DraftDecision& d, const HeadsUpPreflopTerms& t,
                                                const RaiseFaced& r) {
  if (ShortStackShoves(t, Dec("2.5"), kOneRaiseShortStackBands)) {
    d.Set("All-in", t.stack);
    return true;
  }
  if (LaysDown(d, t, r, kLayDowns)) return true;
  // A user's raise goes to AnswersLargeHumanRaise only above 6.1 big blinds and its result is
  // returned, so false passes it on to the plays against the user; a user's raise above 4.1 and at
  // most 6.1 falls to AnswersLargeOtherRaise below.
  if (t.humanHoldsLead && r.Above(Dec("6.1")))
    return AnswersLargeHumanRaise(d, t, r, kLargeHumanRaise);
  if (!r.Above(Dec("4.1"))) return false;
  // Any large raise that reaches this line is always decided.
  AnswersLargeOtherRaise(d, t, r, kLargeOtherRaise);
  return true;
}

}  // namespace velmora
