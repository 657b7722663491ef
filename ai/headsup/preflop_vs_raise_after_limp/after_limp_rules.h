// The button's answer when its limp was raised in a heads-up hand, in three rule groups: the
// short stacks, lay-downs and large raises; the plays against the user and the reads of his
// habits; the hand-class grids. Each group returns true once a rule has decided.
#pragma once

#include "ai/common/facing_frame/closing_block.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"
#include "ai/headsup/preflop_frame/raise_faced.h"

namespace velmora {

// Short stacks, the lay-downs, and every raise above 4.1 big blinds.
bool AfterLimpShortStacksLayDownsAndLargeRaises(DraftDecision& d, const HeadsUpPreflopTerms& t,
                                                const RaiseFaced& r);
// The plays against the user and the reads of his habits, up to the grid of the raise's band.
bool AfterLimpPlaysAgainstTheUser(DraftDecision& d, const HeadsUpPreflopTerms& t,
                                  const RaiseFaced& r);
// The grid of a raise of at most 2.6 big blinds, of a larger one, and of a Dead Money seat.
void AfterLimpSmallRaiseGrid(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
void AfterLimpLargerRaiseGrid(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
void AfterLimpDeadMoneyGrid(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
// The two passes over a pending "Fold".
void AfterLimpPassesOverPendingFold(DraftDecision& d, const HeadsUpPreflopTerms& t,
                                    const RaiseFaced& r);

// A raise of more than 2.6 big blinds (at most 4.1 once the large raises are answered).
inline bool LargerRaiseBand(const RaiseFaced& r) {
  return r.Above(Dec("2.6"));
}

}  // namespace velmora
