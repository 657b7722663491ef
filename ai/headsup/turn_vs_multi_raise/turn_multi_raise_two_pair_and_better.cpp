/*
 * Plays the heads-up turn after the seat's raise was re-raised, for two pair and every stronger
 * hand, and joins those plays with the high-card and one-pair ones into a nine-entry table in
 * category order. TurnVsMultiRaiseRules wraps the terms and draft decision in a RaisePlay, tries
 * the special plays and uses the table only when none of them acted. DecideHeadsUpTurnVsMultiRaise
 * passes those rules to RunHeadsUpRaiseDecision for two or more raises faced. The category plays
 * here read the shared hand record through board helpers such as FlushCount, Run, BoardGutshot,
 * PostflopRaises and CommitmentRatio, and each path ends by returning one Fold, Call, Raise or
 * AllIn on the play.
 */
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_reads.h"
#include "ai/headsup/turn_vs_multi_raise/turn_multi_raise_rules.h"
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

bool HighFourRunOfTurn(const RaisePlay& p) {
  return Run() == 4 && p.t.boardRank[3] >= 7;
}

// A stack below one big blind is committed: the share counts as above every threshold.
bool ReraiseIsMostOfStack(const RaisePlay& p) {
  return PerStackBigBlinds(p.t.raiseBigBlinds, p.t.stackBigBlinds) > 0.65;
}

// Pushes once the re-raise is above 65% of the stack as PerStackBigBlinds gives it, else raises by
// a random size.
bool RandomRaiseOrPush(RaisePlay& p) {
  return ReraiseIsMostOfStack(p) ? p.AllIn() : p.Raise(SizeWord::kRandomSize);
}

bool DeadMoneyClose(RaisePlay& p) {
  // A roll above gene, or a pot failing PotAtLeast(25), calls with two or fewer postflop raises
  // and pushes with more; any other roll pushes. Example: gene 40, roll 70 and three raises give
  // all-in either way.
  const int32_t roll = PercentRoll();
  if (roll > p.gene || !p.t.PotAtLeast(25)) {
    return PostflopRaises() <= 2 ? p.Call() : p.AllIn();
  }
  return p.AllIn();
}

// Call at once after two raises, else up to (but not at) `limit` big blinds of re-raise.
bool CallTwoRaisesOrBelow(RaisePlay& p, double limit) {
  if (PostflopRaises() == 2) return p.Call();
  return p.t.raiseBigBlinds >= limit ? p.Fold() : p.Call();
}

bool TwoPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t h1 = CardRank(p.seat.lngHoleCards.at(1));
  const bool top = h1 == t.boardRank[1];
  const int32_t drawBonus = t.draws.Any() ? 8 : 0;
  // Example: top pair on a jack, one pair on board, no draws gives the top-pair base + 4 + 2 + 0 +
  // 3 x 3 = base + 15. Without top pair, a draw on a paired board gives base + 4 + 8 - 12, which
  // is the bare base.
  const double tolerance =
      top ? udtTolerances.lngToleranceTwoPairWithTopPair + 4 + (h1 > 10 ? 2 * (h1 - 10) : 0) +
                drawBonus + (OnePairOnBoard(p) && h1 <= 11 ? 3 * (14 - h1) : 0)
          : udtTolerances.lngToleranceTwoPair + 4 + drawBonus - (OnePairOnBoard(p) ? 12 : 0);
  // Against a leading user, a re-raise above the tolerance with any draw pushes before any board
  // danger is weighed.
  if (t.humanHoldsLead && t.raiseBigBlinds > tolerance && t.draws.Any()) {
    return p.AllIn(
        ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big hand, AND I have a GOOD "
        "Flush/Straight DRAW (HU:D251), so I couldn't fold it to large bet.");
  }
  // Dead Money: four of a suit folds. A high four-run or a board gutshot calls unless
  // MultiRaiseAboveTenths(p, 151) holds. Otherwise the seat pushes when over tolerance, drawing,
  // holding a gutshot or more than 65% committed, and calls in every other case.
  if (t.Is("Dead Money")) {
    if (FlushCount() == 4) return p.Fold();
    if (HighFourRunOfTurn(p) || BoardGutshot() > 0) {
      return MultiRaiseAboveTenths(p, 151) ? p.Fold() : p.Call();
    }
    if (t.raiseBigBlinds > tolerance || MultiRaiseDeadMoneyDraw(p, 8) || p.seat.booGutshotDraw) {
      return p.AllIn();
    }
    return CommitmentRatio() > 0.65 ? p.AllIn() : p.Call();
  }
  // Past 85% committed, or under 8 big blinds, the hand is pushed before any fold test.
  if (CommitmentRatio() > 0.85 || t.stackBigBlinds < 8)
    return p.AllIn(top ? ": At least 80% of my chips were already in the middle, so we're pushing "
                         "all-in on this hand (HU:D90)."
                       : ": At least 80% of my chips were already in the middle, so we're pushing "
                         "all-in on this hand (HU:D290).");
  const bool dangerous = (t.boardValue > 100 && t.boardValue < 300) || FlushCount() >= 3 ||
                         Run() >= 3 || ThreeHighCards();
  // Folds over the tolerance only when the odds are below 2.00, the board is dangerous and there
  // is no draw; a draw keeps the hand.
  if (p.OddsBelow(200) && t.raiseBigBlinds > tolerance && dangerous && !t.draws.Any()) {
    return p.Fold(top ? ": Overbet protection: I'm folding Top Pair (HU:D232)."
                      : ": Overbet protection: I'm folding Top Pair (HU:D3232).");
  }
  // Four of a suit needs odds of 10.00 to call. A high four-run needs 8.00 with top pair or 8.50
  // without. A board two pair or gutshot calls only against a leading user who is all-in.
  if (FlushCount() == 4) return p.OddsBelow(1000) ? p.Fold() : p.Call();
  if (HighFourRunOfTurn(p)) return p.OddsBelow(top ? 800 : 850) ? p.Fold() : p.Call();
  if (TwoPairOnBoard(p) || BoardGutshot() > 0) {
    return t.humanHoldsLead && udtHand.booHumanAllIn ? p.Call() : p.Fold();
  }
  // On a board with none of those dangers, the hand pushes under 12 big blinds with top pair (10
  // without), calls up to 65% committed (70% without) and pushes past that.
  if (t.stackBigBlinds < (top ? 12 : 10)) return p.AllIn();
  if (CommitmentRatio() <= (top ? 0.65 : 0.7)) return p.Call();
  return p.AllIn(
      ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
      "hand (HU:D290).");
}

bool ThreeOfAKind(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) {
    // Dead Money sets call on four of a suit, a high four-run or a board gutshot, and push on any
    // other board.
    if (FlushCount() == 4 || HighFourRunOfTurn(p) || BoardGutshot() > 0) return p.Call();
    return p.AllIn();
  }
  if (CommitmentRatio() > 0.8 || t.stackBigBlinds < 10)
    return p.AllIn(
        ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
        "hand (HU:D90).");
  // A re-raise above the set tolerance, with odds below 2.00 on four of a suit or a four-card run,
  // calls here, before the plainer fold tests below are reached.
  if (t.raiseBigBlinds > udtTolerances.lngToleranceSet && p.OddsBelow(200) &&
      (FlushCount() == 4 || Run() == 4)) {
    return p.Call();
  }
  if (FlushCount() == 4) return p.OddsBelow(350) ? p.Fold() : p.Call();
  if (HighFourRunOfTurn(p)) return p.OddsBelow(300) ? p.Fold() : p.Call();
  if (TwoPairOnBoard(p) || BoardGutshot() > 0) return p.Call();
  if (t.stackBigBlinds < 12) return p.AllIn();
  if (CommitmentRatio() > 0.65 || t.stackBigBlinds < 14)
    return p.AllIn(
        ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
        "hand (HU:D9290).");
  // When the user is not leading, the set pushes. When the user leads, a roll at or under gene
  // pushes if the seat covers the user; otherwise a roll above 35 calls and 35 or under raises.
  // Example: gene 20, roll 30, not covering: 30 is not above 35, so it raises a random size.
  if (!t.humanHoldsLead) return p.AllIn();
  const int32_t roll = PercentRoll();
  if (roll <= p.gene && t.coversHumanInTournament) return p.AllIn();
  if (roll > 35) return p.Call();
  return p.Raise(SizeWord::kRandomSize);
}

bool Straight(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t m = p.seat.lngTopRank;
  const int32_t s = BoardStraightTop(BoardCardsOfStreet());
  const double straightTolerance = udtTolerances.lngToleranceStraight;
  // True when the board holds a four-card run, its top rank equals m, and the board's straight top
  // s lies above m.
  const bool fourRunUnderBoard = Run() == 4 && t.boardRank[1] == m && m < s;
  if (t.Is("Dead Money")) {
    if (t.raiseBigBlinds > straightTolerance + 10 && p.OddsBelow(200) &&
        (FlushCount() >= 3 || BoardGutshot() > m || m < s)) {
      return p.Fold();
    }
    if (FlushCount() == 4 || fourRunUnderBoard || BoardGutshot() > m) return p.Call();
    if (CommitmentRatio() > 0.65) return p.AllIn();
    // Dead Money with m equal to s and no danger reaches a roll: a pot failing PotAtLeast(28), or
    // a roll above 80, calls; any other roll pushes.
    if (m != s) return p.Call();
    const int32_t roll = PercentRoll();
    if (!t.PotAtLeast(28) || roll > 80) return p.Call();
    return p.AllIn();
  }
  if (CommitmentRatio() > 0.8 || t.stackBigBlinds < 10)
    return p.AllIn(
        ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
        "hand (HU:D2290).");
  if (t.raiseBigBlinds > straightTolerance && p.OddsBelow(200) &&
      (TwoPairOnBoard(p) || FlushCount() == 4 || BoardGutshot() > m || m < s)) {
    return p.Fold();
  }
  if (FlushCount() == 4) return p.Fold();
  // Example: a straight tolerance of 30 caps the call at 10 big blinds here and at 15 on a gutshot
  // board; a re-raise of exactly 10 folds unless only two raises came.
  if (fourRunUnderBoard) return CallTwoRaisesOrBelow(p, straightTolerance / 3);
  if (BoardGutshot() > m) return CallTwoRaisesOrBelow(p, straightTolerance / 2);
  if (ThreeHighCards()) return CallTwoRaisesOrBelow(p, straightTolerance / 3);
  const int32_t roll = PercentRoll();
  // Any hand still here pushes on a roll at or under gene, on three of a suit, for an Aggressive
  // seat, or when m equals s; otherwise it calls.
  if (roll <= p.gene || FlushCount() == 3 || t.Is("Aggressive") || m == s) return p.AllIn();
  return p.Call();
}

bool Flush(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t rank = p.seat.lngFlushDrawRank;
  const int32_t c = BetterFlushCards(p.seat, BoardCardsOfStreet());
  if (t.Is("Dead Money")) {
    if (FlushCount() != 4) return p.AllIn();
    // Example: a draw rank of 6 gives 15 big blinds, so when c is above 1 a larger re-raise folds.
    if (c > 1) return 2.5 * rank < t.raiseBigBlinds ? p.Fold() : p.Call();
    const int32_t roll = PercentRoll();
    if (roll > p.gene || !t.PotAtLeast(28)) return p.Call();
    return p.AllIn();
  }
  if (t.raiseBigBlinds > udtTolerances.lngToleranceFlush && p.OddsBelow(200) &&
      ((t.boardValue > 200 && t.boardValue < 400) || (FlushCount() == 4 && c > 0))) {
    return p.Fold();
  }
  // On four of a suit, c of 1 calls. When c is above 1, the hand folds over 2 x rank big blinds,
  // or over 14 when c is above 5.
  if (FlushCount() == 4) {
    if (c == 1) return p.Call();
    // Round(2 x rank) is the whole 2 x rank.
    if (c > 1) {
      if (t.raiseBigBlinds > 2 * rank || (t.raiseBigBlinds > 14 && c > 5)) return p.Fold();
      return p.Call();
    }
  }
  // A board value above 200, or above 100 with more than two postflop raises, only calls; a board
  // gutshot raises before the c tests are reached.
  if (t.boardValue > 200 || (t.boardValue > 100 && PostflopRaises() > 2)) return p.Call();
  if (BoardGutshot() > 0) return p.Raise(SizeWord::kRandomSize);
  if ((FlushCount() == 4 && c > 0) || (t.boardValue > 100 && c > 0)) return p.Call();
  if (t.Is("Aggressive") || (FlushCount() == 3 && c > 0)) return p.AllIn();
  return p.Raise(SizeWord::kRandomSize);
}

bool FullHouse(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) return DeadMoneyClose(p);
  if (!t.ToughOrAggressive()) return p.Fold();
  if (CommitmentRatio() > 0.8 || t.stackBigBlinds < 10)
    return p.AllIn(
        ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
        "hand (HU:D8290).");
  // higherPair is the whole part of the board value above 200. Example: 209.4 gives 9; a board
  // value in the 200 to 300 range with neither hole card a 9 calls up to 21.5 big blinds, or at
  // once after two raises.
  const int32_t higherPair = static_cast<int32_t>(std::floor(t.boardValue - 200));
  if (t.boardValue >= 200 && t.boardValue < 300 &&
      CardRank(p.seat.lngHoleCards.at(1)) != higherPair &&
      CardRank(p.seat.lngHoleCards.at(2)) != higherPair) {
    return CallTwoRaisesOrBelow(p, 21.5);
  }
  return RandomRaiseOrPush(p);
}

// Four of a kind and the straight flush; board quads read their kicker from the value.
bool QuadsAndBetter(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Category 7 with no hole card used is four of a kind on the board: a kicker of 14 raises, 13
  // calls only against a leading user, and any lower kicker folds.
  if (t.madeHandCategory == 7 && p.seat.lngHoleCardsUsed == 0) {
    const int32_t kicker = QuadsKicker(p.value);
    if (kicker == 14) return p.Raise(SizeWord::kRandomSize);
    if (t.humanHoldsLead && kicker >= 13) return p.Call();
    return p.Fold();
  }
  // For hands that use hole cards, Dead Money closes through DeadMoneyClose, a seat that is
  // neither tough nor aggressive folds, and the rest raise or push.
  if (t.Is("Dead Money")) return DeadMoneyClose(p);
  if (!t.ToughOrAggressive()) return p.Fold();
  return RandomRaiseOrPush(p);
}

// The entries follow category order from no pair to the straight flush, with QuadsAndBetter
// filling both top slots.
const PlaysByCategory kTurnMultiRaisePlays{TurnMultiRaiseHighCard,
                                           TurnMultiRaiseOnePair,
                                           TwoPair,
                                           ThreeOfAKind,
                                           Straight,
                                           Flush,
                                           FullHouse,
                                           QuadsAndBetter,
                                           QuadsAndBetter};

}  // namespace

bool TurnMultiRaiseMadeHand(RaisePlay& play) {
  return PlayByCategory(play, kTurnMultiRaisePlays);
}

void TurnVsMultiRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d) {
  RaisePlay play(t, d);
  // The made-hand table runs only when no special play acted.
  if (!TurnMultiRaiseSpecialPlays(play)) TurnMultiRaiseMadeHand(play);
}

void DecideHeadsUpTurnVsMultiRaise() {
  RunHeadsUpRaiseDecision(RaisesFaced::kTwoOrMore, TurnVsMultiRaiseRules);
}

}  // namespace velmora
