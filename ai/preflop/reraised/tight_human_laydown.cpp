/*
 * Holds three checks that the re-raise reply and the cold double raise reply share. The two bool
 * checks write a fold into the caller's DraftDecision and return true only when they folded. On
 * false the decision is left as it was and the caller goes on to its next rule.
 * LightReraiseDefenceBand decides nothing itself and only returns a band for the caller's defence.
 */
#include "ai/preflop/reraised/tight_human_laydown.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora {

bool ToughPreCheck(const ReraiseTerms& t, DraftDecision& d) {
  if (t.personality != "Tough" || t.table1 || t.dealtIn < 6 || !(t.toCallBigBlinds > 2.5)) {
    return false;
  }
  if (t.key == kAceKing || t.key >= PairKey(11)) return false;
  Fold(d);
  return true;
}

bool LayDownToTightHuman(const ReraiseTerms& t, const TightUserLayDowns& keeps, DraftDecision& d) {
  if (t.personality == "Dead Money" || !t.humanHoldsLead || !t.profilingOn || t.skill <= 1) {
    return false;
  }
  const double p = PlayRatio();
  // Very tight means a play ratio below 0.1, or below 0.12 when the raise came from early.
  // Example: p = 0.11 with an early raise is very tight, and without one it is not.
  const bool veryTight = !(p >= 0.1 && (p >= 0.12 || !udtHand.booRaiseFromEarly));
  if (!veryTight && udtHumanProfile.lngHumanReraisesBelowKQ != 0) return false;
  const TightUserKeeps& keep = veryTight ? keeps.veryTight : keeps.tight;
  if (t.key == kAceKing || (keep.aceQueen && t.key == kAceQueen) ||
      t.key >= PairKey(keep.pairFrom) || (t.Pair() && t.PotOddsAtLeast(InHundredths(Dec("4"))))) {
    return false;
  }
  Fold(d);
  if (t.key >= UnpairedKey(14, 10)) {
    WriteNote(": I'm laying down " + t.handClass + keep.noteAfterClass);
  }
  return true;
}

int32_t LightReraiseDefenceBand(const ReraiseTerms& t) {
  const double q = LightReraiseRatio();
  if (t.personality == "Dead Money" || !t.humanHoldsLead || !t.profilingOn || t.handsDealt <= 25 ||
      CompareTimes(udtHand.lngLastRaiseSize, Dec("12.5"), t.bigBlind) > 0 || !(q > 0.2)) {
    return -1;
  }
  return q < 0.35 ? 0 : q < 0.5 ? 1 : 2;
}

}  // namespace velmora
