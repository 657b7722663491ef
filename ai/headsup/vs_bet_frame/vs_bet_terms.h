// What the heads-up turn and river read when facing an unraised bet, worked out before their
// first rule, and how their rules set the decision.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ai/common/decimal_compare.h"
#include "ai/common/facing_frame/closing_block.h"
#include "ai/common/facing_frame/decision_terms.h"
#include "core/card_records.h"

namespace velmora {

// The heads-up turn and river facing a bet read the shared situation and these terms.
struct VsBetTerms : DecisionTerms {
  bool deadMoney = false;
  bool aggressive = false;
  bool deep = false;          // stack beyond pot and the whole to-call
  bool coversHuman = false;   // in any game, after the call
  bool humanCovered = false;  // in a tournament-like event, after the call
  bool bully = false;
  bool multiRaisedPreflop = false;
  int32_t humanStack = 0;  // seat 1 at the table being played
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

VsBetTerms ReadVsBetTerms();

// A fresh roll within the user's stab rate x 100, exactly.
bool StabReadRoll();

// Fresh rolls compared with the aggro gene: r <= gene x num / den, exactly.
bool RollWithinGene(int32_t roll, const VsBetTerms& t, int32_t num = 1, int32_t den = 1);

}  // namespace velmora
