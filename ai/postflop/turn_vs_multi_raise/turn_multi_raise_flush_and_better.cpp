// Flushes, full houses, four of a kind and straight flushes on a turn raised twice or more.
#include <string>

#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_vs_multi_raise/turn_multi_raise_view.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

using V = TurnMultiRaiseView;

bool PairedBoard(const V& v) {
  return v.boardValue > 100 && v.boardValue < 200;
}

// Dead Money with a monster, and any other seat that is neither Tough nor Aggressive.
void DeadMoneyMonster(const V& v, RaisedPotDecision& d) {
  // A seat that is neither Tough nor Aggressive and not Dead Money folds its monster. Dead Money
  // moves all-in with a pot of 24 or more big blinds on a roll of 80 or less, and otherwise raises
  // a random size.
  if (!v.Is("Dead Money")) {
    Fold(d);
    return;
  }
  const int32_t roll = PercentRoll();
  if (v.PotAtLeastBB(24) && roll <= 80) {
    AllIn(v.f, d);
  } else {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  }
}

void PushOrRandomRaise(const V& v, RaisedPotDecision& d) {
  // This moves all-in when a raise would reach the stack, and otherwise raises a random size.
  if (v.RaiseToStack()) {
    AllIn(v.f, d);
  } else {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  }
}

void Flush(const V& v, RaisedPotDecision& d, int32_t better) {
  const double raise = v.f.raiseInBB;
  const int32_t rank = v.flushDrawRank;
  const bool fourSuited = v.maxSuitCount == 4;
  // It folds a raise above the flush tolerance at adjusted odds under 2, but only with better > 0
  // on a paired or four-suited board.
  if (raise > udtTolerances.lngToleranceFlush && v.AdjustedPotOdds() < InHundredths(Dec("2")) &&
      better > 0 && (PairedBoard(v) || fourSuited)) {
    Fold(d);
  } else if (v.cashGame && v.FlopChipsAtLeastBB(65) && raise > 65 &&
             ((v.boardValue >= 210 && v.boardValue < 300) || better > 0)) {
    Fold(d);
    WriteNote(kBigBetProtectionNote);
  } else if (rank == 0) {
    Fold(d);
  } else if (fourSuited && better > 0) {
    // With a rank of 10, the limit is 15 under an ace-high boardRank[1] and 11 otherwise. A raise
    // above the limit, or better > 1 with more than two in hand, folds.
    const int64_t limit =
        v.boardRank[1] == 14 ? RoundTimes(Dec("1.5"), rank) : RoundTimes(Dec("1.1"), rank);
    if ((v.inHand > 2 && better > 1) || raise > static_cast<double>(limit)) {
      Fold(d);
    } else if (raise <= 10 || better <= 1) {
      Call(v.f, d);
    } else {
      Fold(d);
    }
  } else if (better > 0 || (Int(v.boardValue) == 114 && v.boardRank[4] >= 10) ||
             (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
             (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= 10) ||
             !(v.boardValue < 110 && (v.boardValue <= 100 || v.postflopRaises <= 2)) ||
             (v.boardValue >= 100 && raise >= 18)) {
    Call(v.f, d);
  } else if (v.gutshotRank >= 12 || v.threeHigh) {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  } else {
    // Aggressive always moves all-in. A roll above 98 calls at table 1, and any other case raises
    // a random size.
    const int32_t roll = PercentRoll();
    if (v.Is("Aggressive")) {
      AllIn(v.f, d);
    } else if (roll > 98 && v.table1) {
      Call(v.f, d);
    } else {
      RaiseBy(v.f, d, SizeWord::kRandomSize);
    }
  }
}

void FlushDeadMoney(const V& v, RaisedPotDecision& d, int32_t better) {
  const double raise = v.f.raiseInBB;
  const int32_t rank = v.flushDrawRank;
  const bool fourSuited = v.maxSuitCount == 4;
  // A dear raise at low odds folds with better > 5 on a board valued 110 to 199. It moves all-in
  // without four of a suit, and folds four-suited with rank 10 or less. A four-suited rank above
  // 10 falls through to the general lines.
  if (raise > udtTolerances.lngToleranceFlush && v.AdjustedPotOdds() < InHundredths(Dec("2"))) {
    if (v.boardValue >= 110 && v.boardValue < 200 && better > 5) {
      Fold(d);
      return;
    }
    if (!fourSuited) {
      AllIn(v.f, d);
      return;
    }
    if (rank <= 10) {
      Fold(d);
      return;
    }
  }
  if (!fourSuited) {
    AllIn(v.f, d);
  } else if (better > 1) {
    // With a rank of 9, a raise above 18 folds.
    if (raise > 2 * rank) {
      Fold(d);
    } else {
      Call(v.f, d);
    }
  } else {
    const int32_t roll = PercentRoll();
    // A roll of 25 or less moves all-in when the pot is 24 or more big blinds. Otherwise a roll of
    // 50 or less raises medium, and the rest call.
    if (v.PotAtLeastBB(24) && roll <= 25) {
      AllIn(v.f, d);
    } else if (roll <= 50) {
      RaiseBy(v.f, d, SizeWord::kMedium);
    } else {
      Call(v.f, d);
    }
  }
}

}  // namespace

void TurnMultiRaiseFlush(const V& v, RaisedPotDecision& d) {
  // The better count is computed once and noted before dispatch, so both flush lists see the same
  // value.
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteMadeFlushNote(better, "89161");
  if (v.Is("Dead Money")) {
    FlushDeadMoney(v, d, better);
  } else {
    Flush(v, d, better);
  }
}

void TurnMultiRaiseFullHouse(const V& v, RaisedPotDecision& d) {
  // Only Tough and Aggressive play the full house here. Every other seat goes to DeadMoneyMonster,
  // which folds any seat but Dead Money.
  if (!v.Is("Tough") && !v.Is("Aggressive")) {
    DeadMoneyMonster(v, d);
    return;
  }
  const double raise = v.f.raiseInBB;
  const int32_t boardPair = static_cast<int32_t>(Int(v.boardValue - 200));
  // This covers board values 210 to 299 when neither hole card's rank equals boardPair. With
  // boardPair of 14 it folds above 10 or against more than one opponent; otherwise it calls up to
  // 14.
  if (v.boardValue >= 210 && v.boardValue < 300 && v.hole1Rank != boardPair &&
      v.hole2Rank != boardPair) {
    if (boardPair == 14 && (raise > 10 || v.f.opponentsInHand > 1)) {
      Fold(d);
    } else if (raise <= 14) {
      Call(v.f, d);
    } else {
      Fold(d);
    }
    return;
  }
  // Trips on the board: a higher side card than the seat's own beats it.
  const int64_t boardSide = FractionDigits(v.boardValue);
  if (v.boardValue >= 300 && v.boardValue < 400 &&
      !(boardSide <= FractionDigits(v.ownHandValue) || boardSide < kFractionScale / 10)) {
    if (v.f.opponentsInHand > 1 || raise > 12 || !v.f.humanIsLastAggressor) {
      Fold(d);
    } else {
      Call(v.f, d);
    }
    return;
  }
  // Every hand left here raises: all-in if the raise reaches the stack.
  if (v.RaiseToStack()) {
    AllIn(v.f, d);
    return;
  }
  const int32_t roll = PercentRoll();
  // Aggressive always raises. Others raise on a roll of 95 or less and call above it.
  if (v.Is("Aggressive") || roll <= 95) {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  } else {
    Call(v.f, d);
  }
}

void TurnMultiRaiseFourOfAKind(const V& v, RaisedPotDecision& d) {
  if (v.holeCardsUsed == 0) {
    // The board holds the four: only the ace as kicker plays on.
    PlayBoardQuads(v, d);
  } else {
    // Four of a kind that uses a hole card plays exactly like a straight flush.
    TurnMultiRaiseStraightFlush(v, d);
  }
}

void TurnMultiRaiseStraightFlush(const V& v, RaisedPotDecision& d) {
  // Tough and Aggressive push or raise. Every other seat goes to DeadMoneyMonster.
  if (v.Is("Tough") || v.Is("Aggressive")) {
    PushOrRandomRaise(v, d);
  } else {
    DeadMoneyMonster(v, d);
  }
}

}  // namespace velmora
