/*
 * Reads the reraise terms once, tries the special plays, and falls back to the hand-class grid
 * only when none decided. The fold pass then revisits a pending fold, and the decision is closed
 * afterwards.
 */
#include "ai/preflop/multi_raised/multi_raise_fold_pass.h"
#include "ai/preflop/multi_raised/multi_raise_grid.h"
#include "ai/preflop/multi_raised/multi_raise_first_plays.h"
#include "ai/preflop/reraised/reraise_terms.h"
#include "ai/preflop/reraised_pot_decisions.h"

namespace velmora {

void DecidePreflopVsMultiRaise() {
  const ReraiseTerms t = ReadReraiseTerms(ShortStackRaiseFaced::kSmallerOfStackAndRaise);
  DraftDecision decision;
  if (!DecideMultiRaiseBySpecialPlays(t, decision)) DecideMultiRaiseByHandClass(t, decision);
  PassOverMultiRaiseFold(t, decision);
  CloseFacingDecision(decision, kPreflopFacingRaisesClosing);
}

}  // namespace velmora
