/*
 * Decides a preflop double raise in three steps. Special plays go first, and the hand-class grid
 * runs only if none of them decided. A last pass may then overturn a fold before the decision is
 * closed.
 */
#include "ai/preflop/double_raised/double_raise_fold_pass.h"
#include "ai/preflop/double_raised/double_raise_grid.h"
#include "ai/preflop/double_raised/double_raise_first_plays.h"
#include "ai/preflop/reraised/reraise_terms.h"
#include "ai/preflop/reraised_pot_decisions.h"

namespace velmora {

void DecidePreflopVsDoubleRaise() {
  const ReraiseTerms t = ReadReraiseTerms(ShortStackRaiseFaced::kSmallerOfStackAndRaise);
  DraftDecision decision;
  if (!DecideDoubleRaiseBySpecialPlays(t, decision)) DecideDoubleRaiseByHandClass(t, decision);
  PassOverDoubleRaiseFold(t, decision);
  CloseFacingDecision(decision, kPreflopFacingRaisesClosing);
}

}  // namespace velmora
