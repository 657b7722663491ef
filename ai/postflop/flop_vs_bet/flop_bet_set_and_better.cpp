// Three of a kind and better facing a flop bet: never a fold; a call, a raise by a size word,
// a raise that adds the pot or the call to the size, or an all-in, by the board, the user's
// play, the personality and a roll against the aggro gene.
#include <array>
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/bet_sizing.h"

namespace velmora::flop_vs_bet {

namespace {

bool AntiDrawBoard(const FlopBetView& v) {
  return (v.maxSuitCount == 2 && !v.c.draws.flush) || (v.longestRun == 2 && !v.c.draws.straight) ||
         (v.twoHigh && !v.c.draws.straight);
}

// A raise of `base` (the pot or the call) plus the chips of `size`, worked out in 64 bits.
bool RaisePlus(const FlopBetView& v, int64_t base, SizeWord size) {
  const auto chips = static_cast<int64_t>(Round(GetAIRaiseSize(ToLong(v.c.toCall), size)));
  SetRaiseOf(base + chips);
  return true;
}

SizeWord ByPotOdds(const FlopBetView& v, SizeWord aboveTwo, SizeWord otherwise) {
  return v.c.potOddsHundredths > H("2") ? aboveTwo : otherwise;
}

bool DeadMoneyRandomRaise(const FlopBetView& v, int32_t divisor) {
  return Roll() * divisor <= v.gene ? Raise(v, SizeWord::kRandomSize) : Call(v);
}

}  // namespace

bool Trips(const FlopBetView& v) {
  if (v.deadMoney) return DeadMoneyRandomRaise(v, 3);
  if (DrawHeavyBoard(v))
    return v.aggressive && v.PotAtLeast(24) ? AllIn(v) : Raise(v, SizeWord::kMedium);
  if (AntiDrawBoard(v)) return Raise(v, SizeWord::kSmallBluff);
  if (StackUpSteps(v, 70, true)) return true;
  return Roll() > v.gene && !v.aggressive ? Call(v) : Raise(v, SizeWord::kRandomSize);
}

bool Straight(const FlopBetView& v) {
  const int32_t rank = v.straightTop;
  const int32_t boardTop = BoardStraightTop(BoardCardsOfStreet());
  WriteColonNote("I have a MADE Straight at a rank of " + std::to_string(rank) +
                 " on a board where the maximum straight size is a rank of  " +
                 std::to_string(boardTop) + " (93004).");
  if (v.deadMoney) return DeadMoneyRandomRaise(v, 3);
  if (v.maxSuitCount == 3 || (v.longestRun == 3 && v.boardRank[2] >= 8 && rank < boardTop)) {
    if (v.CallVs(Dec("18")) >= 0 && v.c.humanInHand) return AllIn(v);
    return RaisePlus(v, v.pot, ByPotOdds(v, SizeWord::kPotSize, SizeWord::kTakeItHere));
  }
  if (v.boardRank[3] >= 10 && rank < boardTop) {
    if (v.aggressive && v.c.humanHoldsLead && (v.cashGame || v.c.coversHuman)) {
      const int32_t roll = Roll();
      if (v.PotAtLeast(24) && roll <= 70) return AllIn(v);
    }
    return Raise(v, SizeWord::kTakeItHere);
  }
  if (v.maxSuitCount == 2 || (v.longestRun == 2 && v.boardRank[2] >= 9 && rank < 14)) {
    if (v.CallVs(Dec("12")) >= 0 && v.c.humanInHand && v.entered > 1 && v.PotAtLeast(24)) {
      return AllIn(v);
    }
    return RaisePlus(v, v.pot, ByPotOdds(v, SizeWord::kPotSize, SizeWord::kMedium));
  }
  if (StackUpSteps(v, 70, true)) return true;
  if (v.aggressive && v.c.humanInHand) {
    const int32_t roll = Roll();
    if (v.PotAtLeast(24) && roll <= 25) return AllIn(v);
    return roll <= 75 ? Raise(v, SizeWord::kRandomSize) : Call(v);
  }
  if (rank > v.boardRank[1]) return GeneRoll(v) ? Raise(v, SizeWord::kMidsizeBluff) : Call(v);
  return Raise(v, SizeWord::kRandomSize);
}

bool Flush(const FlopBetView& v) {
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteColonNote("I have a made Flush, which can only be beaten by " + std::to_string(better) +
                 " hidden cards out there (89114).");
  if (v.deadMoney) {
    if (OverTolerance(v, CallTolerance(v, ToleranceBranch::kFlush)) && better > 0) {
      return AllIn(v);
    }
    return Roll() > v.gene ? Call(v) : Raise(v, SizeWord::kRandomSize);
  }
  if (better > 0) {
    if (v.CallVs(Dec("10")) >= 0 && v.c.humanInHand && v.entered > 1 && v.PotAtLeast(24)) {
      return AllIn(v);
    }
    return RaisePlus(v, v.c.toCall, ByPotOdds(v, SizeWord::kPotSize, SizeWord::kTakeItHere));
  }
  if (v.aggressive && v.c.humanHoldsLead) {
    const int32_t roll = Roll();
    if (v.PotAtLeast(24) && roll <= 15) return AllIn(v);
    return roll > 70 ? Call(v) : Raise(v, SizeWord::kRandomSize);
  }
  return Roll() > v.gene ? Call(v) : Raise(v, SizeWord::kSmallBluff);
}

namespace {

// Full house, four of a kind and straight flush: the Dead Money divisor of the gene and the
// roll above which the last step calls (-1: the aggro gene).
struct BigHandRow {
  int32_t category;
  int32_t deadMoneyDivisor;
  int32_t callAbove;
};

constexpr std::array<BigHandRow, 3> kBigHands{{{6, 3, -1}, {7, 4, 35}, {8, 5, -1}}};

}  // namespace

bool FullHouseOrBetter(const FlopBetView& v) {
  const BigHandRow& row = kBigHands.at(static_cast<size_t>(v.category - 6));
  if (v.deadMoney) return DeadMoneyRandomRaise(v, row.deadMoneyDivisor);
  if (v.aggressive && v.c.humanHoldsLead && v.CallVs(Dec("8")) >= 0) {
    const int32_t roll = Roll();
    if (v.PotAtLeast(24) && roll <= 35) return AllIn(v);
  }
  if (StackUpSteps(v, 70, true)) return true;
  const int32_t callAbove = row.callAbove < 0 ? v.gene : row.callAbove;
  return Roll() > callAbove ? Call(v) : Raise(v, SizeWord::kSmallBluff);
}

}  // namespace velmora::flop_vs_bet
