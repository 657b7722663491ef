// The branches of the turn facing a bet for three of a kind and a made straight.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/lookup_state.h"

namespace velmora::turn_vs_bet {

namespace {

// Decides the turn play of three of a kind and of a made straight facing a bet, each with a Dead
// Money variant. Straight compares its own top rank with BoardStraightTop of the street's board
// cards to set the nut flag and notes both ranks. It then tries folds, then calls, then raises, in
// that order. NutPush lets the nut straight go all-in against the user on half the rolls;
// otherwise the caller's raise follows. Every path sets an action, so neither branch leaves the
// pending Fold.
GridResult DeadMoneyTrips(const TurnView& v) {
  // Dangerous boards fold when the call passes a third of the set tolerance, or fold at once off
  // table1.
  if ((v.maxSuitCount == 4 || (v.longestRun == 4 && v.boardRank[3] >= 10) || v.gutshotRank >= 12) &&
      (v.ToCallAbove(udtTolerances.lngToleranceSet / 3.0) || !v.table1)) {
    return Acted(Fold());
  }
  // A single roll decides: at or below the gene with a pot of 24 or more big blinds it pushes,
  // above 90 it calls, and anything else raises a random size. For example, gene 30 and roll 20
  // with a small pot raises.
  const int32_t roll = PercentRoll();
  if (roll <= v.gene && v.PotAtLeastBigBlinds(24)) return Acted(AllIn(v));
  return Acted(roll > 90 ? Call(v) : Raise(v, SizeWord::kRandomSize));
}

// The push test of the nut straight against the user; true when it went all-in.
bool NutPush(const TurnView& v, bool nut) {
  // AllIn runs only after every earlier test passes, including the 50% roll; a false result lets
  // the caller's Raise follow.
  return v.aggressive && v.c.humanHoldsLead && nut && (v.cashGame || v.c.coversHuman) &&
         v.PotAtLeastBigBlinds(24) && PercentRoll() <= 50 && AllIn(v);
}

GridResult DeadMoneyStraight(const TurnView& v, int32_t own, bool nut) {
  const double tolerance = udtTolerances.lngToleranceStraight;
  // A bet above 1.5 of the pot costing more than tolerance + 10 folds on a board value above 200,
  // four or more of a suit, or a gutshot rank above our own.
  if (v.ToCallAbove(tolerance + 10) && v.betRatio > 1.5 &&
      (v.boardValue > 200 || v.maxSuitCount >= 4 || v.gutshotRank > own)) {
    return Acted(Fold());
  }
  if (v.maxSuitCount == 4) {
    // With four of a suit, the seat calls only with at most 14 to call, at most two others and pot
    // odds of 2 or more.
    const bool cheap =
        !v.ToCallAbove(14) && v.c.otherPlayers <= 2 && v.PotOddsAtLeast(InHundredths(Dec("2")));
    return Acted(cheap ? Call(v) : Fold());
  }
  // A non-nut straight matching the top card of a four-card run only calls, as does one facing a
  // gutshot rank above both 10 and our own.
  if ((v.longestRun == 4 && v.boardRank[1] == own && !nut) ||
      (v.gutshotRank > 10 && v.gutshotRank > own)) {
    return Acted(Call(v));
  }
  if (nut) {
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && v.PotAtLeastBigBlinds(24)) return Acted(AllIn(v));
    // Example: gene 20, roll 15 and a pot of 24 or more big blinds pushes; roll 85 calls; roll 50
    // raises.
    return Acted(roll > 80 ? Call(v) : Raise(v, SizeWord::kRandomSize));
  }
  return Acted(v.ToCallAbove(18) ? Call(v) : Raise(v, SizeWord::kRandomSize));
}

// A board pair or heavy raising that a straight only calls.
bool CallsOnPairedOrRaisedBoard(const TurnView& v, int32_t fourthCardAtLeast) {
  // Counts as heavy raising when there are more than two raises on a board value above 100, more
  // than one raise on a board value of 110 or more, or a hand total above 50 big blinds on a board
  // value of 110 or more.
  const bool raisedPair = (v.boardValue > 100 && v.postflopRaises > 2) ||
                          (v.boardValue >= 110 && v.postflopRaises > 1) ||
                          (v.boardValue >= 110 && v.AboveBigBlinds(v.handTotal, 50));
  // A board value of exactly 114 also needs boardRank[4] at or above fourthCardAtLeast; Straight
  // passes 8.
  return (Int(v.boardValue) == 114 && v.boardRank[4] >= fourthCardAtLeast) ||
         (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
         (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= 10) || raisedPair;
}

}  // namespace

GridResult ThreeOfAKind(const TurnView& v) {
  if (v.deadMoney) return DeadMoneyTrips(v);
  const bool drawingBoard = v.maxSuitCount >= 3 || v.threeHigh ||
                            (v.longestRun >= 3 && v.boardRank[3] >= 7) || v.gutshotRank > 10;
  // Cash-game big-bet protection: 50 or more big blinds put in on the flop, more than 35 to call,
  // a drawing board and no good draw.
  if (v.flopChips >= 50 * v.bigBlind && v.cashGame && v.ToCallAbove(35) && drawingBoard &&
      !v.c.draws.Any()) {
    return Acted(Fold(kBigBetProtectionNote));
  }
  const bool calm = (v.boardValue <= 209 || v.boardValue >= 300 || v.inHand <= 2) &&
                    v.maxSuitCount != 4 && !(v.longestRun == 4 && v.boardRank[3] >= 7) &&
                    v.gutshotRank < 12 && !(v.WheelBoard() && v.betRatio > 0.85);
  // A calm board raises medium; otherwise the seat calls only with at most 12 to call, a single
  // entrant and a bet below 1.05 of the pot.
  if (calm) return Acted(Raise(v, SizeWord::kMedium));
  return Acted(!v.ToCallAbove(12) && v.entered == 1 && v.betRatio < 1.05 ? Call(v) : Fold());
}

GridResult Straight(const TurnView& v) {
  const int32_t own = v.straightTop;
  const int32_t boardTop = BoardStraightTop(BoardCardsOfStreet());
  const bool nut = own == boardTop;
  Note("I have a MADE Straight at a rank of " + std::to_string(own) +
       " on a board where the maximum straight size is a rank of  " + std::to_string(boardTop) +
       " (93005).");
  if (v.deadMoney) return DeadMoneyStraight(v, own, nut);
  const double tolerance = udtTolerances.lngToleranceStraight;
  // Folds to a bet above 1.25 of the pot costing more than the tolerance, with three or more of a
  // suit, a higher gutshot rank or a non-nut straight.
  if (v.ToCallAbove(tolerance) && v.betRatio > 1.25 &&
      (v.maxSuitCount >= 3 || v.gutshotRank > own || !nut)) {
    return Acted(Fold());
  }
  if (v.flopChips >= 80 * v.bigBlind && v.cashGame && v.ToCallAbove(65) &&
      ((v.boardValue >= 210 && v.boardValue < 300) || v.maxSuitCount >= 3 || boardTop > own)) {
    return Acted(Fold(kBigBetProtectionNote));
  }
  if (v.maxSuitCount == 4 &&
      (v.ToCallAbove(10) || v.c.otherPlayers > 1 || !v.PotOddsAtLeast(InHundredths(Dec("2.4"))))) {
    return Acted(Fold());
  }
  // Example: a tolerance of 28 folds above 20 big blinds against a higher gutshot rank, unless a
  // good flush draw holds pot odds of 2.4 or more.
  if (v.gutshotRank > own && v.ToCallAbove(tolerance / 1.4) &&
      (!v.c.draws.flush || !v.PotOddsAtLeast(InHundredths(Dec("2.4"))))) {
    return Acted(Fold());
  }
  // Four of a suit reaches this call only in the cheap, priced spot with one other player that the
  // earlier fold let through.
  if (v.maxSuitCount == 4 || (v.longestRun == 4 && v.boardRank[1] == own && !nut) ||
      (v.gutshotRank > 10 && v.gutshotRank > own) || CallsOnPairedOrRaisedBoard(v, 8)) {
    return Acted(Call(v));
  }
  // A non-nut straight just calls when big money is at stake.
  if (!nut && (v.ToCallAbove(40) || v.AboveBigBlinds(v.handTotal, 60) ||
               (v.ToCallAbove(24) && v.postflopRaises > 1))) {
    return Acted(Call(v));
  }
  if (v.maxSuitCount == 3 || (v.longestRun == 3 && v.boardRank[3] >= 8 && !nut)) {
    return Acted(NutPush(v, nut) || Raise(v, SizeWord::kMedium));
  }
  if ((v.threeHigh && own < 14) || v.postflopRaises >= 2) {
    return Acted(NutPush(v, nut) || Raise(v, SizeWord::kRandomSize));
  }
  if (v.maxSuitCount == 2 && v.c.otherPlayers > 1) return Acted(Raise(v, SizeWord::kMedium));
  // A non-nut straight calls above 12 to call and otherwise raises a random size.
  if (!nut) return Acted(v.ToCallAbove(12) ? Call(v) : Raise(v, SizeWord::kRandomSize));
  if (!v.c.humanInHand || v.c.humanHoldsLead) return Acted(Raise(v, SizeWord::kRandomSize));
  const int32_t roll = PercentRoll();
  // With players still to act, a roll above 20 (80%) slow-plays the nut straight by calling.
  if (roll > 20 && v.c.playersYetToEnter > 0) return Acted(Call(v));
  return Acted(Raise(v, SizeWord::kRandomSize));
}

}  // namespace velmora::turn_vs_bet
