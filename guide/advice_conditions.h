// Conditions the advisors' rule lists share.
#pragma once

#include "guide/guide_facts.h"

namespace velmora {

// A pair of twos to nines (100 < v <= 109).
inline bool SmallOrMediumPair(const GuideFacts& f) {
  return f.Pair() && f.code <= Code("109");
}
// A pair of twos to sixes.
inline bool SmallPairUpToSixes(const GuideFacts& f) {
  return f.code >= Code("102") && f.code <= Code("106");
}
inline bool TensOrJacks(const GuideFacts& f) {
  return f.code == Code("110") || f.code == Code("111");
}
// AQ, AJ or KQ.
inline bool BigBroadway(const GuideFacts& f) {
  return f.code == Code("14.12") || f.code == Code("14.11") || f.code == Code("13.12");
}
inline bool JTOrT9(const GuideFacts& f) {
  return f.code == Code("11.1") || f.code == Code("10.09");
}
inline bool ConnectedOrT9(const GuideFacts& f) {
  return f.NameDigitsAdjacent() || f.rowName == "T9";
}
// The cut-off with KT or better.
inline bool CutoffWithKTOrBetter(const GuideFacts& f) {
  return f.position == 2 && f.code >= Code("13.1");
}
inline bool Blind(const GuideFacts& f) {
  return !f.marker.empty();
}
// Raise size at most 15 BB and less than 20 BB to call.
inline bool ModestReraise(const GuideFacts& f) {
  return f.RaiseAtMost(Dec("15")) && f.BelowBB(f.toCall, Dec("20"));
}

}  // namespace velmora
