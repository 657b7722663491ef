// What the river facing a bet and one raise reads of the hand beside the raised-pot view, and
// its made-hand sections; each section ends in a decision.
#pragma once

#include <cstdint>
#include <span>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/raised_pot_rule_rows.h"
#include "ai/postflop/raised_frame/raised_pot_view.h"

namespace velmora::river_raise {

struct RiverVsRaiseView : RaisedPotView {
  int32_t boardBestTop = 0;  // the top card of the best straight the board allows
  int32_t betterFlush = 0;   // hidden cards that make a better flush than the seat's

  // Beyond the section's call tolerance at a short price.
  bool OverTolerance() const {
    return AdjustedPotOdds() < InHundredths(Dec("2")) && raise > tolerance;
  }
  // An open four from the seven up or a big gutshot on the board.
  bool StraightDanger() const { return (longestRun == 4 && boardRank[3] >= 7) || gutshotRank > 10; }
  // The lower of two board pairs is tens or better.
  bool LowBoardPairTensUp() const { return HandValueDecimals(boardValue, 2) >= 10; }
  bool Between(double low, double high) const { return boardValue > low && boardValue < high; }
};

using V = RiverVsRaiseView;
using D = RaisedPotDecision;
using Row = RuleRow<V>;
using W = RowWho;
using A = RowAct;

V ReadRiverVsRaise(const RaisedPotFrame& frame);

// Runs the rows in order at the section's call tolerance; the last row of every section holds
// always, so the section decides.
void PlayRows(std::span<const Row> rows, V v, double tolerance, D& d);
inline bool Always(const V&) {
  return true;
}

void Overpair(const V& v, D& d);
void TopPair(const V& v, D& d);
void LowerPair(const V& v, D& d);
void TwoPair(const V& v, D& d);
void ThreeOfAKind(const V& v, D& d);
void Straight(const V& v, D& d);
void Flush(const V& v, D& d);
void FullHouse(const V& v, D& d);
void FourOfAKind(const V& v, D& d);
void StraightFlush(const V& v, D& d);

// Notes several sections write.
inline constexpr const char* kSmoothCallingHuman =
    ": Laying down big hand to smooth calling human (Z0033).";

}  // namespace velmora::river_raise
