/*
 * Finishes a facing decision. A draft word and 64-bit amount are first checked for validity, then
 * settled through the all-in threshold, the call of the others' all-ins and the cap at the stack.
 * Leave then writes the word and the narrowed amount into `udtAIDecision`. The final word comes
 * from comparing the settled amount with the capped to-call, so an "All-in" draft leaves as "Call"
 * or "Raise".
 */
#include "ai/common/facing_frame/closing_block.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

bool EverybodyElseAllIn(OthersAllInTest test) {
  // Heads-up counts one opponent whatever the number in hand; otherwise 4 in hand with 3 all-in
  // means everybody else is all-in.
  const int32_t others = test == OthersAllInTest::kHeadsUp ? 1 : udtHand.lngPlayersInHand - 1;
  return udtHand.lngPlayersAllIn == others;
}

void Leave(const std::string& word, int64_t amount) {
  udtAIDecision.strName = word;
  // Amounts reaching here are 0 or already capped at a 32-bit stack, so the cast keeps them whole.
  udtAIDecision.lngAmount = static_cast<int32_t>(amount);
}

// The amount's last steps: the all-in threshold, the call of the others' all-ins, the cap at the
// stack.
int64_t SettleAmount(int64_t amount, int64_t stack, int64_t toCall, const ClosingRule& rule) {
  // Order matters: with stack 1000, 900 reaches Int(0.85 x 1000) = 850 and becomes 1000; if
  // everybody else is all-in with 300 to call, it drops back to 300.
  if (ReachesAllInThreshold(amount, stack, rule.allInShare)) amount = stack;
  if (EverybodyElseAllIn(rule.othersAllIn) && amount >= toCall) amount = toCall;
  return CapAtStack(amount, static_cast<int32_t>(stack));
}

}  // namespace

void CloseFacingDecision(const DraftDecision& draft, const ClosingRule& rule) {
  if (draft.word == "Fold") return Leave("Fold", 0);
  // Any other nonempty word with a positive amount, including "All-in", goes on to be settled.
  if (draft.word.empty() || draft.amount <= 0 || draft.word == "Check" || draft.word == "Bet") {
    return Leave("Fold", 0);
  }
  const int64_t toCall = ToCallCappedAtStack();
  const int64_t amount = SettleAmount(draft.amount, ActingStack(), toCall, rule);
  // An amount equal to the to-call is a call: with 200 to call, 200 leaves "Call" and 201 "Raise".
  Leave(amount <= toCall ? "Call" : "Raise", amount);
}

void CloseHeadsUpSpecialChecks(const DraftDecision& draft) {
  // The word leaves unchanged, with no amount.
  if (draft.word == "Check" || draft.word.empty()) return Leave(draft.word, 0);
  if (draft.amount <= 0) return Leave("", 0);
  const int64_t toCall = ToCallCappedAtStack();
  const int64_t amount =
      SettleAmount(draft.amount, ActingStack(), toCall, kHeadsUpFacingBetClosing);
  // With nothing to call the settled chips open the betting.
  if (toCall == 0) return Leave("Bet", amount);
  Leave(amount <= toCall ? "Call" : "Raise", amount);
}

}  // namespace velmora
