// How a postflop rule acts, and the exit blocks that make whatever the rules left a valid
// action for the engine.
#pragma once

#include <cstdint>
#include <string>

#include "core/bet_sizing.h"

namespace velmora {

// A rule's action, written into `udtAIDecision`.
void SetCheck();
void SetFold();
void SetCall(int64_t toCall);
// "Bet" of GetPotPercentBet(percent), the percentage already a whole number, worked out in 64
// bits, so a share beyond the chip range stays a bet that the exit block caps at the stack.
void SetPotPercentBet(int32_t percent);
// "All-in" of the whole stack; the exit block rewrites the word.
void SetAllIn(int32_t stack);
// "Bet p1-p2": GetPotPercentBet of p1 + (p2 - p1) x Rnd, rounded half to even.
void BetBetween(int32_t p1, int32_t p2);
// "Bet 100": one draw made and discarded, then the pot.
void BetPot();

// The acting seat's plan for a later street of the hand; the empty text clears it.
void WritePlan(const char* plan);
void CheckWithPlan(const char* plan);
// Facing a bet: "Raise" of GetAIRaiseSize for the to-call and the size word ("Medium",
// "Small bluff", "Kill draws" ...), rounded to whole chips, halves to even.
void SetRaise(int64_t toCall, SizeWord size);
// Facing a bet: "Raise" of an amount the rule works out itself (four times the to-call).
void SetRaiseOf(int64_t amount);

// First action: "Check" 0, or "Bet" of 1 up to the stack (85 % or more of it goes all-in).
void ExitFirstAction(int32_t stack);
// Facing a bet: "Fold" 0, "Call" up to the (capped) amount to call, or "Raise" above it.
void ExitFacingBet(int32_t stack, int64_t toCall);

}  // namespace velmora
