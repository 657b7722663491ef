// Two pair and better on the river facing a bet.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/river_vs_bet/river_rules.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// Folds first and then writes the note, so the pending fold and its reason are set together; each
// call site passes its own code string.
void LayDownWithNote(DraftDecision& d, const char* note) {
  Fold(d);
  WriteNote(note);
}

// Dead Money with a strong hand: the danger boards call below a limit, a board gutshot calls,
// the rest raises.
void StrongDeadMoney(const RiverTerms& t, int32_t dangerFoldFrom, DraftDecision& d) {
  // A four-flush or four-straight board folds once the call reaches dangerFoldFrom big blinds;
  // ThreeOfAKind passes 28, so a 28 BB call folds and a 27 BB call calls. These boards are tested
  // before the board gutshot, so a board that is both gets the fold limit.
  if (t.FourFlush() || t.FourRun()) {
    if (t.toCallBigBlinds >= dangerFoldFrom) return Fold(d);
    return Call(t, d);
  }
  if (t.BoardGutshot()) return Call(t, d);
  Raise(t, SizeWord::kRandomSize, d);
}

// A raise after a checked turn, else a call of a big bet.
void RaiseOrCallBigBet(const RiverTerms& t, int32_t callAbove, DraftDecision& d) {
  // Only a turn that saw action, together with a call strictly above callAbove, leads to a call.
  // With callAbove 24, a 24 BB bet after an active turn still raises, and any bet after a checked
  // turn raises.
  if (!t.turnChecked && t.toCallBigBlinds > callAbove) return Call(t, d);
  Raise(t, SizeWord::kRandomSize, d);
}

void TwoPairWithTopPair(const RiverTerms& t, DraftDecision& d) {
  // Reached only when the first hole card equals the board's top card, so hr is the rank of that
  // top pair.
  const int32_t hr = t.hole1Rank;
  // Paired board here means the one-pair band, 100 < board value < 200.
  const bool pairedBoard = t.BoardAbove(100) && !t.BoardAtLeast(200);
  // For top pair of kings the tolerance is the setting plus 4 plus 2 × (13 − 10) = 6. On a paired
  // board with a postflop raise, a pair of nines instead adds 3 × (14 − 9) = 15. The two bonus
  // terms never both apply, since one needs hr > 10 and the other hr ≤ 10.
  const double tolerance = udtTolerances.lngToleranceTwoPairWithTopPair + 4 +
                           (hr > 10 ? 2 * (hr - 10) : 0) +
                           (pairedBoard && hr <= 10 && t.postflopRaises > 0 ? 3 * (14 - hr) : 0);
  // Under Dead Money an overbet (bet ratio above 1.35) beyond the tolerance pushes all-in instead
  // of being laid down.
  if (t.deadMoney) {
    if (t.betRatio > 1.35 && t.toCallBigBlinds > tolerance) return AllIn(t, d);
    if (t.FourFlush() || t.FourRun()) {
      if (t.toCallBigBlinds >= 18) return Fold(d);
      return Call(t, d);
    }
    if (t.BoardGutshot()) return Call(t, d);
    return RaiseOrCallBigBet(t, 24, d);
  }
  // Outside Dead Money the overbet line is lower (1.15), and the result turns on the suit count:
  // below four of a suit pushes, and a four-flush board folds with its note.
  if (t.betRatio > 1.15 && t.toCallBigBlinds > tolerance) {
    if (t.maxSuitCount < 4) return AllIn(t, d);
    return LayDownWithNote(d, ": Laying down big hand (HU:A521).");
  }
  // Calls with at most one postflop raise or a bet ratio under 0.51. Otherwise it folds if the
  // turn saw action or the ratio passes 1.05, so only a checked turn with a moderate bet still
  // calls.
  if (t.FourFlush() || t.FourRun()) {
    if (t.postflopRaises <= 1 || t.betRatio < 0.51) return Call(t, d);
    if (!t.turnChecked || t.betRatio > 1.05) return Fold(d);
    return Call(t, d);
  }
  // Each check below ends the method, so their order sets the outcome. Only a hand that passes
  // every call test reaches the rolled all-in and then the closing raise.
  if (t.postflopRaises >= 3 || (t.BoardGutshot() && t.postflopRaises >= 2)) return Call(t, d);
  if (t.humanHoldsLead && udtHand.lngHumanPostflopCalls >= 2 && t.betRatio > 0.75) {
    return Call(t, d);
  }
  if (t.Scary() && t.postflopRaises > 1) return Call(t, d);
  // The river card is of the board's three-card suit. The call also needs more than tolerance /
  // 1.2 to call; for example, a tolerance of 24 needs more than 20 BB.
  if (t.maxSuitCount == 3 && t.RiverCardOfBoardSuit() && tolerance / 1.2 < t.toCallBigBlinds &&
      t.betRatio > 0.9 && t.postflopRaises > 0) {
    return Call(t, d);
  }
  if (t.aggressive && t.postflopRaises <= 1 && t.humanCovered && t.PotAtLeast(24) &&
      PercentRoll() <= 70) {
    return AllIn(t, d);
  }
  // Uses <=, unlike the strict test on the suited river, so a call exactly at tolerance / 1.2
  // qualifies.
  if (tolerance / 1.2 <= t.toCallBigBlinds && t.postflopRaises > 1) return Call(t, d);
  if (t.postflopRaises > 1 &&
      (pairedBoard || t.maxSuitCount == 3 || t.longestRun == 3 || t.BoardGutshot())) {
    return Call(t, d);
  }
  Raise(t, SizeWord::kRandomSize, d);
}

// Two pair whose first hole card is not the board's top card. A paired board lowers this tolerance
// by 12 instead of raising it; for example, a setting of 20 gives 24, or 12 on a paired board.
void OtherTwoPair(const RiverTerms& t, DraftDecision& d) {
  const bool pairedBoard = t.BoardAbove(100) && !t.BoardAtLeast(200);
  const double tolerance = udtTolerances.lngToleranceTwoPair + 4 - (pairedBoard ? 12 : 0);
  if (t.deadMoney) {
    // The Dead Money overbet fold needs all three conditions: a call beyond tolerance + 10, a bet
    // ratio above 1.35 and a four-flush board.
    if (t.toCallBigBlinds > tolerance + 10 && t.betRatio > 1.35 && t.FourFlush()) {
      return Fold(d);
    }
    if (t.FourFlush() || t.FourRun()) {
      if (t.toCallBigBlinds >= 15) return Fold(d);
      return Call(t, d);
    }
    if (t.BoardGutshot()) return Call(t, d);
    return RaiseOrCallBigBet(t, 18, d);
  }
  // A board with value at most 105 or at least 300, under three of a suit, with no three high
  // cards and no board gutshot, at table1. Such a board is exempt from the overbet laydown below.
  const bool dryAtTable1 = (!t.BoardAbove(105) || t.BoardAtLeast(300)) && t.maxSuitCount < 3 &&
                           !t.threeHigh && !t.BoardGutshot() && t.table1;
  if (t.betRatio > 1.15 && t.toCallBigBlinds > tolerance && !dryAtTable1 && t.OddsBelow(Dec("3"))) {
    return LayDownWithNote(d, ": Laying down big hand (HU:A1992).");
  }
  if (t.FourFlush() || t.FourRun()) {
    if (t.postflopRaises <= 1 || t.betRatio < 0.51 || (t.turnChecked && t.betRatio <= 1.05)) {
      return Call(t, d);
    }
    return LayDownWithNote(d, ": Laying down big hand (HU:A92352).");
  }
  // Two postflop raises already turn this hand into a call; the top-pair version needs three, or
  // two plus a board gutshot.
  if (t.postflopRaises >= 2) return Call(t, d);
  if (t.humanHoldsLead && udtHand.lngHumanPostflopCalls >= 2 && t.betRatio > 0.7) {
    return Call(t, d);
  }
  if (t.maxSuitCount == 3 && t.RiverCardOfBoardSuit() && tolerance / 1.4 < t.toCallBigBlinds &&
      t.betRatio > 0.75 && t.postflopRaises > 0) {
    return Call(t, d);
  }
  // The all-in roll limit is 50 here, against 70 for two pair with top pair.
  if (t.aggressive && t.postflopRaises <= 1 && t.humanCovered && t.PotAtLeast(24) &&
      PercentRoll() <= 50) {
    return AllIn(t, d);
  }
  Raise(t, SizeWord::kRandomSize, d);
}

void ThreeOfAKind(const RiverTerms& t, DraftDecision& d) {
  if (t.deadMoney) {
    // Under Dead Money only a call above 30 BB with a bet ratio above 1.35 on a four-flush folds
    // outright; everything else goes to StrongDeadMoney with a fold limit of 28.
    if (t.ToCallAbove(Dec("30")) && t.betRatio > 1.35 && t.FourFlush()) return Fold(d);
    return StrongDeadMoney(t, 28, d);
  }
  if (t.ToCallAbove(Dec("24")) && t.betRatio > 1.15) {
    if (t.maxSuitCount < 4) return AllIn(t, d);
    return LayDownWithNote(d, ": Laying down huge hand (HU:A30121).");
  }
  if (t.FourFlush() || t.FourRun()) {
    if (t.ToCallAbove(Dec("24")) && !t.turnChecked && t.betRatio >= 1.05) return Fold(d);
    return Call(t, d);
  }
  // Uses strict counts: more than three raises, or more than two with a board gutshot.
  if (t.postflopRaises > 3 || (t.BoardGutshot() && t.postflopRaises > 2)) return Call(t, d);
  if (t.Scary()) {
    if (t.postflopRaises > 2) return Call(t, d);
    if (t.humanHoldsLead &&
        ((t.maxSuitCount == 3 && t.RiverCardOfBoardSuit() && t.betRatio > 0.7) ||
         (udtHand.lngHumanPostflopCalls >= 2 && t.betRatio > 0.9))) {
      return Call(t, d);
    }
  }
  // The same rolled push as the two-pair sections, with the roll allowed up to 90.
  if (t.aggressive && t.postflopRaises <= 1 && t.humanCovered && t.PotAtLeast(24) &&
      PercentRoll() <= 90) {
    return AllIn(t, d);
  }
  if (t.postflopRaises > 2 && (t.maxSuitCount == 3 || t.longestRun == 3)) return Call(t, d);
  Raise(t, SizeWord::kRandomSize, d);
}

// A five-card run on the board that the seat's own cards do not top.
bool PlayingTheBoardRun(const RiverTerms& t, double ratioAbove) {
  // True when a five-card run on the board plays with no hole card, its top is below an ace and
  // the bet ratio passes ratioAbove. Dead Money passes 0.35 and the normal path passes 0.51.
  return t.longestRun == 5 && t.holeCardsUsed == 0 && t.straightTop < 14 && t.betRatio > ratioAbove;
}

// Over the big-bet, raised, suited and run board a call; otherwise a raise.
void RaiseUnlessWetAndRaised(const RiverTerms& t, int32_t callAbove, int32_t raisesAbove,
                             DraftDecision& d) {
  // All five conditions must hold for the call. Straight passes 24 and 2 under Dead Money, and 18
  // and 1 otherwise.
  if (t.toCallBigBlinds > callAbove && t.postflopRaises > raisesAbove && t.maxSuitCount >= 3 &&
      t.longestRun >= 4 && !t.turnChecked) {
    return Call(t, d);
  }
  Raise(t, SizeWord::kRandomSize, d);
}

void Straight(const RiverTerms& t, DraftDecision& d) {
  const int32_t top = t.straightTop;
  // nutTop is the highest straight top the river board allows, so top < nutTop means a higher
  // straight exists.
  const int32_t nutTop = BoardStraightTop(BoardCardsOfStreet());
  if (t.deadMoney) {
    if (t.ToCallAbove(Dec("30")) && t.betRatio > 1.35 && t.FourFlush()) return Fold(d);
    if (PlayingTheBoardRun(t, 0.35)) return Fold(d);
    if (t.TwoPairBoard()) {
      if (t.toCallBigBlinds >= 28) return Fold(d);
      return Call(t, d);
    }
    if (t.FourFlush()) {
      if (t.toCallBigBlinds >= 18) return Fold(d);
      return Call(t, d);
    }
    if (t.BoardGutshot() || (t.FourRun() && top < nutTop)) return Call(t, d);
    // A nut straight raises at once under Dead Money; a lower straight goes through the
    // wet-and-raised call test.
    if (top == nutTop) return Raise(t, SizeWord::kRandomSize, d);
    return RaiseUnlessWetAndRaised(t, 24, 2, d);
  }
  // Outside Dead Money the four-flush check comes before the board-run fold, with a limit of 24
  // BB.
  if (t.FourFlush()) {
    if (t.toCallBigBlinds >= 24) return Fold(d);
    return Call(t, d);
  }
  if (PlayingTheBoardRun(t, 0.51)) return Fold(d);
  if (t.TwoPairBoard()) {
    if (t.toCallBigBlinds >= 30) return Fold(d);
    return Call(t, d);
  }
  if (t.FourRun() && t.boardRank[2] >= 8 && top < nutTop) {
    // With board ranks 11 and 9 at indices 1 and 2 the gap is 2, so k = 2 and a straight topping 9
    // raises. With 10 and 9, k = 1 and the straight must top 10.
    const int32_t k = t.boardRank[1] - t.boardRank[2] > 1 ? 2 : 1;
    if (top > t.boardRank.at(static_cast<size_t>(k))) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      return;
    }
    if (t.postflopRaises > 1 && t.betRatio > 0.5) return Call(t, d);
  }
  // A gutshotRank above top means the board's gutshot makes a straight higher than the seat's.
  if ((t.FourRun() && top < nutTop) || t.gutshotRank > top) return Call(t, d);
  if (t.aggressive && t.humanHoldsLead && t.PotAtLeast(24) && top == nutTop && t.coversHuman) {
    return AllIn(t, d);
  }
  if (top == nutTop) return Raise(t, SizeWord::kRandomSize, d);
  RaiseUnlessWetAndRaised(t, 18, 1, d);
}

void Flush(const RiverTerms& t, DraftDecision& d) {
  // better == 0 leads to the push below, 5 or 6 on four of a suit leads to a call and 7 or more to
  // a fold.
  const int32_t better = BetterFlushCards(t.Seat(), BoardCardsOfStreet());
  const int32_t flushRank = t.flushDrawRank;
  const bool fourOfSuit = t.maxSuitCount >= 4;
  if (t.deadMoney) {
    if (t.toCallBigBlinds > udtTolerances.lngToleranceFlush + 10 && t.betRatio > 1.5 &&
        (t.TwoPairBoard() || better > 0)) {
      return Fold(d);
    }
    // A zero flushDrawRank folds in both branches once the overbet test has passed.
    if (flushRank == 0) return Fold(d);
    // With flushRank 10, four of a suit and more than five better cards, a call above 18 BB folds.
    if (fourOfSuit && better > 5 && t.toCallBigBlinds > flushRank + 8) return Fold(d);
    if (t.BoardAbove(200) && !t.BoardAtLeast(215) && t.toCallBigBlinds > flushRank + 12) {
      return Fold(d);
    }
    // Every other board above 200 calls before any raise test is reached.
    if (t.BoardAbove(200)) return Call(t, d);
    if (fourOfSuit) {
      if (better < 3) return Raise(t, SizeWord::kMedium, d);
      return Call(t, d);
    }
    if (better <= 3 || t.maxSuitCount == 3) return Raise(t, SizeWord::kMedium, d);
    return Call(t, d);
  }
  // Outside Dead Money the overbet fold covers the whole 100 to 300 band, or a four-flush on which
  // any better card exists.
  if (t.toCallBigBlinds > udtTolerances.lngToleranceFlush && t.betRatio > 1.25 &&
      ((t.BoardAbove(100) && !t.BoardAtLeast(300)) || (t.FourFlush() && better > 0))) {
    return Fold(d);
  }
  if (flushRank == 0) return Fold(d);
  if (t.TwoPairBoard()) {
    if (t.toCallBigBlinds >= 30) return Fold(d);
    return Call(t, d);
  }
  if (t.humanHoldsLead && fourOfSuit && better == 0 && t.PotAtLeast(24) && t.coversHuman) {
    const int32_t r = PercentRoll();
    if (t.aggressive || r <= 35) return AllIn(t, d);
  }
  if (fourOfSuit && better > 4) {
    if (better >= 7) return Fold(d);
    return Call(t, d);
  }
  if (t.BoardAbove(200)) return Call(t, d);
  if (t.BoardAbove(100) && !t.BoardAtLeast(200) &&
      (t.postflopRaises >= 2 || (t.postflopRaises >= 1 && t.betRatio > 1.01))) {
    return Call(t, d);
  }
  // Raises on a three-suited board, or with few better cards and few raises; for example, better 3
  // raises only with at most one postflop raise.
  if ((better <= 1 && t.postflopRaises <= 2) || (better <= 4 && t.postflopRaises <= 1) ||
      t.maxSuitCount == 3) {
    return Raise(t, SizeWord::kRandomSize, d);
  }
  Call(t, d);
}

// Dead Money with quads or a straight flush of its own: a raise, or all-in by the gene into a
// big pot.
void DeadMoneyMonster(const RiverTerms& t, DraftDecision& d) {
  // Raises when the roll exceeds the gene or the pot is under 28, so a higher gene widens the
  // rolls that push.
  const int32_t r = PercentRoll();
  if (r > t.gene || !t.PotAtLeast(28)) return Raise(t, SizeWord::kRandomSize, d);
  AllIn(t, d);
}

// Quads or a straight flush of its own, not Dead Money.
void ToughMonster(const RiverTerms& t, DraftDecision& d) {
  // A stack below one big blind is committed: the quotient counts as above every mark.
  if (PerStackBigBlinds(t.toCallBigBlinds, t.stackBigBlinds) > 0.65) return AllIn(t, d);
  // Checked in order: without the human in the hand it raises, a checked turn gets the small bluff
  // size, and fewer than two human postflop calls gets a random raise. Only after that comes the
  // gene roll over a pot of 24.
  if (!t.humanInHand) return Raise(t, SizeWord::kRandomSize, d);
  if (t.turnChecked) return Raise(t, SizeWord::kSmallBluff, d);
  if (udtHand.lngHumanPostflopCalls < 2) return Raise(t, SizeWord::kRandomSize, d);
  const int32_t r = PercentRoll();
  if (r > t.gene || !t.PotAtLeast(24)) return Raise(t, SizeWord::kRandomSize, d);
  AllIn(t, d);
}

void FullHouse(const RiverTerms& t, DraftDecision& d) {
  // The board makes the full house with no hole card, so the hand only calls with the human
  // holding the lead or against a bet ratio under 0.51.
  if (t.holeCardsUsed == 0) {
    if (t.humanHoldsLead || t.betRatio < 0.51) return Call(t, d);
    return Fold(d);
  }
  if (t.deadMoney) return DeadMoneyMonster(t, d);
  if (t.TwoPairBoard()) {
    // A two-pair board's whole value minus 200; for example, 212 gives 12. When neither hole card
    // has that rank, a call above 30 BB folds.
    const int32_t boardPair = t.BoardWhole() - 200;
    if (t.hole1Rank != boardPair && t.hole2Rank != boardPair) {
      if (t.ToCallAbove(Dec("30"))) return Fold(d);
      return Call(t, d);
    }
  }
  // Raises at once unless the board value is in the 300 to 400 band.
  if (!(t.BoardAtLeast(300) && !t.BoardAtLeast(400))) return Raise(t, SizeWord::kRandomSize, d);
  // Trips on the board: raise unless the board's side cards beat the seat's.
  const int64_t boardFraction = HandValueDecimals(t.boardValue, 8);
  const int64_t ownFraction = HandValueDecimals(t.ownHandValue, 8);
  // Raises when the board's eight-digit fraction is not above the seat's, or the board's two-digit
  // fraction is under 10. Otherwise it folds above 30 BB and calls below.
  if (boardFraction <= ownFraction || HandValueDecimals(t.boardValue, 2) < 10) {
    return Raise(t, SizeWord::kRandomSize, d);
  }
  if (t.ToCallAbove(Dec("30"))) return Fold(d);
  Call(t, d);
}

void FourOfAKind(const RiverTerms& t, DraftDecision& d) {
  if (t.holeCardsUsed == 0) {
    const int32_t kicker = QuadsKicker(t.ownHandValue);
    if (!t.humanInHand && kicker == 14) return Raise(t, SizeWord::kSmallBluff, d);
    if (!t.humanHoldsLead) return Fold(d);
    if (kicker == 14) return Raise(t, SizeWord::kRandomSize, d);
    if (kicker >= 12) return Call(t, d);
    if (kicker < 10) return Fold(d);
    // A kicker of 10 or 11 calls on rolls up to 35 or 45; for example, (11 − 10) × 10 + 35 = 45.
    if (PercentRoll() > (kicker - 10) * 10 + 35) return Fold(d);
    return Call(t, d);
  }
  if (t.deadMoney) return DeadMoneyMonster(t, d);
  ToughMonster(t, d);
}

void StraightFlush(const RiverTerms& t, DraftDecision& d) {
  // A straight flush that is all board is only called.
  if (t.holeCardsUsed == 0) return Call(t, d);
  if (t.deadMoney) return DeadMoneyMonster(t, d);
  ToughMonster(t, d);
}

void TwoPair(const RiverTerms& t, DraftDecision& d) {
  // Only the first hole card is compared with the board's top card.
  if (t.hole1Rank == t.boardRank[1]) return TwoPairWithTopPair(t, d);
  OtherTwoPair(t, d);
}

}  // namespace

const RiverMadeHands& RiverMadeHandSections() {
  // Static, so one table serves every call. All three one-pair slots go to DecideRiverOnePair.
  static constexpr RiverMadeHands kSections{
      .highCard = DecideRiverHighCard,
      .overpair = DecideRiverOnePair,
      .topPair = DecideRiverOnePair,
      .lowerPair = DecideRiverOnePair,
      .twoPair = TwoPair,
      .trips = ThreeOfAKind,
      .straight = Straight,
      .flush = Flush,
      .fullHouse = FullHouse,
      .quads = FourOfAKind,
      .straightFlush = StraightFlush,
  };
  return kSections;
}

}  // namespace velmora
