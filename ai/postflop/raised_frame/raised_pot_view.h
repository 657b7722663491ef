// What the own rules of the raised-pot procedures read beside the frame: the shared reading of
// the situation and the few terms only these rules define, read afresh when a group of the
// procedure's own rules starts.
#pragma once

#include <cstdint>
#include <span>

#include "ai/common/decimal_compare.h"
#include "ai/common/situation_reading.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "core/card_records.h"

namespace velmora {

// The shared reading (hand, board, table, betting, the user) plus what only these rules define.
struct RaisedPotView : SituationReading {
  const RaisedPotFrame& f;
  int32_t category = 0;
  int32_t pairRank = 0;            // Int(ownHandValue - 100): the pair's rank in category 1
  int32_t highPair = 0;            // Int(handValue) - 200: the higher pair's rank of two pair
  int64_t betRatioHundredths = 0;  // the reading's bet ratio as shown, two decimals
  bool deadMoney = false;          // the acting seat's personality, as the frame took it
  bool aggressive = false;
  int32_t humanPostflopCalls = 0;  // `lngHumanPostflopCalls`: the user's calls since the flop
  // The user's chips in this hand and stack, read at table 1 only (zero elsewhere).
  int64_t humanChipsIn = 0;
  int64_t humanStack = 0;
  int64_t raiseChips = 0;  // the raise faced, as the frame counts it in big blinds
  double raise = 0.0;      // the frame's raise in big blinds, under the rules' short name
  double tolerance = 0.0;  // the call tolerance of the section being played, in big blinds

  int64_t BB(int64_t k) const { return k * bigBlind; }
  int64_t FlopBet() const;
  int64_t TurnBet() const;
  bool FlopOrTurnBetReached(int64_t k) const { return FlopBet() >= BB(k) || TurnBet() >= BB(k); }
  // dblPotOdds less the preflop raise's callers, in hundredths.
  int64_t AdjustedPotOdds() const;
  int64_t PotOdds() const { return f.potOddsHundredths; }
  // The raise faced against a whole tolerance divided by a decimal: RaiseVsOver(28, Dec("1.5"))
  // >= 0 is dblRaiseInBB >= 28 / 1.5, exactly.
  std::strong_ordering RaiseVsOver(int64_t tolerance, Decimal k) const;
  // The board's two low cards to a five with a run of four, short of the ace.
  bool WheelRun() const { return boardRank[2] == 5 && longestRun == 4 && boardRank[1] != 14; }
  // The call tolerance of top pair: the pair and the kicker above ten, a weak kicker by its
  // distance to ten, and `lowBoardPairBonus` for a lower pair on the board below tens.
  double TopPairTolerance(int32_t lowBoardPairBonus) const;
  // A three-flush, a high run of three or three high cards.
  bool LooseBoard() const {
    return maxSuitCount == 3 || (longestRun == 3 && boardRank[3] >= 7) || threeHigh;
  }
};

RaisedPotView ReadRaisedPot(const RaisedPotFrame& frame);

// Runs a section's ladder of rows at the section's call tolerance.
bool RunLadder(std::span<const RuleRow<RaisedPotView>> rows, const RaisedPotView& v,
               double tolerance, RaisedPotDecision& decision);
// A row of a ladder that holds for any seat that reaches it.
using Ladder = RuleRow<RaisedPotView>;

// The user made this round's opening bet (table 1 only).
bool UserOpened(const RaisedPotView& v);

// The user's reads, count / (chances + 1).
double HumanLightRaiseRate();
// "100 x the light-raise rate < roll": the user's light raises do not reach a fresh roll.
bool LightRaisesMissRoll();

}  // namespace velmora
