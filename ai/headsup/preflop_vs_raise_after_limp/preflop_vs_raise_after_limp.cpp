// The button's answer when its limp was raised in a heads-up hand.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/headsup/preflop_frame/preflop_exit.h"
#include "ai/headsup/preflop_vs_raise_after_limp/after_limp_rules.h"

namespace velmora {

// Reads the preflop terms with the stack covered after a call, plus the single raise faced. It
// tries the short-stack, lay-down and against-the-user rules, and only when none decides does the
// raise band pick one of two grids. The pending-fold pass then runs over whatever the draft holds,
// and the close writes it out as a facing decision.
void DecideHeadsUpPreflopVsRaiseAfterLimp() {
  const HeadsUpPreflopTerms terms = ReadHeadsUpPreflopTerms(CoverStack::kAfterCall);
  const RaiseFaced raise = ReadRaiseFaced(terms, kOneRaiseReading);
  DraftDecision draft;
  if (!AfterLimpShortStacksLayDownsAndLargeRaises(draft, terms, raise) &&
      !AfterLimpPlaysAgainstTheUser(draft, terms, raise)) {
    if (LargerRaiseBand(raise)) {
      AfterLimpLargerRaiseGrid(draft, terms, raise);
    } else {
      AfterLimpSmallRaiseGrid(draft, terms, raise);
    }
  }
  // Runs even when an earlier rule decided, so it may revise any draft before the close.
  AfterLimpPassesOverPendingFold(draft, terms, raise);
  CloseHeadsUpPreflop(draft, terms, HeadsUpPreflopExit::kFacing);
}

}  // namespace velmora
