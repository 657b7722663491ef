// The branches of the turn facing a bet for three of a kind and a made straight.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/game_state.h"

namespace velmora::turn_vs_bet {

namespace {

GridResult DeadMoneyTrips(const TurnView& v) {
  if ((v.suitCount == 4 || (v.run == 4 && v.third >= 10) || v.gutshot >= 12) &&
      (v.ToCallAbove(udtTolerances.lngToleranceSet / 3.0) || !v.atHumanTable)) {
    return Acted(Fold());
  }
  const int32_t roll = PercentRoll();
  if (roll <= v.gene && v.PotAtLeastBigBlinds(24)) return Acted(AllIn(v));
  return Acted(roll > 90 ? Call(v) : Raise(v, "Random size"));
}

// The push test of the nut straight against the user; true when it went all-in.
bool NutPush(const TurnView& v, bool nut) {
  return v.aggressive && v.c.humanHoldsLead && nut && (v.cash || v.c.coversHuman) &&
         v.PotAtLeastBigBlinds(24) && PercentRoll() <= 50 && AllIn(v);
}

GridResult DeadMoneyStraight(const TurnView& v, int32_t own, bool nut) {
  const double tolerance = udtTolerances.lngToleranceStraight;
  if (v.ToCallAbove(tolerance + 10) && v.betRatio > 1.5 &&
      (v.board > 200 || v.suitCount >= 4 || v.gutshot > own)) {
    return Acted(Fold());
  }
  if (v.suitCount == 4) {
    const bool cheap =
        !v.ToCallAbove(14) && v.c.otherPlayers <= 2 && v.PotOddsAtLeast(InHundredths(Dec("2")));
    return Acted(cheap ? Call(v) : Fold());
  }
  if ((v.run == 4 && v.top == own && !nut) || (v.gutshot > 10 && v.gutshot > own)) {
    return Acted(Call(v));
  }
  if (nut) {
    const int32_t roll = PercentRoll();
    if (roll <= v.gene && v.PotAtLeastBigBlinds(24)) return Acted(AllIn(v));
    return Acted(roll > 80 ? Call(v) : Raise(v, "Random size"));
  }
  return Acted(v.ToCallAbove(18) ? Call(v) : Raise(v, "Random size"));
}

// A board pair or heavy raising that a straight only calls.
bool CallsOnPairedOrRaisedBoard(const TurnView& v, int32_t fourthCardAtLeast) {
  const bool raisedPair = (v.board > 100 && v.postflopRaises > 2) ||
                          (v.board >= 110 && v.postflopRaises > 1) ||
                          (v.board >= 110 && v.AboveBigBlinds(v.chipsInHand, 50));
  return (Int(v.board) == 114 && v.fourth >= fourthCardAtLeast) ||
         (v.board >= 110 && v.board < 114 && v.top == 14) ||
         (v.board >= 110 && v.board < 115 && v.third >= 10) || raisedPair;
}

}  // namespace

GridResult ThreeOfAKind(const TurnView& v) {
  if (v.deadMoney) return DeadMoneyTrips(v);
  const bool drawingBoard =
      v.suitCount >= 3 || v.threeHigh || (v.run >= 3 && v.third >= 7) || v.gutshot > 10;
  if (v.flopChips >= 50 * v.bigBlind && v.cash && v.ToCallAbove(35) && drawingBoard &&
      !v.c.draws.Any()) {
    return Acted(Fold(kBigBetProtectionNote));
  }
  const bool calm = (v.board <= 209 || v.board >= 300 || v.inHand <= 2) && v.suitCount != 4 &&
                    !(v.run == 4 && v.third >= 7) && v.gutshot < 12 &&
                    !(v.wheelRun && v.betRatio > 0.85);
  if (calm) return Acted(Raise(v, "Medium"));
  return Acted(!v.ToCallAbove(12) && v.entered == 1 && v.betRatio < 1.05 ? Call(v) : Fold());
}

GridResult Straight(const TurnView& v) {
  const int32_t own = v.seat->lngTopRank;
  const int32_t boardTop = BoardStraightTop(BoardCardsOfStreet());
  const bool nut = own == boardTop;
  Note("I have a MADE Straight at a rank of " + std::to_string(own) +
       " on a board where the maximum straight size is a rank of  " + std::to_string(boardTop) +
       " (93005).");
  if (v.deadMoney) return DeadMoneyStraight(v, own, nut);
  const double tolerance = udtTolerances.lngToleranceStraight;
  if (v.ToCallAbove(tolerance) && v.betRatio > 1.25 &&
      (v.suitCount >= 3 || v.gutshot > own || !nut)) {
    return Acted(Fold());
  }
  if (v.flopChips >= 80 * v.bigBlind && v.cash && v.ToCallAbove(65) &&
      ((v.board >= 210 && v.board < 300) || v.suitCount >= 3 || boardTop > own)) {
    return Acted(Fold(kBigBetProtectionNote));
  }
  if (v.suitCount == 4 &&
      (v.ToCallAbove(10) || v.c.otherPlayers > 1 || !v.PotOddsAtLeast(InHundredths(Dec("2.4"))))) {
    return Acted(Fold());
  }
  if (v.gutshot > own && v.ToCallAbove(tolerance / 1.4) &&
      (!v.c.draws.flush || !v.PotOddsAtLeast(InHundredths(Dec("2.4"))))) {
    return Acted(Fold());
  }
  if (v.suitCount == 4 || (v.run == 4 && v.top == own && !nut) ||
      (v.gutshot > 10 && v.gutshot > own) || CallsOnPairedOrRaisedBoard(v, 8)) {
    return Acted(Call(v));
  }
  if (!nut && (v.ToCallAbove(40) || v.AboveBigBlinds(v.chipsInHand, 60) ||
               (v.ToCallAbove(24) && v.postflopRaises > 1))) {
    return Acted(Call(v));
  }
  if (v.suitCount == 3 || (v.run == 3 && v.third >= 8 && !nut)) {
    return Acted(NutPush(v, nut) || Raise(v, "Medium"));
  }
  if ((v.threeHigh && own < 14) || v.postflopRaises >= 2) {
    return Acted(NutPush(v, nut) || Raise(v, "Random size"));
  }
  if (v.suitCount == 2 && v.c.otherPlayers > 1) return Acted(Raise(v, "Medium"));
  if (!nut) return Acted(v.ToCallAbove(12) ? Call(v) : Raise(v, "Random size"));
  if (!v.c.humanInHand || v.c.humanHoldsLead) return Acted(Raise(v, "Random size"));
  const int32_t roll = PercentRoll();
  if (roll > 20 && v.c.playersYetToEnter > 0) return Acted(Call(v));
  return Acted(Raise(v, "Random size"));
}

}  // namespace velmora::turn_vs_bet
