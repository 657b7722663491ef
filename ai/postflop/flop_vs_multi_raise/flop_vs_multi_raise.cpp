// The flop of a hand dealt to three or more when the round already holds two or more raises.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/facing_raises_decisions.h"
#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_sections.h"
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

bool FlopMultiRaiseRules(const RaisedPotFrame& frame, RaisedPotDecision& d) {
  const FlopMultiRaiseView v = ReadFlopMultiRaise(frame);
  if (FlopMultiRaiseSpecialPlays(v, d)) return true;
  if (v.category < 0 || v.category > 8) {
    // No valid hand value gets here; the decision ends as the error tail ends it.
    DeveloperStop("DecideFlopVsMultiRaise", "a hand category outside 0 to 8");
    throw RuntimeError(errInvalidProcedureCall, "hand category outside 0 to 8");
  }
  if (v.category == 0) {
    FlopMultiRaiseNoPair(v, d);
  } else if (v.category == 1 && v.pairRank > v.boardRank[1]) {
    FlopMultiRaiseOverpair(v, d);
  } else if (v.category == 1 && v.pairRank == v.boardRank[1]) {
    FlopMultiRaiseTopPair(v, d);
  } else if (v.category == 1) {
    FlopMultiRaiseLowerPair(v, d);
  } else if (v.category == 2) {
    FlopMultiRaiseTwoPair(v, d);
  } else {
    FlopMultiRaiseTripsAndBetter(v, d);
  }
  return true;
}

}  // namespace

void DecideFlopVsMultiRaise() {
  RunRaisedPotDecision(RaisedPotProcedure::kFlopVsMultiRaise, {.main = FlopMultiRaiseRules});
}

}  // namespace velmora
