// The special plays against a reraise, in the order they are tried, and the answers of a Dead
// Money seat.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/answer_lists.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_vs_reraise/reraise_rules.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;
using R = RaiseFaced;

// Tries the special plays against a reraise one at a time and stops at the first that decides: the
// short-stack shove, the pot-committed shove for the keys its lambda names, the volatile-hand
// lay-downs described by the table here, the shove over a very large user reraise, and the call of
// a weak user all-in. When none decides, a Dead Money seat answers from its own list and the
// function reports true. Any other seat gets false, and the caller falls back to the size bands.
constexpr LayDowns kLayDowns{
    Dec("9.5"),
    {{10, 10}, {12, 8}},
    ": SPECIAL: Tight Human-I am laying down a volatile hand in the face of a raise from this "
    "tight human player (HU:6998).",
    {{10, 10}, {12, 8}},
    ": SPECIAL: Rock AI-I am laying down a volatile hand in the face of a raise because I am a "
    "Rock (unless human plays more than 80% of hands) (HU:6956).",
};

// Most hands are folded 95 times in 100 before the call list is read.
constexpr Answer FoldUnlessAbove95(int32_t roll, const Terms&, const R&) {
  return roll <= 95 ? Answer::kFold : Answer::kGoOn;
}

// Dead Money rows in order: keys 1312 and 1411 up shove; a reraise above 8.5 big blinds or a last
// raise above five big blinds usually folds; keys 1211 to 1299 and 1310 to 1399 call; then strong,
// connected or suited high cards call, and kFoldsTheRest closes the list. With a 100 big blind, a
// last raise of 600 is above 500, so it takes the fold roll.
constexpr std::array<AnswerRow, 8> kDeadMoneyAnswers{{
    {[](const Terms& t, const R&) { return t.key == 1312 || t.key >= 1411; }, false,
     Always<Answer::kAllIn>},
    {[](const Terms&, const R& r) { return r.Above(Dec("8.5")); }, true, FoldUnlessAbove95},
    {[](const Terms& t, const R&) {
       const int64_t k = t.key;
       return (k >= 1211 && k < 1300) || (k >= 1310 && k < 1400);
     },
     false, Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return udtHand.lngLastRaiseSize > 5LL * t.bigBlind; }, true,
     FoldUnlessAbove95},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 10 && t.hole2Rank >= 10; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.Gap() <= 3 && t.hole1Rank >= 8; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 10 && t.suited; }, false,
     Always<Answer::kCall>},
    kFoldsTheRest,
}};

// A Dead Money seat neither raises nor reads the user here.
constexpr ListRaises kNoRaises{nullptr, nullptr};

}  // namespace

bool ReraiseSpecialPlays(DraftDecision& d, const Terms& t, const R& r) {
  // A short stack shoves its whole stack here, and no later play is tried.
  if (ShovesShortStackVsReraises(t, {1208, 7, 7}, {1310, 10, 8})) {
    d.Set("All-in", t.stack);
    return true;
  }
  if (ShovesPotCommitted(
          d, t, [](const HeadsUpHand& h) { return h.key == 1312 || h.key >= 1410; },
          ": SPECIAL: Feel pot committed while holding a big hand (HU:6918).")) {
    return true;
  }
  if (LaysDown(d, t, r, kLayDowns) || ShovesOverVeryLargeHumanReraise(d, t, r) ||
      CallsWeakAllInUser(d, t, r,
                         [](const HeadsUpHand& h) { return h.key == 1312 || h.key >= 1408; })) {
    return true;
  }
  // Only a Dead Money seat is settled in this function; the others return false and go on to the
  // size bands.
  if (!t.DeadMoney()) return false;
  // No Dead Money row answers with a raise, so both raise-size functions can be null.
  RunAnswerRows(kDeadMoneyAnswers, d, t, r, kNoRaises);
  return true;
}

}  // namespace velmora
