// What the rules of the turn facing a bet read, computed once per decision, and how they act.
#pragma once

#include <cstdint>
#include <string>

#include "ai/common/decimal_compare.h"
#include "ai/common/situation_reading.h"
#include "ai/postflop/frame/postflop_context.h"
#include "core/bet_sizing.h"
#include "core/card_records.h"

namespace velmora::turn_vs_bet {

// The shared reading (hand, board, table, betting, the user) plus what only these rules define.
struct TurnView : SituationReading {
  PostflopContext c;
  int32_t actingSeat = 0;
  int32_t category = 0;
  int32_t pairRank = 0;  // one pair: Int(ownHandValue) - 100
  bool twoSuitedPairs = false;
  double stab = 0.0;
  int64_t flopChips = 0;
  bool deadMoney = false;
  bool aggressive = false;
  bool tough = false;
  int32_t bettor = 0;  // lngLastAggressorSeat
  bool bettorDeadMoney = false;

  int32_t TopPairValue() const { return 100 + boardRank[1]; }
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
  bool PairedBoard() const { return boardValue > 100 && boardValue < 200; }
};

TurnView ReadTurn(const PostflopContext& context);

// A fresh percentage roll at most the aggro gene.
bool GeneRoll(const TurnView& v);

// The rules' actions; each answers true, so a rule can end with `return Fold(v, ...)`. A note
// is the text without its leading ": "; none for a silent action.
bool Fold(const char* note = nullptr);
bool Call(const TurnView& v, const char* note = nullptr);
bool Raise(const TurnView& v, SizeWord size, const char* note = nullptr);
bool AllIn(const TurnView& v, const char* note = nullptr);
void Note(const std::string& text);

}  // namespace velmora::turn_vs_bet
