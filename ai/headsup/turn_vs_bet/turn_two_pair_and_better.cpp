// Two pair and better on the turn facing a bet.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_vs_bet/turn_rules.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// The last word of the big hands: a call only when a passive seat's roll is very high and
// the hand has met raises, otherwise a raise.
void RaiseUnlessRollAbove(const TurnTerms& t, int32_t above, bool needsFlopBet, SizeWord size,
                          DraftDecision& d) {
  // PercentRoll is called before the seat is checked, so every pass here draws a roll. A call
  // needs all four conditions: a passive seat, a roll above the mark, a bet on the flop when
  // needsFlopBet is set, and at least two postflop raises. With a mark of 99, only a roll above 99
  // can call.
  const int32_t r = PercentRoll();
  if (!t.aggressive && r > above && (!needsFlopBet || !t.flopChecked) && t.postflopRaises > 1) {
    return Call(t, d);
  }
  Raise(t, size, d);
}

void DeadMoneyFourFlushCall(const TurnTerms& t, double foldAbove, DraftDecision& d) {
  if (t.toCallBigBlinds > foldAbove) return Fold(d);
  Call(t, d);
}

// The two pair cases share their Dead Money ladder but for three numbers.
void TwoPairDeadMoney(const TurnTerms& t, double tolerance, double fourFlushDivisor,
                      int32_t outsForPush, int32_t callAbove, SizeWord raiseSize,
                      DraftDecision& d) {
  // A bet above twice the tolerance at a ratio above 1.15 leaves only two choices. Any listed
  // board danger, or a table other than table 1, folds; otherwise the seat pushes.
  if (t.toCallBigBlinds > 2 * tolerance && t.betRatio > 1.15) {
    if (t.TwoPairBoard() || t.FourFlush() || t.FourStraight() || t.BoardGutshot() || !t.table1) {
      return Fold(d);
    }
    return AllIn(t, d);
  }
  // On a four-flush board the ladder ends here. The fold mark is the tolerance divided by the
  // divisor, so for an equal tolerance OtherTwoPair's 1.65 folds sooner than the top-pair case's
  // 1.5.
  if (t.FourFlush()) return DeadMoneyFourFlushCall(t, tolerance / fourFlushDivisor, d);
  // A pot of at least 28 pushes whenever the human is covered. From a pot of 24 the seat also
  // needs outsForPush outs: 9 with top pair, 10 otherwise.
  if ((t.PotAtLeast(28) && t.humanCovered) ||
      (t.PotAtLeast(24) && t.humanCovered && t.outs >= outsForPush)) {
    return AllIn(t, d);
  }
  // The roll splits call and raise. With a callAbove of 90, rolls above 90 call and a roll of
  // exactly 90 still raises.
  if (PercentRoll() > callAbove) return Call(t, d);
  Raise(t, raiseSize, d);
}

// A four-flush board calls only a bullying user's modest bet.
bool TwoPairOnFourFlush(const TurnTerms& t, double ratioLimit, DraftDecision& d) {
  // Returns true on any four-flush board with the decision already made, so callers go on to their
  // other rules only when it returns false.
  if (!t.FourFlush()) return false;
  // Any one of these folds: a ratio above 1.05, a human without the lead, a dear bet (odds below 4
  // and more than 8.5 big blinds) whose ratio passes the caller's limit, a stab rate of 0.35 or
  // less, or a user not marked as a bully.
  if (t.betRatio > 1.05 || !t.humanHoldsLead ||
      (t.OddsBelow(Dec("4")) && t.ToCallAbove(Dec("8.5")) && t.betRatio > ratioLimit) ||
      StabRate() <= 0.35 || !t.bully) {
    Fold(d);
  } else {
    Call(t, d);
  }
  return true;
}

bool RaiseOnTexture(const TurnTerms& t, DraftDecision& d) {
  // Raises medium on a three-flush or a risky three-run board when the seat lacks the matching
  // good draw, or on any board with three high cards. Two pair, trips and straight all try this
  // before their own board checks.
  if ((t.ThreeFlush() && !t.draws.flush) || (t.ThreeStraightDanger() && !t.draws.straight) ||
      t.threeHigh) {
    Raise(t, SizeWord::kMedium, d);
    return true;
  }
  return false;
}

bool RaiseOnTwoSuitedOrTwoHigh(const TurnTerms& t, DraftDecision& d) {
  if ((t.maxSuitCount == 2 && !t.draws.flush) || (t.twoHigh && !t.draws.straight)) {
    Raise(t, SizeWord::kMedium, d);
    return true;
  }
  return false;
}

void TwoPairLastWord(const TurnTerms& t, DraftDecision& d) {
  // A checked flop always raises at a random size, before any roll is drawn. Otherwise only a
  // passive seat that has met a raise and rolls above 95 calls.
  if (t.flopChecked) return Raise(t, SizeWord::kRandomSize, d);
  const int32_t r = PercentRoll();
  if (t.aggressive || r <= 95 || t.postflopRaises == 0) return Raise(t, SizeWord::kMedium, d);
  Call(t, d);
}

void TwoPairWithTopPair(const TurnTerms& t, DraftDecision& d) {
  const int32_t r1 = t.hole1Rank;
  // Tolerance example: a jack (11) with a good draw, on a paired board after one raise, adds 4 + 2
  // + 8 + 9 = 23 to the base tolerance.
  const double tolerance =
      udtTolerances.lngToleranceTwoPairWithTopPair + 4 + (r1 > 10 ? 2 * (r1 - 10) : 0) +
      (t.goodDraw ? 8 : 0) +
      (t.PairedBoard() && r1 <= 11 && t.postflopRaises > 0 ? 3 * (14 - r1) : 0);
  if (t.deadMoney) return TwoPairDeadMoney(t, tolerance, 1.5, 9, 90, SizeWord::kSmallBluff, d);
  // Outside Dead Money, a bet above the tolerance at a ratio above 1.15 ends the rules here. A
  // four-flush board folds; any other board pushes.
  if (t.betRatio > 1.15 && t.toCallBigBlinds > tolerance) {
    if (t.FourFlush()) return Fold(d);
    return AllIn(t, d);
  }
  if (TwoPairOnFourFlush(t, 0.61, d)) return;
  // Scary boards, two or more raises, or more than 18 big blinds to call all give a flat call
  // rather than a raise.
  if (t.FourStraight() || t.BoardGutshot() || t.postflopRaises >= 2 || t.ToCallAbove(Dec("18"))) {
    return Call(t, d);
  }
  if (t.goodDraw || (t.gutshotDraw && t.postflopRaises <= 1)) return Raise(t, SizeWord::kMedium, d);
  // A stack under 18 big blinds pushes before any texture raise is tried.
  if (t.stackBigBlinds < 18) return AllIn(t, d);
  if (RaiseOnTexture(t, d)) return;
  if (t.TwoPairBoard()) return Call(t, d);
  if (RaiseOnTwoSuitedOrTwoHigh(t, d)) return;
  TwoPairLastWord(t, d);
}

void OtherTwoPair(const TurnTerms& t, DraftDecision& d) {
  const double tolerance =
      udtTolerances.lngToleranceTwoPair + 4 + (t.goodDraw ? 8 : 0) - (t.PairedBoard() ? 12 : 0);
  if (t.deadMoney) return TwoPairDeadMoney(t, tolerance, 1.65, 10, 80, SizeWord::kSmall, d);
  if (t.betRatio > 1.15 && t.toCallBigBlinds > tolerance) {
    // Any one of a small pot and four to a flush or a straight lays it down.
    if (!t.PotAtLeast(24) || t.maxSuitCount >= 4 || t.longestRun >= 4) return Fold(d);
    return AllIn(t, d);
  }
  if (TwoPairOnFourFlush(t, 0.51, d)) return;
  // Unlike the top-pair case, a raised flop that was bet also calls here, and the call mark is 14
  // big blinds rather than 18.
  if (t.FourStraight() || t.BoardGutshot() || t.postflopRaises >= 2 ||
      (!t.flopChecked && t.postflopRaises > 0) || t.ToCallAbove(Dec("14"))) {
    return Call(t, d);
  }
  if (t.goodDraw || (t.gutshotDraw && t.postflopRaises <= 1)) return Raise(t, SizeWord::kMedium, d);
  if (t.stackBigBlinds < 14) return AllIn(t, d);
  if (RaiseOnTexture(t, d)) return;
  // A paired board after a flop bet also calls here. In the top-pair case, that board goes on to
  // the raises.
  if (t.TwoPairBoard() || (t.PairedBoard() && !t.flopChecked)) return Call(t, d);
  if (RaiseOnTwoSuitedOrTwoHigh(t, d)) return;
  TwoPairLastWord(t, d);
}

void ThreeOfAKind(const TurnTerms& t, DraftDecision& d) {
  // Dead Money trips first check for a push above 30 big blinds at a ratio above 1.15, unless four
  // to a flush shows. Four-flush bets up to 20 big blinds are called. A covered pot of 28 pushes.
  // Anything else raises, except on a roll above 90.
  if (t.deadMoney) {
    if (t.ToCallAbove(Dec("30")) && t.betRatio > 1.15) {
      if (t.FourFlush()) return Fold(d);
      return AllIn(t, d);
    }
    if (t.FourFlush()) return DeadMoneyFourFlushCall(t, 20, d);
    if (t.PotAtLeast(28) && t.humanCovered) return AllIn(t, d);
    if (PercentRoll() > 90) return Call(t, d);
    return Raise(t, SizeWord::kMedium, d);
  }
  // Outside Dead Money, a four-flush board pushes at once with trips, whatever the bet.
  if ((t.toCallBigBlinds > udtTolerances.lngToleranceSet && t.betRatio > 1.15) || t.FourFlush()) {
    return AllIn(t, d);
  }
  if (t.FourStraight() || t.BoardGutshot()) return Call(t, d);
  if ((t.PotAtLeast(24) && t.postflopRaises >= 2) ||
      (t.ToCallAbove(Dec("18")) && t.PotAtLeast(28)) || t.stackBigBlinds < 18) {
    return AllIn(t, d);
  }
  if (RaiseOnTexture(t, d)) return;
  if (t.TwoPairBoard()) return Raise(t, SizeWord::kMedium, d);
  if (RaiseOnTwoSuitedOrTwoHigh(t, d)) return;
  if (t.flopChecked) return Raise(t, SizeWord::kRandomSize, d);
  // Only a passive seat that has met two raises and rolls above 99 calls here.
  RaiseUnlessRollAbove(t, 99, false, SizeWord::kMedium, d);
}

void Straight(const TurnTerms& t, DraftDecision& d) {
  // own is the top of the seat's straight, and nutTop is taken from this street's board cards. An
  // own below nutTop takes the more careful branches.
  const int32_t own = t.straightTop;
  const int32_t nutTop = BoardStraightTop(BoardCardsOfStreet());
  if (t.deadMoney) {
    if (t.ToCallAbove(Dec("30")) && t.betRatio > 1.15) {
      if (t.FourFlush()) return Fold(d);
      return AllIn(t, d);
    }
    if (t.FourFlush()) {
      if (t.ToCallAtMost(Dec("18"))) return Call(t, d);
      return Fold(d);
    }
    if (t.PotAtLeast(28) && t.humanCovered) return AllIn(t, d);
    // In Dead Money, a straight below nutTop raises at random size up to 18 big blinds to call and
    // pushes above that.
    if (own < nutTop) {
      if (t.ToCallAtMost(Dec("18"))) return Raise(t, SizeWord::kRandomSize, d);
      return AllIn(t, d);
    }
    const int32_t r = PercentRoll();
    if (t.PotAtLeast(28) && t.humanCovered) return AllIn(t, d);
    if (r > 90) return Call(t, d);
    return Raise(t, SizeWord::kRandomSize, d);
  }
  if (t.toCallBigBlinds > udtTolerances.lngToleranceStraight && t.betRatio > 1.15) {
    if (t.maxSuitCount >= 4) return Fold(d);
    return AllIn(t, d);
  }
  if (t.FourFlush()) {
    if (t.ToCallAtMost(Dec("14")) || t.betRatio < 0.65) return Call(t, d);
    return Fold(d);
  }
  // The seat calls rather than raises in four cases: a board gutshot above own, own equal to
  // boardRank[1] on a four-run below nutTop, a gutshot above ten that tops own, or a two-pair
  // board.
  if (t.gutshotRank > own || (t.FourStraight() && t.boardRank[1] == own && own < nutTop) ||
      (t.gutshotRank > 10 && own < t.gutshotRank) || t.TwoPairBoard()) {
    return Call(t, d);
  }
  if ((t.PotAtLeast(24) && t.postflopRaises >= 2) ||
      (t.ToCallAbove(Dec("18")) && t.PotAtLeast(28)) || t.stackBigBlinds < 14) {
    return AllIn(t, d);
  }
  if (RaiseOnTexture(t, d)) return;
  if (t.maxSuitCount == 2 && !t.draws.flush) return Raise(t, SizeWord::kMedium, d);
  if (t.flopChecked) return Raise(t, SizeWord::kRandomSize, d);
  RaiseUnlessRollAbove(t, 98, false, SizeWord::kMedium, d);
}

void Flush(const TurnTerms& t, DraftDecision& d) {
  // better counts the flush cards that beat the seat's, read from its seat and this street's
  // board; a lower count means a stronger flush.
  const int32_t better = BetterFlushCards(t.Seat(), BoardCardsOfStreet());
  const int32_t flushRank = t.flushDrawRank;
  if (t.deadMoney) {
    if (t.toCallBigBlinds > udtTolerances.lngToleranceFlush && t.betRatio > 1.5) {
      if (t.TwoPairBoard()) return Fold(d);
      if (!t.FourFlush()) return Raise(t, SizeWord::kMedium, d);
      // With a dear bet in Dead Money, a four-flush board folds when more than four cards beat it.
      // At four or fewer it falls through to the ladder below.
      if (better > 4) return Fold(d);
    }
    if (!t.FourFlush() || better <= 3) return Raise(t, SizeWord::kMedium, d);
    if (better <= 6) return Call(t, d);
    // With seven or more better cards, the call holds while the bet stays under twice flushRank. A
    // rank of 9 calls below 18 big blinds.
    if (t.toCallBigBlinds < 2 * flushRank) return Call(t, d);
    return Fold(d);
  }
  if (t.toCallBigBlinds > udtTolerances.lngToleranceFlush && t.betRatio > 1.15 &&
      (t.TwoPairBoard() || (t.FourFlush() && better > 4))) {
    return Fold(d);
  }
  // A flushRank of 0 folds outright, before any four-flush check.
  if (flushRank == 0) return Fold(d);
  if (t.FourFlush() && t.betRatio > 0.65 && better > 0) {
    if (better <= 2) return Raise(t, SizeWord::kRandomSize, d);
    // With three or more better cards, the fold mark rises with raises. After one raise the seat
    // calls with up to seven better cards and folds at eight.
    if (better > t.postflopRaises + 6) return Fold(d);
    return Call(t, d);
  }
  if (t.FourFlush() && better > 4) return Call(t, d);
  if (t.stackBigBlinds < 18) return AllIn(t, d);
  if (t.flopChecked) return Raise(t, SizeWord::kRandomSize, d);
  RaiseUnlessRollAbove(t, 99, false, SizeWord::kMedium, d);
}

// A stack of less than one big blind is committed: the ratio counts as above every mark.
bool Committed(const TurnTerms& t) {
  return PerStackBigBlinds(t.toCallBigBlinds, t.stackBigBlinds) > 0.65;
}

void FullHouseOrBetter(const TurnTerms& t, DraftDecision& d) {
  // Categories 6 and 7 get their own rules; every other category takes the last branch.
  const int32_t category = t.madeHandCategory;
  if (t.deadMoney) {
    const int32_t r = PercentRoll();
    if (t.PotAtLeast(28) && (t.humanCovered || RollWithinGene(r, t))) return AllIn(t, d);
    if (r > 99) return Call(t, d);
    return Raise(t, SizeWord::kRandomSize, d);
  }
  if (t.personality != "Tough" && !t.aggressive) return Fold(d);
  if (category == 6) {
    // The board value minus 200 is compared with both hole ranks. On a two-pair board where
    // neither hole rank matches it, the seat only calls.
    const int32_t boardPair = t.BoardWhole() - 200;
    if (t.TwoPairBoard() && t.hole1Rank != boardPair && t.hole2Rank != boardPair) {
      return Call(t, d);
    }
    if (t.ToCallAbove(Dec("20")) && t.betRatio > 1.05) return AllIn(t, d);
    if (Committed(t) && t.PotAtLeast(24)) return AllIn(t, d);
  } else if (category == 7) {
    // With no hole card used, the quads kicker decides: 13 or more raises, 11 or 12 calls, a gene
    // of 50 or less folds, and after that only a 10 calls.
    if (t.holeCardsUsed == 0) {
      const int32_t kicker = QuadsKicker(t.ownHandValue);
      if (kicker >= 13) return Raise(t, SizeWord::kMidsizeBluff, d);
      if (kicker >= 11) return Call(t, d);
      if (t.gene <= 50) return Fold(d);
      if (kicker == 10) return Call(t, d);
      return Fold(d);
    }
    if (t.PotAtLeast(24) && t.postflopRaises >= 2) return AllIn(t, d);
    if (Committed(t) && t.PotAtLeast(24)) return AllIn(t, d);
  } else {
    if (t.PotAtLeast(24) && t.postflopRaises >= 2) return AllIn(t, d);
    if (Committed(t)) return AllIn(t, d);
  }
  // Reached when no branch decided. Here a call also needs the flop to have been bet.
  RaiseUnlessRollAbove(t, 99, true, SizeWord::kRandomSize, d);
}

void TwoPair(const TurnTerms& t, DraftDecision& d) {
  // A first hole card equal to boardRank[1] takes the top-pair rules; everything else goes to
  // OtherTwoPair.
  if (t.hole1Rank == t.boardRank[1]) return TwoPairWithTopPair(t, d);
  OtherTwoPair(t, d);
}

}  // namespace

// Built once as a function-local constant. The three one-pair sections share DecideTurnOnePair,
// and full house, quads and straight flush share FullHouseOrBetter.
const TurnMadeHands& TurnMadeHandSections() {
  static constexpr TurnMadeHands kSections{
      .highCard = DecideTurnHighCard,
      .overpair = DecideTurnOnePair,
      .topPair = DecideTurnOnePair,
      .lowerPair = DecideTurnOnePair,
      .twoPair = TwoPair,
      .trips = ThreeOfAKind,
      .straight = Straight,
      .flush = Flush,
      .fullHouse = FullHouseOrBetter,
      .quads = FullHouseOrBetter,
      .straightFlush = FullHouseOrBetter,
  };
  return kSections;
}

}  // namespace velmora
