// Straights, flushes, full houses and better on a river raised twice or more: measured against
// the best hand the board allows; the monsters raise or push by the push ladder.
#include <string>

#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/river_vs_multi_raise/river_multi_raise_view.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

using V = RiverMultiRaiseView;

// Note text for the cash-game big-bet fold in StraightMain.
constexpr const char* kHugeHand = ": Laying down huge hand to dangerous conditions (AI:1413).";

// True for boardValue in the half-open range [210, 300). For example, 212 qualifies and 300 does
// not; the flush and full-house paths share this test.
bool BoardTwoPairTensUp(const V& v) {
  return v.boardValue >= 210 && v.boardValue < 300;
}

// All-in on a raise that is most of a short stack; otherwise a raise sized by how the streets
// went, or all-in on a roll against a user who keeps calling.
void PushLadder(const V& v, RaisedPotDecision& d) {
  // The stack test comes first, so a raise that is most of a short stack goes all-in before any
  // table or street test is made. Away from table 1 the street history is ignored and the raise is
  // random-sized.
  if (v.RaiseToStack()) {
    AllIn(v.f, d);
  } else if (!v.table1) {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  } else if (v.flopChecked && v.turnChecked) {
    RaiseBy(v.f, d, SizeWord::kMinimum);
  } else if (v.turnChecked) {
    RaiseBy(v.f, d, SizeWord::kSmall);
  } else if (v.humanPostflopCalls >= 2 && PercentRoll() <= 50 && v.PotAtLeastBB(24)) {
    AllIn(v.f, d);
  } else {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  }
}

// made is the seat's straight top, max is the best top the board allows and tolerance is the
// straight tolerance. The value is built once in RiverMultiRaiseStraight and shared by both
// branches.
struct Straight {
  int32_t made;
  int32_t max;
  double tolerance;
};

void StraightMain(const V& v, RaisedPotDecision& d, const Straight& s) {
  const double raise = v.f.raiseInBB;
  const int64_t boardDigits = ValueDigits(v.boardValue);
  const bool pairedTensNine = boardDigits >= ValueDigits(109.09) && v.boardValue < 300;
  const bool belowNuts = s.made < s.max;
  const bool runOfFourBelow = v.longestRun == 4 && v.boardRank[2] >= 8 && belowNuts;
  // Index of the board rank that a four-card run is measured against: 2 when the top two board
  // ranks are more than one apart, otherwise 1. For example, ranks 13 and 11 give 2, while 13 and
  // 12 give 1.
  const int32_t p = v.boardRank[1] - v.boardRank[2] > 1 ? 2 : 1;
  // A raise beyond the tolerance with adjusted pot odds under 2 folds on any sign of danger, or
  // when the straight is not the best.
  if (raise > s.tolerance && v.CheapAdjusted() &&
      (pairedTensNine || v.maxSuitCount >= 3 || v.gutshotRank > s.made || belowNuts)) {
    Fold(d);
  } else if (v.AnyStreetBetAtLeastBB(50) && raise > 60 && v.cashGame &&
             !((v.boardValue < 210 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
               s.max <= s.made)) {
    // The cash-game big-bet fold is skipped only with the best straight, fewer than three of a
    // suit and boardValue outside [210, 300).
    Fold(d);
    WriteNote(kHugeHand);
  } else if ((v.boardValue >= 210 && v.boardValue < 215) ||
             (v.boardValue > 200 && v.boardValue < 210 &&
              (v.f.opponentsInHand > 1 || raise >= 24 || (raise >= 12 && !v.table1)))) {
    // boardValue in [210, 215) folds at any size. boardValue in (200, 210) folds in a crowd, at a
    // raise of 24 or more, or at 12 or more away from table 1.
    Fold(d);
  } else if (v.maxSuitCount == 4 && v.ExceptHeadsUp(8.5)) {
    Fold(d);
    WriteNote(": Laying down huge hand to dangerous conditions (AI:1744).");
  } else if (v.committed > 0.8 && v.f.humanIsLastAggressor) {
    // Over 80% committed against a human who bet last calls, ahead of the later danger folds.
    Call(v.f, d);
  } else if (v.longestRun == 5 && v.holeCardsUsed == 0 && belowNuts && v.ExceptHeadsUp(6.5)) {
    Fold(d);
    WriteNote(": Laying down huge hand to dangerous conditions (AI:9883).");
  } else if (v.gutshotRank > s.made &&
             (v.OddsBelow(InHundredths(Dec("2"))) || v.f.opponentsInHand > 1 || raise > 6.5)) {
    Fold(d);
  } else if (v.maxSuitCount >= 3 &&
             ((s.made == s.max &&
               v.RaiseVsOver(static_cast<int64_t>(s.tolerance), Dec("1.35")) >= 0) ||
              (s.made != s.max &&
               v.RaiseVsOver(static_cast<int64_t>(s.tolerance), Dec("2")) >= 0))) {
    // The RaiseVsOver test uses factor 1.35 for the best straight and 2 for a lesser one, both
    // against the tolerance cut to whole big blinds.
    Fold(d);
  } else if (runOfFourBelow && s.made <= v.boardRank[static_cast<size_t>(p)]) {
    // With p = 1 and boardRank[1] = 12, a made top of 12 or less folds here.
    Fold(d);
  } else if (runOfFourBelow || (v.boardValue >= 109 && v.boardValue < 300) || v.maxSuitCount >= 3 ||
             (v.longestRun >= 3 && v.boardRank[3] >= 8 && belowNuts) || v.gutshotRank > s.made ||
             v.boardValue >= 300 || (v.boardValue > 100 && v.postflopRaises > 2) || belowNuts) {
    // Any remaining danger, or a straight below the best, calls. The branches below therefore see
    // made >= max on a quiet board.
    Call(v.f, d);
  } else if (v.aggressive && v.f.humanIsLastAggressor && v.PotAtLeastBB(24) && s.made == s.max &&
             v.f.outstackHuman) {
    // The nut straight goes all-in only when aggressive, the human bet last, the pot is at least
    // 24 big blinds and the seat outstacks the human.
    AllIn(v.f, d);
  } else if (s.made != s.max) {
    Call(v.f, d);
  } else {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  }
}

// The first fold allows tolerance + 8. The fold for boardValue in (200, 215) or four of a suit
// uses a quarter of the tolerance: tolerance 40 folds any raise over 10. Only the quiet best
// straight gets past the calls, and it goes all-in instead of raising.
void StraightDeadMoney(const V& v, RaisedPotDecision& d, const Straight& s) {
  const double raise = v.f.raiseInBB;
  const double quarter = s.tolerance / 4;
  if (raise > s.tolerance + 8 && v.CheapAdjusted() &&
      (v.boardValue > 110 || v.maxSuitCount >= 3 || v.gutshotRank > s.made)) {
    Fold(d);
  } else if ((v.boardValue > 200 && v.boardValue < 215 && raise > quarter) ||
             (v.maxSuitCount == 4 && raise > quarter)) {
    Fold(d);
  } else if ((v.committed > 0.8 && v.f.humanIsLastAggressor) ||
             (v.boardValue >= 100 && v.boardValue < 300) || v.maxSuitCount >= 3 ||
             (v.longestRun >= 3 && v.boardRank[3] >= 10 && s.made < s.max) ||
             v.gutshotRank > s.made || s.made != s.max) {
    Call(v.f, d);
  } else {
    AllIn(v.f, d);
  }
}

// Fold away from table 1 or in a crowd; call a raise within `callWithin`; fold a bigger one.
void CallSmallRaiseAtTableOne(const V& v, RaisedPotDecision& d, bool callWithin) {
  if (!v.table1 || v.f.opponentsInHand > 1) {
    Fold(d);
  } else if (callWithin) {
    Call(v.f, d);
  } else {
    Fold(d);
  }
}

// better is read as a count: above 0 counts as danger, and above 1 with four of a suit takes the
// tighter branch.
void FlushMain(const V& v, RaisedPotDecision& d, int32_t better) {
  const double raise = v.f.raiseInBB;
  const int32_t rank = v.flushDrawRank;
  // When set, the call bar for boardValue in [210, 215) drops from under 14 to 10 or less.
  const bool lowerPairTenUp = HandValueDecimals(v.boardValue, 2) >= 10;
  // The flush rank is scaled by 1.5 under an ace-high board, otherwise by 1.1. For rank 10 that
  // gives about 15 or 11, which caps the raise called on four of a suit.
  const int64_t limit =
      v.boardRank[1] == 14 ? RoundTimes(Dec("1.5"), rank) : RoundTimes(Dec("1.1"), rank);
  if (raise > udtTolerances.lngToleranceFlush && v.CheapAdjusted() &&
      ((v.boardValue >= 110 && v.boardValue < 200 && better > 0) ||
       (v.maxSuitCount == 4 && better > 0) || BoardTwoPairTensUp(v))) {
    Fold(d);
  } else if (v.AnyStreetBetAtLeastBB(65) && raise > 65 && v.cashGame &&
             (BoardTwoPairTensUp(v) || better > 0)) {
    Fold(d);
    WriteNote(kBigBetProtectionNote);
  } else if (rank == 0) {
    // A flush rank of 0 folds at any size.
    Fold(d);
  } else if (v.boardValue >= 210 && v.boardValue < 215 && lowerPairTenUp) {
    CallSmallRaiseAtTableOne(v, d, raise <= 10);
  } else if (v.boardValue >= 210 && v.boardValue < 215) {
    CallSmallRaiseAtTableOne(v, d, raise < 14);
  } else if (v.boardValue > 200 && v.boardValue < 210) {
    CallSmallRaiseAtTableOne(v, d, raise < 18);
  } else if (v.maxSuitCount >= 4 && better > 1) {
    // A raise is called only if it is within both the limit and 10 big blinds, and heads-up or
    // three-way.
    if (v.inHand > 2 || raise > static_cast<double>(limit)) {
      Fold(d);
    } else if (raise <= 10) {
      Call(v.f, d);
    } else {
      Fold(d);
    }
  } else if (better > 0) {
    Call(v.f, d);
  } else if (v.boardValue <= 100) {
    // Only with no better flush and boardValue of 100 or less does the flush raise.
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  } else {
    Call(v.f, d);
  }
}

void FlushDeadMoney(const V& v, RaisedPotDecision& d, int32_t better) {
  const double raise = v.f.raiseInBB;
  const int32_t rank = v.flushDrawRank;
  // The first fold allows the flush tolerance plus 10.
  if (raise > udtTolerances.lngToleranceFlush + 10 && v.CheapAdjusted() &&
      ((v.boardValue > 200 && v.boardValue < 300) || better > 0)) {
    Fold(d);
  } else if (rank == 0 || (v.maxSuitCount >= 4 && better > 2 && raise > rank + 8)) {
    Fold(d);
  } else if (v.boardValue > 200 && v.boardValue < 215) {
    // The call limit is 12 when the two decimals of boardValue reach 10 in [210, 215), 18
    // otherwise in that range, and 24 in (200, 210).
    const double limit = v.boardValue >= 210 && HandValueDecimals(v.boardValue, 2) >= 10 ? 12
                         : v.boardValue >= 210                                           ? 18
                                                                                         : 24;
    if (raise > limit || !v.table1 || v.f.opponentsInHand > 1) {
      Fold(d);
    } else {
      Call(v.f, d);
    }
  } else if (v.boardValue > 100 || better > 0) {
    Call(v.f, d);
  } else {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  }
}

// Dead Money pushes; the others climb the push ladder.
void AllInOrPushLadder(const V& v, RaisedPotDecision& d) {
  if (v.deadMoney) {
    AllIn(v.f, d);
  } else {
    PushLadder(v, d);
  }
}

}  // namespace

void RiverMultiRaiseStraight(const V& v, RaisedPotDecision& d) {
  const Straight s{v.straightTop, BoardStraightTop(BoardCardsOfStreet()),
                   static_cast<double>(udtTolerances.lngToleranceStraight)};
  // The note is written before the decision; the call also passes the string "93015".
  WriteMadeStraightNote(s.made, s.max, "93015");
  if (v.deadMoney) {
    StraightDeadMoney(v, d, s);
  } else {
    StraightMain(v, d, s);
  }
}

void RiverMultiRaiseFlush(const V& v, RaisedPotDecision& d) {
  // Counts better flush cards for this seat against the current street's board.
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteMadeFlushNote(better, "89181");
  if (v.deadMoney) {
    FlushDeadMoney(v, d, better);
  } else {
    FlushMain(v, d, better);
  }
}

void RiverMultiRaiseFullHouse(const V& v, RaisedPotDecision& d) {
  const double raise = v.f.raiseInBB;
  // The integer part of boardValue minus 200; 212.x gives 12. It is compared with each hole rank
  // so the pair test only fires when neither hole card matches it.
  const int32_t boardPair = static_cast<int32_t>(Int(v.boardValue - 200));
  const int64_t boardSide = FractionDigits(v.boardValue);
  // A full house from board cards alone folds, even with dead money.
  if (v.holeCardsUsed == 0) {
    Fold(d);
  } else if (v.deadMoney) {
    AllIn(v.f, d);
  } else if (BoardTwoPairTensUp(v) && v.hole1Rank != boardPair && v.hole2Rank != boardPair) {
    // A board pair of 14 folds a raise over 12 or in a crowd. Otherwise a raise of up to 14 calls,
    // one over 15 folds, and one in (14, 15] calls only heads-up.
    if (boardPair == 14 && (raise > 12 || v.f.opponentsInHand > 1)) {
      Fold(d);
    } else if (raise <= 14) {
      Call(v.f, d);
    } else if (raise > 15 || v.f.opponentsInHand > 1) {
      Fold(d);
    } else {
      Call(v.f, d);
    }
  } else if (v.boardValue >= 300 && v.boardValue < 400 &&
             boardSide > FractionDigits(v.ownHandValue) && boardSide >= kFractionScale / 10) {
    if (v.f.opponentsInHand > 1 || raise > 12 || !v.f.humanIsLastAggressor) {
      Fold(d);
    } else {
      Call(v.f, d);
    }
  } else {
    PushLadder(v, d);
  }
}

void RiverMultiRaiseFourOfAKind(const V& v, RaisedPotDecision& d) {
  if (v.holeCardsUsed == 0) {
    // Four of a kind on the board: only the ace as kicker plays on.
    PlayBoardQuads(v, d);
  } else {
    AllInOrPushLadder(v, d);
  }
}

void RiverMultiRaiseStraightFlush(const V& v, RaisedPotDecision& d) {
  // When a hole card plays, the ladder runs. A board straight flush calls only while a human is
  // still in the hand.
  if (v.holeCardsUsed != 0) return AllInOrPushLadder(v, d);
  if (v.f.humanInHand) {
    Call(v.f, d);
  } else {
    Fold(d);
  }
}

}  // namespace velmora
