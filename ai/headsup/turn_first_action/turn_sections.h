// The sections of the heads-up first action on the turn after its first rules, in the order the
// seat's personality and stack route it.
#pragma once

#include "ai/headsup/turn_first_action/turn_rules.h"

namespace velmora {

// The stabs and continuation bets of a Tough or Aggressive seat with chips to spare: true when
// they decided, false when the made-hand grid decides.
bool TurnStabsAndContinuationBets(const TurnView& v);
// The part of them that follows a bet flop.
bool TurnAfterBetFlop(const TurnView& v);
// A Dead Money seat's rules before the grid: true when they decided.
bool TurnDeadMoneyRules(const TurnView& v);
// The made-hand grid: every branch decides.
void TurnMadeHandGrid(const TurnView& v);

// Which list of the grid a hand takes; the lists are tables in this order.
enum class TurnBranch {
  kHighCard,
  kOverpair,
  kTopPair,
  kLowerPair,
  kTwoPairWithTopCard,
  kOtherTwoPair,
  kTrips,
  kStraight,
  kFlush,
  kFullHouse,
  kQuads,
  kStraightFlush,
};
// The Dead Money seat's list for a branch.
std::span<const TurnRule> DeadMoneyGridRules(TurnBranch branch);
// A short stack mostly in the pot after a checked flop bluffs the rest at the user; otherwise
// it checks.
void TurnPotCommittedPush(const TurnView& v);

}  // namespace velmora
