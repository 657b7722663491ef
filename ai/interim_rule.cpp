#include "ai/interim_rule.h"

#include <algorithm>
#include <cstdint>

#include "core/game_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// How one percentage roll splits each situation between the action words.
constexpr int32_t kCheckUpTo = 50;       // nothing to call: 1-50 check,
constexpr int32_t kSizedBetUpTo = 90;    // 51-90 a sized bet or raise, 91-100 the whole stack
constexpr int32_t kFoldUpTo = 25;        // a bet to call: 1-25 fold,
constexpr int32_t kCallUpTo = 70;        // 26-70 call,
constexpr int32_t kSizedRaiseUpTo = 95;  // 71-95 a sized raise, 96-100 the whole stack
constexpr int32_t kMostIncrements = 3;

// One to kMostIncrements times the minimum, by a fresh draw.
int64_t DrawIncrement(int64_t minimum) {
  return minimum * (1 + static_cast<int64_t>(Int(Rnd() * kMostIncrements)));
}

// Every amount reaching here is at most the seat's stack, so it fits the field.
void Decide(const char* word, int64_t amount) {
  udtAIDecision.strName = word;
  udtAIDecision.lngAmount = static_cast<int32_t>(amount);
}

}  // namespace

void DecideByInterimRule() {
  const int32_t seat = udtHand.lngActingSeat;
  const int64_t stack = udtTables.at(udtEvent.lngCurrentTable).lngStacks.at(seat);
  const int64_t roundBet = udtSeats.at(seat).lngRoundBets.at(udtHand.lngBettingRound);
  const int64_t currentBet = udtHand.lngCurrentBet;
  const int64_t toCall = std::max<int64_t>(0, currentBet - roundBet);
  const int64_t bigBlind = udtEvent.lngBigBlind;
  const int64_t minimumRaise = std::max<int64_t>(udtHand.lngLastRaiseSize, bigBlind);
  const bool othersCanAct = udtHand.lngPlayersAllIn < udtHand.lngPlayersInHand - 1;
  const int32_t roll = PercentRoll();

  if (toCall == 0) {
    if (roll <= kCheckUpTo || !othersCanAct || stack < 1) {
      Decide("Check", 0);
      return;
    }
    // With a bet already standing (the big blind's option) chips in are a raise over it.
    const bool raising = currentBet > 0;
    const int64_t amount = roll <= kSizedBetUpTo
                               ? std::min(stack, DrawIncrement(raising ? minimumRaise : bigBlind))
                               : stack;
    Decide(raising ? "Raise" : "Bet", amount);
    return;
  }

  if (roll <= kFoldUpTo) {
    Decide("Fold", 0);
  } else if (roll <= kCallUpTo || !othersCanAct || stack <= toCall) {
    Decide("Call", std::min(toCall, stack));
  } else {
    const int64_t amount =
        roll <= kSizedRaiseUpTo ? std::min(stack, toCall + DrawIncrement(minimumRaise)) : stack;
    Decide("Raise", amount);
  }
}

}  // namespace velmora
