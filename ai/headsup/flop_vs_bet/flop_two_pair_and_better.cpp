// Two pair and better on the flop facing a bet: raises or slow-plays by the aggro gene,
// protection on draw-heavy flops, and the push against a large overbet.

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_bet/flop_rules.h"
#include "core/bet_sizing.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// More than 18 big blinds to call at more than 1.25 times the pot.
bool BigBet(const FlopTerms& t) {
  return t.toCallBigBlinds > 18 && t.betRatio > 1.25;
}

// Dead Money's big hands: a roll within gene / `share` raises `size`, any other calls.
void DeadMoneyRaiseOrCall(const FlopTerms& t, int32_t share, SizeWord size, DraftDecision& d) {
  // Returning Raise's result ends the function, so Call runs only when the roll misses.
  if (RollWithinGene(PercentRoll(), t, 1, share)) return Raise(t, size, d);
  Call(t, d);
}

void TwoPairWithTopPair(const FlopTerms& t, DraftDecision& d) {
  const int32_t r1 = t.hole1Rank;
  // Example: a hole rank of 14 with a good draw gives base + 4 + 8 + 8 = base + 20 big blinds.
  const double tolerance = udtTolerances.lngToleranceTwoPairWithTopPair + 4 +
                           (r1 > 10 ? 2 * r1 - 20 : 0) + (t.goodDraw ? 8 : 0);
  if (t.deadMoney) {
    // Dead Money calls any bet at or above the tolerance and raises smaller ones only within its
    // gene.
    if (t.toCallBigBlinds >= tolerance) return Call(t, d);
    if (!RollWithinGene(PercentRoll(), t)) return Call(t, d);
    return Raise(t, SizeWord::kMedium, d);
  }
  // An overbet beyond the tolerance is met all-in, not folded.
  if (t.betRatio > 1.25 && t.toCallBigBlinds > tolerance) return AllIn(t, d);
  if (PlayTheTexture(t, t.aggressive && t.BigPot(), d)) return;
  // Half the tolerance divides plain calls from the possible raise: with a tolerance of 20, a call
  // of 10 big blinds or more just calls.
  if (t.toCallBigBlinds >= tolerance / 2) return Call(t, d);
  if (RollWithinGene(PercentRoll(), t, 1, 2)) return Raise(t, SizeWord::kMedium, d);
  Call(t, d);
}

void OtherTwoPair(const FlopTerms& t, DraftDecision& d) {
  const double tolerance = udtTolerances.lngToleranceTwoPair + 4 + (t.goodDraw ? 8 : 0);
  // This check comes before the Dead Money branch, so the push holds for every personality.
  if (t.betRatio > 1.25 && t.toCallBigBlinds > tolerance && (t.goodDraw || t.outs >= 9)) {
    AllIn(t, d);
    return WriteNote(
        ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
        "(HU:12230), so I couldn't fold it to tolerance.");
  }
  if (t.deadMoney) {
    if (t.toCallBigBlinds >= tolerance) return Call(t, d);
    if (!RollWithinGene(PercentRoll(), t)) return Call(t, d);
    return Raise(t, SizeWord::kSmallBluff, d);
  }
  if (t.betRatio > 1.5 && t.toCallBigBlinds > tolerance) {
    // A big overbet is folded only with no good draw, under 8 outs, and a paired, three-suited or
    // three-high board; otherwise it is pushed.
    if (!t.goodDraw && t.outs < 8 &&
        (t.PairOrTwoPairBoard() || t.maxSuitCount == 3 || t.threeHigh)) {
      return Fold(d);
    }
    return AllIn(t, d);
  }
  if (PlayTheTexture(t, t.aggressive && t.BigPot(), d)) return;
  if (t.toCallBigBlinds >= 16 && t.humanHoldsLead && t.BigPot()) return AllIn(t, d);
  // With a gene of 20, rolls up to 55 raise Medium and higher rolls call.
  if (PercentRoll() > t.gene + 35) return Call(t, d);
  Raise(t, SizeWord::kMedium, d);
}

void ThreeOfAKind(const FlopTerms& t, DraftDecision& d) {
  if (t.deadMoney) return DeadMoneyRaiseOrCall(t, 3, SizeWord::kSmallBluff, d);
  if (BigBet(t)) return AllIn(t, d);
  if (PlayTheTexture(t, t.aggressive && t.BigPot(), d)) return;
  const int32_t r = PercentRoll();
  if (!t.aggressive && !RollWithinGene(r, t)) return Call(t, d);
  Raise(t, SizeWord::kRandomSize, d);
}

void Straight(const FlopTerms& t, DraftDecision& d) {
  if (t.deadMoney) return DeadMoneyRaiseOrCall(t, 3, SizeWord::kRandomSize, d);
  if (BigBet(t) && t.BigPot()) return AllIn(t, d);
  if (t.maxSuitCount == 3) {
    if (t.aggressive && t.BigPot()) return AllIn(t, d);
    return Raise(t, SizeWord::kMedium, d);
  }
  // On a two-suited board without our own flush draw, the seat raises small without a roll.
  if (t.maxSuitCount == 2 && !t.draws.flush) return Raise(t, SizeWord::kSmallBluff, d);
  const int32_t r = PercentRoll();
  if (!t.aggressive && !RollWithinGene(r, t, 1, 2)) return Call(t, d);
  Raise(t, SizeWord::kRandomSize, d);
}

void Flush(const FlopTerms& t, DraftDecision& d) {
  const int32_t better = BetterFlushCards(t.Seat(), BoardCardsOfStreet());
  if (t.deadMoney) {
    if (t.toCallBigBlinds > udtTolerances.lngToleranceFlush && better >= 1) return AllIn(t, d);
    return DeadMoneyRaiseOrCall(t, 3, SizeWord::kRandomSize, d);
  }
  if (BigBet(t) && t.BigPot()) return AllIn(t, d);
  // With fewer than two better flush cards the seat raises Medium on most rolls. With two or more
  // it pushes in a big pot at 12 or more big blinds to call, and makes the sized raise otherwise.
  if (better < 2) {
    const int32_t r = PercentRoll();
    if (t.aggressive || r < 96) return Raise(t, SizeWord::kMedium, d);
    return Call(t, d);
  }
  if (t.BigPot() && t.toCallBigBlinds >= 12) return AllIn(t, d);
  // The raise puts the pot on top of the sized raise.
  const SizeWord size = t.betRatio > 1 ? SizeWord::kTakeItHere : SizeWord::kPotSize;
  // toCall is cut to a whole number before sizing, and the rounded raise is stored with the pot
  // added: a sized 60 into a pot of 100 records 160.
  const double raise = GetAIRaiseSize(static_cast<int32_t>(t.toCall), size);
  d.Set("Raise", static_cast<int64_t>(Round(raise)) + t.pot);
}

void FullHouseAndBetter(const FlopTerms& t, DraftDecision& d) {
  if (t.aggressive && t.humanHoldsLead && t.toCallBigBlinds >= 8) {
    const int32_t r = PercentRoll();
    if (RollWithinGene(r, t) && t.BigPot()) return AllIn(t, d);
  }
  const int32_t humanPreflopRaiser = t.humanPosition;
  // These checks hold only when at least two preflop raises were made and the recorded preflop
  // raiser sits at the human's position.
  if (t.humanHoldsLead && t.preflopRaises >= 2 &&
      udtHand.lngPreflopRaiserPosition == humanPreflopRaiser) {
    if (t.aggressive && t.toCallBigBlinds >= 8 && t.BigPot()) return AllIn(t, d);
    // Calls at 10 or more big blinds to call, or when the pot odds are 2 or less.
    if (t.toCallBigBlinds >= 10 || t.potOddsHundredths <= InHundredths(Dec("2"))) {
      return Call(t, d);
    }
  }
  if (!RollWithinGene(PercentRoll(), t)) return Call(t, d);
  Raise(t, SizeWord::kSmall, d);
}

void FullHouse(const FlopTerms& t, DraftDecision& d) {
  if (t.deadMoney) return DeadMoneyRaiseOrCall(t, 4, SizeWord::kRandomSize, d);
  if (BigBet(t)) return AllIn(t, d);
  FullHouseAndBetter(t, d);
}

void QuadsOrStraightFlush(const FlopTerms& t, DraftDecision& d) {
  if (t.deadMoney) return DeadMoneyRaiseOrCall(t, 5, SizeWord::kRandomSize, d);
  FullHouseAndBetter(t, d);
}

void TwoPair(const FlopTerms& t, DraftDecision& d) {
  // Two pair that uses the board's top card takes the top-pair branch.
  if (t.hole1Rank == t.boardRank[1]) return TwoPairWithTopPair(t, d);
  OtherTwoPair(t, d);
}

}  // namespace

const FlopMadeHands& FlopMadeHandSections() {
  // All three one-pair slots share DecideFlopOnePair, and quads and straight flush share one
  // handler. The constexpr table is built at compile time, with no run-time setup.
  static constexpr FlopMadeHands kSections{
      .highCard = DecideFlopHighCard,
      .overpair = DecideFlopOnePair,
      .topPair = DecideFlopOnePair,
      .lowerPair = DecideFlopOnePair,
      .twoPair = TwoPair,
      .trips = ThreeOfAKind,
      .straight = Straight,
      .flush = Flush,
      .fullHouse = FullHouse,
      .quads = QuadsOrStraightFlush,
      .straightFlush = QuadsOrStraightFlush,
  };
  return kSections;
}

}  // namespace velmora
