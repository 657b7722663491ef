// The sections of the flop decision facing an unraised bet, tried in this order until one
// acts; each answers true once it set an action.
#pragma once

#include <cstdint>

#include "ai/postflop/flop_vs_bet/flop_bet_view.h"

namespace velmora::flop_vs_bet {

bool EarlyActions(const FlopBetView& v);
bool FoldsWhileAllIn(const FlopBetView& v);
bool PreplannedCheckraise(const FlopBetView& v);
bool ComboDrawAndAceFlushBluff(const FlopBetView& v);
bool DrawPlaysAndSpecialFolds(const FlopBetView& v);
bool FrequentStabber(const FlopBetView& v);
bool ShortHandedPlays(const FlopBetView& v);

// The made-hand grid; false leaves a pending Fold for the post-pass.
bool MadeHandGrid(const FlopBetView& v);

// The branches of the grid, each false when it ends in a pending Fold.
bool HighCard(const FlopBetView& v);
bool Overpair(const FlopBetView& v);
bool TopPair(const FlopBetView& v);
bool PairBelowTop(const FlopBetView& v);
bool DeadMoneyPairBelowTop(const FlopBetView& v);
bool TwoPair(const FlopBetView& v);
bool Trips(const FlopBetView& v);
bool Straight(const FlopBetView& v);
bool Flush(const FlopBetView& v);
// Full house, four of a kind and straight flush.
bool FullHouseOrBetter(const FlopBetView& v);

// The call tolerance of the branch the grid sends the hand to, in whole big blinds.
enum class ToleranceBranch {
  kHighCard,
  kOverpair,
  kTopPair,
  kBelowTopPair,
  kTwoPairWithTopPair,
  kTwoPair,
  kStraight,
  kFlush,
};
int32_t CallTolerance(const FlopBetView& v, ToleranceBranch branch);
// The amount to call is above the tolerance (plus `extra` big blinds).
bool OverTolerance(const FlopBetView& v, int32_t tolerance, int32_t extra = 0);

// Boards several branches read alike.
// Three of one suit without a GOOD flush draw, or a run of three topping a third card of at
// least 7 without a GOOD straight draw, or three high cards.
bool DrawHeavyBoard(const FlopBetView& v);
// Board value at least 110 and below 200: a board pair of tens or better.
bool HighBoardPair(const FlopBetView& v);

// The small raise of a stabbing user's bet on a board paired with jacks or better after one
// preflop raise, shared by high card and a pair below the top card.
bool SmallRaiseOnHighPairedBoard(const FlopBetView& v);
// The bet ratio is at most the staying-power line b + aggro gene / 500 + outs / 100, with b in
// hundredths.
bool WithinStayingPower(const FlopBetView& v, int64_t baseHundredths);

// The stack-up steps against the user who made the last of several preflop raises and bets
// now: the Aggressive push (a roll of at most `aggressivePush`), the push on a low board with a
// big call, and, with `thenCall`, a gene-rolled call unless the call is small at good odds.
bool StackUpSteps(const FlopBetView& v, int32_t aggressivePush, bool thenCall);

// The post-pass on a Fold: the impending-fold conversions (a pending Fold only), the barrel
// call and the microbets.
void PostPass(const FlopBetView& v, bool pendingFold);

}  // namespace velmora::flop_vs_bet
