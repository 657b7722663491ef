// What the own rules of the raised-pot procedures read beside the frame: the seat's hand, the
// board's texture, the betting so far and the user's reads, taken once per decision.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ai/common/decimal_compare.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "core/card_records.h"

namespace velmora {

struct RaisedPotView {
  const RaisedPotFrame& f;
  SeatRecord* seat = nullptr;
  double own = 0.0;  // dblOwnHandValue
  int32_t category = 0;
  int32_t pairRank = 0;  // Int(own - 100): the pair's rank in category 1
  int32_t kicker = 0;
  std::array<int32_t, 6> rank{};  // board ranks, highest first: rank[1] is the top board rank
  int32_t top = 0;
  int32_t riverRank = 0;
  int32_t riverSuit = 0;
  int32_t hole1 = 0;  // the higher hole card
  int32_t hole2 = 0;
  int32_t holeSuit1 = 0;
  int32_t holeSuit2 = 0;
  double board = 0.0;  // dblBoardValue
  int32_t maxSuit = 0;
  int32_t maxSuitOf = 0;
  int32_t run = 0;
  int32_t gutshot = 0;
  bool threeHigh = false;
  int64_t betRatioHundredths = 0;  // dblFirstBetPotRatio as shown, two decimals
  int32_t gene = 0;
  bool deadMoney = false;
  bool aggressive = false;
  bool tableOne = false;
  bool cash = false;
  int32_t dealtIn = 0;
  int32_t inHand = 0;
  int32_t entered = 0;
  int32_t preflopRaises = 0;
  int32_t raises = 0;   // postflop raises in the hand, this street's included
  int32_t callers = 0;  // callers of the postflop raise
  bool flopCA = false;  // the flop was checked around
  bool turnCA = false;
  int32_t skill = 0;  // the user's declared skill
  int32_t humanPostflopCalls = 0;
  int64_t humanChipsIn = 0;  // the user's chips in this hand, at table 1
  int64_t humanStack = 0;
  int64_t bigBlind = 0;
  int64_t pot = 0;
  int64_t raiseChips = 0;  // the raise faced, as the frame counts it in big blinds
  double raise = 0.0;      // dblRaiseInBB
  double tolerance = 0.0;  // the call tolerance of the section being played, in big blinds

  int64_t BB(int64_t k) const { return k * bigBlind; }
  int64_t HandTotal() const { return seat->lngHandTotalBet; }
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
  bool WheelRun() const { return rank[2] == 5 && run == 4 && top != 14; }
  // The call tolerance of top pair: the pair and the kicker above ten, a weak kicker by its
  // distance to ten, and `lowBoardPairBonus` for a lower pair on the board below tens.
  double TopPairTolerance(int32_t lowBoardPairBonus) const;
  // A three-flush, a high run of three or three high cards.
  bool LooseBoard() const { return maxSuit == 3 || (run == 3 && rank[3] >= 7) || threeHigh; }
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
