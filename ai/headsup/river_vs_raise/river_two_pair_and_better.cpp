/*
 * Decides the heads-up river for two pair and stronger hands after the seat's bet was raised, and
 * builds the per-category table that RiverMadeHand passes to PlayByCategory. Each category routine
 * first splits a Dead Money seat from the rest, then moves from lay-down tests through board
 * dangers to calls, and raises or pushes only when nothing earlier returned. The two kinds of two
 * pair share one routine and differ only in a TwoPairLimits row. Full houses compare the
 * fractional parts of hand and board values through ValueDigits as integers.
 */
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/river_vs_raise/river_vs_raise_rules.h"
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

bool TurnChecked() {
  return udtHand.booTurnCheckedAround;
}

// The to-call against a decimal number of big blinds given in tenths.
bool ToCallAboveTenths(const RaisePlay& p, int64_t tenths) {
  // With a big blind of 10 and tenths 185, any to-call above 185 counts.
  return p.t.toCall * 10 > tenths * p.t.bigBlind;
}

// Call when the river raise is the only postflop raise, else up to `tenths` tenths of a big
// blind.
bool CallOnceRaisedOrUpTo(RaisePlay& p, int64_t tenths) {
  // A single postflop raise is always called here, whatever its size.
  if (PostflopRaises() == 1) return p.Call();
  return ToCallAboveTenths(p, tenths) ? p.Fold() : p.Call();
}

// The fraction of a hand or board value in hundred-millionths (C6a digits).
int64_t FractionDigits(double value) {
  // The integer part's digits are subtracted so only the fraction remains, and integers compare
  // exactly where doubles might not.
  return ValueDigits(value) - ValueDigits(std::floor(value));
}

bool CallIsMostOfStack(const RaisePlay& p) {
  return PerStackBigBlinds(p.t.toCallBigBlinds, p.t.stackBigBlinds) > 0.65;
}

bool DeadMoneyPushOrRaise(RaisePlay& p) {
  const int32_t roll = PercentRoll();
  // The push needs the roll within the gene and a pot of at least 24; otherwise the seat raises a
  // random size.
  if (roll > p.gene || !p.t.PotAtLeast(24)) return p.Raise(SizeWord::kRandomSize);
  return p.AllIn();
}

// The two two-pair sections differ only in these numbers.
struct TwoPairLimits {
  int32_t deadMoneyMargin;  // big blinds above the tolerance before Dead Money folds
  const char* layDownNote;
  int32_t manyRaises;         // postflop raises above which a call beyond tolerance folds
  int64_t fourRunCallTenths;  // the most a four-straight board calls
  int64_t bigCallTenths;      // from this call on, with an earlier raise, the seat calls
  SizeWord raiseSize;         // the raise with more than 14 big blinds behind
};

// With top pair the seat tolerates more raises (3 against 2) and calls larger bets before the
// four-run and big-call limits apply.
constexpr TwoPairLimits kWithTopPair{
    10, ": Laying down big hand (HU:B26892).", 3, 185, 215, SizeWord::kMedium};
constexpr TwoPairLimits kOtherTwoPair{
    8, ": Laying down big hand (HU:B21192).", 2, 141, 185, SizeWord::kSmallBluff};

bool TwoPairSection(RaisePlay& p, double tolerance, const TwoPairLimits& limits) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) {
    // The margin is added to the tolerance, so a Dead Money seat holding top two pair folds only
    // 10 big blinds past it.
    if (tolerance + limits.deadMoneyMargin < t.toCallBigBlinds && p.OddsBelow(200)) {
      const bool keeps = (t.boardValue <= 110 || t.boardValue >= 300) && t.table1 &&
                         FlushCount() < 3 && !ThreeHighCards() && BoardGutshot() <= 10;
      if (!keeps) return p.Fold();
    }
    if (FlushCount() == 4 || Run() == 4) return ToCallAbove(p, 14) ? p.Fold() : p.Call();
    if (PostflopRaises() > 2) return p.Call();
    return p.Raise(SizeWord::kMedium);
  }
  if (p.OddsBelow(200) && t.toCallBigBlinds > tolerance &&
      (TwoPairOnBoard(p) || FlushCount() >= 3 || ThreeHighCards() || !TurnChecked())) {
    return p.Fold(limits.layDownNote);
  }
  // Beyond the tolerance, too many postflop raises fold even on a quiet board.
  if (PostflopRaises() > limits.manyRaises && t.toCallBigBlinds > tolerance) return p.Fold();
  if (FlushCount() == 4 && t.toCallBigBlinds > 6.5) return p.Fold();
  if (HighFourRun(p)) {
    const bool calls = t.humanHoldsLead && PostflopRaises() == 1 && TurnChecked() &&
                       t.LyingRate() > 0.2 && !ToCallAboveTenths(p, limits.fourRunCallTenths);
    return calls ? p.Call() : p.Fold();
  }
  if (!FlopWasCheckedAround() && !TurnChecked() && PostflopRaises() > 1) return p.Call();
  if (t.LyingRate() < 0.05 && t.humanHoldsLead) return p.Call();
  if ((t.boardValue > 100 && PostflopRaises() > 1) || FlushCount() == 4 || Run() == 4 ||
      BoardGutshot() > 0 || (ThreeHighCards() && PostflopRaises() > 1) || PostflopRaises() > 2) {
    return p.Call();
  }
  if (t.humanHoldsLead && udtHand.lngHumanPostflopCalls >= 2) return p.Call();
  // Compared in tenths: kWithTopPair's 215 means a call of 21.5 big blinds or more after an
  // earlier raise is only called.
  if (t.toCall * 10 >= limits.bigCallTenths * t.bigBlind && PostflopRaises() > 1) return p.Call();
  if (!t.table1) return p.Call();
  // At 14 big blinds or fewer the seat pushes instead of using the row's raise size.
  if (t.stackBigBlinds <= 14) return p.AllIn();
  return p.Raise(limits.raiseSize);
}

bool TwoPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Hole card 1 is compared with the top board rank to pick the row and tolerance.
  const int32_t h = CardRank(p.seat.lngHoleCards.at(1));
  if (h == t.boardRank[1]) {
    // Rank 11 on a paired board adds 4 + 2 + 9, so 15 big blinds over the configured tolerance.
    const double tolerance = udtTolerances.lngToleranceTwoPairWithTopPair + 4 +
                             (h > 10 ? 2 * (h - 10) : 0) +
                             (OnePairOnBoard(p) && h <= 11 ? 3 * (14 - h) : 0);
    return TwoPairSection(p, tolerance, kWithTopPair);
  }
  // A paired board lowers this tolerance by 12, which can drop it below zero.
  const double tolerance = udtTolerances.lngToleranceTwoPair + 4 - (OnePairOnBoard(p) ? 12 : 0);
  return TwoPairSection(p, tolerance, kOtherTwoPair);
}

bool ThreeOfAKind(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) {
    if (t.toCallBigBlinds > udtTolerances.lngToleranceSet && p.OddsBelow(200) &&
        (TwoPairOnBoard(p) || FlushCount() >= 3 || ThreeHighCards() || BoardGutshot() > 0)) {
      return p.Fold();
    }
    if (FlushCount() == 4 || Run() == 4) {
      // The fold starts at a call of exactly 18 big blinds.
      return t.toCall >= 18 * t.bigBlind ? p.Fold() : p.Call();
    }
    return p.Raise(SizeWord::kMedium);
  }
  // Board card 5 in the board's most common suit, with four of that suit showing, caps the call at
  // 12 big blinds unless the river raise was the only one.
  if (FlushCount() == 4 && CardSuit(udtHand.lngBoardCards.at(5)) == udtHand.lngBoardMaxSuit) {
    return CallOnceRaisedOrUpTo(p, 120);
  }
  if (HighFourRun(p)) {
    const bool calls = t.humanHoldsLead && PostflopRaises() == 1 && TurnChecked() &&
                       t.toCallBigBlinds <= udtTolerances.lngToleranceOverpair &&
                       t.LyingRate() > 0.2;
    return calls ? p.Call() : p.Fold();
  }
  if (!FlopWasCheckedAround() && !TurnChecked()) return p.Call();
  if (t.LyingRate() < 0.15 && t.humanHoldsLead) return p.Call();
  if (t.boardValue > 100 || FlushCount() >= 3 || Run() >= 3 || BoardGutshot() > 0 ||
      ThreeHighCards() || PostflopRaises() > 1) {
    return p.Call();
  }
  if (t.humanHoldsLead && udtHand.lngHumanPostflopCalls >= 2) return p.Call();
  // A call of 18.5 big blinds or more, or any call off table1, is called rather than raised.
  if (t.toCall * 10 >= 185 * t.bigBlind || !t.table1) return p.Call();
  if (t.stackBigBlinds <= 14) return p.AllIn();
  // Only a checked turn leads to the raise.
  if (!TurnChecked()) return p.Call();
  return p.Raise(SizeWord::kMedium);
}

bool Straight(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t m = p.seat.lngTopRank;
  // m < b means the board's own straight tops the seat's, and m == b that the seat shares the
  // board's top.
  const int32_t b = BoardStraightTop(BoardCardsOfStreet());
  const bool overTolerance =
      t.toCallBigBlinds > udtTolerances.lngToleranceStraight && p.OddsBelow(200);
  if (t.Is("Dead Money")) {
    if (overTolerance && (t.boardValue > 200 || FlushCount() >= 3 || BoardGutshot() > m)) {
      return p.Fold();
    }
    if (FlushCount() == 4 && ToCallAbove(p, 12)) return p.Fold();
    if (TwoPairOnBoard(p) && ToCallAbove(p, 14)) return p.Fold();
    if ((t.boardValue >= 110 && t.boardValue < 300) || FlushCount() >= 3 ||
        (Run() >= 3 && t.boardRank[3] >= 10 && m < b) || BoardGutshot() > m) {
      return p.Call();
    }
    // Without a pot of 24 or with m below b, the seat raises a random size; otherwise it pushes.
    if (!t.PotAtLeast(24) || m != b) return p.Raise(SizeWord::kRandomSize);
    return p.AllIn();
  }
  if (overTolerance && (TwoPairOnBoard(p) || FlushCount() == 4 || BoardGutshot() > m || m < b)) {
    return p.Fold();
  }
  if (TwoPairOnBoard(p)) {
    if (PostflopRaises() <= 2) return p.Call();
    return ToCallAbove(p, 24) ? p.Fold() : p.Call();
  }
  if (FlushCount() == 4) return CallOnceRaisedOrUpTo(p, 140);
  // A five-card board run with no hole cards used and a top rank below 14 is treated like a
  // four-flush, calling up to 18.5 big blinds.
  if (Run() == 5 && p.seat.lngHoleCardsUsed == 0 && m < 14) return CallOnceRaisedOrUpTo(p, 185);
  if (BoardGutshot() > m) return CallOnceRaisedOrUpTo(p, 185);
  if (FlushCount() >= 3 && m < b) return p.Call();
  if (Run() == 4 && m < b) return CallOnceRaisedOrUpTo(p, 185);
  if (FlushCount() >= 3 || m < b) return p.Call();
  if (t.Is("Aggressive") && t.humanHoldsLead && t.PotAtLeast(24) && m == b && t.coversHuman) {
    return p.AllIn();
  }
  // Sharing the board's straight top pushes after repeated raises and raises medium after one.
  if (m == b) return PostflopRaises() > 1 ? p.AllIn() : p.Raise(SizeWord::kMedium);
  return PostflopRaises() == 1 ? p.Raise(SizeWord::kMedium) : p.Call();
}

bool Flush(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // A rank of 0 always folds, in both branches.
  const int32_t rank = p.seat.lngFlushDrawRank;
  const int32_t better = BetterFlushCards(p.seat, BoardCardsOfStreet());
  const bool pairedBoard = t.boardValue > 100 && t.boardValue < 300;
  if (t.Is("Dead Money")) {
    if (t.toCallBigBlinds > udtTolerances.lngToleranceFlush + 10 && p.OddsBelow(200) &&
        (pairedBoard || better > 0)) {
      return p.Fold();
    }
    if (rank == 0) return p.Fold();
    // The call limit rises with the flush rank: rank 10 folds a call above 18 big blinds.
    if (FlushCount() == 4 && better > 2 && ToCallAbove(p, rank + 8)) return p.Fold();
    if (TwoPairOnBoard(p)) return ToCallAbove(p, 14) || !t.table1 ? p.Fold() : p.Call();
    if (OnePairOnBoard(p)) return p.Call();
    if (FlushCount() >= 4 && better > 1) return p.Call();
    if (better == 0 || FlushCount() == 3) return p.AllIn();
    if (better > 1) return p.Call();
    return p.Raise(SizeWord::kRandomSize);
  }
  if (t.toCallBigBlinds > udtTolerances.lngToleranceFlush && p.OddsBelow(200) &&
      (TwoPairOnBoard(p) || (FlushCount() >= 4 && better > 0))) {
    return p.Fold();
  }
  if (rank == 0) return p.Fold();
  const bool fewBetter = better <= 2;
  if (TwoPairOnBoard(p)) {
    if ((PostflopRaises() <= 2 || !ToCallAboveTenths(p, 185)) && fewBetter) return p.Call();
    return ToCallAbove(p, 24) || better > 0 ? p.Fold() : p.Call();
  }
  // An Aggressive seat always pushes here; any other seat pushes only on a roll within its gene
  // and otherwise falls through.
  if (FlushCount() >= 4 && better == 0 && t.PotAtLeast(25) && t.coversHuman) {
    const int32_t roll = PercentRoll();
    if (t.Is("Aggressive") || roll <= p.gene) return p.AllIn();
  }
  if (FlushCount() == 4 && better > 0) {
    if ((PostflopRaises() <= 2 || !ToCallAboveTenths(p, 185)) && fewBetter) return p.Call();
    // Round(flush rank x 2.2): rank x 22 never ends in 5, so no half arises.
    const int64_t limit = (rank * 22 + 5) / 10;
    // For rank 12: 12 × 22 + 5 is 269, divided by 10 gives 26, so a call below 26 big blinds is
    // made.
    return t.toCall < limit * t.bigBlind ? p.Call() : p.Fold();
  }
  if (FlushCount() == 4 && better == 0 && t.boardValue > 100 && PostflopRaises() > 1 &&
      ToCallAboveTenths(p, 151)) {
    return p.Call();
  }
  if (t.boardValue > 200) return p.Call();
  // With no better flush cards, or one after a single raise, the seat raises a random size.
  if (better == 0 || (PostflopRaises() == 1 && better <= 1)) return p.Raise(SizeWord::kRandomSize);
  if (PostflopRaises() > 2 || FlushCount() != 3) return p.Call();
  return p.Raise(SizeWord::kRandomSize);
}

bool FullHouse(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Playing the board, the seat calls only when the user holds the lead.
  if (p.seat.lngHoleCardsUsed == 0) return t.humanHoldsLead ? p.Call() : p.Fold();
  if (t.Is("Dead Money")) return DeadMoneyPushOrRaise(p);
  // The integer part above 200 is taken; a board value of 212.x gives 12, which the next check
  // compares with both hole cards.
  const int32_t higherPair = static_cast<int32_t>(std::floor(t.boardValue - 200));
  if (TwoPairOnBoard(p) && CardRank(p.seat.lngHoleCards.at(1)) != higherPair &&
      CardRank(p.seat.lngHoleCards.at(2)) != higherPair) {
    if (PostflopRaises() <= 2) return p.Call();
    return t.toCall * 10 < 215 * t.bigBlind ? p.Call() : p.Fold();
  }
  const int64_t boardFraction = FractionDigits(t.boardValue);
  // A board value between 300 and 400 whose fraction is larger than the hand's, and at least
  // ValueDigits(0.1), is only called.
  if (t.boardValue > 300 && t.boardValue < 400 && boardFraction > FractionDigits(p.value) &&
      boardFraction >= ValueDigits(0.1)) {
    return p.Call();
  }
  if (CallIsMostOfStack(p)) return p.AllIn();
  return p.Raise(SizeWord::kRandomSize);
}

bool QuadsAndBetter(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (p.seat.lngHoleCardsUsed == 0) {
    // Category 8 playing the board always calls; otherwise QuadsKicker must be at least 12 to
    // call.
    if (t.madeHandCategory == 8) return p.Call();
    return QuadsKicker(p.value) < 12 ? p.Fold() : p.Call();
  }
  if (t.Is("Dead Money")) return DeadMoneyPushOrRaise(p);
  if (CallIsMostOfStack(p)) return p.AllIn();
  return p.Raise(SizeWord::kRandomSize);
}

// Entries follow the category order from no pair upward, with QuadsAndBetter filling the last two
// slots.
const PlaysByCategory kRiverPlays{RiverNoPair,  RiverOnePair,   TwoPair,
                                  ThreeOfAKind, Straight,       Flush,
                                  FullHouse,    QuadsAndBetter, QuadsAndBetter};

}  // namespace

bool RiverMadeHand(RaisePlay& play) {
  return PlayByCategory(play, kRiverPlays);
}

}  // namespace velmora
