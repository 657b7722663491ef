// The turn after the seat's bet was raised with three of a kind or better: the lay-downs on
// boards that beat it, then calls, raises and pushes.
#include <cmath>
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// Compared with madeHandCategory to pick out four of a kind.
constexpr int32_t kFourOfAKind = 7;

// The call is more than 0.65 of the stack in big blinds; a stack below one big blind is
// committed and counts as above.
bool StackRatioAbove(const TurnRaisedTerms& t) {
  return PerStackBigBlinds(t.toCallBigBlinds, t.stackBigBlinds) > 0.65;
}

bool BigBetInCashGame(const TurnRaisedTerms& t, int64_t bigBlinds) {
  // True only in a cash game where the seat put at least the given big blinds in on the flop and
  // now faces more than that many.
  return t.cashGame && t.ChipsAtLeast(t.flopBets, bigBlinds) && t.toCallBigBlinds > bigBlinds;
}

// A board pair of aces with a card of `fourthAtLeast` or more, tens to kings with an ace on
// board, or tens to aces with three board cards of ten or more.
bool BigBoardPairCall(const TurnRaisedTerms& t, int32_t fourthAtLeast) {
  // std::floor drops the fraction, so the first test matches any board value from 114 up to below
  // 115.
  return (std::floor(t.boardValue) == 114 && t.boardRank[4] >= fourthAtLeast) ||
         (t.boardValue >= 110 && t.boardValue < 114 && t.boardRank[1] == 14) ||
         (t.boardValue >= 110 && t.boardValue < 115 && t.boardRank[3] >= 10);
}

bool CallsRaisedBoardPair(const TurnRaisedTerms& t) {
  return (t.boardValue > 100 && t.postflopRaises > 2) ||
         (t.boardValue >= 110 && (t.HandTotalAbove(50) || t.postflopRaises > 1));
}

// The tests run in order: four-suit and run boards first, then the cash-game protection, four-suit
// and gutshot prices, stack commitment, heavy action, and last the board scare.
void SetToughOrAggressive(const TurnRaisedTerms& t, DraftDecision& d) {
  const double toCall = t.toCallBigBlinds;
  // Over tolerance at odds below 2 on these boards it calls instead of folding; the four-suit fold
  // below is never reached in that case.
  if (toCall > udtTolerances.lngToleranceSet && t.potOddsHundredths < InHundredths(Dec("2")) &&
      (t.maxSuitCount == 4 || t.RunOfFourFromSeven())) {
    return Call(t, d);
  }
  if (BigBetInCashGame(t, 50) &&
      ((!t.draws.Any() && t.maxSuitCount >= 3) || t.threeHigh ||
       (t.longestRun >= 3 && t.boardRank[3] >= 7) || t.gutshotRank >= 10)) {
    Fold(d);
    WriteNote(kBigBetProtectionNote);
    return;
  }
  if (t.maxSuitCount == 4) {
    const bool calls = (t.inHand == 2 && t.OddsAtLeast(InHundredths(Dec("4")))) ||
                       (t.OddsAtLeast(InHundredths(Dec("3"))) && t.humanHoldsLead);
    return calls ? Call(t, d) : Fold(d);
  }
  if (t.gutshotRank > 10) {
    const bool calls = t.OddsAtLeast(InHundredths(Dec("3"))) || (t.inHand == 2 && toCall <= 14.5) ||
                       t.postflopRaises == 1;
    return calls ? Call(t, d) : Fold(d);
  }
  // When the call exceeds 0.65 of the stack in big blinds, it pushes rather than raises.
  if (StackRatioAbove(t)) return AllIn(t, d);
  if (t.postflopRaises >= 3 || toCall > 18) {
    // Against a non-leading user, or in a tournament where the seat does not cover the user, it
    // raises without rolling.
    if (!t.humanHoldsLead || (t.tournamentLike && !t.coversHuman))
      return Raise(t, SizeWord::kMedium, d);
    const int32_t r = PercentRoll();
    if (t.PotAtLeast(24) && (t.Is("Aggressive") || r <= t.gene)) return AllIn(t, d);
    return Raise(t, SizeWord::kMedium, d);
  }
  // A three-suited board counts as scary when the street card carries that suit or the seat lacks
  // the flush draw.
  const bool scary = (t.maxSuitCount == 3 && (t.streetCardSuit == t.maxSuit || !t.draws.flush)) ||
                     (t.longestRun >= 3 && t.boardRank[3] >= 7 && !t.draws.straight);
  if (!scary) return Raise(t, SizeWord::kRandomSize, d);
  if (t.Is("Aggressive") && t.PotAtLeast(24) && t.humanHoldsLead && (t.cashGame || t.coversHuman)) {
    return AllIn(t, d);
  }
  Raise(t, SizeWord::kTakeItHere, d);
}

// Four-suit boards call only at 4 to 1 heads-up or at 2.65 to 1 against a leading user. Run or
// gutshot boards call only with the user in, no raise callers and at most 18.5 big blinds.
// Everything else raises.
void SetDeadMoney(const TurnRaisedTerms& t, DraftDecision& d) {
  if (t.maxSuitCount == 4) {
    if (t.OddsAtLeast(InHundredths(Dec("4"))) && t.inHand == 2) return Call(t, d);
    if (t.humanHoldsLead && t.OddsAtLeast(InHundredths(Dec("2.65")))) return Call(t, d);
    return Fold(d);
  }
  if (t.RunOfFourFromSeven() || t.gutshotRank > 10) {
    return (t.humanInHand && t.raiseCallers == 0 && t.toCallBigBlinds <= 18.5) ? Call(t, d)
                                                                               : Fold(d);
  }
  Raise(t, SizeWord::kRandomSize, d);
}

}  // namespace

void DecideTurnSet(const TurnRaisedTerms& t, DraftDecision& d) {
  return t.Is("Dead Money") ? SetDeadMoney(t, d) : SetToughOrAggressive(t, d);
}

void DecideTurnStraight(const TurnRaisedTerms& t, DraftDecision& d) {
  const int32_t top = t.straightTop;
  // The ceiling is the top straight the street's board cards allow; top below it means a higher
  // straight is possible.
  const int32_t ceiling = BoardStraightTop(BoardCardsOfStreet());
  WriteNote(": I have a MADE Straight at a rank of " + std::to_string(top) +
            " on a board where the maximum straight size is a rank of  " + std::to_string(ceiling) +
            " (93008).");
  const double toCall = t.toCallBigBlinds;
  const double tolerance = udtTolerances.lngToleranceStraight;
  // True when a four-card run has the seat's straight top equal to the top board card and a higher
  // straight is open.
  const bool lowEndOfRun = t.longestRun == 4 && t.boardRank[1] == top && top < ceiling;
  if (t.Is("Dead Money")) {
    if (toCall > tolerance + 10 && t.OddsMarginBelowTwo() &&
        (t.maxSuitCount >= 3 || t.gutshotRank > top || top < ceiling)) {
      return Fold(d);
    }
    if (t.maxSuitCount == 4) return Fold(d);
    // Folds when a gutshot above the seat's straight is priced over half the tolerance, unless the
    // odds are 2+ with a flush draw.
    if (t.gutshotRank > top && tolerance / 2 < toCall &&
        (t.potOddsHundredths < InHundredths(Dec("2")) || !t.draws.flush)) {
      return Fold(d);
    }
    if (lowEndOfRun || t.gutshotRank > top || top < ceiling) return Call(t, d);
    const int32_t r = PercentRoll();
    // Only the nut straight with no run or gutshot above reaches this roll: within the gene with a
    // pot of 24+ pushes, above 98 calls, otherwise raises.
    if (r <= t.gene && t.PotAtLeast(24)) return AllIn(t, d);
    if (r > 98) return Call(t, d);
    return Raise(t, SizeWord::kTakeItHere, d);
  }
  if (toCall > tolerance && t.OddsMarginBelowTwo() &&
      (t.maxSuitCount >= 3 || t.gutshotRank > top || top < ceiling)) {
    return Fold(d);
  }
  // The cash-game protection folds unless the board is below 210 or at 300+, has fewer than three
  // of a suit, and the seat holds the top straight.
  if (BigBetInCashGame(t, 60) &&
      !((t.boardValue < 210 || t.boardValue >= 300) && t.maxSuitCount < 3 && ceiling <= top)) {
    Fold(d);
    WriteNote(kBigBetProtectionNote);
    return;
  }
  if (t.maxSuitCount == 4) return Fold(d);
  // The low end of a run folds once the price passes a third of the tolerance.
  if (lowEndOfRun && tolerance / 3 < toCall) return Fold(d);
  if (t.gutshotRank > top) {
    if (t.postflopRaises <= 2) return Call(t, d);
    return toCall > 24 ? Fold(d) : Call(t, d);
  }
  if (t.threeHigh && top < ceiling && top < 14 && tolerance / 2 < toCall &&
      (t.potOddsHundredths < InHundredths(Dec("2")) || !t.draws.flush)) {
    return Fold(d);
  }
  if (lowEndOfRun || BigBoardPairCall(t, 8) || CallsRaisedBoardPair(t)) return Call(t, d);
  if (top < ceiling &&
      (toCall > 40 || t.HandTotalAbove(60) || (toCall > 24 && t.postflopRaises > 1))) {
    return Call(t, d);
  }
  // Any straight below the ceiling calls; only the nut straight goes on to raise or push.
  if (top != ceiling) return Call(t, d);
  const int32_t r = PercentRoll();
  if (t.PotAtLeast(24) && (t.Is("Aggressive") || r <= t.gene)) return AllIn(t, d);
  if (r > 90) return Call(t, d);
  Raise(t, SizeWord::kTakeItHere, d);
}

void DecideTurnFlush(const TurnRaisedTerms& t, DraftDecision& d) {
  const SeatRecord& seat = t.Seat();
  const int32_t rank = seat.lngFlushDrawRank;
  // The count of hidden cards that make a better flush on this street's board; 0 means the seat's
  // flush cannot be beaten that way.
  const int32_t better = BetterFlushCards(seat, BoardCardsOfStreet());
  WriteNote(": I have a made Flush, which can only be beaten by " + std::to_string(better) +
            " hidden cards out there (89118).");
  const double toCall = t.toCallBigBlinds;
  const bool overTolerance = toCall > udtTolerances.lngToleranceFlush && t.OddsMarginBelowTwo();
  if (t.Is("Dead Money")) {
    if (overTolerance &&
        ((t.BigBoardPair() && better > 5) || (t.maxSuitCount == 4 && rank <= 10))) {
      return Fold(d);
    }
    if (t.maxSuitCount == 4) {
      // With more than two better cards, the call limit is 2.5 times the flush rank. Example: rank
      // 8 folds to more than 20 big blinds.
      if (better > 2) return 2.5 * rank < toCall ? Fold(d) : Call(t, d);
      const int32_t r = PercentRoll();
      if (t.PotAtLeast(24) && r <= 50) return AllIn(t, d);
      if (r > 90) return Call(t, d);
      return Raise(t, SizeWord::kMedium, d);
    }
    const int32_t r = PercentRoll();
    if (r <= t.gene && t.PotAtLeast(24)) return AllIn(t, d);
    return Raise(t, SizeWord::kRandomSize, d);
  }
  if (overTolerance && better > 0 &&
      ((t.boardValue > 100 && t.boardValue < 200) || t.maxSuitCount == 4)) {
    return Fold(d);
  }
  if (BigBetInCashGame(t, 65) && ((t.boardValue >= 210 && t.boardValue < 300) || better > 0)) {
    Fold(d);
    WriteNote(kBigBetProtectionNote);
    return;
  }
  // A flush rank of 0 folds at once.
  if (rank == 0) return Fold(d);
  if (t.maxSuitCount == 4) {
    if (better <= 1) return Call(t, d);
    // The limit scales the flush rank by 1.6 with an ace on board, or 1.2 otherwise. Example: rank
    // 10 with an ace gives about 16 big blinds.
    const int64_t limit = RoundTimes(t.boardRank[1] == 14 ? Dec("1.6") : Dec("1.2"), rank);
    if (toCall > limit) return Fold(d);
    if (toCall <= 10) return Call(t, d);
    // Past 10 big blinds it calls only with at most 3 better cards under an ace on board, or at
    // most 2 otherwise.
    return better > (t.boardRank[1] == 14 ? 3 : 2) ? Fold(d) : Call(t, d);
  }
  if (BigBoardPairCall(t, 10) || CallsRaisedBoardPair(t) || (t.boardValue >= 100 && toCall >= 18)) {
    return Call(t, d);
  }
  if (t.gutshotRank >= 12 || t.threeHigh || t.postflopRaises >= 2)
    return Raise(t, SizeWord::kRandomSize, d);
  const int32_t r = PercentRoll();
  // Aggressive seats push with a pot of 24+ before the roll is used. Otherwise a roll of 80 or
  // less, a three-suited board with better cards out, or not table1 raises, and the rest calls.
  if (t.Is("Aggressive") && t.PotAtLeast(24)) return AllIn(t, d);
  if (r <= 80 || (t.maxSuitCount == 3 && better > 0) || !t.table1)
    return Raise(t, SizeWord::kRandomSize, d);
  Call(t, d);
}

namespace {

// Within the gene with a pot of 21+ pushes, above 95 calls, otherwise raises.
void FullHouseDeadMoney(const TurnRaisedTerms& t, DraftDecision& d) {
  const int32_t r = PercentRoll();
  if (r <= t.gene && t.PotAtLeast(21)) return AllIn(t, d);
  if (r > 95) return Call(t, d);
  Raise(t, SizeWord::kRandomSize, d);
}

// The stack ratio push, then a raise of random size most of the time.
void BigHandToughOrAggressive(const TurnRaisedTerms& t, DraftDecision& d) {
  if (StackRatioAbove(t)) return AllIn(t, d);
  const int32_t r = PercentRoll();
  if (t.Is("Aggressive") || r <= 95) return Raise(t, SizeWord::kRandomSize, d);
  Call(t, d);
}

int32_t HoleRank(const TurnRaisedTerms& t, size_t hole) {
  // Looks up the rank of hole card slot 1 or 2; both at() calls throw on an index out of range.
  return udtCards.at(static_cast<size_t>(t.Seat().lngHoleCards.at(hole))).lngRank;
}

// The decimals of a hand value, exactly: the kickers the fraction carries.
int64_t FractionDigits(double value) {
  // Subtracting the digits of the whole part leaves only the fraction's digits, which are then
  // compared as integers instead of doubles.
  return ValueDigits(value) - ValueDigits(std::floor(value));
}

}  // namespace

void DecideTurnFullHouse(const TurnRaisedTerms& t, DraftDecision& d) {
  if (t.Is("Dead Money")) return FullHouseDeadMoney(t, d);
  if (!t.ToughOrAggressive()) return Fold(d);
  const double toCall = t.toCallBigBlinds;
  if (t.boardValue >= 210 && t.boardValue < 300) {
    // Takes the whole part above 200 as the paired rank. Example: 212.5 gives 12. When neither
    // hole card matches it, the call is limited to 14 big blinds, and to 10 when the pair is 14.
    const int32_t boardPair = static_cast<int32_t>(std::floor(t.boardValue - 200));
    if (HoleRank(t, 1) != boardPair && HoleRank(t, 2) != boardPair) {
      if (toCall > 10 && boardPair == 14) return Fold(d);
      return toCall <= 14 ? Call(t, d) : Fold(d);
    }
  }
  if (t.boardValue >= 300 && t.boardValue < 400) {
    const int64_t board = FractionDigits(t.boardValue);
    // When the board's fraction outranks the seat's and reaches that of 0.1, it calls only a
    // leading user's bet of at most 18 big blinds.
    if (board > FractionDigits(t.ownHandValue) && board >= ValueDigits(0.1)) {
      return (toCall > 18 || !t.humanHoldsLead) ? Fold(d) : Call(t, d);
    }
  }
  BigHandToughOrAggressive(t, d);
}

void DecideTurnQuadsAndStraightFlush(const TurnRaisedTerms& t, DraftDecision& d) {
  // Four of a kind entirely on board, so only the kicker matters. With no user in, a 14 kicker
  // makes a small bluff and anything else folds. Against a user, 14 raises, and 13 calls a leading
  // user within the gene.
  if (t.madeHandCategory == kFourOfAKind && t.holeCardsUsed == 0) {
    const int32_t kicker = QuadsKicker(t.handValue);
    if (!t.humanInHand) return kicker == 14 ? Raise(t, SizeWord::kSmallBluff, d) : Fold(d);
    if (kicker == 14) return Raise(t, SizeWord::kRandomSize, d);
    if (!t.humanHoldsLead || kicker != 13) return Fold(d);
    return PercentRoll() <= t.gene ? Call(t, d) : Fold(d);
  }
  if (t.ToughOrAggressive()) return BigHandToughOrAggressive(t, d);
  if (t.Is("Dead Money")) return FullHouseDeadMoney(t, d);
  Fold(d);
}

}  // namespace velmora
