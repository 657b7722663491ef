/*
 * Gives a pending fold a last chance through four independent checks in order. Every check that
 * matches calls Call or Raise on the same draft, so the last matching one decides the action.
 */
#include "ai/headsup/vs_bet_frame/impending_fold_pass.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"

namespace velmora {

void PassOverImpendingFold(const VsBetTerms& t, const ImpendingFoldPass& pass, DraftDecision& d) {
  const int32_t outs = t.outs;
  if (t.humanHoldsLead && outs > 0 && t.OddsAtLeast(Dec("7")) && t.ToCallAtMost(Dec("3.1"))) {
    // With 8 outs and rollPerOut 5, rolls above 40 call and rolls 1–40 raise as a large bluff.
    if (PercentRoll() > outs * pass.rollPerOut) {
      Call(t, d);
      WriteNote(pass.minimalBetCall);
    } else {
      Raise(t, SizeWord::kLargeBluff, d);
      WriteNote(pass.minimalBetRaise);
    }
  }
  if (!t.OddsFail(pass.outsConstant)) {
    Call(t, d);
    WriteNote(pass.outsCall);
  }
  if (t.OddsAtLeast(Dec("8"))) {
    if (!t.deadMoney) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(pass.highOddsRaise);
    } else {
      Call(t, d);
      WriteNote(pass.highOddsDeadMoneyCall);
    }
  }
  // This needs all of the following: odds of at least 7, a user all in, at most 6.1 big blinds to
  // call, and either a hand above 100 or an ace as the first hole card.
  if (t.OddsAtLeast(Dec("7")) && udtHand.booHumanAllIn && t.ToCallAtMost(Dec("6.1")) &&
      (t.OwnAbove(100) || t.hole1Rank == 14)) {
    Call(t, d);
    WriteNote(
        ": Impending fold made into a random 'Call' due to minimal bet to call in one on one "
        "play. It doesn't matter what hand I have here, high card even. (HU:52459)");
  }
}

}  // namespace velmora
