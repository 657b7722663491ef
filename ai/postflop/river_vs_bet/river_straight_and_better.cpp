// The river facing a bet with a straight, a flush, a full house, four of a kind or a straight
// flush.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/decimal_digits.h"
#include "core/game_state.h"

namespace velmora::river {

namespace {

// The second pair of a board with two pair, from the board value's first two decimals.
int32_t LowBoardPair(const RiverView& v) {
  return HandValueDecimals(v.board, 2);
}

bool TwoPairBoard(const RiverView& v) {
  return v.board > 200 && v.board < 215;
}

// Big bets already put in on the flop and the turn.
bool BigAction(const RiverView& v) {
  const int64_t flop = v.seat->lngRoundBets.at(2);
  const int64_t turn = v.seat->lngRoundBets.at(3);
  return turn >= 80 * v.bigBlind || flop >= 80 * v.bigBlind || flop + turn >= 120 * v.bigBlind;
}

// The decimals of a value after its point, exactly.
int64_t Fraction(double value) {
  return ValueDigits(value) - ValueDigits(Int(value));
}

Step DeadMoneyStraight(const RiverView& v, int32_t topRank, int32_t maxStraight) {
  const int64_t tolerance = udtTolerances.lngToleranceStraight;
  if (v.CallVs(tolerance) > 0 && v.betRatio > 1.5 &&
      (v.board > 200 || v.maxSuit > 3 || topRank < v.gutshot)) {
    return Fold();
  }
  if (TwoPairBoard(v)) {
    if (LowBoardPair(v) < 10 || v.board < 210) {
      const int64_t below = v.board >= 210 ? 14 : 18;
      return v.CallVs(below) < 0 || v.atHumanTable ? Call(v) : Fold();
    }
    return v.CallVs(10) < 0 || v.atHumanTable ? Call(v) : Fold();
  }
  if (v.maxSuit == 4 && (v.CallVs(14) > 0 || v.c.otherPlayers > 2)) return Fold();
  if (!(v.board >= 200 && v.board < 300) && v.maxSuit != 4 && topRank >= v.gutshot) {
    return topRank == maxStraight || v.CallVs(24) <= 0 ? Raise(v, "Random size") : Call(v);
  }
  return Call(v);
}

// The call limit on a board with two pair; a fold when the call is beyond what the board
// allows.
Step StraightOnTwoPairBoard(const RiverView& v) {
  int64_t limit = 0;
  if (LowBoardPair(v) < 10 || v.board < 210) {
    if (v.board >= 210) {
      if ((v.CallVs(14) >= 0 && !v.atHumanTable) || v.CallVs(21) >= 0) return Fold();
      limit = 18;
    } else {
      if (!((v.CallVs(18) < 0 || v.atHumanTable) && v.CallVs(28) < 0)) return Fold();
      limit = 21;
    }
  } else {
    if (!((v.CallVs(10) < 0 || v.atHumanTable) && v.CallVs(18) < 0)) return Fold();
    limit = 12;
  }
  if (v.CallVs(limit) >= 0 && v.entered > 1) return Fold();
  return Step::kGoOn;
}

Step StraightDangers(const RiverView& v, int32_t topRank) {
  const int64_t tolerance = udtTolerances.lngToleranceStraight;
  if (v.maxSuit == 4 && (v.CallVs(12) > 0 || v.c.otherPlayers > 1 ||
                         v.c.potOddsHundredths < InHundredths(Dec("2")))) {
    return Fold();
  }
  if (v.longestRun == 5 && v.seat->lngHoleCardsUsed == 0 && topRank < 14) {
    const bool folds = topRank < 10 ? v.betRatio > (v.c.humanHoldsLead ? 0.75 : 0.5)
                                    : !v.c.humanHoldsLead || v.betRatio > 0.5;
    if (folds) return Fold();
  }
  if (v.maxSuit > 2 && v.CallVs(Over(tolerance, Dec("1.2"))) >= 0) return Fold();
  if (topRank < v.gutshot && v.CallVs(Over(tolerance, Dec("1.4"))) > 0) return Fold();
  return Step::kGoOn;
}

Step StraightCallsAndRaises(const RiverView& v, int32_t topRank, int32_t maxStraight) {
  if (v.longestRun == 4 && v.second > 7 && topRank < maxStraight) {
    const int32_t beaten = v.top - v.second > 1 ? v.second : v.top;
    if (beaten < topRank) return v.CallVs(14) > 0 ? Call(v) : Raise(v, "Midsize bluff");
    return v.CallVs(18) > 0 ? Fold() : Call(v);
  }
  if ((v.board > 209 && v.board < 300 && v.inHand > 2) || v.maxSuit == 4) return Call(v);
  if (v.longestRun == 4 && v.second > 8 && topRank < maxStraight) return Call(v);
  if (topRank < v.gutshot) return Call(v);
  if (Int(v.board) == 114 && v.fourth > 7) return Call(v);
  if (v.board >= 110 && v.board < 114 && v.top == 14) return Call(v);
  if (v.board >= 110 && v.board < 115 && v.third > 9) return Call(v);
  if (!((!v.ChipsInAbove(50) || v.board < 110) && (v.board < 110 || v.postflopRaises <= 1) &&
        (v.board < 100 || v.postflopRaises <= 2))) {
    return Call(v);
  }
  if (v.longestRun == 5 && v.seat->lngHoleCardsUsed == 0 && topRank < 14 && v.c.humanHoldsLead) {
    return Call(v);
  }
  if (v.board > 200 && v.board < 300) return Call(v);
  if (topRank < maxStraight &&
      (v.ChipsInAbove(60) || (v.CallVs(24) > 0 && v.postflopRaises > 1) || v.CallVs(40) > 0)) {
    return Call(v);
  }
  if (v.aggressive && v.c.humanHoldsLead && v.PotAtLeast(24) && topRank == maxStraight &&
      v.c.coversHuman) {
    return AllIn(v);
  }
  if (topRank != maxStraight) return v.CallVs(14) <= 0 ? Raise(v, "Random size") : Call(v);
  return !v.c.humanInHand || udtHand.lngLastAggressorSeat == 1 ? Raise(v, "Random size") : Call(v);
}

bool CallsOnFlushBoard(const RiverView& v, int32_t better) {
  return better == 0 || v.maxSuit == 3;
}

// A flush on a board with two pair calls only small bets with few players.
Step FlushOnTwoPairBoard(const RiverView& v, int32_t better) {
  const int32_t lowPair = LowBoardPair(v);
  if (v.board >= 210 && lowPair >= 10 && (v.CallVs(8) < 0 || v.atHumanTable) && v.CallVs(18) <= 0) {
    if ((v.CallVs(12) < 0 && v.entered <= 1) ||
        (v.CallVs(12) >= 0 && v.c.otherPlayers <= 1 && CallsOnFlushBoard(v, better))) {
      return Call(v);
    }
  }
  if (v.board >= 210 && v.board < 215 && lowPair < 10 && v.CallVs(24) < 0) {
    if ((v.CallVs(18) >= 0 && v.c.otherPlayers <= 1 && CallsOnFlushBoard(v, better)) ||
        (v.CallVs(18) < 0 && v.entered < 2)) {
      return Call(v);
    }
  }
  return Fold();
}

Step FlushOnLowBoard(const RiverView& v, int32_t better) {
  if ((Int(v.board) == 114 && v.fourth > 9) || (v.board >= 110 && v.board < 114 && v.top == 14) ||
      (v.board >= 110 && v.board < 115 && v.third > 9)) {
    return Call(v);
  }
  if (!((!v.ChipsInAbove(50) || v.board < 110) && (v.board < 110 || v.postflopRaises <= 1) &&
        (v.board <= 100 || v.postflopRaises <= 2))) {
    return Call(v);
  }
  if (v.maxSuit > 3 && better >= 2) return Call(v);
  if (better > 0 && v.maxSuit != 3) {
    if (v.board < 100 && v.top == 14 && better <= 3) return Raise(v, "Random size");
    if (!v.c.humanInHand || better > 1) return Call(v);
    if (v.CallVs(12) > 0) return Call(v);
  }
  return Raise(v, "Random size");
}

Step FlushOnPairedBoard(const RiverView& v, int32_t better) {
  if (v.CallVs(28) < 0) {
    if ((v.CallVs(21) >= 0 && v.c.otherPlayers <= 2 && v.entered <= 1 &&
         CallsOnFlushBoard(v, better)) ||
        (v.CallVs(21) < 0 && (v.CallVs(14) < 0 || v.c.playersYetToEnter < 2))) {
      return Call(v);
    }
  }
  return Fold();
}

Step DeadMoneyFlush(const RiverView& v, int32_t better, int32_t flushRank) {
  if (v.CallVs(udtTolerances.lngToleranceFlush + 10) > 0 && v.betRatio > 1.5 &&
      ((v.board > 200 && v.board < 300) || better > 0)) {
    return Fold();
  }
  if (v.maxSuit > 3 && better > 5 && v.CallVs(flushRank + 8) > 0) return Fold();
  if (TwoPairBoard(v)) {
    const int64_t most = v.board >= 210 ? 18 : 24;
    return v.atHumanTable && v.CallVs(most) <= 0 ? Call(v) : Fold();
  }
  if (v.board > 200) return Call(v);
  if (v.maxSuit < 4 || better < 3) {
    if (better == 0 || (better == 1 && v.postflopRaises == 0) || v.maxSuit == 3) {
      return Raise(v, "Medium");
    }
    if (better <= 3) {
      return !v.c.humanInHand || v.c.humanHoldsLead ? Raise(v, "Random size") : Call(v);
    }
  }
  return Call(v);
}

// A big hand raises the user, and may shove on a big pot against a calling user.
Step RaiseTheUser(const RiverView& v) {
  if (v.c.humanInHand) {
    if (v.turnChecked) return Raise(v, "Small bluff");
    if (v.humanPostflopCalls > 1) {
      const int32_t roll = PercentRoll();
      if (v.PotAtLeast(24) && roll <= 50) return AllIn(v);
    }
  }
  return Raise(v, "Random size");
}

Step DeadMoneyBigHand(const RiverView& v) {
  const int32_t roll = PercentRoll();
  if (v.PotAtLeast(21) && roll <= 35) return AllIn(v);
  return Raise(v, "Random size");
}

// Four of a kind or a straight flush with a hole card: a call that is a large share of the
// stack goes all-in; a stack below one big blind counts as committed.
Step MonsterOfOwn(const RiverView& v) {
  if (v.deadMoney) return DeadMoneyBigHand(v);
  const int32_t stackInBB = v.c.stackInBigBlinds;
  if (stackInBB == 0 || v.CallVs(Decimal{65 * stackInBB, 100}) > 0) return AllIn(v);
  return RaiseTheUser(v);
}

}  // namespace

Step Straight(const RiverView& v) {
  const int32_t topRank = v.seat->lngTopRank;
  const int32_t maxStraight = BoardStraightTop(BoardCardsOfStreet());
  WriteNote(": I have a MADE Straight at a rank of " + std::to_string(topRank) +
            " on a board where the maximum straight size is a rank of  " +
            std::to_string(maxStraight) + " (93006).");
  if (v.deadMoney) return DeadMoneyStraight(v, topRank, maxStraight);
  if (v.CallVs(udtTolerances.lngToleranceStraight) > 0 && v.betRatio > 1.25) {
    if (ValueDigits(v.board) >= ValueDigits(110.09) && v.board < 300) return Fold();
    if (!(v.maxSuit < 3 && topRank >= v.gutshot && topRank >= maxStraight)) return Fold();
  }
  if (BigAction(v) && v.CallVs(65) > 0 && v.cash &&
      ((v.board >= 210 && v.board < 300) || v.maxSuit > 2 || topRank < maxStraight)) {
    return FoldWith(kBigBetProtectionNote);
  }
  Step step = TwoPairBoard(v) ? StraightOnTwoPairBoard(v) : Step::kGoOn;
  if (step == Step::kGoOn) step = StraightDangers(v, topRank);
  if (step == Step::kGoOn) step = StraightCallsAndRaises(v, topRank, maxStraight);
  return step;
}

Step Flush(const RiverView& v) {
  const int32_t better = BetterFlushCards(*v.seat, BoardCardsOfStreet());
  WriteNote(": I have a made Flush, which can only be beaten by " + std::to_string(better) +
            " hidden cards out there (89116).");
  const int32_t flushRank = v.seat->lngFlushDrawRank;
  // A flush needs a hole card of the suit, so this fold is a safeguard only.
  if (flushRank == 0) return Fold();
  if (v.deadMoney) return DeadMoneyFlush(v, better, flushRank);
  if (v.CallVs(udtTolerances.lngToleranceFlush) > 0 && v.betRatio > 1.25 &&
      ((v.board > 100 && v.board < 400) || (v.maxSuit == 4 && better > 0))) {
    return Fold();
  }
  if (BigAction(v) && v.CallVs(65) > 0 && v.cash &&
      ((v.board >= 210 && v.board < 300) || better > 0)) {
    return FoldWith(kBigBetProtectionNote);
  }
  if (TwoPairBoard(v)) return FlushOnTwoPairBoard(v, better);
  if (v.c.humanHoldsLead && v.maxSuit > 3 && better == 0 && v.PotAtLeast(24) && v.c.coversHuman) {
    const int32_t roll = PercentRoll();
    if (v.aggressive || roll <= 35) return AllIn(v);
  }
  if (v.maxSuit > 3 && better > 1) {
    const Decimal share = v.top == 14 ? Dec("1.6") : Dec("1.2");
    if (v.CallVs(RoundTimes(share, flushRank)) > 0) return Fold();
  }
  return v.board <= 200 ? FlushOnLowBoard(v, better) : FlushOnPairedBoard(v, better);
}

Step FullHouse(const RiverView& v) {
  if (v.seat->lngHoleCardsUsed == 0) {
    if (!v.deadMoney && v.c.humanInHand && v.turnChecked) return Raise(v, "Midsize bluff");
    if (v.c.humanHoldsLead && v.entered == 1) return Call(v);
    return Fold();
  }
  if (v.deadMoney) return DeadMoneyBigHand(v);
  if (v.board >= 210 && v.board < 300) {
    const int32_t highPair = static_cast<int32_t>(Int(v.board - 200));
    if (highPair != v.hole1 && highPair != v.hole2) {
      if (v.CallVs(14) > 0 && highPair == 14) return Fold();
      if ((v.CallVs(18) <= 0 || highPair != 13) && (v.CallVs(24) <= 0 || highPair < 10)) {
        return Call(v);
      }
      return Fold();
    }
  }
  if (v.board >= 300 && v.board < 400 && Fraction(v.board) > Fraction(v.own) &&
      LowBoardPair(v) >= 10) {
    return v.CallVs(18) > 0 ? Fold() : Call(v);
  }
  return RaiseTheUser(v);
}

Step FourOfAKind(const RiverView& v) {
  if (v.seat->lngHoleCardsUsed == 0) {
    const int32_t kicker = QuadsKicker(v.seat->dblHandValue);
    if (!v.c.humanInHand) return kicker == 14 ? Raise(v, "Small bluff") : Fold();
    if (kicker == 14) return Raise(v, "Random size");
    if (kicker == 13) return Call(v);
    if (kicker > 9) {
      const int32_t roll = PercentRoll();
      if (10 * (kicker - 10) + 30 >= roll) return Call(v);
    }
    return Fold();
  }
  return MonsterOfOwn(v);
}

Step StraightFlush(const RiverView& v) {
  if (v.seat->lngHoleCardsUsed == 0) {
    return v.deadMoney || !v.c.humanInHand ? Call(v) : Raise(v, "Large");
  }
  return MonsterOfOwn(v);
}

}  // namespace velmora::river
