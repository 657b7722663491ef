// The river grid for three of a kind, straights, flushes, full houses, quads and straight
// flushes: mostly bets, with checks on the textures and raise counts that may beat them and
// where the board alone makes the hand.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/river_first_action/river_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/decimal_digits.h"

namespace velmora {

namespace {

// Fills the made-hand grid sections from trips up to straight flush. Each section sets a bet
// range, a check or an all-in through the shared action setters. The Dead Money seat is split off
// first, or just after the board-plays test, and gets its own shorter rules. The other seats check
// on textures and raise counts that threaten the hand and otherwise bet, often with a different
// range from the button. AggressivePush is the only route to a shove for straights and flushes.
void Bet(int32_t p1, int32_t p2) {
  BetBetween(p1, p2);
}

// The seat's own hole cards make the hand: the last to act bets a little less.
void BetByPosition(const HeadsUpRiverView& v) {
  if (v.t.button) {
    Bet(45, 70);
  } else {
    Bet(50, 85);
  }
}

// First to act with the user holding the lead, an Aggressive seat may push a big pot.
bool AggressivePush(const HeadsUpRiverView& v, double geneDivisor) {
  const int32_t r = PercentRoll();
  // With gene 60 and divisor 2 the bound is 30, so an Aggressive seat pushes on rolls up to 30
  // while the user leads and the pot holds at least 24 big blinds.
  if (!v.t.Aggressive() || !v.t.humanHoldsLead || !v.PotAtLeastBigBlinds(24) ||
      v.t.gene / geneDivisor < r) {
    return false;
  }
  SetAllIn(v.t.stack);
  return true;
}

bool BoardPlays(const HeadsUpRiverView& v) {
  return v.t.holeCardsUsed == 0;
}

}  // namespace

void RiverTrips(const HeadsUpRiverView& v) {
  if (v.t.DeadMoney()) {
    // Dead Money trips check into a four-flush, or into a four-straight after two raises, and
    // shove a big pot after three or more raises.
    if (v.fourFlush || (v.fourStraight && v.t.postflopRaises > 1)) return SetCheck();
    if (v.PotAtLeastBigBlinds(24) && v.t.postflopRaises >= 3) return SetAllIn(v.t.stack);
    return v.t.button ? Bet(60, 100) : Bet(50, 100);
  }
  // Facing a four-flush, trips bet only after a checked turn with at most one raise.
  if (v.fourFlush) return v.t.postflopRaises <= 1 && v.t.turnChecked ? Bet(60, 75) : SetCheck();
  if (v.fourStraight || v.t.gutshotRank > 8) {
    return v.t.postflopRaises <= 2 ? Bet(50, 75) : SetCheck();
  }
  if (v.t.button && (v.t.postflopRaises <= 2 || v.t.turnChecked)) return Bet(50, 75);
  if (v.Safe()) return Bet(50, 85);
  return v.t.postflopRaises > 2 ? SetCheck() : Bet(60, 75);
}

void RiverStraight(const HeadsUpRiverView& v) {
  const HeadsUpPostflopTerms& t = v.t;
  const int32_t topRank = t.straightTop;
  const int32_t straightTop = BoardStraightTop(BoardCardsOfStreet());
  const bool boardStraight = t.longestRun == 5;
  if (t.DeadMoney()) {
    // The seat checks when a better straight, a two-pair board, a four-flush or a gutshot rank
    // above its own top card is possible.
    if ((boardStraight && topRank <= t.boardRank[1] && topRank < straightTop) ||
        (t.boardValue >= 200 && t.boardValue < 300) || v.fourFlush ||
        (v.fourStraight && t.boardRank[2] >= 8 && topRank < straightTop) ||
        t.gutshotRank > topRank) {
      return SetCheck();
    }
    return Bet(45, 100);
  }
  if (v.fourFlush) return t.postflopRaises <= 1 && t.turnChecked ? Bet(60, 75) : SetCheck();
  if ((v.boardTwoPair && t.postflopRaises > 1) ||
      (t.maxSuitCount == 3 && v.riverMakesSuit && t.postflopRaises > 2)) {
    return SetCheck();
  }
  // When the board makes the straight, the seat bets only if its top rank matches the board's
  // straight top. Otherwise it bets only when gene is above 50 with the user in the hand.
  if (boardStraight && BoardPlays(v)) {
    if (topRank == straightTop) return Bet(65, 100);
    return t.gene > 50 && t.humanInHand ? Bet(65, 90) : SetCheck();
  }
  if (t.button) return Bet(50, 100);
  // A seat off the button bets 45 to 90 unless AggressivePush shoves first.
  if (!AggressivePush(v, 2)) Bet(45, 90);
}

void RiverFlush(const HeadsUpRiverView& v) {
  const HeadsUpPostflopTerms& t = v.t;
  // Counts the flush cards above the seat's own against the board of this street.
  const int32_t better = BetterFlushCards(t.Seat(), BoardCardsOfStreet());
  const bool noHoleCard = t.flushDrawRank == 0;
  if (t.DeadMoney()) {
    if (noHoleCard || v.boardTwoPair || (t.maxSuitCount >= 4 && better > 2)) return SetCheck();
    return Bet(50, 100);
  }
  if (v.boardTwoPair && t.postflopRaises > 1) return SetCheck();
  if (noHoleCard) {
    // A board flush is bet only by a seat acting after the user, with at most one raise, on a roll
    // of 50 or less.
    const bool lastAgainstHuman = t.humanInHand && ActsAfterHuman(t);
    return lastAgainstHuman && t.postflopRaises <= 1 && PercentRoll() <= 50 ? Bet(65, 80)
                                                                            : SetCheck();
  }
  // A four-flush board with more than four better cards checks once anyone has raised.
  if (t.maxSuitCount >= 4 && better > 4 && t.postflopRaises > 0) return SetCheck();
  if (t.button) return Bet(50, 75);
  if (!AggressivePush(v, 2)) Bet(50, 85);
}

void RiverFullHouse(const HeadsUpRiverView& v) {
  const HeadsUpPostflopTerms& t = v.t;
  if (BoardPlays(v)) {
    if (t.ToughOrAggressive() && t.humanInHand && PercentRoll() <= 70) return Bet(50, 75);
    // A full house on the board alone checks, with a check-and-call plan, unless a Tough or
    // Aggressive seat bets it against the user on 70 in 100.
    return CheckWithPlan("CheckAndCallMaxPercentile075");
  }
  if (t.DeadMoney()) return Bet(45, 100);
  if (t.boardValue >= 200 && t.boardValue < 300) {
    // Int keeps the whole part of boardValue minus 200, so 211.4 gives 11. A seat holding neither
    // hole card of that rank checks after two raises.
    const auto higherPair = static_cast<int32_t>(Int(t.boardValue - 200));
    if (higherPair != t.hole1Rank && higherPair != t.hole2Rank && t.postflopRaises > 1) {
      return SetCheck();
    }
  }
  if (BoardTripsOutkickTheSeat(t)) return t.humanInHand ? Bet(45, 60) : SetCheck();
  BetByPosition(v);
}

void RiverQuads(const HeadsUpRiverView& v) {
  if (!BoardPlays(v)) return v.t.DeadMoney() ? Bet(45, 100) : BetByPosition(v);
  if (v.t.DeadMoney()) return SetCheck();
  const int32_t kicker = QuadsKicker(v.t.handValue);
  // The kicker must reach 12 plus the raise count, or be 14. After two raises only a kicker of 14
  // bets.
  if (kicker >= 12 + v.t.postflopRaises || kicker == 14) return Bet(45, 60);
  SetCheck();
}

void RiverStraightFlush(const HeadsUpRiverView& v) {
  if (!BoardPlays(v)) return v.t.DeadMoney() ? Bet(45, 100) : BetByPosition(v);
  if (v.t.DeadMoney()) return SetCheck();
  // With the user in the hand, a board straight flush bets 65 to 120 on 70 in 100; otherwise it
  // checks.
  if (v.t.humanInHand && PercentRoll() <= 70) return Bet(65, 120);
  SetCheck();
}

}  // namespace velmora
