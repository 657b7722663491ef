// What the river first action's rules read, computed once per decision, and how they act.
#pragma once

#include <cstdint>

#include "ai/postflop/frame/first_action_view.h"

namespace velmora {

// The shared first-action view and what only the river reads.
struct RiverView : FirstActionView {
  bool flushCardRiver = false;  // the river card is of the board's most frequent suit
  int64_t flopChips = 0;
  int64_t turnChips = 0;
  bool toughOrAggressive = false;
  bool humanAllIn = false;
  int32_t humanPostflopCalls = 0;

  bool PotBelowBigBlinds(int64_t k) const { return pot < k * bigBlind; }
  // Chips of a street or of the hand against k big blinds.
  bool AtLeastBigBlinds(int64_t chips, int64_t k) const { return chips >= k * bigBlind; }
  bool AboveBigBlinds(int64_t chips, int64_t k) const { return chips > k * bigBlind; }
  bool PlayersActAfter() const { return c.playersActingAfter > 0; }
  // Four to a flush, a four-card run from a seven up, or a gutshot above ten.
  bool ScaryBoard() const {
    return maxSuitCount == 4 || (longestRun == 4 && boardRank[3] >= 7) || gutshotRank > 10;
  }
  // Three of a suit, or a three-card run from a seven up.
  bool ThreeSuitedOrRun() const {
    return maxSuitCount == 3 || (longestRun == 3 && boardRank[3] >= 7);
  }
  // Three of a suit with the river bringing the third.
  bool ThirdFlushCardRiver() const { return maxSuitCount == 3 && flushCardRiver; }
  // The user is in the hand, reads hyper-aggressive and acts after the seat.
  bool HyperAggressiveHumanBehind() const {
    return humanInHand && c.hyperAggressiveHuman && humanActsAfter;
  }
};

RiverView ReadRiver(const PostflopContext& context);

// A grid branch's actions; each answers true (the rule acted).
namespace river {
using first_action_rule::Bet;
using first_action_rule::BetWithNote;
using first_action_rule::Check;
using first_action_rule::CheckWithNote;
bool CheckPlan(const char* plan);

// Value bets sized by the pot: below `firstBigBlinds` big blinds the first band, below
// `secondBigBlinds` the second, otherwise the last.
struct PotLadder {
  int64_t firstBigBlinds;
  int32_t firstLow, firstHigh;
  int64_t secondBigBlinds;
  int32_t secondLow, secondHigh;
  int32_t lastLow, lastHigh;
};
bool BetByPot(const RiverView& v, const PotLadder& ladder);
inline constexpr PotLadder kLadder30{30, 65, 80, 60, 50, 65, 35, 60};
inline constexpr PotLadder kLadder25{25, 65, 80, 60, 50, 65, 35, 60};
inline constexpr PotLadder kLadder25And50{25, 65, 80, 50, 50, 65, 35, 50};
}  // namespace river

}  // namespace velmora
