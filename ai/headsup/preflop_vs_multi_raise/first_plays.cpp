// The special plays against a third or later raise, in the order they are tried, and the
// answers of a Dead Money seat.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/answer_lists.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_vs_multi_raise/multi_raise_rules.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;
using R = RaiseFaced;

// A lay-down of a volatile hand unless the pot odds pay for it: the hand is kept when it is
// ace-jack or better or the odds reach 2, and, for a pair below sixes, when the odds reach
// `smallPairOdds` hundredths.
struct OddsLayDown {
  bool (*applies)(const Terms& t, const R& r);
  int64_t smallPairOdds;
  const char* note;
};

constexpr std::array<OddsLayDown, 2> kLayDowns{{
    {[](const Terms& t, const R&) {
       return t.Tough() && t.humanHoldsLead && t.handsPlayedRatio < 0.4 &&
              udtEvent.lngSeatsPerTable == 2;
     },
     InHundredths(Dec("2")),
     ": SPECIAL: Tight Human-I am laying down a volatile hand in the face of a mulit-raises from "
     "this tight human player (HU:6992)."},
    {[](const Terms& t, const R&) {
       return t.gene == 0 && !t.Aggressive() && t.humanInHand && t.handsPlayedRatio < 0.7;
     },
     InHundredths(Dec("2.5")),
     ": SPECIAL: Rock AI-I am laying down a volatile hand in the face of multi-raises because I am "
     "a Rock (unless human plays more than 80% of hands) (HU:6956)."},
}};

bool LaysDownByOdds(DraftDecision& d, const Terms& t, const R& r) {
  const HeadsUpHand& h = t;
  for (const OddsLayDown& lay : kLayDowns) {
    if (!lay.applies(t, r)) continue;
    const int64_t odds = PotOddsHundredths(t.pot, FullToCall(), t.stack);
    const bool paid = odds >= InHundredths(Dec("2"));
    const bool keeps =
        (h.key >= 1411 || paid) && (!h.Pair() || h.key >= 10600 || odds >= lay.smallPairOdds);
    if (keeps) continue;
    d.Set("Fold", 0);
    WriteNote(lay.note);
    return true;
  }
  return false;
}

constexpr std::array<AnswerRow, 12> kDeadMoneyAnswers{{
    {[](const Terms& t, const R&) { return t.key >= 10700 || t.key == 1412 || t.key == 1413; },
     true,
     [](int32_t roll, const Terms&, const R&) {
       return roll > 98 ? Answer::kCall : Answer::kAllIn;
     }},
    {[](const Terms& t, const R&) { return t.Pair(); }, true,
     [](int32_t roll, const Terms& t, const R&) {
       return roll > t.gene || !t.humanInHand ? Answer::kCall : Answer::kAllIn;
     }},
    {[](const Terms&, const R& r) { return r.Above(Dec("18.1")); }, false, Always<Answer::kFold>},
    {[](const Terms& t, const R&) { return t.key >= 1410; }, false, Always<Answer::kCall>},
    {[](const Terms&, const R& r) { return r.Above(Dec("12.1")); }, false, Always<Answer::kFold>},
    {[](const Terms& t, const R&) { return t.key >= 1310; }, false, Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 12 && t.hole2Rank >= 11; }, false,
     Always<Answer::kCall>},
    {[](const Terms&, const R& r) { return r.Above(Dec("8.1")); }, false, Always<Answer::kFold>},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 10 && t.hole2Rank >= 10; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.Gap() <= 3 && t.hole1Rank >= 8; }, false,
     Always<Answer::kCall>},
    {[](const Terms& t, const R&) { return t.hole1Rank >= 13 && t.suited; }, false,
     Always<Answer::kCall>},
    {[](const Terms&, const R&) { return true; }, false,
     [](int32_t, const Terms&, const R& r) {
       return r.AtMost(Dec("5.1")) ? Answer::kCall : Answer::kFold;
     }},
}};

// A Dead Money seat neither raises nor reads the user here.
constexpr ListRaises kNoRaises{nullptr, nullptr};

}  // namespace

bool MultiRaiseSpecialPlays(DraftDecision& d, const Terms& t, const R& r) {
  if (ShovesShortStackVsReraises(t, {1208, 7, 7}, {1310, 10, 10})) {
    d.Set("All-in", t.stack);
    return true;
  }
  if (ShovesPotCommitted(
          d, t,
          [](const HeadsUpHand& h) {
            return h.key == 1312 || (h.key >= 1411 && h.key < 10000) || h.key >= 10700;
          },
          ": SPECIAL: Feel pot committed while holding a big hand (HU:6876).")) {
    return true;
  }
  if (LaysDownByOdds(d, t, r) || ShovesOverVeryLargeHumanReraise(d, t, r)) return true;
  if (t.DeadMoney()) {
    RunAnswerRows(kDeadMoneyAnswers, d, t, r, kNoRaises);
    return true;
  }
  if (r.raiserAllIn && r.AtMost(Dec("8"))) {
    d.Set("Call", t.toCall);
    return true;
  }
  // Whoever made it, a small further raise smells of a trap: call it.
  if (r.AtMost(Dec("5.1"))) {
    d.Set("Call", t.toCall);
    WriteNote(
        ": Human is making a minimal 3rd (or greater) raise. Sensing a trap, so we're just going "
        "to call with all hands we've brought this far (HU:7652e).");
    return true;
  }
  return false;
}

}  // namespace velmora
