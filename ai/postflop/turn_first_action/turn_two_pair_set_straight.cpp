// The turn first action's made-hand grid for two pair, three of a kind and a straight.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/first_action_shared_rules.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_first_action/turn_sections.h"

namespace velmora::turn {

namespace {

using namespace first_action_grid;

// Shared by every over-action slow-down check in both two-pair paths.
constexpr const char* kSlowDown = "Over-Action on this hand. Slowing down (OA:1943).";

bool OnePairedBoard(const TurnView& v) {
  return v.boardValue > 100 && v.boardValue < 200;
}

// More in than the total-bet limit, (110 - 5 x top board rank) big blinds.
bool AboveTotalBetLimit(const TurnView& v) {
  // A top board rank of 12 sets the limit at 110 - 60 = 50 big blinds. The int64 product keeps
  // large blinds from overflowing.
  return v.handTotal > int64_t{110 - 5 * v.boardRank[1]} * v.bigBlind;
}

// Dead Money with two pair or a set: a roll above 95 at table 1 leaves it to the bluff.
GridResult DeadMoneyMadeHand(const TurnView& v, int32_t lastP1, int32_t lastP2) {
  // The last seat to act bets the caller's own sizes; otherwise the user's table hands the hand to
  // the bluff on rolls above 95.
  if (v.NoneActAfter()) return Bet(lastP1, lastP2);
  if (Roll() > 95 && v.table1) return kBluff;
  return Bet(65, 100);
}

// Rolls above `from` at table 1 bet only into a user who checked to this seat.
GridResult BetUnlessHighRollAtUserTable(const TurnView& v, int32_t from, int32_t p1, int32_t p2) {
  // The roll is drawn on every call, even where the table test fails.
  if (Roll() > from && v.table1 && !(v.humanInHand && v.humanCheckedToMe)) return Check();
  return Bet(p1, p2);
}

// Two pair whose first hole card pairs the top board card.
GridResult TopTwoPair(const TurnView& v, int32_t holeRank) {
  if (v.deadMoney) {
    // With dead money, a four flush, a four run or a board gutshot above ten checks before any
    // bet.
    if (v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank > 10) return Check();
    return DeadMoneyMadeHand(v, 30, 45);
  }
  // The high pair's rank is read from handValue minus 200 and compared with the top board card
  // just below.
  const int32_t highPair = static_cast<int32_t>(Int(v.handValue - 200));
  if (v.postflopRaises > 1) return Check();
  // Checks when the high pair is no better than the top board card on a one-paired board after
  // more than one preflop raise, unless that top card is 13 or 14.
  if (highPair <= v.boardRank[1] && OnePairedBoard(v) && v.preflopRaises > 1 && v.boardRank[1] < 13)
    return Check();
  if (v.FourFlushOrLongRun()) {
    // Heads-up after a checked flop, only rolls up to 50 bet small; every other case checks.
    return v.flopChecked && v.c.otherPlayers == 1 && Roll() <= 50 ? Bet(40, 50) : Check();
  }
  // Forty big blinds already put in on the flop slows the hand down.
  if (v.FlopChipsAtLeast(40)) return GridCheckWithNote(kSlowDown);
  if (AboveTotalBetLimit(v) && v.inHand > 2) return GridCheckWithNote(kSlowDown);
  if (v.postflopRaises > 1 || (v.boardValue >= 110 && v.boardValue < 200 && !v.flopChecked))
    return Check();
  if (v.NoneActAfter()) return Bet(35, 70);
  // After a checked flop, a single other player faces a bet of 50-70.
  if (v.flopChecked) return BetPerPlayer(v, 30, 50, 20);
  // A hole rank of 10 or less, or up to 12 with no good draw, bets 70-100 before the draw-shaped
  // test.
  if (holeRank <= 10 || (holeRank <= 12 && !v.c.draws.Any())) return Bet(70, 100);
  if (v.DrawShaped() || v.threeHigh) return Bet(70, 105);
  return BetUnlessHighRollAtUserTable(v, 95, 50, 85);
}

GridResult OtherTwoPair(const TurnView& v) {
  if (v.deadMoney) {
    if (v.postflopRaises > 2 || v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank > 10) {
      return Check();
    }
    return DeadMoneyMadeHand(v, 30, 50);
  }
  // Thirty big blinds on the flop or more than the total-bet limit slows down, a lower flop
  // threshold than top two pair uses.
  if (v.FlopChipsAtLeast(30) || AboveTotalBetLimit(v)) return GridCheckWithNote(kSlowDown);
  if (v.postflopRaises > 2) return Check();
  // A one-paired board checks when its top card is 14 or when there were two or more preflop
  // raises.
  if (OnePairedBoard(v) && (v.boardRank[1] == 14 || v.preflopRaises > 1)) return Check();
  if (v.maxSuitCount == 4 ||
      (v.c.otherPlayers > 2 && (v.longestRun == 4 || v.gutshotRank > 0 || v.threeHigh))) {
    // Only heads-up or three-way after a checked flop can bet 50-65 here, and only on rolls up to
    // 65.
    return v.flopChecked && v.c.otherPlayers <= 2 && Roll() <= 65 ? Bet(50, 65) : Check();
  }
  if (v.postflopRaises > 1 || (v.boardValue >= 110 && v.boardValue < 200 && !v.flopChecked))
    return Check();
  if (v.NoneActAfter()) return Bet(50, 70);
  if (v.flopChecked) return BetPerPlayer(v, 40, 60, 10);
  if (v.DrawShaped() || v.threeHigh) return Bet(70, 85);
  return BetUnlessHighRollAtUserTable(v, 98, 60, 100);
}

}  // namespace

// A paired board that may hold a full house.
bool BoardMayHoldFullHouse(const TurnView& v, int32_t fourthFrom, int32_t thirdFrom) {
  // The three cases are a board value with Int of 114 whose fourth card reaches fourthFrom, a
  // board of 110-113 with 14 on top, and a board of 110-114 whose third card reaches thirdFrom.
  return (Int(v.boardValue) == 114 && v.boardRank[4] >= fourthFrom) ||
         (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
         (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= thirdFrom);
}

bool TooMuchInForTheBoard(const TurnView& v) {
  // Returns true for a paired board (110 or more) with over 50 big blinds in or more than one
  // raise, or for any board above 100 after more than two raises.
  const bool limitOk = v.handTotal <= 50 * v.bigBlind || v.boardValue < 110;
  return !(limitOk && (v.boardValue < 110 || v.postflopRaises <= 1) &&
           (v.boardValue <= 100 || v.postflopRaises <= 2));
}

GridResult TwoPair(const TurnView& v) {
  const int32_t holeRank = v.hole1Rank;
  // Only the first hole card is compared with the top board card; a second hole card pairing it
  // goes to OtherTwoPair.
  return holeRank == v.boardRank[1] ? TopTwoPair(v, holeRank) : OtherTwoPair(v);
}

GridResult ThreeOfAKind(const TurnView& v) {
  if (v.deadMoney) {
    if (v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank > 10) return Check();
    return DeadMoneyMadeHand(v, 45, 80);
  }
  // Three of a suit, a run of three topped above 6, or a board gutshot above ten marks a drawing
  // board.
  const bool drawBoard =
      v.maxSuitCount >= 3 || (v.longestRun >= 3 && v.boardRank[3] > 6) || v.gutshotRank > 10;
  if (v.FlopChipsAtLeast(70) && drawBoard && !v.c.draws.Any()) {
    return GridCheckWithNote(kBigBetCheckNote);
  }
  if (v.FourFlushOrLongRun()) {
    return v.flopChecked && v.c.otherPlayers == 1 && Roll() <= 50 ? Bet(50, 75) : Check();
  }
  if (v.postflopRaises >= 2) {
    // After two or more raises with the user in, a passing gene roll in a pot of at least 24 big
    // blinds goes all-in; otherwise it bets 65-90.
    if (v.humanInHand && GeneRoll(v) && v.PotAtLeastBigBlinds(24)) return AllIn(v);
    return Bet(65, 90);
  }
  // The last seat to act, a checked flop, or this seat's lead each bet; every other case is left
  // to the gene roll.
  if (v.NoneActAfter() || v.flopChecked || v.holdsLead) return Bet(50, 75);
  return GeneRoll(v) ? Bet(50, 65) : Check();
}

GridResult Straight(const TurnView& v) {
  // The note is written first, so it is recorded on every path, including the dead-money return.
  const auto [mine, t] = NoteMadeStraight(v, "93002");
  if (v.deadMoney)
    return (v.boardValue >= 209 && v.boardValue < 215) || v.maxSuitCount == 4 ? Check()
                                                                              : Bet(55, 100);
  if (v.FlopChipsAtLeast(80) &&
      ((v.boardValue >= 309 && v.boardValue < 315) || v.maxSuitCount >= 3 || mine < t)) {
    return GridCheckWithNote(kBigBetCheckNote);
  }
  // A two-pair board from 209, four of a suit, a high four-run with mine below t, or a gutshot
  // above mine bets small only after a checked flop with at most two others.
  if ((v.boardValue >= 209 && v.boardValue < 300) || v.maxSuitCount == 4 ||
      (v.longestRun == 4 && v.boardRank[1] >= 9 && mine < t) || v.gutshotRank > mine) {
    return v.flopChecked && v.c.otherPlayers <= 2 ? Bet(40, 50) : Check();
  }
  // When mine equals t, a board that may hold a full house checks, using a fourth card from 10 and
  // a third card from 9.
  if (mine == t && BoardMayHoldFullHouse(v, 10, 9)) return Check();
  if (TooMuchInForTheBoard(v)) return Check();
  if (v.maxSuitCount == 3) return Bet(80, 120);
  if (v.NoneActAfter()) return Bet(65, 80);
  if (v.postflopRaises >= 2 || (v.longestRun == 4 && v.boardRank[1] >= 10 && mine == t) ||
      (v.gutshotRank > 10 && v.gutshotRank < mine) || (v.boardValue >= 110 && v.boardValue < 200) ||
      (!v.flopChecked && v.holdsLead)) {
    return Bet(50, 70);
  }
  if (!v.flopChecked && v.anotherHoldsLead && Roll() <= 70) return Bet(50, 70);
  // When mine differs from t and is at or below the top board card, mine of 8 or more bets 50-75;
  // below that, rolls above 90 check.
  if (mine != t && mine <= v.boardRank[1]) {
    if (mine >= 8) return Bet(50, 75);
    return Roll() > 90 ? Check() : Bet(40, 60);
  }
  // The pot-sized bets are exactly GetPotPercentBet(100), with no draw.
  if (v.humanInHand && v.flopChecked && v.c.otherPlayers == 1) {
    // A pot-sized bet has no range to draw from, so the grid result is returned directly.
    SetPotPercentBet(100);
    return kActed;
  }
  if (v.aggressive && v.humanInHand) {
    if (Roll() > 90) return Check();
    SetPotPercentBet(100);
    return kActed;
  }
  const int32_t roll = Roll();
  // Rolls up to 70 bet; rolls 71-80 bet only with the user in the hand; higher rolls check.
  return roll <= 70 || (roll <= 80 && v.humanInHand) ? Bet(40, 60) : Check();
}

}  // namespace velmora::turn
