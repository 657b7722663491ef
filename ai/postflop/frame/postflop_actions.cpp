/*
 * Writes each rule's chosen action into the shared pending decision record. At the end of a
 * procedure, the exit blocks rewrite whatever the rules left into a valid first action or
 * facing-bet action, capped at the stack.
 */
#include "ai/postflop/frame/postflop_actions.h"

#include <algorithm>
#include <limits>

#include "ai/common/computer_player_frame.h"
#include "core/bet_sizing.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

NamedAmountRecord& Pending() {
  return udtAIDecision;
}

// Amounts are worked out in 64 bits; one beyond 32 bits is held at the largest 32-bit amount,
// which the exit block's cap at the stack brings down like any other too large amount.
void Set(const char* word, int64_t amount) {
  Pending().strName = word;
  Pending().lngAmount =
      static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max()));
}

bool EveryOtherPlayerAllIn() {
  return udtHand.lngPlayersAllIn == udtHand.lngPlayersInHand - 1;
}

}  // namespace

void SetCheck() {
  Set("Check", 0);
}

void SetFold() {
  Set("Fold", 0);
}

void SetCall(int64_t toCall) {
  Set("Call", toCall);
}

void SetPotPercentBet(int32_t percent) {
  Set("Bet", PotPercentChips(percent));
}

void SetAllIn(int32_t stack) {
  Set("All-in", stack);
}

void BetBetween(int32_t p1, int32_t p2) {
  SetPotPercentBet(SingleRoundedDraw(static_cast<float>(p2 - p1), static_cast<float>(p1)));
}

void BetPot() {
  // The draw is taken and thrown away, so the random stream moves on by one before the pot bet is
  // set.
  static_cast<void>(Rnd());
  SetPotPercentBet(100);
}

void WritePlan(const char* plan) {
  udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strAIPlan = plan;
}

void CheckWithPlan(const char* plan) {
  SetCheck();
  WritePlan(plan);
}

void SetRaise(int64_t toCall, SizeWord size) {
  Set("Raise", static_cast<int64_t>(Round(GetAIRaiseSize(static_cast<int32_t>(toCall), size))));
}

void SetRaiseOf(int64_t amount) {
  Set("Raise", amount);
}

void ExitFirstAction(int32_t stack) {
  NamedAmountRecord& a = Pending();
  // Anything else with a positive amount becomes a Bet, including All-in, Call and Raise.
  if (a.strName == "Check" || a.strName.empty() || a.strName == "Fold" || a.lngAmount <= 0) {
    Set("Check", 0);
    return;
  }
  int64_t amount = a.lngAmount;
  if (ReachesAllInThreshold(amount, stack)) amount = stack;
  Set("Bet", CapAtStack(amount, stack));
}

void ExitFacingBet(int32_t stack, int64_t toCall) {
  NamedAmountRecord& a = Pending();
  if (a.strName == "Fold" || a.strName.empty() || a.strName == "Check" || a.strName == "Bet" ||
      a.lngAmount <= 0) {
    Set("Fold", 0);
    return;
  }
  int64_t amount = a.lngAmount;
  if (ReachesAllInThreshold(amount, stack)) amount = stack;
  // With every other player all-in, nobody can call more, so any amount at or above the call drops
  // to exactly the call.
  if (EveryOtherPlayerAllIn() && amount >= toCall) amount = toCall;
  amount = CapAtStack(amount, stack);
  // Example with a 1000 stack: an amount of 500 against a to-call of 200 stays a Raise, and 150
  // against 200 leaves as a Call of 150.
  Set(amount <= toCall ? "Call" : "Raise", amount);
}

}  // namespace velmora
