// No pair on a turn raised twice or more: a committed push on a draw against the user, or a
// Dead Money call on the price.
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_vs_multi_raise/turn_multi_raise_view.h"

namespace velmora {

namespace {

using V = TurnMultiRaiseView;

void ToughOrAggressive(const V& v, RaisedPotDecision& d) {
  const bool committed = v.committed > 0.85 || 10 * int64_t{v.f.stackInBB} < 51;
  const bool drawing = v.f.goodDraw || v.outs >= 12 || (v.gutshotDraw && v.overcards == 2);
  if (v.f.humanIsLastAggressor && v.inHand == 2 && committed && drawing) {
    AllIn(v.f, d);
    WriteNote(
        ": The vast majority of my chips were already in the middle, so we're pushing all-in on "
        "any decent draw (PC789).");
    return;
  }
  Fold(d);
  if (v.FlopChipsAtLeastBB(12)) WriteNote(kBigBetActionProtectionNote);
}

bool DeadMoneyCalls(const V& v) {
  if (v.cashGame || !v.f.humanInHand || v.inHand > 2 ||
      (v.boardValue > 108 && v.boardValue < 300) || v.maxSuitCount >= 3 || v.longestRun >= 3 ||
      v.gutshotRank > 0) {
    return false;
  }
  const bool price = (v.f.humanIsLastAggressor && !v.OddsBelow(InHundredths(Dec("2.4")))) ||
                     !v.OddsBelow(InHundredths(Dec("3.5")));
  return price && (v.f.goodDraw || v.outs >= 10);
}

}  // namespace

void TurnMultiRaiseNoPair(const V& v, RaisedPotDecision& d) {
  if (v.Is("Tough") || v.Is("Aggressive")) {
    ToughOrAggressive(v, d);
  } else if (v.Is("Dead Money") && DeadMoneyCalls(v)) {
    Call(v.f, d);
  } else {
    Fold(d);
  }
}

}  // namespace velmora
