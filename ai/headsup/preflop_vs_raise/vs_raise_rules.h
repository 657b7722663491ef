// The big blind's answer to the button's raise in a heads-up hand, in three rule groups: the
// short stacks, lay-downs and large raises; the reads of the user; the default grids. Each
// group returns true once a rule has decided.
#pragma once

#include "ai/common/facing_frame/closing_block.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"
#include "ai/headsup/preflop_frame/raise_faced.h"

namespace velmora {

// Short stacks, lay-downs and large raises; false also when a pair of eights or nines facing a
// large raise of the user passed the oversized-raiser move and goes on to the reads.
bool ShortStacksLayDownsAndLargeRaises(DraftDecision& d, const HeadsUpPreflopTerms& t,
                                       const RaiseFaced& r);
// Reads of the raiser and the routing to the grids; false when the default grid is to decide.
bool ReadsOfTheRaiser(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
// The closing grids: the default grid, the large-raise remainder and the Dead Money grid.
void DefaultGrid(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
void LargeRaiseRemainder(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
void DeadMoneyGrid(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);
// The pass over a pending "Fold".
void PassOverPendingFold(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r);

}  // namespace velmora
