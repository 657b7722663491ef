// No pair on a flop raised twice or more: push a big draw with most chips in, or call on the
// price as Dead Money.
#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_sections.h"
#include "core/lookup_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// The price holds when the user leads and the odds are at least 2.5, or at least 3.5 whoever
// leads.
bool DeadMoneyCalls(const FlopMultiRaiseView& v) {
  const bool headsUp = v.inHand == 2;
  const bool bigDraw = v.f.goodDraw || v.outs >= 12;
  const bool price = (v.f.humanIsLastAggressor && !v.OddsBelow(InHundredths(Dec("2.5")))) ||
                     !v.OddsBelow(InHundredths(Dec("3.5")));
  if (headsUp && bigDraw && price) return true;
  // Without a big draw, a tournament heads-up call needs the user in the hand, a board that is not
  // two-paired-ish (value at most 108 or at least 300), no three-suited or three-run board, no
  // gutshot and outs that pay 47.
  return !v.OverTolerance() && v.tournamentLike && v.f.humanInHand && headsUp &&
         (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && v.longestRun < 3 &&
         v.gutshotRank <= 0 && v.OutsPayTheOdds(47);
}

}  // namespace

void FlopMultiRaiseNoPair(FlopMultiRaiseView v, RaisedPotDecision& d) {
  // Tolerance grows with half the outs: 8 outs add 4.
  v.tolerance = udtTolerances.lngToleranceBelowTopPair + Round(v.outs / 2.0);
  if (v.Is("Tough") || v.Is("Aggressive")) {
    const bool leadAlone = v.f.humanIsLastAggressor && v.inHand == 2;
    // Room to fold means at most 85% committed and at least 5.1 big blinds behind (10 x stack at
    // least 51).
    const bool roomToFold = v.committed <= 0.85 && 10 * int64_t{v.f.stackInBB} >= 51;
    const bool drawing = v.f.goodDraw || v.outs >= 9 || (v.gutshotDraw && v.overcards == 2);
    // Tough and Aggressive push only heads-up against the user's lead, with a draw and no room to
    // fold; every other case folds.
    if (!leadAlone || roomToFold || !drawing) {
      Fold(d);
      return;
    }
    AllIn(v.f, d);
    WriteNote(
        ": The vast majority of my chips were already in the middle, so we're pushing all-in on "
        "any decent draw (PC788).");
    return;
  }
  // Any personality but Tough, Aggressive and Dead Money, and Dead Money without a call, folds.
  if (v.Is("Dead Money") && DeadMoneyCalls(v)) {
    Call(v.f, d);
    return;
  }
  Fold(d);
}

}  // namespace velmora
