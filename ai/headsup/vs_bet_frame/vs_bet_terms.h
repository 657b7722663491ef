// What the heads-up turn and river read when facing an unraised bet, worked out before their
// first rule, and how their rules set the decision.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ai/common/decimal_compare.h"
#include "ai/preflop/reraised_frame/closing_block.h"
#include "ai/preflop/reraised_frame/decision_terms.h"
#include "core/card_records.h"

namespace velmora {

struct VsBetTerms : DecisionTerms {
  const SeatRecord* seat = nullptr;
  int64_t bigBlind = 0;
  int64_t pot = 0;
  double betRatio = 0;  // the opening bet of the round over the pot before it
  bool table1 = false;
  bool deadMoney = false;
  bool aggressive = false;
  bool deep = false;          // stack beyond pot and the whole to-call
  bool coversHuman = false;   // in any game, after the call
  bool humanCovered = false;  // in a tournament-like event, after the call
  bool bully = false;
  bool multiRaisedPreflop = false;
  bool profilingOn = false;
  int32_t skill = 0;
  int32_t preflopRaises = 0;
  int32_t raises = 0;  // postflop raises of the hand
  bool flopChecked = false;
  bool turnChecked = false;
  double board = 0;            // `dblBoardValue`
  std::array<int32_t, 6> s{};  // board ranks, highest first, 1 to 5
  int32_t streetCardRank = 0;  // the card this street dealt
  int32_t streetCardSuit = 0;
  int32_t hole1Rank = 0;
  int32_t hole1Suit = 0;
  int32_t hole2Rank = 0;
  int32_t hole2Suit = 0;
  int32_t maxSuitCount = 0;
  int32_t maxSuit = 0;
  int32_t longestRun = 0;
  int32_t gutshotRank = 0;
  bool twoHigh = false;
  bool threeHigh = false;
  int32_t humanStack = 0;
  int64_t humanChipsIn = 0;
  int32_t humanPosition = 0;

  bool PotAtLeast(int32_t bigBlinds) const { return pot >= bigBlinds * bigBlind; }
  bool OddsAtLeast(Decimal d) const;
  bool OddsBelow(Decimal d) const { return !OddsAtLeast(d); }
  // The capped to-call in big blinds against a decimal, compared in chips.
  bool ToCallAbove(Decimal bigBlinds) const;
  bool ToCallAtMost(Decimal bigBlinds) const { return !ToCallAbove(bigBlinds); }
  bool OwnAbove(double v) const;
  bool OwnAtLeast(double v) const;
  bool OwnBelow(double v) const { return !OwnAtLeast(v); }
  bool BoardAbove(double v) const;
  bool BoardAtLeast(double v) const;
  // Int(own value) and Int(board value).
  int32_t OwnWhole() const;
  int32_t BoardWhole() const;
  // An ace of the board's most common suit among the hole cards.
  bool HoldsAceOfBoardSuit() const;
  // 46 (or `outsConstant`) / (outs + 1) above the pot odds, compared exactly.
  bool OddsFail(int32_t outsConstant = 46) const;
  // The user's chips in this hand, twice over, are still less than his stack.
  bool HumanNotCommitted() const { return humanChipsIn * 2 < humanStack; }
};

// `street` is 3 (turn) or 4 (river): it names the card the street dealt.
VsBetTerms ReadVsBetTerms(int32_t street);

// A fresh roll within the user's stab rate x 100, exactly.
bool StabReadRoll();

// Fresh rolls compared with the aggro gene: r <= gene x num / den, exactly.
bool RollWithinGene(int32_t roll, const VsBetTerms& t, int32_t num = 1, int32_t den = 1);

}  // namespace velmora
