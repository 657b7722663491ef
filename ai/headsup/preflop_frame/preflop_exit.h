// The exit block every heads-up preflop procedure ends with: it turns the rules' word and
// amount into the action the engine applies.
#pragma once

#include "ai/common/facing_frame/closing_block.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"

namespace velmora {

// The exit's variant of each procedure.
enum class HeadsUpPreflopExit {
  kOpen,    // ante note, pending-fold pass and fold-to-call, all-in from Round(0.85 x stack)
  kVsLimp,  // the big blind's call of nothing is a check; any check leaves at once
  kFacing,  // facing raises: no raise additions; a call of the all-in opponent
};

// A pass over the pending decision that may turn a "Fold" into another action.
using PendingFoldPass = void (*)(DraftDecision& draft, const HeadsUpPreflopTerms& terms);

// Leaves the final word and amount in `udtAIDecision`. The open's limp against a passive
// user runs as `openFoldPass`, after the raise additions; the facing procedures run their own
// passes before calling this.
void CloseHeadsUpPreflop(DraftDecision draft, const HeadsUpPreflopTerms& terms,
                         HeadsUpPreflopExit exit, PendingFoldPass openFoldPass = nullptr);

}  // namespace velmora
