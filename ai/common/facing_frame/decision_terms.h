// The quantities the facing-raise procedures of the preflop re-raised pots, the heads-up
// turn and river facing a bet, the heads-up special checks and the multi-way flop and turn
// after a raised bet work out before their first rule. Their rules use these by name.
#pragma once

#include <cstdint>
#include <string>

#include "ai/common/facing_frame/closing_block.h"
#include "ai/common/situation_reading.h"
#include "core/bet_sizing.h"

namespace velmora {

// What "raise faced" counts when the stack does not cover the to-call.
enum class ShortStackRaiseFaced {
  kStack,                   // the stack (the reply to a re-raise)
  kSmallerOfStackAndRaise,  // the smaller of the stack and the last raise
};

// The shared reading of the situation, and what these procedures work out from it alike.
struct DecisionTerms : SituationReading {
  int64_t fullToCall = 0;          // before the cap at the stack
  int64_t toCall = 0;              // capped at the stack
  double toCallBigBlinds = 0;      // preflop from the full to-call, postflop from the capped
  int64_t potOddsHundredths = 0;   // short stacks keep the full to-call as divisor
  double raiseFacedBigBlinds = 0;  // preflop only; 0 with nothing to call
  int32_t stackBigBlinds = 0;      // whole big blinds, rounded down
  int32_t madeHandCategory = 0;    // postflop: Int(own value / 100)

  // A gene of 0; each procedure adds its own conditions before its rock rule fires.
  bool Rock() const { return gene == 0; }
};

// The rules' decisions, the same for every procedure on these terms: "Fold" 0, "Call" of the
// capped to-call, "All-in" of the stack, and the postflop "Raise" of GetAIRaiseSize for the
// to-call and the size word ("Medium", "Kill draws" ...), halves to even, plus any chips a rule
// adds. The preflop procedures raise by units of their own (ReraiseTerms).
void Fold(DraftDecision& d);
void Call(const DecisionTerms& t, DraftDecision& d);
void AllIn(const DecisionTerms& t, DraftDecision& d);
void Raise(const DecisionTerms& t, SizeWord size, DraftDecision& d, int64_t extra = 0);
void RaiseOf(int64_t amount, DraftDecision& d);
// "Fold" with the rule's note; true, for rules that end with it.
bool FoldWithNote(const char* note, DraftDecision& d);

// The terms of a preflop procedure facing raises.
DecisionTerms ReadPreflopTerms(ShortStackRaiseFaced shortStack);
// The terms of a postflop procedure facing a bet or raises, or of the heads-up special checks.
DecisionTerms ReadPostflopTerms();

}  // namespace velmora
