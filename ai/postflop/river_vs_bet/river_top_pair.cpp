// The river facing a bet with top pair.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/lookup_state.h"

namespace velmora::river {

namespace {

constexpr const char* kBigHandNote = ": Laying down big hand (Z3422).";

// Big blinds of call the seat stands: more with a higher pair or kicker, and on a board paired
// below tens under the seat's pair.
int64_t TopPairTolerance(const RiverView& v) {
  // E.g. pairRank 12 with kicker 8 adds 2 for the pair and 2 for the low kicker, and a board of
  // 107 adds 5 because 107 is under 112, for base plus 9.
  int64_t tolerance = udtTolerances.lngToleranceTopPair;
  if (v.pairRank > 10) tolerance += v.pairRank - 10;
  if (v.kicker > 10) {
    tolerance += v.kicker - 10;
  } else if (v.pairRank >= 10 && v.kicker < 10) {
    tolerance += 10 - v.kicker;
  }
  if (v.boardValue > 100 && v.boardValue < 110 && Int(v.boardValue) < v.pairRank + 100)
    tolerance += 5;
  return tolerance;
}

Step DeadMoneyTopPair(const RiverView& v, int64_t tolerance) {
  // Oversize dead-money bets fold unless the seat has pairRank over 11, kicker over 9, the human
  // in, at most two entered and the board tests all passing.
  if (v.CallVs(tolerance + 12) > 0 && v.betRatio > 1.45 &&
      v.c.potOddsHundredths < InHundredths(Dec("3"))) {
    const bool strongEnough = (v.boardValue <= 109 || v.boardValue >= 300) && v.c.humanInHand &&
                              v.pairRank > 11 && v.kicker > 9 && v.maxSuitCount < 3 &&
                              v.gutshotRank <= 11 && v.entered <= 2;
    if (!strongEnough) return Fold();
  }
  // On these boards it calls after a postflop raise unless pairRank is 13 up with kicker 11 up,
  // and raises in every other case.
  if ((v.boardValue < 111 || v.boardValue >= 300) && v.maxSuitCount != 4 && v.longestRun != 4 &&
      v.gutshotRank <= 10) {
    if (v.postflopRaises > 0 && (v.pairRank < 13 || v.kicker < 11)) return Call(v);
    return Raise(v, SizeWord::kSmallBluff);
  }
  return v.CallVs(Over(tolerance, Dec("1.4"))) <= 0 ? Call(v) : Fold();
}

Step OverbetProtection(const RiverView& v, int64_t tolerance) {
  // Only bets over 1.15 with a call beyond tolerance are checked; a safe spot, a commitment ratio
  // of 0.75 up, pot odds of 3.5 up or a stack of 14 big blinds or less keeps the hand.
  if (v.betRatio <= 1.15 || v.CallVs(tolerance) <= 0) return Step::kGoOn;
  const bool safe = (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                    !v.threeHigh && v.gutshotRank <= 10 && (v.pairRank < 10 || v.kicker > 12) &&
                    v.entered <= 1 && v.c.humanInHand;
  if (!safe && CommitmentRatio() < 0.75 && v.c.potOddsHundredths < InHundredths(Dec("3.5")) &&
      v.c.stackInBigBlinds > 14) {
    return FoldWith(": Overbet protection: I'm folding Top Pair (A7988).");
  }
  return Step::kGoOn;
}

Step RaisedStreets(const RiverView& v) {
  if (v.c.reraisedPotCaution && v.pairRank < 12 && v.CallVs(Dec("16.5")) > 0 &&
      (v.postflopRaises > 1 ||
       (v.postflopRaises > 0 && v.inHand > 2 && v.CallVs(Dec("10.5")) > 0))) {
    return FoldWith(
        ": Laying down a top pair to a bet with a dangerous board and dangerous preflop raises "
        "(PR:7666).");
  }
  // After two or more postflop raises and a call beyond 6.5 that is also beyond 25 or under
  // pairRank 13, only a heads-up human lead goes on, and even that folds beyond 14.5 when myCode
  // is below bettorCode.
  if (v.postflopRaises > 1 && v.CallVs(Dec("6.5")) > 0 && (v.CallVs(25) > 0 || v.pairRank < 13)) {
    if (!(v.c.humanHoldsLead && v.inHand == 2)) {
      return FoldWith(": Laying down top pair to dangerous conditions (AI:8990).");
    }
    if (v.myCode < v.bettorCode && v.CallVs(Dec("14.5")) > 0) {
      return FoldWith(
          ": Laying down top pair (except Aces with King kicker) to dangerous conditions against "
          "human bettor (HB:3212).");
    }
  }
  if (v.FlopOrTurnBetReached(20) && v.CallVs(14) > 0) {
    // Big earlier betting with a call beyond 14 folds unless every test holds, including a call
    // within 20, pairRank and kicker both above 11 and a bet of half or less.
    const bool safe =
        v.CallVs(20) <= 0 && (v.boardValue < 108 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
        !v.threeHigh && !(v.longestRun > 2 && v.boardRank[3] > 6) && v.gutshotRank < 1 &&
        v.pairRank > 11 && v.kicker > 11 && (!v.c.reraisedPotCaution || v.pairRank > 12) &&
        v.inHand <= 2 && v.c.humanInHand && v.betRatio <= 0.5;
    if (!safe) return FoldWith(": Big Bet Action protection: Now facing another bet (OA:3334).");
  }
  // The test is inclusive, so a call exactly at 20 after chips above 24 folds too.
  if (v.ChipsInAbove(24) && v.CallVs(20) >= 0) return Fold();
  return Step::kGoOn;
}

bool QuietBoard(const RiverView& v) {
  // Quiet means: not above 209 below 300, no four of a suit, any four-run with boardRank[3] under
  // 7, no gutshot rank above 10 and no postflop raise on a board from 110 below 200.
  return !(v.boardValue > 209 && v.boardValue < 300) && v.maxSuitCount != 4 &&
         (v.longestRun != 4 || v.boardRank[3] < 7) && v.gutshotRank <= 10 &&
         !(v.boardValue >= 110 && v.boardValue < 200 && v.postflopRaises > 0);
}

Step DangerousBoard(const RiverView& v) {
  if (QuietBoard(v) && !v.WheelDrawBoard()) return Step::kGoOn;
  // A loud board with a call within 8.5 goes on; beyond it, a call needs it within 21, at most one
  // raise, at most two in, pairRank 13 up and StabRate above 0.4 with the human leading, and all
  // else folds.
  if (v.CallVs(Dec("8.5")) <= 0) return Step::kGoOn;
  if (v.CallVs(21) > 0 || v.postflopRaises > 1 || v.inHand > 2 || v.pairRank < 13 ||
      (v.postflopRaises > 0 && v.pairRank > 9 && v.kicker < 10)) {
    return FoldWith(kBigHandNote);
  }
  const bool stabber = StabRate() > 0.4 && v.c.humanHoldsLead;
  if (stabber && v.maxSuitCount < 4 && v.CallVs(18) < 0 &&
      ((v.postflopRaises <= 1 && v.turnChecked) || v.postflopRaises == 0)) {
    return CallWith(v,
                    ": Making a human call into very dangerous board with an overpair due to "
                    "human traits (HT211).");
  }
  if (stabber && v.CallVs(15) <= 0 && v.postflopRaises == 0 && v.turnChecked) {
    return CallWith(v,
                    ": Making a human call into very dangerous board with an overpair due to "
                    "human traits (HT212).");
  }
  return FoldWith(": Laying down big hand (Z0543).");
}

Step PairedBoards(const RiverView& v, int64_t tolerance) {
  // A board from 210 below 215 folds to almost anything, such as a call beyond 14, pairRank under
  // 13, any raise, more than two in, or a kicker under 12 with pairRank above 9.
  if (v.boardValue >= 210 && v.boardValue < 215 &&
      (v.CallVs(14) > 0 || v.pairRank < 13 || (v.CallVs(10) > 0 && !v.turnChecked) ||
       v.postflopRaises > 0 || v.inHand > 2 || (v.pairRank > 9 && v.kicker < 12))) {
    return FoldWith(": Laying down top pair to dangerous board conditions (AI:8879).");
  }
  if (v.boardValue >= 200 && v.boardValue < 210 && v.CallVs(Over(tolerance, Dec("1.5"))) > 0 &&
      v.betRatio > 1.15 && !v.turnChecked) {
    return FoldWith(": Laying down big hand (Z0040).");
  }
  // After preflop raises, boards from 110 below 200 fold beyond 18 with two or more postflop
  // raises from 111 up, or beyond 20 with any from 112 up.
  if (v.boardValue >= 110 && v.boardValue < 200 &&
      ((v.boardValue >= 111 && v.postflopRaises > 1 && v.preflopRaises > 0 && v.CallVs(18) > 0) ||
       (v.boardValue >= 112 && v.postflopRaises > 0 && v.preflopRaises > 0 && v.CallVs(20) > 0))) {
    return FoldWith(": Laying down an overpair, worried about a high set on board (86448).");
  }
  return Step::kGoOn;
}

Step LargeBets(const RiverView& v) {
  constexpr const char* kHigherOverpair =
      ": Laying down a small top pair to a large bet, worried about a higher overpair (94443).";
  if (v.CallVs(18) > 0 && !v.turnChecked && v.pairRank <= 10) return FoldWith(kHigherOverpair);
  if (v.pairRank <= 8 && v.CallVs(Dec("14.5")) > 0) return FoldWith(kHigherOverpair);
  // Against a human lead who has called more than once with FlopCallRatio under 0.12 and a bet
  // over 0.6, a board that isn't calm folds beyond 15.5 and any board beyond 20.5.
  if (v.c.humanHoldsLead && v.humanPostflopCalls > 1 && FlopCallRatio() < 0.12 &&
      v.betRatio > 0.6) {
    const bool calm = (v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
                      !(v.longestRun > 2 && v.boardRank[3] > 6) && v.gutshotRank <= 10 &&
                      (v.boardRank[1] != 14 || v.kicker > 11);
    if (!calm && v.CallVs(Dec("15.5")) > 0) {
      return FoldWith(": Laying down big hand to smooth calling human (Z0033).");
    }
    if (v.CallVs(Dec("20.5")) > 0) return FoldWith(": Laying down big hand (Z0034).");
  }
  return Step::kGoOn;
}

Step BigHandLayDowns(const RiverView& v) {
  constexpr const char* kLooseNote = ": Laying down big hand (Z0035).";
  // A loose board folds beyond 25 after a raise with pairRank under 14 or beyond 30 with a kicker
  // under 13, and beyond 24 when neither flop nor turn was checked and the pair or kicker is low.
  if (v.LooseBoard()) {
    if (v.CallVs(25) > 0 && v.postflopRaises > 0 &&
        ((v.CallVs(30) > 0 && v.kicker < 13) || v.pairRank < 14)) {
      return FoldWith(kLooseNote);
    }
    if (v.CallVs(24) > 0 && !v.flopChecked && !v.turnChecked &&
        (v.pairRank < 13 || (v.pairRank >= 10 && v.kicker < 12))) {
      return FoldWith(kLooseNote);
    }
  }
  // More than one entered folds beyond 18 with pairRank under 12 or a kicker under 12.
  if (v.CallVs(18) > 0 && v.entered > 1 &&
      (v.pairRank < 12 || (v.pairRank >= 10 && v.kicker < 12))) {
    return FoldWith(": Laying down big hand (Z0045).");
  }
  if (v.postflopRaises > 1 && v.CallVs(18) > 0 && !(v.pairRank == 14 && v.kicker > 12)) {
    return FoldWith(": Laying down big hand (Z0046).");
  }
  if (v.pairRank >= 10 && v.kicker < 10 && !v.turnChecked && v.betRatio > 0.7 &&
      v.CallVs(Dec("14.5")) > 0) {
    return FoldWith(": Laying down big hand (Z0047).");
  }
  return Step::kGoOn;
}

// Top pair that no lay-down caught calls, and raises for value only on a dry board.
Step CallsAndValueRaises(const RiverView& v) {
  // A board valued 109 up, four of a suit, three suited below pairRank 12 or a four-run just
  // calls.
  if (!(v.boardValue < 109 && v.maxSuitCount != 4 && (v.maxSuitCount != 3 || v.pairRank >= 12) &&
        v.longestRun != 4)) {
    return Call(v);
  }
  if (v.longestRun == 3 && v.boardRank[3] > 6 && v.pairRank < 12) return Call(v);
  // dry needs no gutshot rank or threeHigh, at most one raise (and any only with pairRank 12 up),
  // a checked turn or a pair under 10 or kicker above 11, and no reraise caution unless pairRank
  // is 13 up or the call is within 10.5.
  const bool dry = v.gutshotRank < 1 && !v.threeHigh && v.postflopRaises <= 1 &&
                   (v.postflopRaises == 0 || v.pairRank >= 12) &&
                   (v.turnChecked || v.pairRank < 10 || v.kicker > 11) &&
                   (!v.c.reraisedPotCaution || v.pairRank > 12 || v.CallVs(Dec("10.5")) <= 0);
  if (!dry) return Call(v);
  if (v.c.playersYetToEnter > 0 || v.entered > 1) return Call(v);
  if (v.pairRank < 11 || v.kicker < 12 || (v.c.humanHoldsLead && v.humanPostflopCalls > 1)) {
    return Call(v);
  }
  if (v.ChipsInAbove(24)) return Call(v);
  if (v.postflopRaises > 1 || (v.postflopRaises > 0 && v.cashGame && v.CallVs(Dec("10.5")) > 0) ||
      (v.postflopRaises > 0 && !v.cashGame && v.CallVs(Dec("14.5")) > 0)) {
    return Call(v);
  }
  // E.g. gene 60 and pairRank 13 give Round(6.0) + 13 = 19, so after any raise a call of 19 or
  // more just calls.
  if (v.postflopRaises > 0 &&
      v.CallVs(static_cast<int64_t>(Round(v.gene / 10.0)) + v.pairRank) >= 0) {
    return Call(v);
  }
  // Raise sizes: standard after a checked turn, small with no raise, tease against a human lead
  // with StabRate above 0.4; otherwise a call.
  if (v.turnChecked) return Raise(v, SizeWord::kStandard);
  if (v.postflopRaises == 0) return Raise(v, SizeWord::kSmall);
  if (StabRate() > 0.4 && v.c.humanHoldsLead) return Raise(v, SizeWord::kTease);
  return Call(v);
}

}  // namespace

Step TopPair(const RiverView& v) {
  // tolerance is shared by the dead-money, overbet and paired-board checks; the helpers run until
  // one stops passing kGoOn, and CallsAndValueRaises always decides.
  const int64_t tolerance = TopPairTolerance(v);
  if (v.deadMoney) return DeadMoneyTopPair(v, tolerance);
  Step step = OverbetProtection(v, tolerance);
  if (step == Step::kGoOn) step = RaisedStreets(v);
  if (step == Step::kGoOn) step = DangerousBoard(v);
  if (step == Step::kGoOn) step = PairedBoards(v, tolerance);
  if (step == Step::kGoOn) step = LargeBets(v);
  if (step == Step::kGoOn) step = BigHandLayDowns(v);
  if (step == Step::kGoOn) step = CallsAndValueRaises(v);
  return step;
}

}  // namespace velmora::river
