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
    .highCard = Section<V, FlopMultiRaiseNoPair>,
    .overpair = Section<V, FlopMultiRaiseOverpair>,
    .topPair = Section<V, FlopMultiRaiseTopPair>,
    .lowerPair = Section<V, FlopMultiRaiseLowerPair>,
    .twoPair = Section<V, FlopMultiRaiseTwoPair>,
    .trips = Section<V, FlopMultiRaiseThreeOfAKind>,
    .straight = Section<V, FlopMultiRaiseStraight>,
    .flush = Section<V, FlopMultiRaiseFlush>,
    .fullHouse = Section<V, FlopMultiRaiseFullHouseOrBetter>,
    .quads = Section<V, FlopMultiRaiseFullHouseOrBetter>,
    .straightFlush = Section<V, FlopMultiRaiseFullHouseOrBetter>,
    // No valid hand value gets here; the decision ends as the error tail ends it.
    .beyond = [](const SectionCall<V>&) {
      DeveloperStop("DecideFlopVsMultiRaise", "a hand category outside 0 to 8");
      throw RuntimeError(errInvalidProcedureCall, "hand category outside 0 to 8");
    }};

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
