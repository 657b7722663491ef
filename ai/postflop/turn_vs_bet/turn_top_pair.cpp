// The top-pair branch of the turn facing a bet: the lay-downs, then the value plays; a Dead
// Money seat has its own short list.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"

namespace velmora::turn_vs_bet {

namespace {

// True when the board value is under 108 or at least 300. OverbetException and StrongOnQuietBoard
// both start from it, so moving either bound changes both tests together.
bool LowBoardOrTrips(const TurnView& v) {
  return v.boardValue < 108 || v.boardValue >= 300;
}

// The overbet fold spares a small pair or a big kicker on a quiet board against the user alone.
bool OverbetException(const TurnView& v) {
  // Every term must hold. A pair rank of 10 or more is spared only with a kicker above 12: pair 11
  // with kicker 12 fails, while pair 9 passes with any kicker.
  return LowBoardOrTrips(v) && v.maxSuitCount < 3 && !v.threeHigh && v.gutshotRank == 0 &&
         (v.pairRank < 10 || v.kicker > 12) && v.entered <= 1 && v.c.humanInHand;
}

// Q: a big top pair with a big kicker on a quiet board, heads-up against the user.
bool StrongOnQuietBoard(const TurnView& v) {
  // It adds a pair rank of 12 or more, a kicker above 12 and at most two in hand. In a reraised
  // pot the pair rank must be 13 or more. Only the second lay-down in LaysDown uses it, to spare a
  // cheap, small bet.
  return LowBoardOrTrips(v) && v.maxSuitCount < 3 && !v.threeHigh &&
         !(v.longestRun >= 3 && v.boardRank[3] >= 7) && v.gutshotRank == 0 && v.pairRank >= 12 &&
         v.kicker > 12 && (!v.c.reraisedPotCaution || v.pairRank >= 13) && v.inHand <= 2 &&
         v.c.humanInHand;
}

// Every branch needs at least one postflop raise, so an unraised turn never counts as dangerous.
// The amount to call is measured in big blinds, and the cash and tournament thresholds differ
// (20.5 against 28.5).
bool DangerousAction(const TurnView& v) {
  const int32_t raises = v.postflopRaises;
  return (v.cashGame && raises > 0 && v.ToCallAbove(20.5)) || (raises > 1 && v.ToCallAbove(6.5)) ||
         (!v.cashGame && raises > 0 && v.ToCallAbove(28.5));
}

bool DangerousBoard(const TurnView& v) {
  // The board is calm only with no four of a suit, no four-card run with boardRank[3] of 7 or
  // more, and gutshotRank of 10 or less. A board value from 210 to 299 also needs at most two in
  // hand. A wheel board overrides calm.
  const bool calm = ((v.boardValue <= 209 || v.boardValue >= 300) || v.inHand <= 2) &&
                    v.maxSuitCount != 4 && !(v.longestRun == 4 && v.boardRank[3] >= 7) &&
                    v.gutshotRank <= 10;
  return !calm || v.WheelBoard();
}

// The lay-downs before the value plays; true when a rule acted.
bool LaysDown(const TurnView& v, double tolerance) {
  // Overbet fold: a bet ratio above 1.15 and a call above tolerance, with commitment under 0.75,
  // no draw, pot odds under 3.5 and more than 12 big blinds behind.
  if (v.betRatio > 1.15 && v.ToCallAbove(tolerance) && !OverbetException(v) &&
      CommitmentRatio() < 0.75 && !v.c.draws.Any() && !v.PotOddsAtLeast(InHundredths(Dec("3.5"))) &&
      v.c.stackInBigBlinds > 12) {
    return Fold("Overbet protection: I'm folding Top Pair (B7897).");
  }
  // With 21 or more big blinds put in on the flop, a call above 14 folds. The exception is a
  // strong hand on a quiet board facing a bet ratio of 0.5 or less: a call of 16 is then spared,
  // while 19 still folds.
  if (v.flopChips >= 21 * v.bigBlind && v.ToCallAbove(14) &&
      !(StrongOnQuietBoard(v) && v.betRatio <= 0.5 && !v.ToCallAbove(18))) {
    return Fold(kBigBetNote);
  }
  if (v.AboveBigBlinds(v.handTotal, 24) && v.ToCallAtLeast(20)) return Fold();
  // In a reraised pot, a pair below 12 folds to more than 12.5. It needs a postflop raise, or else
  // more than two in hand, a call above 10.5 and a flop that was bet.
  if (v.c.reraisedPotCaution && v.pairRank < 12 && v.ToCallAbove(12.5) && !v.c.draws.Any() &&
      (v.postflopRaises > 0 || (v.inHand > 2 && v.ToCallAbove(10.5) && !v.flopChecked))) {
    return Fold(
        "Laying down an top pair with a dangerous board and dangerous preflop raises (PR:4444).");
  }
  // The fold is spared for pair 13 or more with kicker 11 or more, heads-up, at most one raise, a
  // call of 18.1 or less and a bet ratio of 0.7 or less.
  if (DangerousAction(v) && !(v.pairRank >= 13 && !v.ToCallAbove(18.1) && v.betRatio <= 0.7 &&
                              v.postflopRaises <= 1 && v.inHand <= 2 && v.kicker >= 11)) {
    return Fold("Laying down top pair to dangerous conditions (AI:8732).");
  }
  // Every dangerous board ends the lay-downs here, with either a mid-size bluff raise or a fold.
  // ValuePlays therefore never sees one. The raise needs the user holding the lead, a
  // hyper-aggressive user, exactly one entered, a stab rate above 0.35, and pot odds that justify
  // any sizeable bet.
  if (DangerousBoard(v)) {
    if (v.c.humanHoldsLead && v.pairRank >= 13 && v.entered == 1 &&
        !(v.ToCallAbove(6) && v.betRatio > 0.35 && !v.PotOddsAtLeast(InHundredths(Dec("4")))) &&
        v.stab > 0.35 && v.c.hyperAggressiveHuman) {
      return Raise(v, SizeWord::kMidsizeBluff);
    }
    return Fold("Laying down big hand (Z0028).");
  }
  if (v.boardValue >= 110 && v.boardValue < 200) {
    const bool preflopRaise = v.preflopRaises > 0;
    // Board values 110 to 199 have three fold triggers. For example, a value of 111 with a preflop
    // raise, a bet on the flop, a call of 15 and two entered meets the third.
    if ((v.boardValue >= 111 && v.postflopRaises > 0 && v.ToCallAbove(12)) ||
        (v.boardValue >= 112 && !v.flopChecked && preflopRaise && v.ToCallAbove(18)) ||
        (v.boardValue >= 111 && !v.flopChecked && preflopRaise && v.ToCallAbove(14) &&
         v.entered > 1)) {
      return Fold(kHighSetNote);
    }
  }
  if ((v.ToCallAtLeast(8) && !v.flopChecked && v.pairRank <= 8) ||
      (v.pairRank <= 10 && v.ToCallAbove(15.1))) {
    return Fold(
        "Laying down a small top pair to a large bet, worried about a higher overpair (98768).");
  }
  if (v.pairRank >= 10 && v.kicker < 10 &&
      ((!v.flopChecked && v.betRatio > 0.7) || v.postflopRaises > 0) && v.ToCallAbove(14) &&
      !v.c.draws.Any()) {
    return Fold("Laying down big hand (Z0029).");
  }
  // False means nothing acted, and TopPair goes on to ValuePlays.
  return false;
}

// Every path ends in Acted(Call) or Acted(Raise), so this always acts. The calls come first;
// raises are reached only when no call rule matched.
GridResult ValuePlays(const TurnView& v) {
  const int32_t raises = v.postflopRaises;
  if (v.c.reraisedPotCaution && v.pairRank <= 12 && v.ToCallAbove(10.5)) return Acted(Call(v));
  if (v.pairRank >= 10 && v.kicker <= 10) return Acted(Call(v));
  if (v.ToCallAbove(14.5)) return Acted(Call(v));
  // On a drawing board the hand raises to kill draws only heads-up, with no raise yet, pair and
  // kicker of 12 or more, and a board value under 208. Otherwise it calls.
  if ((v.maxSuitCount == 3 && !v.c.draws.flush) ||
      (v.longestRun == 3 && v.boardRank[3] >= 7 && !v.c.draws.straight) ||
      (v.threeHigh && v.flopChecked)) {
    const bool killDraws =
        v.boardValue < 208 && raises == 0 && v.pairRank >= 12 && v.kicker >= 12 && v.inHand == 2;
    return Acted(killDraws ? Raise(v, SizeWord::kKillDraws) : Call(v));
  }
  // g fails with two or more raises, or in a cash game with a raise and a call above 10.5. It then
  // calls unless the hand is pair 13 or more with kicker 12 or more, heads-up, facing a call of 14
  // or less and a bet ratio of 0.6 or less.
  const bool g = !(v.cashGame && raises > 0 && v.ToCallAbove(10.5)) && raises <= 1;
  if (!g && !(!v.ToCallAbove(14) && v.pairRank >= 13 && v.betRatio <= 0.6 && raises <= 1 &&
              v.inHand <= 2 && !(v.pairRank >= 10 && v.kicker < 12))) {
    return Acted(Call(v));
  }
  if (v.AboveBigBlinds(v.handTotal, 25)) return Acted(Call(v));
  if (v.boardValue >= 110 && v.boardValue < 200) return Acted(Call(v));
  if (v.ToCallAbove(18) && raises > 0) return Acted(Call(v));
  if (v.ToCallAbove(20) && v.entered > 1) return Acted(Call(v));
  if (!v.flopChecked && v.pairRank <= 10) return Acted(Call(v));
  // After a checked flop the pair rank must reach 3 × inHand + 2. That means 8 heads-up and 11
  // with three in hand; four or more in hand would need 14 or more.
  if ((v.c.toCallInBigBlinds < 6 && raises == 0 && v.pairRank >= 12 && v.kicker >= 12 &&
       v.inHand == 2) ||
      (v.pairRank >= 3 * v.inHand + 2 && v.flopChecked)) {
    return Acted(Raise(v, SizeWord::kMedium));
  }
  if (v.pairRank == v.streetCardRank) {
    // The pair matches the rank of the street card. It takes a small bluff raise only heads-up
    // with at most one raise.
    return Acted(raises <= 1 && v.inHand == 2 ? Raise(v, SizeWord::kSmallBluff) : Call(v));
  }
  if (v.c.draws.Any() && !v.flopChecked) return Acted(Call(v));
  if (v.pairRank == 14 && raises <= 1 && v.kicker >= 11) return Acted(Raise(v, SizeWord::kMedium));
  if (v.kicker >= 13 && raises == 0) return Acted(Raise(v, SizeWord::kMedium));
  // Pair 12 with no raise ends in a medium raise, and pair 13 or any raise ends in a call.
  return Acted(v.pairRank > 12 || raises > 0 ? Call(v) : Raise(v, SizeWord::kMedium));
}

GridResult DeadMoneyTopPair(const TurnView& v, double tolerance) {
  // Dead Money's overbet fold needs a call above tolerance + 10 and a bet ratio above 1.25. A
  // quiet board spares pair 11 or more with kicker 12 or more.
  if (v.ToCallAbove(tolerance + 10) && v.betRatio > 1.25 &&
      !((v.boardValue <= 109 || v.boardValue >= 300) && v.c.humanInHand && v.pairRank >= 11 &&
        v.kicker >= 12 && v.maxSuitCount < 3 && v.gutshotRank <= 12 && v.entered <= 2)) {
    return Acted(Fold());
  }
  if ((v.boardValue > 210 && v.boardValue < 300) || v.maxSuitCount == 4 ||
      (v.longestRun == 4 && v.boardRank[3] >= 7) || v.gutshotRank > 10 || v.WheelBoard()) {
    // On a dangerous board it calls only with exactly one other player and a call of at most half
    // the tolerance.
    return Acted(v.ToCallAbove(tolerance / 2) || v.c.otherPlayers != 1 ? Fold() : Call(v));
  }
  if (v.pairRank >= 13) return Acted(v.kicker < 10 ? Call(v) : Raise(v, SizeWord::kMedium));
  if (v.kicker >= 12) return Acted(Raise(v, SizeWord::kMedium));
  // Fewer than 9 outs calls, and 9 or more raises small.
  return Acted(v.outs < 9 ? Call(v) : Raise(v, SizeWord::kSmallBluff));
}

}  // namespace

GridResult TopPair(const TurnView& v) {
  // The tolerance is computed once and shared. A Dead Money seat skips both LaysDown and
  // ValuePlays.
  const double tolerance = TopPairTolerance(v);
  if (v.deadMoney) return DeadMoneyTopPair(v, tolerance);
  if (LaysDown(v, tolerance)) return GridResult::kActed;
  return ValuePlays(v);
}

}  // namespace velmora::turn_vs_bet
