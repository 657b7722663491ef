/*
 * Builds DecisionTerms from the shared situation reading plus stack, to-call and pot-odds values;
 * each street's reader then adds its own big-blind figures. The small action helpers fill a
 * DraftDecision that the closing block settles later. Both readers start from ReadCommonTerms,
 * whose StackInBigBlinds call comes before any division by the big blind.
 */
#include "ai/common/facing_frame/decision_terms.h"

#include <algorithm>
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "core/bet_sizing.h"
#include "core/event_state.h"

namespace velmora {

namespace {

// Everything but the to-call in big blinds and the raise faced, which differ by street.
DecisionTerms ReadCommonTerms() {
  DecisionTerms t;
  // Assigning through the base reference copies only the SituationReading part, leaving the added
  // fields at their defaults for the steps below.
  static_cast<SituationReading&>(t) = ReadSituation();
  // A big blind below 1 breaks an engine rule: this raises before anything divides by it.
  t.stackBigBlinds = StackInBigBlinds(t.stack, udtEvent.lngBigBlind);
  t.fullToCall = FullToCall();
  // Pot odds take the full to-call, not the capped one, even when the stack is short.
  t.potOddsHundredths = PotOddsHundredths(udtHand.lngPot, t.fullToCall, t.stack);
  t.toCall = ToCallCappedAtStack();
  return t;
}

}  // namespace

DecisionTerms ReadPreflopTerms(ShortStackRaiseFaced shortStack) {
  DecisionTerms t = ReadCommonTerms();
  const double bigBlind = udtEvent.lngBigBlind;
  // Preflop uses the full to-call: 600 to call with a big blind of 200 gives 3.0 even with a stack
  // of 400.
  t.toCallBigBlinds = static_cast<double>(t.fullToCall) / bigBlind;
  if (t.fullToCall <= 0) {
    t.raiseFacedBigBlinds = 0;
  } else if (t.stack < t.fullToCall) {
    // Example: stack 400, to-call 600, last raise 300: kStack gives 400 and the other choice gives
    // 300.
    const int64_t faced = shortStack == ShortStackRaiseFaced::kStack
                              ? t.stack
                              : std::min<int64_t>(t.stack, udtHand.lngLastRaiseSize);
    t.raiseFacedBigBlinds = static_cast<double>(faced) / bigBlind;
  } else {
    t.raiseFacedBigBlinds = udtHand.lngLastRaiseSize / bigBlind;
  }
  return t;
}

DecisionTerms ReadPostflopTerms() {
  DecisionTerms t = ReadCommonTerms();
  t.toCallBigBlinds = static_cast<double>(t.toCall) / udtEvent.lngBigBlind;
  // Example: an own value of 211.1 gives category 2.
  t.madeHandCategory = static_cast<int32_t>(std::floor(t.ownHandValue / 100));
  return t;
}

void Fold(DraftDecision& d) {
  d.Set("Fold", 0);
}

void Call(const DecisionTerms& t, DraftDecision& d) {
  d.Set("Call", t.toCall);
}

void AllIn(const DecisionTerms& t, DraftDecision& d) {
  d.Set("All-in", t.stack);
}

void Raise(const DecisionTerms& t, SizeWord size, DraftDecision& d, int64_t extra) {
  const double chips = GetAIRaiseSize(static_cast<int32_t>(t.toCall), size);
  // Extra chips are added after the rounding, so they arrive unchanged.
  d.Set("Raise", static_cast<int64_t>(Round(chips)) + extra);
}

void RaiseOf(int64_t amount, DraftDecision& d) {
  d.Set("Raise", amount);
}

bool FoldWithNote(const char* note, DraftDecision& d) {
  Fold(d);
  // The draft is set before the note is written; the true result lets a rule end with `return
  // FoldWithNote(...)`.
  WriteNote(note);
  return true;
}

}  // namespace velmora
