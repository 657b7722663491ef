// The sections of the turn first action, tried in this order until one acts.
#pragma once

#include "ai/postflop/turn_first_action/turn_view.h"

namespace velmora::turn {

// Each returns true when it set an action.
bool PlanFollowUps(TurnView& v);
bool SpecialPlays(const TurnView& v);
bool PlaysAgainstTheHuman(const TurnView& v);
bool ShortHandedPlays(const TurnView& v);
// The bluff that represents the top card paired on the turn, when this seat lacks the lead.
bool HighTopCardBluff(const TurnView& v, int32_t chance, int32_t p1, int32_t p2);

// The made-hand grid by category; it acts or hands over to the pot-committed bluff.
GridResult HighCard(const TurnView& v);
GridResult Overpair(const TurnView& v);
GridResult TopPair(const TurnView& v);
GridResult PairBelowTop(const TurnView& v);
GridResult TwoPair(const TurnView& v);
GridResult ThreeOfAKind(const TurnView& v);
GridResult Straight(const TurnView& v);
GridResult Flush(const TurnView& v);
GridResult FullHouse(const TurnView& v);
GridResult FourOfAKind(const TurnView& v);
GridResult StraightFlush(const TurnView& v);
// The made nut hand's check on a paired board that may hold a full house: aces paired with a
// fourth board card from `fourthFrom`, a lower pair under an ace, or a third card from
// `thirdFrom`.
bool BoardMayHoldFullHouse(const TurnView& v, int32_t fourthFrom, int32_t thirdFrom);
// The made hand checks with too much in on a paired board, or after too many raises.
bool TooMuchInForTheBoard(const TurnView& v);
// After the grid: all-in with a short committed stack against the user, otherwise Check.
void PotCommittedBluff(const TurnView& v);

}  // namespace velmora::turn
