// The branches of the turn facing a bet for a flush, a full house, four of a kind and a straight
// flush. Full houses and better answer only for the three personalities; any other ends with the
// pending Fold.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora::turn_vs_bet {

namespace {

constexpr int64_t kValueScale = 100'000'000;  // ValueDigits keeps eight decimals

// The decimals of a hand or board value, exactly.
int64_t Decimals(double value) {
  return ValueDigits(value) - static_cast<int64_t>(Int(value)) * kValueScale;
}

// The amount to call against the stack in whole big blinds; a stack below one big blind is
// committed, so its share counts as above every threshold.
bool CallShareAbove(const TurnView& v, double share) {
  return PerStackBigBlinds(v.c.toCallInBigBlinds, v.c.stackInBigBlinds) > share;
}

GridResult DeadMoneyFlush(const TurnView& v, int32_t better) {
  const int32_t rank = v.flushDrawRank;
  const double tolerance = udtTolerances.lngToleranceFlush;
  if (v.ToCallAbove(tolerance) && v.betRatio > 1.25 &&
      ((v.boardValue >= 210 && v.boardValue < 300) || (v.maxSuitCount == 4 && better > 4))) {
    return Acted(Fold());
  }
  if (v.maxSuitCount != 4 || rank >= 12) return Acted(Raise(v, SizeWord::kMedium));
  if (rank >= 10) {
    return Acted(v.ToCallAbove(tolerance / 2) || v.entered > 1 ? Call(v)
                                                               : Raise(v, SizeWord::kSmallBluff));
  }
  const bool tooDear = (v.ToCallAbove(2.0 * rank) && v.entered > 1) || v.ToCallAbove(2.5 * rank);
  return Acted(tooDear ? Fold() : Call(v));
}

// The roll of a big made hand: an all-in for a committed seat, otherwise mostly a raise.
GridResult BigHand(const TurnView& v) {
  if (v.tough || v.aggressive) {
    if (CallShareAbove(v, 0.65)) return Acted(AllIn(v));
    return Acted(v.aggressive || PercentRoll() <= 95 ? Raise(v, SizeWord::kRandomSize) : Call(v));
  }
  if (v.deadMoney) {
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && v.PotAtLeastBigBlinds(21)) return Acted(AllIn(v));
    return Acted(roll > 95 ? Call(v) : Raise(v, SizeWord::kRandomSize));
  }
  return GridResult::kPendingFold;
}

}  // namespace

GridResult Flush(const TurnView& v) {
  const int32_t rank = v.flushDrawRank;
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  Note("I have a made Flush, which can only be beaten by " + std::to_string(better) +
       " hidden cards out there (89115).");
  if (v.deadMoney) return DeadMoneyFlush(v, better);
  if (v.ToCallAbove(udtTolerances.lngToleranceFlush) && v.betRatio > 1.25 &&
      ((v.boardValue > 100 && v.boardValue < 400) || (v.maxSuitCount == 4 && better > 0))) {
    return Acted(Fold());
  }
  if (v.flopChips >= 80 * v.bigBlind && v.cashGame && v.ToCallAbove(60) &&
      ((v.boardValue >= 210 && v.boardValue < 300) || better > 0)) {
    return Acted(Fold(kBigBetProtectionNote));
  }
  if (rank == 0) return Acted(Fold());
  if (v.maxSuitCount == 4 && better > 0) {
    const double limit = v.boardRank[1] == 14 ? Round(1.6 * rank) : Round(1.2 * rank);
    if (v.ToCallAbove(limit)) return Acted(Fold());
    if (better > 1 || v.ToCallAbove(14) || v.entered > 1) return Acted(Call(v));
    return Acted(Raise(v, SizeWord::kRandomSize));
  }
  const bool raisedPair = (v.boardValue > 100 && v.postflopRaises > 2) ||
                          (v.boardValue >= 110 && v.postflopRaises > 1) ||
                          (v.boardValue >= 110 && v.AboveBigBlinds(v.handTotal, 50));
  if ((Int(v.boardValue) == 114 && v.boardRank[4] >= 10) ||
      (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
      (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= 10) || raisedPair) {
    return Acted(Call(v));
  }
  if (v.gutshotRank >= 12 || v.threeHigh || v.postflopRaises >= 2) {
    return Acted(Raise(v, SizeWord::kRandomSize));
  }
  if (PercentRoll() > 95 && v.table1 && v.c.playersYetToEnter > 0) return Acted(Call(v));
  return Acted(Raise(v, SizeWord::kRandomSize));
}

GridResult FullHouse(const TurnView& v) {
  if (v.deadMoney) {
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && v.PotAtLeastBigBlinds(24)) return Acted(AllIn(v));
    return Acted(roll > 95 ? Call(v) : Raise(v, SizeWord::kRandomSize));
  }
  if (!v.tough && !v.aggressive) return GridResult::kPendingFold;
  if (v.boardValue >= 210 && v.boardValue < 300) {
    const int32_t highPair = static_cast<int32_t>(Int(v.boardValue)) - 200;
    const auto rankOf = [](int32_t card) { return udtCards.at(static_cast<size_t>(card)).lngRank; };
    if (rankOf(v.Seat().lngHoleCards.at(1)) != highPair &&
        rankOf(v.Seat().lngHoleCards.at(2)) != highPair) {
      const bool tooDear = (highPair == 14 && v.ToCallAbove(14)) ||
                           (highPair == 13 && v.ToCallAbove(16)) ||
                           (highPair >= 10 && v.ToCallAbove(18));
      return Acted(tooDear ? Fold() : Call(v));
    }
  }
  if (v.boardValue >= 300 && v.boardValue < 400) {
    const int64_t boardSide = Decimals(v.boardValue);
    if (boardSide > Decimals(v.ownHandValue) && boardSide >= kValueScale / 10) {
      return Acted(v.ToCallAbove(18) ? Fold() : Call(v));
    }
  }
  if (CallShareAbove(v, 0.65)) return Acted(AllIn(v));
  return Acted(v.aggressive || PercentRoll() <= 95 ? Raise(v, SizeWord::kRandomSize) : Call(v));
}

GridResult FourOfAKind(const TurnView& v) {
  if (v.holeCardsUsed == 0) {
    // The evaluator leaves no kicker for four of a kind: it is read from the value's decimals.
    const int32_t kicker = QuadsKicker(v.handValue);
    if (!v.c.humanInHand) return Acted(kicker == 14 ? Raise(v, SizeWord::kSmallBluff) : Fold());
    if (v.PotAtLeastBigBlinds(24) && kicker == 14) return Acted(AllIn(v));
    if (kicker == 13) return Acted(Call(v));
    if (kicker == 12)
      return Acted(PercentRoll() <= 50 ? Raise(v, SizeWord::kMidsizeBluff) : Fold());
    if (kicker != 14) return Acted(Fold());
  }
  return BigHand(v);
}

GridResult StraightFlush(const TurnView& v) {
  return BigHand(v);
}

}  // namespace velmora::turn_vs_bet
