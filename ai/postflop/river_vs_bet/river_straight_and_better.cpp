// The river facing a bet with a straight, a flush, a full house, four of a kind or a straight
// flush.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/decimal_digits.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora::river {

namespace {

// The second pair of a board with two pair, from the board value's first two decimals.
int32_t LowBoardPair(const RiverView& v) {
  return HandValueDecimals(v.boardValue, 2);
}

bool TwoPairBoard(const RiverView& v) {
  return v.boardValue > 200 && v.boardValue < 215;
}

// Big bets already put in on the flop and the turn.
bool BigAction(const RiverView& v) {
  const int64_t flop = v.Seat().lngRoundBets.at(2);
  const int64_t turn = v.Seat().lngRoundBets.at(3);
  // Either street at 80 big blinds, or both at 120 together; e.g. 60 on the flop and 70 on the
  // turn trip only the sum.
  return turn >= 80 * v.bigBlind || flop >= 80 * v.bigBlind || flop + turn >= 120 * v.bigBlind;
}

// The decimals of a value after its point, exactly.
int64_t Fraction(double value) {
  return ValueDigits(value) - ValueDigits(Int(value));
}

// The first fold needs a call beyond the straight tolerance, a bet over 1.5 and a board above 200,
// more than three of a suit or a straight below the gutshot rank.
Step DeadMoneyStraight(const RiverView& v, int32_t topRank, int32_t maxStraight) {
  const int64_t tolerance = udtTolerances.lngToleranceStraight;
  if (v.CallVs(tolerance) > 0 && v.betRatio > 1.5 &&
      (v.boardValue > 200 || v.maxSuitCount > 3 || topRank < v.gutshotRank)) {
    return Fold();
  }
  if (TwoPairBoard(v)) {
    if (LowBoardPair(v) < 10 || v.boardValue < 210) {
      // A low second pair or a board under 210 allows 14 from 210 up and 18 below, otherwise 10;
      // the test is strict, so a call exactly at the limit goes through only at table 1.
      const int64_t below = v.boardValue >= 210 ? 14 : 18;
      return v.CallVs(below) < 0 || v.table1 ? Call(v) : Fold();
    }
    return v.CallVs(10) < 0 || v.table1 ? Call(v) : Fold();
  }
  if (v.maxSuitCount == 4 && (v.CallVs(14) > 0 || v.c.otherPlayers > 2)) return Fold();
  // An unpaired board without four of a suit and no gutshot rank above the straight raises when
  // the straight is the board's top one or the call is within 24, and calls otherwise.
  if (!(v.boardValue >= 200 && v.boardValue < 300) && v.maxSuitCount != 4 &&
      topRank >= v.gutshotRank) {
    return topRank == maxStraight || v.CallVs(24) <= 0 ? Raise(v, SizeWord::kRandomSize) : Call(v);
  }
  return Call(v);
}

// The call limit on a board with two pair; a fold when the call is beyond what the board
// allows.
Step StraightOnTwoPairBoard(const RiverView& v) {
  // Each branch sets limit after its own fold; e.g. board 205 must be under 18 (or table 1) and
  // under 28, then limit 21 folds a call of 21 or more when more than one seat entered.
  int64_t limit = 0;
  if (LowBoardPair(v) < 10 || v.boardValue < 210) {
    if (v.boardValue >= 210) {
      if ((v.CallVs(14) >= 0 && !v.table1) || v.CallVs(21) >= 0) return Fold();
      limit = 18;
    } else {
      if (!((v.CallVs(18) < 0 || v.table1) && v.CallVs(28) < 0)) return Fold();
      limit = 21;
    }
  } else {
    if (!((v.CallVs(10) < 0 || v.table1) && v.CallVs(18) < 0)) return Fold();
    limit = 12;
  }
  if (v.CallVs(limit) >= 0 && v.entered > 1) return Fold();
  return Step::kGoOn;
}

Step StraightDangers(const RiverView& v, int32_t topRank) {
  const int64_t tolerance = udtTolerances.lngToleranceStraight;
  if (v.maxSuitCount == 4 && (v.CallVs(12) > 0 || v.c.otherPlayers > 1 ||
                              v.c.potOddsHundredths < InHundredths(Dec("2")))) {
    return Fold();
  }
  if (v.longestRun == 5 && v.holeCardsUsed == 0 && topRank < 14) {
    // With the whole straight on board below rank 14, a top rank under 10 folds to bets over 0.75
    // when the human leads and over 0.5 otherwise; from 10 up it folds unless the human leads and
    // the bet is 0.5 or less.
    const bool folds = topRank < 10 ? v.betRatio > (v.c.humanHoldsLead ? 0.75 : 0.5)
                                    : !v.c.humanHoldsLead || v.betRatio > 0.5;
    if (folds) return Fold();
  }
  if (v.maxSuitCount > 2 && v.CallVs(Over(tolerance, Dec("1.2"))) >= 0) return Fold();
  if (topRank < v.gutshotRank && v.CallVs(Over(tolerance, Dec("1.4"))) > 0) return Fold();
  return Step::kGoOn;
}

// Nearly every test ends in Call; raises come only from the four-run test, the all-in and the
// final two returns, and every path returns a decision.
Step StraightCallsAndRaises(const RiverView& v, int32_t topRank, int32_t maxStraight) {
  if (v.longestRun == 4 && v.boardRank[2] > 7 && topRank < maxStraight) {
    // If the top two board ranks are more than one apart the second is used, else the first; e.g.
    // 12 and 9 give 9, 10 and 9 give 10, and a topRank above it calls big bets and raises small
    // ones.
    const int32_t beaten = v.boardRank[1] - v.boardRank[2] > 1 ? v.boardRank[2] : v.boardRank[1];
    if (beaten < topRank) return v.CallVs(14) > 0 ? Call(v) : Raise(v, SizeWord::kMidsizeBluff);
    return v.CallVs(18) > 0 ? Fold() : Call(v);
  }
  if ((v.boardValue > 209 && v.boardValue < 300 && v.inHand > 2) || v.maxSuitCount == 4)
    return Call(v);
  if (v.longestRun == 4 && v.boardRank[2] > 8 && topRank < maxStraight) return Call(v);
  if (topRank < v.gutshotRank) return Call(v);
  if (Int(v.boardValue) == 114 && v.boardRank[4] > 7) return Call(v);
  if (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) return Call(v);
  if (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] > 9) return Call(v);
  // Calls when any holds: chips above 50 on a board of 110 up, more than one raise on a board of
  // 110 up, or more than two raises on a board of 100 up.
  if (!((!v.ChipsInAbove(50) || v.boardValue < 110) &&
        (v.boardValue < 110 || v.postflopRaises <= 1) &&
        (v.boardValue < 100 || v.postflopRaises <= 2))) {
    return Call(v);
  }
  if (v.longestRun == 5 && v.holeCardsUsed == 0 && topRank < 14 && v.c.humanHoldsLead) {
    return Call(v);
  }
  if (v.boardValue > 200 && v.boardValue < 300) return Call(v);
  if (topRank < maxStraight &&
      (v.ChipsInAbove(60) || (v.CallVs(24) > 0 && v.postflopRaises > 1) || v.CallVs(40) > 0)) {
    return Call(v);
  }
  if (v.aggressive && v.c.humanHoldsLead && v.PotAtLeast(24) && topRank == maxStraight &&
      v.c.coversHuman) {
    return AllIn(v);
  }
  if (topRank != maxStraight) return v.CallVs(14) <= 0 ? Raise(v, SizeWord::kRandomSize) : Call(v);
  // Holding the board's top straight it raises when the human is out or lngLastAggressorSeat is 1,
  // and calls otherwise.
  return !v.c.humanInHand || udtHand.lngLastAggressorSeat == 1 ? Raise(v, SizeWord::kRandomSize)
                                                               : Call(v);
}

bool CallsOnFlushBoard(const RiverView& v, int32_t better) {
  return better == 0 || v.maxSuitCount == 3;
}

// A flush on a board with two pair calls only small bets with few players.
Step FlushOnTwoPairBoard(const RiverView& v, int32_t better) {
  const int32_t lowPair = LowBoardPair(v);
  // Both windows need a board of 210 up, so lower two-pair boards always fold; e.g. 212 with a low
  // pair under 10 calls 20 when at most one other player remains and CallsOnFlushBoard holds.
  if (v.boardValue >= 210 && lowPair >= 10 && (v.CallVs(8) < 0 || v.table1) && v.CallVs(18) <= 0) {
    if ((v.CallVs(12) < 0 && v.entered <= 1) ||
        (v.CallVs(12) >= 0 && v.c.otherPlayers <= 1 && CallsOnFlushBoard(v, better))) {
      return Call(v);
    }
  }
  if (v.boardValue >= 210 && v.boardValue < 215 && lowPair < 10 && v.CallVs(24) < 0) {
    if ((v.CallVs(18) >= 0 && v.c.otherPlayers <= 1 && CallsOnFlushBoard(v, better)) ||
        (v.CallVs(18) < 0 && v.entered < 2)) {
      return Call(v);
    }
  }
  return Fold();
}

Step FlushOnLowBoard(const RiverView& v, int32_t better) {
  if ((Int(v.boardValue) == 114 && v.boardRank[4] > 9) ||
      (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
      (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] > 9)) {
    return Call(v);
  }
  // Calls when any holds: chips above 50 on a board of 110 up, more than one raise there, or more
  // than two raises on a board above 100.
  if (!((!v.ChipsInAbove(50) || v.boardValue < 110) &&
        (v.boardValue < 110 || v.postflopRaises <= 1) &&
        (v.boardValue <= 100 || v.postflopRaises <= 2))) {
    return Call(v);
  }
  if (v.maxSuitCount > 3 && better >= 2) return Call(v);
  // With better flush cards out and not exactly three suited: a board under 100 topped by rank 14
  // with at most three better raises; the human out, more than one better or a call beyond 12
  // calls; a lone better card against a small call falls through to the raise.
  if (better > 0 && v.maxSuitCount != 3) {
    if (v.boardValue < 100 && v.boardRank[1] == 14 && better <= 3)
      return Raise(v, SizeWord::kRandomSize);
    if (!v.c.humanInHand || better > 1) return Call(v);
    if (v.CallVs(12) > 0) return Call(v);
  }
  return Raise(v, SizeWord::kRandomSize);
}

Step FlushOnPairedBoard(const RiverView& v, int32_t better) {
  // Nothing calls at 28 or more; 21 up to 28 needs two others at most, one entered at most and
  // CallsOnFlushBoard; below 21 calls under 14 or with fewer than two yet to enter.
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
      ((v.boardValue > 200 && v.boardValue < 300) || better > 0)) {
    return Fold();
  }
  // The limit follows the flush's rank; e.g. flushRank 12 folds a call beyond 20 with more than
  // five better cards on four of a suit.
  if (v.maxSuitCount > 3 && better > 5 && v.CallVs(flushRank + 8) > 0) return Fold();
  if (TwoPairBoard(v)) {
    // On a two-pair board only table 1 calls, within 18 from 210 up and 24 below.
    const int64_t most = v.boardValue >= 210 ? 18 : 24;
    return v.table1 && v.CallVs(most) <= 0 ? Call(v) : Fold();
  }
  if (v.boardValue > 200) return Call(v);
  if (v.maxSuitCount < 4 || better < 3) {
    if (better == 0 || (better == 1 && v.postflopRaises == 0) || v.maxSuitCount == 3) {
      return Raise(v, SizeWord::kMedium);
    }
    if (better <= 3) {
      return !v.c.humanInHand || v.c.humanHoldsLead ? Raise(v, SizeWord::kRandomSize) : Call(v);
    }
  }
  return Call(v);
}

// A big hand raises the user, and may shove on a big pot against a calling user.
Step RaiseTheUser(const RiverView& v) {
  if (v.c.humanInHand) {
    if (v.turnChecked) return Raise(v, SizeWord::kSmallBluff);
    if (v.humanPostflopCalls > 1) {
      const int32_t roll = PercentRoll();
      if (v.PotAtLeast(24) && roll <= 50) return AllIn(v);
    }
  }
  return Raise(v, SizeWord::kRandomSize);
}

Step DeadMoneyBigHand(const RiverView& v) {
  // The roll is drawn before the pot test, so it is consumed even when the pot is under 21.
  const int32_t roll = PercentRoll();
  if (v.PotAtLeast(21) && roll <= 35) return AllIn(v);
  return Raise(v, SizeWord::kRandomSize);
}

// Four of a kind or a straight flush with a hole card: a call that is a large share of the
// stack goes all-in; a stack below one big blind counts as committed.
Step MonsterOfOwn(const RiverView& v) {
  if (v.deadMoney) return DeadMoneyBigHand(v);
  const int32_t stackInBB = v.c.stackInBigBlinds;
  // A stackInBigBlinds of zero shoves without checking the call; otherwise a call beyond
  // Decimal{65 * stackInBB, 100} shoves, e.g. a 40-big-blind stack builds Decimal{2600, 100}.
  if (stackInBB == 0 || v.CallVs(Decimal{65 * stackInBB, 100}) > 0) return AllIn(v);
  return RaiseTheUser(v);
}

}  // namespace

Step Straight(const RiverView& v) {
  const int32_t topRank = v.straightTop;
  const int32_t maxStraight = BoardStraightTop(BoardCardsOfStreet());
  WriteNote(": I have a MADE Straight at a rank of " + std::to_string(topRank) +
            " on a board where the maximum straight size is a rank of  " +
            std::to_string(maxStraight) + " (93006).");
  if (v.deadMoney) return DeadMoneyStraight(v, topRank, maxStraight);
  // Oversize bets beyond the straight tolerance fold on boards from 110.09 below 300, compared
  // through ValueDigits, and elsewhere unless the board has under three of a suit and the straight
  // is the top one with no gutshot rank above it.
  if (v.CallVs(udtTolerances.lngToleranceStraight) > 0 && v.betRatio > 1.25) {
    if (ValueDigits(v.boardValue) >= ValueDigits(110.09) && v.boardValue < 300) return Fold();
    if (!(v.maxSuitCount < 3 && topRank >= v.gutshotRank && topRank >= maxStraight)) return Fold();
  }
  if (BigAction(v) && v.CallVs(65) > 0 && v.cashGame &&
      ((v.boardValue >= 210 && v.boardValue < 300) || v.maxSuitCount > 2 ||
       topRank < maxStraight)) {
    return FoldWith(kBigBetProtectionNote);
  }
  // StraightOnTwoPairBoard runs only on two-pair boards; each step passes on kGoOn, and
  // StraightCallsAndRaises always decides.
  Step step = TwoPairBoard(v) ? StraightOnTwoPairBoard(v) : Step::kGoOn;
  if (step == Step::kGoOn) step = StraightDangers(v, topRank);
  if (step == Step::kGoOn) step = StraightCallsAndRaises(v, topRank, maxStraight);
  return step;
}

Step Flush(const RiverView& v) {
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteNote(": I have a made Flush, which can only be beaten by " + std::to_string(better) +
            " hidden cards out there (89116).");
  const int32_t flushRank = v.flushDrawRank;
  // A flush needs a hole card of the suit, so this fold is a safeguard only.
  if (flushRank == 0) return Fold();
  if (v.deadMoney) return DeadMoneyFlush(v, better, flushRank);
  if (v.CallVs(udtTolerances.lngToleranceFlush) > 0 && v.betRatio > 1.25 &&
      ((v.boardValue > 100 && v.boardValue < 400) || (v.maxSuitCount == 4 && better > 0))) {
    return Fold();
  }
  if (BigAction(v) && v.CallVs(65) > 0 && v.cashGame &&
      ((v.boardValue >= 210 && v.boardValue < 300) || better > 0)) {
    return FoldWith(kBigBetProtectionNote);
  }
  if (TwoPairBoard(v)) return FlushOnTwoPairBoard(v, better);
  // With no better flush cards on four of a suit the roll is drawn first, then an aggressive seat
  // or a roll of 35 or less shoves.
  if (v.c.humanHoldsLead && v.maxSuitCount > 3 && better == 0 && v.PotAtLeast(24) &&
      v.c.coversHuman) {
    const int32_t roll = PercentRoll();
    if (v.aggressive || roll <= 35) return AllIn(v);
  }
  if (v.maxSuitCount > 3 && better > 1) {
    // With more than one better card on four of a suit the fold limit is RoundTimes of flushRank
    // by 1.6 when boardRank[1] is 14, else by 1.2.
    const Decimal share = v.boardRank[1] == 14 ? Dec("1.6") : Dec("1.2");
    if (v.CallVs(RoundTimes(share, flushRank)) > 0) return Fold();
  }
  return v.boardValue <= 200 ? FlushOnLowBoard(v, better) : FlushOnPairedBoard(v, better);
}

Step FullHouse(const RiverView& v) {
  if (v.holeCardsUsed == 0) {
    if (!v.deadMoney && v.c.humanInHand && v.turnChecked) return Raise(v, SizeWord::kMidsizeBluff);
    if (v.c.humanHoldsLead && v.entered == 1) return Call(v);
    return Fold();
  }
  if (v.deadMoney) return DeadMoneyBigHand(v);
  if (v.boardValue >= 210 && v.boardValue < 300) {
    // The whole part less 200 is compared with the hole ranks; e.g. 213.x gives 13. When neither
    // matches, it folds with 14 beyond 14, with 13 beyond 18 or with 10 and up beyond 24, and
    // calls otherwise.
    const int32_t highPair = static_cast<int32_t>(Int(v.boardValue - 200));
    if (highPair != v.hole1Rank && highPair != v.hole2Rank) {
      if (v.CallVs(14) > 0 && highPair == 14) return Fold();
      if ((v.CallVs(18) <= 0 || highPair != 13) && (v.CallVs(24) <= 0 || highPair < 10)) {
        return Call(v);
      }
      return Fold();
    }
  }
  if (v.boardValue >= 300 && v.boardValue < 400 &&
      Fraction(v.boardValue) > Fraction(v.ownHandValue) && LowBoardPair(v) >= 10) {
    return v.CallVs(18) > 0 ? Fold() : Call(v);
  }
  return RaiseTheUser(v);
}

Step FourOfAKind(const RiverView& v) {
  if (v.holeCardsUsed == 0) {
    const int32_t kicker = QuadsKicker(v.handValue);
    if (!v.c.humanInHand) return kicker == 14 ? Raise(v, SizeWord::kSmallBluff) : Fold();
    if (kicker == 14) return Raise(v, SizeWord::kRandomSize);
    if (kicker == 13) return Call(v);
    if (kicker > 9) {
      const int32_t roll = PercentRoll();
      // Kickers 10 to 12 call on rolls of at most 30, 40 or 50, from 10 * (kicker - 10) + 30.
      if (10 * (kicker - 10) + 30 >= roll) return Call(v);
    }
    return Fold();
  }
  return MonsterOfOwn(v);
}

Step StraightFlush(const RiverView& v) {
  if (v.holeCardsUsed == 0) {
    return v.deadMoney || !v.c.humanInHand ? Call(v) : Raise(v, SizeWord::kLarge);
  }
  return MonsterOfOwn(v);
}

}  // namespace velmora::river
