/*
 * Decides the acting seat's reply to a preflop re-raise. It reads the terms once, then tries the
 * special plays, then the short-handed dead-money rule, and falls to the hand-class grid only when
 * neither decides. The impending-fold pass and the closing step always run afterwards.
 */
#include "ai/preflop/reraised/hand_class_grid.h"
#include "ai/preflop/reraised/impending_fold_pass.h"
#include "ai/preflop/reraised/reraise_terms.h"
#include "ai/preflop/reraised/first_plays.h"
#include "ai/preflop/reraised_pot_decisions.h"

namespace velmora {

void DecidePreflopVsReraise() {
  const ReraiseTerms t = ReadReraiseTerms(ShortStackRaiseFaced::kStack);
  DraftDecision decision;
  if (!DecideBySpecialPlays(t, decision) && !DecideDeadMoneyShortHanded(t, decision)) {
    DecideByHandClass(t, decision);
  }
  PassOverImpendingFold(t, decision);
  CloseFacingDecision(decision, kPreflopFacingRaisesClosing);
}

}  // namespace velmora
