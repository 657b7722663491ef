/*
 * High-card play for the heads-up flop facing a raise. FlopHighCard sends Tough or Aggressive
 * seats through a lay-down check, then semi-bluff, draw and stab plays, and Dead Money seats
 * through a call-or-fold ladder; any other seat gets false. Both ladders end on
 * OutsOddsAbovePotOdds, folding when it holds. HighCardTolerance sets the call size in big blinds
 * that either ladder treats as too large.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/facing_raise_frame/high_card_plays.h"
#include "ai/headsup/flop_vs_raise/flop_vs_raise_rules.h"
#include "core/human_profile_state.h"

namespace velmora {

namespace {

// The lay-downs that open the decision of a Tough or Aggressive seat, in order.
bool HighCardLaysDown(const RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const bool shortOdds = p.OddsBelow(300);
  // Any one clause folds; a user in the lead who lies under 25 % of the time, or has no recorded
  // no-pair flop raises, is enough alone.
  return (shortOdds && t.toCallBigBlinds > tolerance) ||
         (t.humanHoldsLead &&
          (t.LyingRate() < 0.25 || udtHumanProfile.lngHumanFlopRaisesNoPair == 0)) ||
         t.preflopReraisedByOpponent || (!t.table1 && (shortOdds || t.toCallBigBlinds > 6.5)) ||
         (t.cashGame && (shortOdds || t.toCallBigBlinds > 8.5)) ||
         (shortOdds && t.stackBigBlinds <= 15);
}

bool ToughOrAggressiveHighCard(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t overcards = p.seat.lngOvercards;
  const bool gutshot = p.seat.booGutshotDraw;
  if (HighCardLaysDown(p, HighCardTolerance(p))) return p.Fold();
  if (SemiBluffPush(p, ": Semi-bluff (HU:B90043).")) return true;
  // Example: one overcard with pot odds of 250 hundredths gives 100 + 250 = 350, which passes.
  if (t.draws.Any() && !t.inPositionOnRaiser && overcards * 100LL + t.potOddsHundredths >= 350) {
    if (p.OddsBelow(200) || t.boardRank[1] <= 7) return p.Raise(SizeWord::kMidsizeBluff);
    return p.Call();
  }
  if (gutshot && overcards == 2 && !t.inPositionOnRaiser &&
      (t.OddsAtLeast(300) || (t.humanHoldsLead && t.OddsAtLeast(250)))) {
    if (t.boardRank[1] > 7) {
      return p.Call(": Making call with a Gutshot and (2) Overcards (HU:B56244).");
    }
    return p.Raise(SizeWord::kMidsizeBluff,
                   ": Semi-bluff raise with a Gutshot and (2) Overcards due to low board of weak "
                   "pot odds (HU:B87443).");
  }
  if (StabRate() > 0.15 && t.humanHoldsLead && t.OddsAtLeast(280) && !t.inPositionOnRaiser &&
      (t.boardRank[1] <= 7 || overcards == 2 || gutshot)) {
    // A missed roll falls through to the outs check.
    if (p.StabPercentReaches(PercentRoll())) return p.Raise(SizeWord::kMidsizeBluff);
  }
  if (!t.OutsOddsAbovePotOdds()) return p.Call();
  return p.Fold();
}

bool DeadMoneyHighCard(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t overcards = p.seat.lngOvercards;
  if (t.draws.Any() || p.seat.lngOuts >= 9) {
    // A draw or nine outs calls unless the call is above 12 big blinds at odds under 300, and also
    // either against a computer or at odds under 250.
    const bool tooDear =
        t.toCallBigBlinds > 12 && p.OddsBelow(300) && (!t.humanHoldsLead || p.OddsBelow(250));
    if (!tooDear) return p.Call();
  }
  if (t.toCallBigBlinds > HighCardTolerance(p)) return p.Fold();
  // At odds of 350 or more, two overcards, or a gutshot with one overcard, call.
  if (t.OddsAtLeast(350) && (overcards == 2 || (p.seat.booGutshotDraw && overcards > 0))) {
    return p.Call();
  }
  if (t.OutsOddsAbovePotOdds()) return p.Fold();
  return p.Call();
}

}  // namespace

bool FlopHighCard(RaisePlay& play) {
  if (play.t.ToughOrAggressive()) return ToughOrAggressiveHighCard(play);
  if (play.t.Is("Dead Money")) return DeadMoneyHighCard(play);
  return false;
}

}  // namespace velmora
