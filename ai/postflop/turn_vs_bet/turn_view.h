// What the rules of the turn facing a bet read, computed once per decision, and how they act.
#pragma once

#include <cstdint>
#include <string>

#include "ai/common/decimal_compare.h"
#include "ai/postflop/frame/postflop_context.h"
#include "core/card_records.h"

namespace velmora::turn_vs_bet {

struct TurnView {
  PostflopContext c;
  const SeatRecord* seat = nullptr;
  int32_t actingSeat = 0;
  double own = 0.0;  // dblOwnHandValue
  int32_t category = 0;
  int32_t pairRank = 0;  // one pair: Int(own) - 100
  int32_t kicker = 0;
  int32_t top = 0;  // board ranks, highest first
  int32_t second = 0;
  int32_t third = 0;
  int32_t fourth = 0;
  int32_t turnRank = 0;  // the card dealt on the turn
  int32_t turnSuit = 0;
  double board = 0.0;  // dblBoardValue
  int32_t suitCount = 0;
  int32_t boardSuit = 0;
  int32_t run = 0;
  int32_t gutshot = 0;  // the board's own gutshot rank
  bool twoHigh = false;
  bool threeHigh = false;
  bool twoSuitedPairs = false;
  bool wheelRun = false;  // the board 2-3-4-5
  double betRatio = 0.0;
  double stab = 0.0;
  bool flopCheckedAround = false;
  int64_t flopChips = 0;
  int64_t chipsInHand = 0;
  int32_t skill = 0;
  int32_t postflopRaises = 0;
  int32_t preflopRaises = 0;
  int32_t inHand = 0;
  int32_t entered = 0;
  int32_t dealtIn = 0;
  int32_t gene = 0;
  bool deadMoney = false;
  bool aggressive = false;
  bool tough = false;
  bool atHumanTable = false;
  bool cash = false;
  int32_t bettor = 0;  // lngLastAggressorSeat
  bool bettorDeadMoney = false;
  int64_t pot = 0;
  int64_t bigBlind = 0;

  int32_t TopPairValue() const { return 100 + top; }
  bool PotAtLeastBigBlinds(int64_t k) const { return pot >= k * bigBlind; }
  // Chips against whole big blinds: above k x BB.
  bool AboveBigBlinds(int64_t chips, int64_t k) const { return chips > k * bigBlind; }
  // The amount to call in big blinds against a threshold.
  bool ToCallAbove(double bigBlinds) const { return c.toCallInBigBlinds > bigBlinds; }
  bool ToCallAtLeast(double bigBlinds) const { return c.toCallInBigBlinds >= bigBlinds; }
  // Pot odds against a threshold with at most two decimals.
  bool PotOddsAtLeast(int64_t hundredths) const { return c.potOddsHundredths >= hundredths; }
  // Pot odds of at least k / (outs + 1), compared without a division.
  bool PotOddsMeetOuts(int64_t k) const;
  bool PairedBoard() const { return board > 100 && board < 200; }
};

TurnView ReadTurn(const PostflopContext& context);

// A fresh percentage roll at most the aggro gene.
bool GeneRoll(const TurnView& v);

// The rules' actions; each answers true, so a rule can end with `return Fold(v, ...)`. A note
// is the text without its leading ": "; none for a silent action.
bool Fold(const char* note = nullptr);
bool Call(const TurnView& v, const char* note = nullptr);
bool Raise(const TurnView& v, const char* size, const char* note = nullptr);
bool AllIn(const TurnView& v, const char* note = nullptr);
void Note(const std::string& text);

}  // namespace velmora::turn_vs_bet
