// The stand-in that every computer-player situation procedure plays until the strategy of
// its own situation is built: a legal action by percentage rolls, so that whole events
// reach every betting path of the hand engine.
#pragma once

namespace velmora {

// Decides for `lngActingSeat` at the table being played and leaves the action in
// `udtAIDecision`; the amount is always the chips the action puts in, never above the stack.
// - Nothing to call: "Check" half the time, otherwise "Bet" (no bet stands yet) or "Raise"
//   (the big blind's option preflop) of one to three minimum increments, now and then the
//   whole stack.
// - A bet to call: "Fold" a quarter of the time, "Call" of the amount to call capped at the
//   stack, or "Raise" of the call plus one to three minimum raises, now and then the whole
//   stack; a stack that cannot cover more than the call can only call.
// - When every other player still in the hand is all-in there is nobody left to bet into:
//   the seat checks, calls or folds.
// A run-time failure (a seat or table outside the records) ends it; the procedure's error
// boundary then leaves its error result.
void DecideByInterimRule();

}  // namespace velmora
