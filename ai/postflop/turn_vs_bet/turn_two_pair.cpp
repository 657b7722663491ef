// The two-pair branch of the turn facing a bet: two pair with top pair and two lower pair, each
// with its overrides, protections and value raises; a Dead Money seat has its own short lists.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/table_state.h"

namespace velmora::turn_vs_bet {

namespace {

// This note is shared by the big-bet protection of both two-pair branches.
const char* const kBigBetNote2 = "Big Bet Action Protection, now facing another big bet (OA:7812).";

int32_t HoleRank(const TurnView& v) {
  // This reads the rank of the seat's second hole card (index 1) through the global card table.
  // TwoPair compares it with boardRank[1].
  return udtCards.at(static_cast<size_t>(v.Seat().lngHoleCards.at(1))).lngRank;
}

// Chips put in this hand above (base + 5 x (14 - top card)) big blinds.
bool ChipsInAboveLimit(const TurnView& v, int64_t base) {
  // With base 50 and boardRank[1] of 12, the limit is 50 + 5 × 2 = 60 big blinds. An ace gives
  // exactly 50.
  return v.AboveBigBlinds(v.handTotal, base + 5 * (14 - v.boardRank[1]));
}

// H: on a board pair of tens or better, a raised pot that may hold a set.
bool HighSetFear(const TurnView& v) {
  // Each of a, b and c is true when its fear is absent, and any one false means fear. A call of 24
  // or less clears all three. For example, a value of 113 with a preflop raise, one postflop raise
  // and a call of 30 makes b false.
  if (v.boardValue < 110 || v.boardValue >= 200) return false;
  const bool preflopRaise = v.preflopRaises > 0;
  const bool cheap = !v.ToCallAbove(24);
  const bool a = !(v.boardValue >= 111 && v.postflopRaises > 1 && preflopRaise) || cheap;
  const bool b = !(v.boardValue >= 113 && v.postflopRaises > 0 && preflopRaise) || cheap;
  const bool c =
      !(v.boardValue >= 112 && v.postflopRaises > 0 && preflopRaise) || cheap || v.entered <= 1;
  return !(a && b && c);
}

bool CalmBoard(const TurnView& v) {
  // This is stricter than SafeForTwoPair: no three of a suit, no three-high, gutshotRank of 10 or
  // less, and at most one entered.
  return (v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         !(v.longestRun >= 3 && v.boardRank[3] >= 7) && v.gutshotRank <= 10 && v.entered <= 1;
}

// Not a board that makes a bigger hand likely; the wheel run counts above a bet ratio of `wheel`.
bool SafeForTwoPair(const TurnView& v, double wheel) {
  // The `wheel` argument is 0.75 for two pair with top pair and 0.7 for two lower pair.
  return ((v.boardValue <= 209 || v.boardValue >= 300 || v.inHand <= 2) && v.maxSuitCount != 4 &&
          !(v.longestRun == 4 && v.boardRank[3] >= 7) && v.gutshotRank <= 10) &&
         !(v.WheelBoard() && v.betRatio > wheel);
}

bool DrawingBoard(const TurnView& v) {
  return v.maxSuitCount == 3 || (v.longestRun == 3 && v.boardRank[3] >= 7);
}

GridResult DeadMoneyWithTopPair(const TurnView& v, double tolerance) {
  // The Dead Money seat folds a bet ratio above 1.45 costing more than twice the tolerance. It
  // folds a scary board costing more than half the tolerance. It calls on a board valued 110 to
  // 299 with more than one entered, and otherwise calls on a roll above 80 and raises small on any
  // other roll.
  if (v.ToCallAbove(2 * tolerance) && v.betRatio > 1.45) return Acted(Fold());
  if (((v.WheelBoard() && v.betRatio > 0.85) || v.maxSuitCount == 4 ||
       (v.longestRun == 4 && v.boardRank[3] >= 9) || v.gutshotRank >= 12) &&
      v.ToCallAbove(tolerance / 2)) {
    return Acted(Fold());
  }
  if (v.boardValue >= 110 && v.boardValue < 300 && v.entered > 1) return Acted(Call(v));
  return Acted(PercentRoll() > 80 ? Call(v) : Raise(v, SizeWord::kSmallBluff));
}

GridResult WithTopPair(const TurnView& v) {
  const double tolerance = TwoPairWithTopPairTolerance(v);
  const bool drawOrOuts = v.c.draws.Any() || v.outs >= 12;
  // This override comes before the Dead Money check, so it also moves a Dead Money seat all-in. It
  // needs a board value under 110, a bet ratio above 1.25, a call above tolerance, fewer than four
  // of a suit, and a draw or 12 or more outs.
  if (v.boardValue < 110 && v.betRatio > 1.25 && v.ToCallAbove(tolerance) && v.maxSuitCount < 4 &&
      drawOrOuts) {
    return Acted(AllIn(v,
                       "Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
                       "Flush/Straight DRAW (64825), so I couldn't fold it to tolerance."));
  }
  if (v.deadMoney) return DeadMoneyWithTopPair(v, tolerance);
  const bool exception = (v.boardValue <= 109 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                         !v.threeHigh && v.gutshotRank == 0 && v.entered <= 1;
  // The overbet fold needs a ratio above 1.35, commitment under 0.65, no draw, pot odds under 2.5
  // and more than 18 big blinds behind. The quiet-board exception spares it.
  if (v.betRatio > 1.35 && v.ToCallAbove(tolerance) && !exception && CommitmentRatio() < 0.65 &&
      !v.c.draws.Any() && !v.PotOddsAtLeast(InHundredths(Dec("2.5"))) &&
      v.c.stackInBigBlinds > 18) {
    return Acted(Fold());
  }
  // With 30 or more big blinds put in on the flop, a call above 40 folds. Any draw spares it, and
  // so does a calm board when the call is 65 or less.
  if (v.flopChips >= 30 * v.bigBlind && v.ToCallAbove(40) &&
      !((!v.ToCallAbove(65) && CalmBoard(v)) || v.c.draws.Any())) {
    return Acted(Fold(kBigBetNote2));
  }
  if (ChipsInAboveLimit(v, 50) && v.ToCallAbove(25) && v.inHand > 2) {
    return Acted(Fold("Over-Action Protection, now facing another bet (OA:75545)."));
  }
  // An unsafe board never raises. When the user holds the lead against one entered, it folds only
  // if the call is above 12, the ratio above 0.65 and the odds under 3. Otherwise it folds above
  // 6.5.
  if (!SafeForTwoPair(v, 0.75)) {
    if (v.c.humanHoldsLead && v.entered == 1) {
      const bool tooDear =
          v.ToCallAbove(12) && v.betRatio > 0.65 && !v.PotOddsAtLeast(InHundredths(Dec("3")));
      return Acted(tooDear ? Fold() : Call(v));
    }
    return Acted(v.ToCallAbove(6.5) ? Fold() : Call(v));
  }
  if (HighSetFear(v) && !(v.c.draws.Any() && v.table1)) return Acted(Fold(kHighSetNote));
  // This takes the integer part of handValue minus 200. On a paired board with this at most
  // boardRank[1] and a call above 10.5, a checked flop calls, and so does a preflop reraise with
  // boardRank[1] under 13. Any other case falls through to the raises.
  const int32_t boardPairOrBetter = static_cast<int32_t>(Int(v.handValue)) - 200;
  if (v.PairedBoard() && boardPairOrBetter <= v.boardRank[1] && v.ToCallAbove(10.5)) {
    if (v.flopChecked) return Acted(Call(v));
    if (v.preflopRaises > 1 && v.boardRank[1] < 13) return Acted(Call(v));
  }
  // A checked flop raises to kill draws before the drawing-board test, whatever the board.
  if (v.flopChecked) return Acted(Raise(v, SizeWord::kKillDraws));
  if (DrawingBoard(v) && v.postflopRaises == 0) return Acted(Raise(v, SizeWord::kKillDraws));
  // A value raise needs at most one postflop raise and a call of 28 or less. Above 20 it also
  // needs no raise and at most one entered. No three-high with more than two in hand, no
  // three-suited board without the seat's own flush draw, and no high three-card run.
  const bool valueRaise = (!v.ToCallAbove(20) || v.postflopRaises == 0) && v.postflopRaises <= 1 &&
                          !v.ToCallAbove(28) && (!v.ToCallAbove(20) || v.entered <= 1) &&
                          !(v.threeHigh && v.inHand > 2) &&
                          !(v.maxSuitCount >= 3 && !v.c.draws.flush) &&
                          !(v.longestRun >= 3 && v.boardRank[3] >= 7);
  if (!valueRaise) return Acted(Call(v));
  if (ChipsInAboveLimit(v, 50) || (v.boardValue >= 110 && v.boardValue < 200))
    return Acted(Call(v));
  return Acted(Raise(v, SizeWord::kMedium));
}

// This has the same shape as the top-pair Dead Money list with tighter numbers: tolerance + 8 and
// a ratio of 1.35. The final roll calls above the gene and raises small otherwise, the opposite
// direction from GeneRoll.
GridResult DeadMoneyTwoLowerPair(const TurnView& v, double tolerance) {
  if (v.ToCallAbove(tolerance + 8) && v.betRatio > 1.35) return Acted(Fold());
  if (((v.WheelBoard() && v.betRatio > 0.8) || v.maxSuitCount == 4 ||
       (v.longestRun == 4 && v.boardRank[3] >= 9) || v.gutshotRank > 10) &&
      v.ToCallAbove(tolerance / 2)) {
    return Acted(Fold());
  }
  if (v.boardValue >= 110 && v.boardValue < 300 && v.entered > 1) return Acted(Call(v));
  return Acted(PercentRoll() > v.gene ? Call(v) : Raise(v, SizeWord::kSmall));
}

// The protections of two lower pair before its calls; true when one acted.
bool TwoLowerPairProtections(const TurnView& v, double tolerance) {
  const bool exception = (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                         !v.threeHigh && v.gutshotRank == 0 && v.entered <= 1 && v.c.humanInHand;
  // The overbet fold needs a ratio above 1.25, pot odds under 3, no draw, commitment under 0.65
  // and more than 15 big blinds behind. The exception uses 108 and requires the user in the hand.
  if (v.betRatio > 1.25 && v.ToCallAbove(tolerance) && !exception &&
      !v.PotOddsAtLeast(InHundredths(Dec("3"))) && !v.c.draws.Any() && CommitmentRatio() < 0.65 &&
      v.c.stackInBigBlinds > 15) {
    return Fold();
  }
  // A calm board spares this only outside a cash game and with a call of 48 or less. Any draw
  // always spares it.
  if (v.flopChips >= 28 * v.bigBlind && v.ToCallAbove(28) &&
      !((CalmBoard(v) && !v.ToCallAbove(48) && !v.cashGame) || v.c.draws.Any())) {
    return Fold(kBigBetNote2);
  }
  // With base 50, an ace-high boardRank[1] folds above 28 and a boardRank[1] of 12 folds above 21
  // only with more than two in hand.
  if (ChipsInAboveLimit(v, 50) &&
      ((v.ToCallAbove(28) && v.boardRank[1] >= 13) || (v.ToCallAbove(21) && v.inHand > 2))) {
    return Fold("Over-Action Protection, now facing another bet (OA:5643).");
  }
  if (!SafeForTwoPair(v, 0.7)) {
    if (v.c.humanHoldsLead && v.entered == 1) {
      // Against the user holding the lead with one entered, a call of 10 or less, or a ratio of
      // 0.51 or less, calls. Otherwise it calls only with pot odds of 3.5 or more.
      if (!v.ToCallAbove(10) || v.betRatio <= 0.51) return Call(v);
      return v.PotOddsAtLeast(InHundredths(Dec("3.5"))) ? Call(v) : Fold();
    }
    return v.ToCallAbove(6.5) ? Fold() : Call(v);
  }
  const bool aceOrReraised = v.boardRank[1] == 14 || v.preflopRaises > 1;
  if (v.PairedBoard() && v.ToCallAbove(10.5) && aceOrReraised &&
      (v.postflopRaises > 0 || v.inHand > 2) && !v.c.draws.Any()) {
    return Fold("DANGER PAIRED Board protection, now facing another bet (PB:6433).");
  }
  // A raised three-high board costing more than tolerance folds unless holding a draw at table 1,
  // and in that case it falls through. An unraised one calls after a flop bet or with more than
  // one entered, and otherwise falls through.
  if (v.threeHigh) {
    if (v.postflopRaises > 0 && v.ToCallAbove(tolerance)) {
      if (!(v.c.draws.Any() && v.table1)) return Fold();
    } else if (!v.flopChecked || v.entered > 1) {
      return Call(v);
    }
  }
  // Fearing a set folds with more than one entered or away from table 1.
  if (HighSetFear(v) && (v.entered > 1 || !v.table1)) return Fold(kHighSetNote);
  return false;
}

GridResult TwoLowerPair(const TurnView& v) {
  const double tolerance = TwoLowerPairTolerance(v);
  // Unlike the top-pair override, this one calls instead of moving all-in and needs the user
  // holding the lead. It also runs before the Dead Money check.
  if (v.boardValue < 110 && v.betRatio > 1.25 && v.c.humanHoldsLead && v.ToCallAbove(tolerance) &&
      v.maxSuitCount < 4 && (v.c.draws.Any() || v.outs >= 12)) {
    return Acted(Call(v,
                      "Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I have a GOOD "
                      "Flush/Straight DRAW (66445), so I couldn't fold it to tolerance."));
  }
  if (v.deadMoney) return DeadMoneyTwoLowerPair(v, tolerance);
  if (TwoLowerPairProtections(v, tolerance)) return GridResult::kActed;
  const bool aceOrReraised = v.boardRank[1] == 14 || v.preflopRaises > 1;
  const bool raised = v.postflopRaises > 0;
  if (v.PairedBoard() && v.ToCallAbove(10.5) && aceOrReraised) return Acted(Call(v));
  if (raised && v.ToCallAbove(10.5)) return Acted(Call(v));
  if (v.ToCallAbove(12.5) && v.entered > 1) return Acted(Call(v));
  if (v.c.draws.Any()) return Acted(Call(v));
  if (DrawingBoard(v) && !raised) return Acted(Raise(v, SizeWord::kKillDraws));
  // Without a value raise the hand still falls through to the raise checks when the call is 15 or
  // less, at most two are in hand, the flop was checked and there is no raise.
  const bool valueRaise = !v.ToCallAbove(24) && v.postflopRaises <= 1 &&
                          !(raised && v.ToCallAbove(16.5)) && v.entered <= 1 &&
                          !(v.threeHigh && v.inHand > 2) && v.maxSuitCount < 3 &&
                          !(v.longestRun >= 3 && v.boardRank[3] >= 7);
  if (!valueRaise && (v.ToCallAbove(15) || v.inHand > 2 || !v.flopChecked || raised)) {
    return Acted(Call(v));
  }
  // The limit here starts at 40 big blinds, not 50: a boardRank[1] of 13 gives 45.
  if (ChipsInAboveLimit(v, 40)) return Acted(Call(v));
  if (v.PairedBoard() && v.ToCallAbove(10.5) && aceOrReraised) return Acted(Call(v));
  if (v.boardValue >= 110 && v.boardValue < 200) return Acted(Call(v));
  // This is reached only on a calm, unraised board, and it ends in a medium raise.
  return Acted(Raise(v, SizeWord::kMedium));
}

}  // namespace

GridResult TwoPair(const TurnView& v) {
  // The top-pair branch is taken when the second hole card's rank equals boardRank[1].
  return HoleRank(v) == v.boardRank[1] ? WithTopPair(v) : TwoLowerPair(v);
}

}  // namespace velmora::turn_vs_bet
