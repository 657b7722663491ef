// What the rules of the flop decision facing an unraised bet read, computed once per decision,
// and how they act.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "ai/common/decimal_compare.h"
#include "ai/common/situation_reading.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/frame/postflop_context.h"
#include "core/bet_sizing.h"
#include "core/card_records.h"

namespace velmora::flop_vs_bet {

// A threshold written with at most two decimals, in hundredths: H("1.15") is 115. Pot odds and
// the bet ratio are compared in hundredths, so 1.15 means exactly 1.15.
consteval int64_t H(std::string_view text) {
  return InHundredths(Dec(text));
}

// The shared reading (hand, board, table, betting, the user) plus what only these rules define.
struct FlopBetView : SituationReading {
  PostflopContext c;
  int32_t actingSeat = 0;
  int32_t ownWhole = 0;  // Int(ownHandValue): the kicker fractions dropped
  int32_t category = 0;
  int32_t pairRank = 0;  // Int(ownHandValue - 100): the pair's rank for one pair
  bool deadMoney = false;
  bool aggressive = false;
  bool bettorDeadMoney = false;
  int64_t betRatioHundredths = 0;  // the reading's bet ratio in hundredths
  double stab = 0.0;               // the user's stab ratio
  int32_t humanCode = 0;
  int64_t humanStack = 0;
  int64_t humanChipsIn = 0;
  bool humanAllIn = false;
  bool humanOnButton = false;

  // The pot against k big blinds.
  bool PotAbove(int64_t k) const { return pot > k * bigBlind; }
  bool PotAtLeast(int64_t k) const { return pot >= k * bigBlind; }
  // The (lowered) amount to call against k big blinds, exactly.
  std::strong_ordering CallVs(Decimal k) const { return CompareTimes(c.toCall, k, bigBlind); }
  // Pot odds of at least 47 / (outs + 1) (or another numerator): odds x (outs + 1) >= n.
  bool OutsPriceMet(int32_t numerator) const;
  // Whole big blinds against the to-call: to-call above, or at least, `bigBlinds` x n / d.
  bool CallAboveShare(int64_t bigBlinds, int64_t n, int64_t d) const;
  bool CallAtLeastShare(int64_t bigBlinds, int64_t n, int64_t d) const;
  // The user's stab percentage against a roll: 100 x stab ratio >= roll, or > roll, exactly.
  bool StabPercentReaches(int32_t roll) const;
  bool StabPercentAbove(int32_t roll) const;
  // Twice the user's chips in the hand is below the user's stack.
  bool HumanDeep() const { return 2 * humanChipsIn < humanStack; }
};

FlopBetView ReadFlopFacingBet(const PostflopContext& context);

// A fresh percentage roll; a gene roll holds when the aggro gene is at least the roll.
int32_t Roll();
bool GeneRoll(const FlopBetView& v);
// Whole-number division rounded half to even: the aggro gene / 10, the outs / 2.
int32_t HalfEvenQuotient(int32_t numerator, int32_t denominator);

// The rules' actions, each with its note ("" is silent); each answers true (it acted).
bool Fold(std::string_view note = "");
bool Call(const FlopBetView& v, std::string_view note = "");
bool Raise(const FlopBetView& v, SizeWord size, std::string_view note = "");
bool AllIn(const FlopBetView& v, std::string_view note = "");

}  // namespace velmora::flop_vs_bet
