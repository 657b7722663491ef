// A check-and-call plan met by a bet on the heads-up turn or river: cancelled below top pair
// or against an overbet of more than half the pot, followed (call or fold by its kind) below
// three of a kind, left alone with three of a kind or better.
#pragma once

#include "ai/headsup/vs_bet_frame/vs_bet_terms.h"

namespace velmora {

// The tags of each street's notes.
struct CheckAndCallTags {
  const char* belowTopPair;
  const char* overbet;
  const char* percentileFold;
  const char* overbetFold;
  const char* call;
};

// True once the plan decided.
bool FollowCheckAndCallPlan(const VsBetTerms& t, const CheckAndCallTags& tags, DraftDecision& d);

}  // namespace velmora
