// Short stacks, the lay-downs against a tight user and by a rock, and every raise above 4.1
// big blinds.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_vs_raise/vs_raise_rules.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

// Passed to LaysDown; the tight-user and rock lay-downs here carry the same pairs {10, 9} and {12,
// 7}, unlike the after-limp table.
constexpr LayDowns kLayDowns{
    Dec("1.5"),
    {{10, 9}, {12, 7}},
    ": SPECIAL: Tight Human-I am laying down a volatile hand in the face of a raise from this "
    "tight human player (HU:6431).",
    {{10, 9}, {12, 7}},
    ": SPECIAL: Rock AI-I am laying down a volatile hand in the face of a raise because I am a "
    "Rock (unless human plays more than 80% of hands) (HU:6856).",
};

// Each line pairs a hand test with two Dec thresholds, the second always the larger, for
// AnswersLargeHumanRaise through kLargeHumanRaise.
constexpr std::array<LargeRaiseCall, 5> kLargeRaiseCalls{{
    {[](const HeadsUpHand& h) { return h.Pair() && h.key < 11000; }, Dec("7.6"), Dec("8.1")},
    {[](const HeadsUpHand& h) { return h.key == 1411; }, Dec("6.1"), Dec("7.1")},
    {[](const HeadsUpHand& h) { return h.key == 1412; }, Dec("7.1"), Dec("8.1")},
    {[](const HeadsUpHand& h) { return h.key == 1413; }, Dec("10.1"), Dec("12.1")},
    {[](const HeadsUpHand& h) { return h.key >= 10800; }, Dec("12.1"), Dec("15.1")},
}};

// A pair of eights or nines not called: a move against a user whose oversized raises are
// mostly weak, or on to the reads.
bool OversizedRaiserMove(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  // The shove needs a ratio above 0.4 with a last raise above 7.1 big blinds, or a ratio above 0.5
  // with a raise below 7.1; a raise of exactly 7.1 never qualifies. With ratio 0.45, 8 big blinds
  // shoves and 6 returns false.
  const double ratio = r.weakOversizedRatio;
  const int64_t bigBlind = t.bigBlind;
  // Reads the last raise size directly rather than r.chips, so the stack cap from ReadRaiseFaced
  // does not apply here.
  const auto size = CompareTimes(udtHand.lngLastRaiseSize, Dec("7.1"), bigBlind);
  if (!(ratio > 0.4 && (size > 0 || (size < 0 && ratio > 0.5)))) return false;
  d.Set("All-in", t.stack);
  WriteNote(": Making a preflop move against a human raiser who makes oversized initial raises " +
            Format(ratio, "##0%") +
            " of the time, with hands lower than KQ, based on quality of my hand (HU:7642).");
  return true;
}

constexpr LargeHumanRaise kLargeHumanRaise{
    kLargeRaiseCalls,
    ": Special: Large opening raise by human called for a laydown, possibly of some good "
    "hands,and likely due to betsaize (HU:97099)",
    OversizedRaiserMove,
};

constexpr LargeOtherRaise kLargeOtherRaise{
    2,
    ": Special: Larger than normal opening raise by human, and occasionally we're going to push "
    "him here just to keep him guessing (HU:7890)",
    false,
};

}  // namespace

// Order: a short-stack shove, then lay-downs, then raises above 4.1 big blinds. A user's raise
// returns whatever AnswersLargeHumanRaise returns, so false sends it on to the reads; any other
// large raise is always decided here.
bool ShortStacksLayDownsAndLargeRaises(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  if (ShortStackShoves(t, Dec("2.5"), kOneRaiseShortStackBands)) {
    d.Set("All-in", t.stack);
    return true;
  }
  if (LaysDown(d, t, r, kLayDowns)) return true;
  if (!r.Above(Dec("4.1"))) return false;
  if (t.humanHoldsLead) return AnswersLargeHumanRaise(d, t, r, kLargeHumanRaise);
  AnswersLargeOtherRaise(d, t, r, kLargeOtherRaise);
  return true;
}

}  // namespace velmora
