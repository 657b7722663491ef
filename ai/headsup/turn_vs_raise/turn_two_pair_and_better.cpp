/*
 * Picks the heads-up turn action for two pair and better after the seat's bet was raised. Each
 * function returns the bool of the fold, call, raise or all-in it picked on RaisePlay. TwoPair
 * builds a tolerance in big blinds from udtTolerances and passes it to a Dead Money or a tough
 * branch, split by whether the pair matches the top board rank. The other hands read board
 * texture, the postflop raise count, pot odds and a percent roll against the seat's gene. The
 * order of checks in each function is its priority, so the first match acts.
 */
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"
#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// The to-call compared with a decimal number of big blinds given in tenths.
bool ToCallAboveTenths(const RaisePlay& p, int64_t tenths) {
  // Kept in integers: tenths 185 means the call must exceed 18.5 big blinds, since toCall × 10 >
  // 185 × bigBlind.
  return p.t.toCall * 10 > tenths * p.t.bigBlind;
}

// tolerance / divisor > to-call in big blinds.
bool ToleranceShareAboveToCall(const RaisePlay& p, double tolerance, double divisor) {
  // With tolerance 30 and divisor 3, this holds while the call is under 10 big blinds.
  return tolerance / divisor > p.t.toCallBigBlinds;
}

// A stack below one big blind is committed: the share counts as above every threshold.
bool CallIsMostOfStack(const RaisePlay& p) {
  return PerStackBigBlinds(p.t.toCallBigBlinds, p.t.stackBigBlinds) > 0.65;
}

// The lay-down of two pair above its tolerance at short odds on a board that is not quiet.
bool TwoPairLaysDown(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  // A board counts as quiet only when all four hold: no paired board, fewer than three of a suit,
  // not three high cards, and a flop that was checked around.
  const bool quiet =
      !TwoPairOnBoard(p) && FlushCount() < 3 && !ThreeHighCards() && FlopWasCheckedAround();
  if (p.OddsBelow(200) && t.toCallBigBlinds > tolerance && !quiet && p.OddsBelow(300) &&
      !t.draws.Any()) {
    return p.Fold(": Laying down big hand (HU:B452).");
  }
  return false;
}

// Returning false lets the caller go on to its next rule. On a draw board, the seat raises medium
// when the flop was checked around or there was exactly one postflop raise, and calls otherwise.
bool RaiseOrCallOnDrawBoard(RaisePlay& p) {
  if (!ThreeToADrawWithout(p)) return false;
  return FlopWasCheckedAround() || PostflopRaises() == 1 ? p.Raise(SizeWord::kMedium) : p.Call();
}

bool SideCardsOpen(const RaisePlay& p) {
  // True when the board shows two or more of a suit and the seat holds no flush draw, or a run
  // longer than one and no straight draw.
  return (FlushCount() > 1 && !p.t.draws.flush) || (Run() > 1 && !p.t.draws.straight);
}

bool ToughTwoPairWithTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  if (TwoPairLaysDown(p, tolerance)) return true;
  // boardRank[1] is the rank TwoPair matches for top pair, so this folds to three or more postflop
  // raises when an ace is on top, the price is over tolerance, and the seat has no draw.
  if (PostflopRaises() > 2 && t.boardRank[1] == 14 && t.toCallBigBlinds > tolerance &&
      !t.draws.Any()) {
    return p.Fold();
  }
  // A four-flush board needs odds of at least 550; a high four-run needs 500.
  if (FlushCount() == 4) return t.OddsAtLeast(550) ? p.Call() : p.Fold();
  if (HighFourRun(p)) return t.OddsAtLeast(500) ? p.Call() : p.Fold();
  if (TwoPairOnBoard(p) || BoardGutshot() != 0) return p.Call();
  if (ThreeHighCards()) return FlopWasCheckedAround() ? p.Raise(SizeWord::kMedium) : p.Call();
  // A short stack under 16 big blinds, or a pot of 24 or more after three raises, is pushed rather
  // than played in steps.
  if (t.stackBigBlinds < 16 || (t.PotAtLeast(24) && PostflopRaises() > 2)) return p.AllIn();
  if (RaiseOrCallOnDrawBoard(p)) return true;
  if (PostflopRaises() > 2) return p.Call();
  if (FlopWasCheckedAround()) return p.Raise(SizeWord::kMedium);
  // A call above 18.5 big blinds is only called, not raised.
  if (ToCallAboveTenths(p, 185)) return p.Call();
  if (SideCardsOpen(p) || t.draws.Any()) return p.Raise(SizeWord::kSmallBluff);
  return p.Call();
}

bool DeadMoneyTwoPairWithTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  // This folds only when both hold: the call is over tolerance and the board has four of a suit.
  if (!(t.toCallBigBlinds <= tolerance || FlushCount() != 4)) return p.Fold();
  // With a draw, a board value under 200, at most three of a suit and a pot of at least 24, the
  // seat moves all in.
  if (t.draws.Any() && t.boardValue < 200 && FlushCount() <= 3 && t.PotAtLeast(24)) {
    return p.AllIn();
  }
  if (FlushCount() == 4) return ToCallAbove(p, 10) ? p.Fold() : p.Call();
  if (HighFourRun(p)) return ToCallAbove(p, 18) || PostflopRaises() != 1 ? p.Fold() : p.Call();
  // The seat raises medium while the call stays under half the tolerance, or after a
  // checked-around flop.
  if (ToleranceShareAboveToCall(p, tolerance, 2) || FlopWasCheckedAround()) {
    return p.Raise(SizeWord::kMedium);
  }
  return p.Call();
}

bool ToughOtherTwoPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  if (TwoPairLaysDown(p, tolerance)) return true;
  // This folds at a lower price than the top-pair branch: with tolerance 28, it folds to three
  // raises under an ace above 20 big blinds.
  if (PostflopRaises() > 2 && t.boardRank[1] == 14 && tolerance / 1.4 < t.toCallBigBlinds &&
      !t.draws.Any()) {
    return p.Fold();
  }
  if (FlushCount() == 4) return t.OddsAtLeast(600) ? p.Call() : p.Fold();
  if (HighFourRun(p)) return t.OddsAtLeast(550) ? p.Call() : p.Fold();
  if (TwoPairOnBoard(p) || BoardGutshot() != 0 || ThreeHighCards()) return p.Call();
  if (t.stackBigBlinds < 15 || (t.PotAtLeast(24) && PostflopRaises() > 2)) return p.AllIn();
  if (RaiseOrCallOnDrawBoard(p)) return true;
  // This calls from two postflop raises up, where the top-pair branch waits for three.
  if (PostflopRaises() > 1) return p.Call();
  if (FlopWasCheckedAround()) return p.Raise(SizeWord::kMedium);
  if (ToCallAboveTenths(p, 155)) return p.Call();
  if (SideCardsOpen(p)) return p.Raise(SizeWord::kSmallBluff);
  if (!t.draws.Any()) return p.Call();
  return p.Raise(SizeWord::kSmallBluff);
}

bool DeadMoneyOtherTwoPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  if (FlushCount() == 4) {
    // On a four-flush board, the seat calls only when the price is within tolerance and the
    // ToCallAbove(p, 10) test is false.
    return t.toCallBigBlinds <= tolerance && !ToCallAbove(p, 10) ? p.Call() : p.Fold();
  }
  if (t.draws.Any() && t.boardValue < 200 && FlushCount() <= 3 && t.PotAtLeast(24)) {
    return p.AllIn();
  }
  if (HighFourRun(p)) return ToCallAbove(p, 14) || PostflopRaises() != 1 ? p.Fold() : p.Call();
  // The divisor is 3 here, not 2 as with top pair: with tolerance 30, the seat raises only while
  // the call is under 10 big blinds.
  if (ToleranceShareAboveToCall(p, tolerance, 3) || FlopWasCheckedAround()) {
    return p.Raise(SizeWord::kMedium);
  }
  return p.Call();
}

bool TwoPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // h is the rank of the hole card at index 1. It is compared with boardRank[1] to decide whether
  // the two pair includes top pair.
  const int32_t h = CardRank(p.seat.lngHoleCards.at(1));
  const int32_t drawBonus = t.draws.Any() ? 8 : 0;
  if (h == t.boardRank[1]) {
    // Four is always added, plus 2 per rank above 10, plus 8 with a draw. For h = 14 with a draw,
    // that is base + 4 + 8 + 8 = base + 20.
    double tolerance =
        udtTolerances.lngToleranceTwoPairWithTopPair + 4 + (h > 10 ? 2 * (h - 10) : 0) + drawBonus;
    // h − 14 is negative, so this raises the tolerance by 3 per rank below the ace. For h = 11 on
    // a paired board, it adds 9.
    if (OnePairOnBoard(p) && h <= 11) tolerance -= 3 * (h - 14);
    // Being over tolerance normally leads to a fold. Here a board value under 100 with a draw or
    // 12+ outs turns it into an all-in instead.
    if (t.boardValue < 100 && t.toCallBigBlinds > tolerance && FlushCount() < 4 &&
        (t.draws.Any() || p.seat.lngOuts >= 12)) {
      return p.AllIn(
          ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
          "(HU:B3221), so I couldn't fold it to tolerance.");
    }
    if (t.Is("Dead Money")) return DeadMoneyTwoPairWithTopPair(p, tolerance);
    return ToughTwoPairWithTopPair(p, tolerance);
  }
  const double tolerance =
      udtTolerances.lngToleranceTwoPair + 4 + drawBonus - (OnePairOnBoard(p) ? 12 : 0);
  if (t.Is("Dead Money")) return DeadMoneyOtherTwoPair(p, tolerance);
  return ToughOtherTwoPair(p, tolerance);
}

bool Set(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) {
    if (FlushCount() == 4) return ToCallAbove(p, 14) ? p.Fold() : p.Call();
    if (Run() == 4) return p.Call();
    return p.Raise(SizeWord::kRandomSize);
  }
  // A four-flush board is called after a single postflop raise, or with odds of at least 400;
  // otherwise the seat folds.
  if (FlushCount() == 4) return PostflopRaises() == 1 || t.OddsAtLeast(400) ? p.Call() : p.Fold();
  if (HighFourRun(p)) return PostflopRaises() == 1 || t.OddsAtLeast(300) ? p.Call() : p.Fold();
  if (CallIsMostOfStack(p)) return p.AllIn();
  // A push needs all of these together: three to a suit with the board card at index 4 in the
  // board's main suit, an Aggressive personality, a pot of at least 28, a user holding the lead,
  // and either a cash game or a stack that covers the user.
  if (FlushCount() == 3 && CardSuit(udtHand.lngBoardCards.at(4)) == udtHand.lngBoardMaxSuit &&
      t.Is("Aggressive") && t.PotAtLeast(28) && t.humanHoldsLead && (t.cashGame || t.coversHuman)) {
    return p.AllIn();
  }
  if (TwoPairOnBoard(p) || BoardGutshot() != 0) return p.Call();
  if (ThreeToADrawWithout(p) || ThreeHighCards()) {
    return !FlopWasCheckedAround() && PostflopRaises() != 1 ? p.Call() : p.Raise(SizeWord::kMedium);
  }
  if (t.stackBigBlinds < 15 || (t.PotAtLeast(24) && PostflopRaises() > 2)) return p.AllIn();
  if (t.draws.Any() && PostflopRaises() == 2) return p.Call();
  // Above 21.5 big blinds to call, the seat calls; below that, it raises medium.
  if (ToCallAboveTenths(p, 215)) return p.Call();
  return p.Raise(SizeWord::kMedium);
}

bool Straight(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // m is the seat's top straight rank and b is the top of the best straight the board makes alone.
  // When m < b, the board shows a higher straight than the seat holds.
  const int32_t m = p.seat.lngTopRank;
  const int32_t b = BoardStraightTop(BoardCardsOfStreet());
  const bool deadMoney = t.Is("Dead Money");
  const double tolerance = udtTolerances.lngToleranceStraight + (deadMoney ? 10 : 0);
  const bool overTolerance = t.toCallBigBlinds > tolerance && p.OddsBelow(200);
  const bool fourRunUnderBoard = Run() == 4 && t.boardRank[1] == m && m < b;
  if (deadMoney) {
    // Over tolerance, the seat still plays when the board has fewer than three of a suit and m
    // reaches both the gutshot rank and b.
    if (overTolerance && !(FlushCount() < 3 && m >= BoardGutshot() && m >= b)) return p.Fold();
    if (FlushCount() == 4) return ToCallAbove(p, 12) ? p.Fold() : p.Call();
    if (m < BoardGutshot() || fourRunUnderBoard || (m < b && PostflopRaises() > 1)) return p.Call();
    const int32_t roll = PercentRoll();
    if (p.gene >= roll && t.PotAtLeast(24)) return p.AllIn();
    // A roll of 99 or 100 calls, so about one roll in fifty slow-plays.
    if (roll > 98) return p.Call();
    return p.Raise(SizeWord::kTakeItHere);
  }
  if (overTolerance &&
      !(!TwoPairOnBoard(p) && FlushCount() != 4 && m >= BoardGutshot() && m >= b)) {
    return p.Fold();
  }
  // On four to a suit, the seat calls after one raise or at 8.5 big blinds or less to call.
  if (FlushCount() == 4)
    return PostflopRaises() == 1 || !ToCallAboveTenths(p, 85) ? p.Call() : p.Fold();
  const bool thirdOfTolerance = PostflopRaises() == 1 || ToleranceShareAboveToCall(p, tolerance, 3);
  if (fourRunUnderBoard) return thirdOfTolerance ? p.Call() : p.Fold();
  if (m < BoardGutshot()) {
    return PostflopRaises() == 1 || ToleranceShareAboveToCall(p, tolerance, 2) ? p.Call()
                                                                               : p.Fold();
  }
  if (ThreeHighCards()) return thirdOfTolerance ? p.Call() : p.Fold();
  if (b != m) return p.Call();
  const int32_t roll = PercentRoll();
  // An Aggressive seat pushes from a pot of 24. Otherwise a gene of at least the roll pushes from
  // a pot of 28.
  if ((t.Is("Aggressive") && t.PotAtLeast(24)) || (p.gene >= roll && t.PotAtLeast(28))) {
    return p.AllIn();
  }
  // Rolls from 71 up call, so about 30% of the time the nut straight just calls.
  if (roll > 70) return p.Call();
  return p.Raise(SizeWord::kTakeItHere);
}

bool Flush(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // better is the count from BetterFlushCards, and rank is the seat's flush rank. Both scale the
  // folds below.
  const int32_t better = BetterFlushCards(p.seat, BoardCardsOfStreet());
  const int32_t rank = p.seat.lngFlushDrawRank;
  const bool overTolerance =
      t.toCallBigBlinds > udtTolerances.lngToleranceFlush && p.OddsBelow(200);
  if (t.Is("Dead Money")) {
    // Over tolerance, the seat continues only when the board value is outside the 200s, the seat
    // does not hold a four-flush below rank 11, and better is under 5.
    if (overTolerance && !((t.boardValue < 200 || t.boardValue >= 300) &&
                           !(FlushCount() == 4 && rank < 11) && better < 5)) {
      return p.Fold();
    }
    if (FlushCount() == 4) {
      // With more than two better cards, the price limit grows with rank: rank 12 gives a limit of
      // 36.
      if (better > 2) return ToCallAbove(p, 3 * rank) ? p.Fold() : p.Call();
      const int32_t roll = PercentRoll();
      if (p.gene >= roll && t.PotAtLeast(24)) return p.AllIn();
      if (roll > 90) return p.Call();
      return p.Raise(SizeWord::kMedium);
    }
    if (FlushCount() != 3 && better > 1) return p.Call();
    if (p.gene >= PercentRoll() && t.PotAtLeast(24)) return p.AllIn();
    return p.Raise(SizeWord::kRandomSize);
  }
  if (overTolerance && (TwoPairOnBoard(p) || (FlushCount() == 4 && better > 0))) return p.Fold();
  if (FlushCount() == 4 && better > 1) {
    // Round(2 x rank) is the whole 2 x rank.
    if (ToCallAbove(p, 2 * rank) || (ToCallAbove(p, 15) && better > 5)) return p.Fold();
    return p.Call();
  }
  if (t.boardValue > 200) return p.Call();
  if (t.boardValue > 100 && PostflopRaises() > 1) return p.Call();
  if (BoardGutshot() != 0 || ThreeHighCards()) return p.Raise(SizeWord::kRandomSize);
  const int32_t roll = PercentRoll();
  if (t.Is("Aggressive") && t.PotAtLeast(28)) return p.AllIn();
  if (FlushCount() == 4) {
    if (PostflopRaises() >= 2 && better > 0) return p.Call();
    if (PostflopRaises() >= 2) return p.Raise(SizeWord::kRandomSize);
  } else if (PostflopRaises() > 1) {
    return p.Raise(SizeWord::kRandomSize);
  }
  // Rolls 1–90 raise, and so does a three-flush with any better count; only rolls from 91 up
  // otherwise call.
  if (roll < 91 || (FlushCount() == 3 && better > 0)) return p.Raise(SizeWord::kRandomSize);
  return p.Call();
}

bool DeadMoneyMonster(RaisePlay& p) {
  const int32_t roll = PercentRoll();
  // The gene is used as a percent: a gene of 40 pushes on rolls 1–40 once the pot is at least 24.
  if (p.gene >= roll && p.t.PotAtLeast(24)) return p.AllIn();
  if (roll > 95) return p.Call();
  return p.Raise(SizeWord::kRandomSize);
}

bool FullHouse(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) return DeadMoneyMonster(p);
  if (!t.ToughOrAggressive()) return p.Fold();
  // This keeps the whole part of boardValue above 200 as a rank. For example, 207.x gives 7.
  const int32_t boardTrips = static_cast<int32_t>(std::floor(t.boardValue - 200));
  // When the board value is in the 200s and neither hole card matches that rank, the seat calls up
  // to two raises. After that, it calls only under 18.5 big blinds.
  if (t.boardValue >= 200 && t.boardValue < 300 &&
      CardRank(p.seat.lngHoleCards.at(1)) != boardTrips &&
      CardRank(p.seat.lngHoleCards.at(2)) != boardTrips) {
    if (PostflopRaises() <= 2) return p.Call();
    return t.toCall * 10 < 185 * t.bigBlind ? p.Call() : p.Fold();
  }
  if (CallIsMostOfStack(p)) return p.AllIn();
  const int32_t roll = PercentRoll();
  if (!t.Is("Aggressive") && roll > 98) return p.Call();
  return p.Raise(SizeWord::kRandomSize);
}

// Four of a kind and the straight flush; board quads read their kicker from the value.
bool QuadsAndBetter(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // With category 7 and no hole card in use, the board plays alone, so only a kicker of 13 or
  // higher calls.
  if (t.madeHandCategory == 7 && p.seat.lngHoleCardsUsed == 0) {
    return QuadsKicker(p.value) < 13 ? p.Fold() : p.Call();
  }
  if (t.Is("Dead Money")) return DeadMoneyMonster(p);
  if (!t.ToughOrAggressive()) return p.Fold();
  if (CallIsMostOfStack(p)) return p.AllIn();
  const int32_t roll = PercentRoll();
  if (t.Is("Aggressive") && t.PotAtLeast(28)) return p.AllIn();
  if (roll > 98) return p.Call();
  return p.Raise(SizeWord::kRandomSize);
}

// Nine slots, from high card upward; QuadsAndBetter fills both of the last two.
const PlaysByCategory kTurnPlays{TurnHighCard, TurnOnePair, TwoPair,        Set,           Straight,
                                 Flush,        FullHouse,   QuadsAndBetter, QuadsAndBetter};

}  // namespace

bool TurnMadeHand(RaisePlay& play) {
  return PlayByCategory(play, kTurnPlays);
}

}  // namespace velmora
