/*
 * Picks the heads-up river play facing two or more raises, with one rule per made-hand category,
 * each returning the bool of the RaisePlay action it takes. RiverMultiRaiseFirstPlays runs first:
 * a short stack with value 111 or more pushes, and a gene-0, non-aggressive seat folds weak pairs
 * when the human holds the lead. RiverMultiRaiseMadeHand then dispatches through
 * kRiverMultiRaisePlays. The helpers read board texture from global counters (FlushCount, Run,
 * BoardGutshot) and from udtHand, rather than from the terms.
 */
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_reads.h"
#include "ai/headsup/river_vs_multi_raise/river_multi_raise_rules.h"
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

bool TurnChecked() {
  return udtHand.booTurnCheckedAround;
}

// The board value must be strictly between 100 and 300; alternatively three of a suit, a
// three-card run or three high cards.
bool DangerousBoard(const RaisePlay& p) {
  return (p.t.boardValue > 100 && p.t.boardValue < 300) || FlushCount() >= 3 || Run() >= 3 ||
         ThreeHighCards();
}

// All three must hold: odds below 200, a raise above the caller's tolerance and a dangerous board.
bool OverbetProtection(const RaisePlay& p, double tolerance) {
  return p.OddsBelow(200) && p.t.raiseBigBlinds > tolerance && DangerousBoard(p);
}

bool ReraiseIsMostOfStack(const RaisePlay& p) {
  return PerStackBigBlinds(p.t.raiseBigBlinds, p.t.stackBigBlinds) > 0.65;
}

// Pushes when the reraise is over 0.65 of the stack, and raises a random size otherwise.
bool RandomRaiseOrPush(RaisePlay& p) {
  return ReraiseIsMostOfStack(p) ? p.AllIn() : p.Raise(SizeWord::kRandomSize);
}

bool PairTest(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Unpaired board: the pair must reach the board's second card. One-pair band: it must reach the
  // third card. Any other board value fails.
  return (t.boardValue < 100 && t.pairRank >= t.boardRank[2]) ||
         (t.boardValue > 100 && t.boardValue < 200 && t.pairRank >= t.boardRank[3]);
}

bool SharpBoard(const RaisePlay& p) {
  return TwoPairOnBoard(p) || Run() == 4 || BoardGutshot() > 0;
}

bool HighCard(RaisePlay& p) {
  return p.Fold();
}

bool Overpair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  if (t.Is("Dead Money")) {
    if (FlushCount() == 4) return p.Fold();
    // Compares in tenths: a raise of 15.1 BB folds and 15 BB calls.
    if (SharpBoard(p)) return t.raiseBigBlinds * 10 >= 151 ? p.Fold() : p.Call();
    return p.Call();
  }
  const double tolerance = udtTolerances.lngToleranceOverpair + 4 + (r > 10 ? 2 * (r - 10) : 0) +
                           (t.boardValue > 100 && t.boardValue < 110 ? 10 : 0);
  // The commitment push comes before overbet protection, so a committed stack never folds here.
  if (CommitmentRatio() >= 0.85 || t.stackBigBlinds <= 6) {
    return p.AllIn(
        ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
        "hand (HU:E90).");
  }
  if (OverbetProtection(p, tolerance)) {
    return p.Fold(": Overbet protection: I'm folding big hand (HU:E3232).");
  }
  // For r = 12 this needs more than 27 BB (225 × 12 / 100), and r < raises + 9 means at least four
  // postflop raises.
  if (PostflopRaises() > 2 && !TurnChecked() && t.raiseBigBlinds * 100 > 225.0 * r &&
      r < PostflopRaises() + 9) {
    return p.Fold(": Laying down big hand (HU:E2136).");
  }
  // The stack then decides: 10 BB or more calls and less pushes.
  if (FlushCount() == 4 || (Run() == 4 && t.boardRank[3] >= 7)) return p.Fold();
  return t.stackBigBlinds >= 10 ? p.Call() : p.AllIn();
}

bool TopPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const int32_t k = p.seat.lngKickerRank;
  const bool lowBoardPair =
      t.boardValue > 100 && t.boardValue < 110 && static_cast<int32_t>(t.boardValue) < 100 + r;
  // For r = 12 and kicker 11 the tolerance adds 4, then 12 − 8 = 4, then 1, plus 5 on a low board
  // pair.
  const double tolerance = udtTolerances.lngToleranceTopPair + 4 + (r >= 10 ? r - 8 : 0) +
                           (k > 10 ? k - 10 : 0) + (lowBoardPair ? 5 : 0);
  const bool tightUser = t.LyingRate() < 0.1 && t.humanHoldsLead;
  const char* tightDangerous =
      ": Laying down big hand to tight raising human with dangerous board (HU:E9858).";
  if (t.Is("Dead Money")) {
    if (FlushCount() == 4) return p.Fold();
    if (SharpBoard(p)) return t.raiseBigBlinds * 10 >= 141 ? p.Fold() : p.Call();
    // The gene widens the call; a gene of 40 adds 4 BB.
    if (t.raiseBigBlinds < tolerance + Round(p.gene / 10.0)) return p.Call();
    return r >= 12 && k >= 7 ? p.Call() : p.Fold();
  }
  // A stack of 6 BB or less calls before the commitment push is even tested.
  if (t.stackBigBlinds <= 6) return p.Call();
  if (CommitmentRatio() > 0.9) return p.AllIn();
  if (OverbetProtection(p, tolerance)) {
    return p.Fold(": Overbet protection: I'm folding Top Pair (HU:E3232).");
  }
  if (FlushCount() == 4 || Run() == 4) return p.Fold();
  if (CommitmentRatio() > 0.75 || t.stackBigBlinds <= 10) return p.AllIn();
  if (PostflopRaises() > 3) return p.Fold(": Laying down big hand (HU:E0206).");
  // After an active turn the hand survives only with a checked-around flop, a user who is not
  // tight, and r ≥ 12 with a kicker ≥ 8.
  if (!TurnChecked()) {
    if (!FlopWasCheckedAround()) return p.Fold(": Laying down big hand (HU:E0226).");
    if (tightUser) return p.Fold(tightDangerous);
    if (r < 12 || k < 8) return p.Fold(": Laying down big hand (HU:E0201).");
  }
  if (t.stackBigBlinds < 8) return p.AllIn();
  if (t.humanHoldsLead && udtHand.lngHumanPostflopCalls >= 2 && tolerance / 2 < t.raiseBigBlinds) {
    return p.Fold(": Laying down big hand (HU:E0235).");
  }
  if (TwoPairOnBoard(p) || BoardGutshot() > 0) {
    if (tightUser) {
      return p.Fold(
          ": Laying down big hand to tight raising human with dangerous board (HU:E858).");
    }
    return p.Call();
  }
  if (FlushCount() == 3 || Run() == 3 || ThreeHighCards()) {
    return tightUser ? p.Fold(tightDangerous) : p.Call();
  }
  if (PostflopRaises() > 2) {
    if (r < 12 || k < 8) return p.Fold(": Laying down big hand (HU:E178).");
    if (tightUser && r < 13) {
      return p.Fold(": Laying down big hand to tight raising human (HU:E28).");
    }
  }
  // Without the lead, only a raise of at most 14 BB with r ≥ 12 and kicker ≥ 8 continues.
  if (!t.humanHoldsLead && !(t.raiseBigBlinds <= 14 && r >= 12 && k >= 8)) {
    return p.Fold(": Laying down big hand (HU:E78).");
  }
  if ((r > 10 && k >= 8) || !MultiRaiseAboveTenths(p, 141)) return p.Call();
  return p.Fold(": Laying down top pair (HU:E82).");
}

bool LowerPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const HumanProfileRecord& h = udtHumanProfile;
  if (t.Is("Dead Money")) {
    const double tolerance =
        udtTolerances.lngToleranceBelowTopPair + 4 + (r > 10 ? 2 * (r - 10) : 0);
    if (t.raiseBigBlinds > tolerance || FlushCount() == 4) return p.Fold();
    if (SharpBoard(p)) {
      return t.raiseBigBlinds * 10 >= 101 || r < 10 ? p.Fold() : p.Call();
    }
    if (t.raiseBigBlinds >= tolerance + Round(p.gene / 10.0) &&
        (r < 12 || p.seat.lngKickerRank < 7)) {
      return p.Fold();
    }
    // Calls only up to the pair's rank in big blinds; a pair of nines calls 9 BB and folds 9.5.
    return t.raiseBigBlinds > r ? p.Fold() : p.Call();
  }
  // Outside Dead Money any four-flush, paired or two-pair band, four-run or board gutshot folds.
  if (FlushCount() == 4 || (t.boardValue > 100 && t.boardValue < 300) || Run() == 4 ||
      BoardGutshot() > 0) {
    return p.Fold();
  }
  if (t.humanHoldsLead && (t.LyingRate() < 0.15 || h.lngHumanFlopRaisesNoPair == 0)) {
    return p.Fold();
  }
  if (!t.table1 && (p.OddsBelow(300) || MultiRaiseAboveTenths(p, 85))) return p.Fold();
  if (PostflopRaises() > 2 && t.raiseBigBlinds * 10 >= 85) return p.Fold();
  if (t.raiseBigBlinds > udtTolerances.lngToleranceTopPair) return p.Fold();
  // Every stack of 12 BB or more folds here, so the calls below apply only to shorter stacks.
  if (t.stackBigBlinds >= 12) return p.Fold();
  if (FlushCount() == 3 || Run() == 3 || ThreeHighCards()) return p.Fold();
  if (t.LyingRate() > 0.24 && t.humanHoldsLead && h.lngHumanFlopRaisesNoPair > 0 && PairTest(p) &&
      r >= 11 && PostflopRaises() == 2 && t.OddsAtLeast(250)) {
    return p.Call();
  }
  if (t.raiseBigBlinds <= r || (t.OddsAtLeast(400) && r >= 12)) return p.Call();
  // A stack over 10 BB with commitment at most 0.85 folds before the last lying-rate call.
  if (CommitmentRatio() <= 0.85 && t.stackBigBlinds > 10) return p.Fold();
  if (t.LyingRate() > 0.2 && t.humanHoldsLead && h.lngHumanFlopRaisesNoPair > 0 && PairTest(p)) {
    return p.Call();
  }
  return p.Fold();
}

bool OnePair(RaisePlay& p) {
  if (p.t.pairRank > p.t.boardRank[1]) return Overpair(p);
  if (p.t.pairRank == p.t.boardRank[1]) return TopPair(p);
  return LowerPair(p);
}

bool TwoPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t h1 = CardRank(p.seat.lngHoleCards.at(1));
  const bool top = h1 == t.boardRank[1];
  if (t.Is("Dead Money")) {
    if (FlushCount() == 4) return p.Fold();
    if (Run() == 4 || BoardGutshot() > 0) {
      // Top two pair tolerates a higher mark (211) than other two pair (181) on a four-run or
      // gutshot board.
      return MultiRaiseAboveTenths(p, top ? 211 : 181) ? p.Fold() : p.Call();
    }
    return p.Call();
  }
  // For top pair of jacks on a paired board: setting + 4 + 2 + 3 × (14 − 11) = setting + 15.
  const double tolerance =
      top ? udtTolerances.lngToleranceTwoPairWithTopPair + 4 + (h1 > 10 ? 2 * (h1 - 10) : 0) +
                (OnePairOnBoard(p) && h1 <= 11 ? 3 * (14 - h1) : 0)
          : udtTolerances.lngToleranceTwoPair + 4 - (OnePairOnBoard(p) ? 12 : 0);
  if (CommitmentRatio() >= 0.85 || t.stackBigBlinds < 8) {
    return p.AllIn(top ? ": I have majority of my chips already in the middle, so we're pushing "
                         "all-in on this hand (HU:E1290)."
                       : ": I have majority of my chips already in the middle, so we're pushing "
                         "all-in on this hand (HU:E9290).");
  }
  if (OverbetProtection(p, tolerance)) {
    return p.Fold(top ? ": Overbet protection: I'm folding big hand (HU:E3232)."
                      : ": Overbet protection: I'm folding big hand (HU:E33232).");
  }
  // A four-run needs its third board card at 7 or more before it folds.
  if (FlushCount() == 4 || (Run() == 4 && t.boardRank[3] >= 7)) return p.Fold();
  if (top && t.stackBigBlinds < 10) return p.AllIn();
  return p.Call();
}

bool ThreeOfAKind(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) {
    if (FlushCount() == 4) return p.Fold();
    if (Run() == 4 || BoardGutshot() > 0) return p.Call();
    // Dead Money pushes trips except on a four-flush (fold) or a four-run or gutshot board (call).
    return p.AllIn();
  }
  if (CommitmentRatio() >= 0.8 || t.stackBigBlinds < 10) {
    return p.AllIn(
        ": I have majority of my chips already in the middle, so we're pushing all-in on this "
        "hand (HU:E2290).");
  }
  if (t.raiseBigBlinds > udtTolerances.lngToleranceSet && p.OddsBelow(200) &&
      (FlushCount() >= 3 || Run() >= 3 || ThreeHighCards())) {
    return p.Fold(": Overbet protection: I'm folding big hand (HU:E8432).");
  }
  if (FlushCount() == 4 || (Run() == 4 && t.boardRank[3] >= 7)) return p.Fold();
  return p.Call();
}

bool Straight(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // m is the seat's top rank and s the highest straight top the board allows.
  const int32_t m = p.seat.lngTopRank;
  const int32_t s = BoardStraightTop(BoardCardsOfStreet());
  if (t.Is("Dead Money")) {
    if (TwoPairOnBoard(p)) return p.Call();
    if (FlushCount() == 4) return MultiRaiseAboveTenths(p, 211) ? p.Fold() : p.Call();
    return m != s ? p.Call() : p.AllIn();
  }
  if (CommitmentRatio() >= 0.8 || t.stackBigBlinds < 10) {
    return p.AllIn(
        ": I have majority of my chips already in the middle, so we're pushing all-in on this "
        "hand (HU:E3490).");
  }
  // The overbet fold needs a raise beyond the straight tolerance and odds below 200, plus one
  // danger: a two-pair board, a four-flush, a higher gutshot straight or a non-nut straight.
  if (t.raiseBigBlinds > udtTolerances.lngToleranceStraight && p.OddsBelow(200) &&
      ((t.boardValue >= 200 && t.boardValue < 300) || FlushCount() == 4 || BoardGutshot() > m ||
       m < s)) {
    return p.Fold();
  }
  if (FlushCount() == 4) return p.Fold();
  if (TwoPairOnBoard(p)) {
    if (PostflopRaises() <= 2) return p.Call();
    return MultiRaiseAboveTenths(p, 185) ? p.Fold() : p.Call();
  }
  if (Run() == 5 && p.seat.lngHoleCardsUsed == 0 && m < s) return p.Fold();
  if (BoardGutshot() > m) {
    if (PostflopRaises() == 2) return p.Call();
    return MultiRaiseAboveTenths(p, 185) ? p.Fold() : p.Call();
  }
  // Only m == s with under three of a suit pushes; every other shape calls.
  if (FlushCount() >= 3 || (Run() == 4 && m < s) || m != s) return p.Call();
  return p.AllIn();
}

bool Flush(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t rank = p.seat.lngFlushDrawRank;
  const int32_t c = BetterFlushCards(p.seat, BoardCardsOfStreet());
  if (t.Is("Dead Money")) {
    if (t.raiseBigBlinds > 24 && (TwoPairOnBoard(p) || c > 4)) return p.Fold();
    if (rank == 0) return p.Fold();
    // With c = 6, a raise above 12 BB folds.
    if (FlushCount() == 4 && c > 4) return t.raiseBigBlinds > 18 - c ? p.Fold() : p.Call();
    if (TwoPairOnBoard(p) || t.boardValue > 100 || c > 0) return p.Call();
    return p.AllIn();
  }
  if (t.raiseBigBlinds > udtTolerances.lngToleranceFlush && p.OddsBelow(200) &&
      ((t.boardValue > 200 && t.boardValue < 400) || (FlushCount() == 4 && c > 0))) {
    return p.Fold();
  }
  if (rank == 0) return p.Fold();
  // Compares in tenths: 21.5 BB folds, and so does any better card.
  if (TwoPairOnBoard(p)) return t.raiseBigBlinds * 10 >= 215 || c > 0 ? p.Fold() : p.Call();
  // With c = 3 the middle test calls any raise under 14.5 BB; rank 7 also calls any raise under 14
  // BB.
  if (FlushCount() == 4 && c > 0) {
    // Round(2 x rank) is the whole 2 x rank.
    if ((PostflopRaises() == 2 && c <= 2) || 20.5 - 2 * c > t.raiseBigBlinds ||
        t.raiseBigBlinds < 2 * rank) {
      return p.Call();
    }
    return p.Fold();
  }
  if (t.boardValue > 100) return p.Call();
  if (c == 0 || PostflopRaises() == 2) return p.Raise(SizeWord::kRandomSize);
  return p.Call();
}

// The fraction of a hand or board value in hundred-millionths.
int64_t FractionDigits(double value) {
  // Subtracting the whole part's digits leaves only the decimals, so values compare by fraction
  // alone.
  return ValueDigits(value) - ValueDigits(std::floor(value));
}

bool FullHouse(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // A full house that is all board folds.
  if (p.seat.lngHoleCardsUsed == 0) return p.Fold();
  if (t.Is("Dead Money")) return p.AllIn();
  // The whole part of a two-pair board value minus 200; 212 gives 12.
  const int32_t higherPair = static_cast<int32_t>(std::floor(t.boardValue - 200));
  if (TwoPairOnBoard(p) && CardRank(p.seat.lngHoleCards.at(1)) != higherPair &&
      CardRank(p.seat.lngHoleCards.at(2)) != higherPair) {
    if (PostflopRaises() == 2 || t.raiseBigBlinds * 10 < 185 || t.stackBigBlinds <= 12) {
      return p.Call();
    }
    return p.Fold();
  }
  const int64_t boardFraction = FractionDigits(t.boardValue);
  // Trips on the board: calls when the seat's fraction is below the board's and the board's
  // fraction is at least 0.1.
  if (t.boardValue > 300 && t.boardValue < 400 && FractionDigits(p.value) < boardFraction &&
      boardFraction >= ValueDigits(0.1)) {
    return p.Call();
  }
  return RandomRaiseOrPush(p);
}

// Board quads read their kicker from the value's decimals.
bool FourOfAKind(RaisePlay& p) {
  if (p.seat.lngHoleCardsUsed == 0) {
    const int32_t kicker = QuadsKicker(p.value);
    // With board quads only an ace kicker raises, and a king calls if the human holds the lead.
    if (kicker == 14) return p.Raise(SizeWord::kRandomSize);
    if (p.t.humanHoldsLead && kicker >= 13) return p.Call();
    return p.Fold();
  }
  if (p.t.Is("Dead Money")) return p.AllIn();
  return RandomRaiseOrPush(p);
}

bool StraightFlush(RaisePlay& p) {
  // A board straight flush calls only with the human in the hand.
  if (p.seat.lngHoleCardsUsed == 0) return p.t.humanInHand ? p.Call() : p.Fold();
  if (p.t.Is("Dead Money")) return p.AllIn();
  return RandomRaiseOrPush(p);
}

const PlaysByCategory kRiverMultiRaisePlays{HighCard,     OnePair,     TwoPair,
                                            ThreeOfAKind, Straight,    Flush,
                                            FullHouse,    FourOfAKind, StraightFlush};

}  // namespace

bool RiverMultiRaiseFirstPlays(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // A stack of 6 BB or less with at most two postflop raises pushes before any category rule runs.
  if (t.stackBigBlinds <= 6 && PostflopRaises() <= 2 && p.value >= 111) return p.AllIn();
  // Returns false, leaving the decision to the table, when the gene is nonzero, the player is
  // aggressive or the human lacks the lead.
  if (p.gene != 0 || t.Is("Aggressive") || !t.humanHoldsLead) return false;
  const int32_t highPair = TurnChecked() ? 112 : 113;
  // A pair reaching the board's second card is kept if its value reaches 100 plus the board's top
  // rank (board top 10 gives 110) or the highPair mark; the mark is 112 after a checked turn and
  // 113 otherwise.
  const bool keeps =
      t.pairRank >= t.boardRank[2] && (p.value >= 100 + t.boardRank[1] || p.value >= highPair);
  if (keeps) return false;
  return p.Fold(
      ": Special: Rock player folding any low pair, underpair, etc. to any multiple raises "
      "(HU:E249).");
}

// Returns whatever the category's rule returns.
bool RiverMultiRaiseMadeHand(RaisePlay& play) {
  return PlayByCategory(play, kRiverMultiRaisePlays);
}

}  // namespace velmora
