// The flop of a hand dealt to three or more when the round already holds two or more raises.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/facing_raises_decisions.h"
#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_sections.h"
#include "ai/postflop/raised_frame/made_hand_sections.h"
#include "platform/runtime.h"

namespace velmora {

FlopMultiRaiseView ReadFlopMultiRaise(const RaisedPotFrame& frame) {
  FlopMultiRaiseView v{ReadMultiRaise(frame)};
  v.flushStraightDanger = (v.maxSuitCount == 3 && !frame.goodFlushDraw) ||
                          (v.longestRun == 3 && v.boardRank[3] >= 7 && !frame.goodStraightDraw);
  v.boardDanger = v.flushStraightDanger || v.threeHigh;
  return v;
}

namespace {

using V = FlopMultiRaiseView;

constexpr RaisedPotSections<V> kSections{
    .highCard = OnACopy<V, FlopMultiRaiseNoPair>,
    .overpair = OnACopy<V, FlopMultiRaiseOverpair>,
    .topPair = OnACopy<V, FlopMultiRaiseTopPair>,
    .lowerPair = FlopMultiRaiseLowerPair,
    .twoPair = OnACopy<V, FlopMultiRaiseTwoPair>,
    .trips = FlopMultiRaiseThreeOfAKind,
    .straight = FlopMultiRaiseStraight,
    .flush = FlopMultiRaiseFlush,
    .fullHouse = FlopMultiRaiseFullHouseOrBetter,
    .quads = FlopMultiRaiseFullHouseOrBetter,
    .straightFlush = FlopMultiRaiseFullHouseOrBetter,
    // No valid hand value gets here; the decision ends as the error tail ends it.
    .beyond =
        [](const V&, RaisedPotDecision&) {
          DeveloperStop("DecideFlopVsMultiRaise", "a hand category outside 0 to 8");
          throw RuntimeError(errInvalidProcedureCall, "hand category outside 0 to 8");
        },
};

bool FlopMultiRaiseRules(const RaisedPotFrame& frame, RaisedPotDecision& d) {
  const FlopMultiRaiseView v = ReadFlopMultiRaise(frame);
  if (FlopMultiRaiseSpecialPlays(v, d)) return true;
  PlayMadeHandSection(kSections, v, d);
  return true;
}

}  // namespace

void DecideFlopVsMultiRaise() {
  RunRaisedPotDecision(RaisedPotProcedure::kFlopVsMultiRaise, {.main = FlopMultiRaiseRules});
}

}  // namespace velmora
