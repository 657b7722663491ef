// The sections of the turn facing a bet, tried in this order until one acts.
#pragma once

#include "ai/postflop/turn_vs_bet/turn_view.h"

namespace velmora::turn_vs_bet {

// Each returns true when it set an action.
bool EarlyActions(const TurnView& v);
bool FoldsWhileAPlayerIsAllIn(const TurnView& v);
bool FlopPlans(const TurnView& v);
bool VeryDangerousBoard(const TurnView& v);
bool FlushAndStraightDraw(const TurnView& v);
bool AceFlushBluff(const TurnView& v);
bool GoodDrawSemiBluffs(const TurnView& v);
bool DeadMoneyBigDrawCall(const TurnView& v);
bool BluffingTheCallOnTheTurn(const TurnView& v);
bool RockFold(const TurnView& v);
bool DunvikDefence(const TurnView& v);
bool ShortHandedPlays(const TurnView& v);

// The made-hand grid: a branch acts, or ends with the pending Fold that the post-pass may
// still turn into a call or a raise.
enum class GridResult { kActed, kPendingFold };
// A branch rule's action (Fold, Call, Raise or AllIn) as the branch's result.
inline GridResult Acted(bool) {
  return GridResult::kActed;
}
GridResult MadeHandGrid(const TurnView& v);

// The pairs' and two pair's fold against a high set on a paired board.
inline constexpr const char* kHighSetNote =
    "Laying down an overpair, worried about a high set on board (86448).";

// The pairs' fold to a second big bet after a big flop investment.
inline constexpr const char* kBigBetNote =
    "Big Bet Action protection: Now facing another bet (OA:3334).";

// The made hands' fold to a big bet after a big flop investment in a cash game.
inline constexpr const char* kBigBetProtectionNote = "Big Bet Action Protection (OA:8766).";

// The grid's branches, each with its call tolerance in big blinds.
double OverpairTolerance(const TurnView& v);
double TopPairTolerance(const TurnView& v);
double BelowTopPairTolerance(const TurnView& v);
double TwoPairWithTopPairTolerance(const TurnView& v);
double TwoLowerPairTolerance(const TurnView& v);
GridResult HighCard(const TurnView& v);
GridResult Overpair(const TurnView& v);
GridResult TopPair(const TurnView& v);
GridResult PairBelowTopCard(const TurnView& v);
GridResult TwoPair(const TurnView& v);
GridResult ThreeOfAKind(const TurnView& v);
GridResult Straight(const TurnView& v);
GridResult Flush(const TurnView& v);
GridResult FullHouse(const TurnView& v);
GridResult FourOfAKind(const TurnView& v);
GridResult StraightFlush(const TurnView& v);

// The last look at the decision before the exit block: a pending Fold's conversions, the
// barrel call against the user and the microbet checks.
void PostPass(const TurnView& v, bool pendingFold);

}  // namespace velmora::turn_vs_bet
