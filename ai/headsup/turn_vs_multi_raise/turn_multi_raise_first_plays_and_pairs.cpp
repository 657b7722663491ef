/*
 * Decides the computer's turn play heads-up against several raises, for high card and one pair.
 * TurnMultiRaiseSpecialPlays returns false when none of its plays applies. The high-card and
 * one-pair entries pick a branch by personality (Tough or Aggressive, Dead Money, or neither) and
 * hand the RaisePlay to a helper. Helpers return the bool from RaisePlay's Fold, Call or AllIn,
 * some with a note text; DeadMoneyOverpairOrTopPair can also return false to leave the choice to
 * its caller. One pair splits by rank against boardRank[1]: above, equal or below.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/facing_raise_frame/high_card_plays.h"
#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_reads.h"
#include "ai/headsup/turn_vs_multi_raise/turn_multi_raise_rules.h"
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// The turn's dangerous board counts three or more of a suit and runs of three or more.
bool TurnDangerousBoard(const RaisePlay& p) {
  // Board values strictly between 100 and 300 also count as dangerous, as do three high cards; a
  // value of exactly 100 does not.
  const double board = p.t.boardValue;
  return (board > 100 && board < 300) || FlushCount() >= 3 || Run() >= 3 || ThreeHighCards();
}

bool TurnOverbetProtection(const RaisePlay& p, double tolerance) {
  // Protection needs all four conditions: odds below 200, a raise above the tolerance, a dangerous
  // board, and no good draw for the seat.
  return p.OddsBelow(200) && p.t.raiseBigBlinds > tolerance && TurnDangerousBoard(p) &&
         !p.t.draws.Any();
}

bool TurnOutsRule(RaisePlay& p) {
  // The last word of the high-card and lower-pair rules: fold when TurnOutsTooDear holds,
  // otherwise call.
  return TurnOutsTooDear(p) ? p.Fold() : p.Call();
}

bool SharpBoard(const RaisePlay& p) {
  // Differs from TurnDangerousBoard only in counting a board gutshot where that counts three high
  // cards.
  return (p.t.boardValue > 100 && p.t.boardValue < 300) || FlushCount() >= 3 || Run() >= 3 ||
         BoardGutshot() > 0;
}

bool DeadMoneyDrawTo(const RaisePlay& p, int32_t flushRank, int32_t outs) {
  // True for a good flush draw of at least flushRank, any good straight draw, or at least the
  // given outs. DeadMoneyHighCard asks for 12 and 12; DeadMoneyLowerPair asks for 11 with 9 outs,
  // or 11 with 8.
  return (p.seat.booGoodFlushDraw && p.seat.lngFlushDrawRank >= flushRank) ||
         p.seat.booGoodStraightDraw || p.seat.lngOuts >= outs;
}

bool ToughHighCard(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // The first true check decides, so folding to the tolerance comes before any draw can push.
  if (p.OddsBelow(300) && t.raiseBigBlinds > HighCardTolerance(p)) return p.Fold();
  // A leading human folds the seat when they lie under 20% or have never raised the flop without a
  // pair.
  if (t.humanHoldsLead && (t.LyingRate() < 0.2 || udtHumanProfile.lngHumanFlopRaisesNoPair == 0)) {
    return p.Fold();
  }
  if (t.preflopReraisedByOpponent) return p.Fold();
  if (!t.table1 && (p.OddsBelow(300) || t.raiseBigBlinds > 6.5)) return p.Fold();
  if (p.OddsBelow(300) && t.stackBigBlinds >= 10 && t.stackBigBlinds <= 20) return p.Fold();
  // Over 0.8 committed with under 10 big blinds, the seat pushes with a good draw or with a
  // gutshot and two overcards.
  if (CommitmentRatio() > 0.8 && t.stackBigBlinds < 10 &&
      (t.draws.Any() || (p.seat.booGutshotDraw && p.seat.lngOvercards == 2))) {
    return p.AllIn();
  }
  if (SharpBoard(p)) return p.Fold();
  // Against a leading human, odds of 400 or more call with a good draw or 14 outs.
  if (t.OddsAtLeast(400) && t.humanHoldsLead && (t.draws.Any() || p.seat.lngOuts >= 14)) {
    return p.Call();
  }
  return TurnOutsRule(p);
}

bool DeadMoneyHighCard(RaisePlay& p) {
  // With no human in the hand, Dead Money folds high card.
  if (!p.t.humanInHand) return p.Fold();
  if (DeadMoneyDrawTo(p, 12, 12)) return p.AllIn();
  return TurnOutsRule(p);
}

const char* const kEightyPercentNote =
    ": At least 80% of my chips were already in the middle, so we're pushing all-in on this hand "
    "(HU:D1290).";

bool ToughOverpair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const bool anyDraw = t.draws.Any();
  // This push comes ahead of overbet protection, so a seat over 0.9 committed or holding 6 big
  // blinds or fewer never folds here.
  if (CommitmentRatio() > 0.9 || t.stackBigBlinds <= 6) return p.AllIn(kEightyPercentNote);
  if (TurnOverbetProtection(p, tolerance)) {
    return p.Fold(": Overbet protection: I'm folding Top Pair (HU:D232).");
  }
  // Example: after the opponent's preflop reraise, sevens (r 7) with no draw fold to a raise above
  // 14 big blinds.
  if (t.preflopReraisedByOpponent && !anyDraw &&
      ((t.raiseBigBlinds > 2 * r && r < 8) ||
       (PostflopRaises() > 2 && r < 10 && MultiRaiseAboveTenths(p, 141)))) {
    return p.Fold(": Laying down big hand (HU:D051).");
  }
  // With three raises, tens fold a raise above 20 big blinds, since 10 is below 3 + 9.
  if (PostflopRaises() > 2 && t.raiseBigBlinds > 2 * r && r < PostflopRaises() + 9 && !anyDraw &&
      !p.seat.booGutshotDraw) {
    return p.Fold(": Laying down big hand (HU:D661).");
  }
  if (FlushCount() == 4) return p.Fold();
  // On a four-run with boardRank[3] of 7 or more, the seat calls only with odds of 800 or more, a
  // raise under 1.5 times the rank, and a board value strictly between 100 and 200.
  if (Run() == 4 && t.boardRank[3] >= 7) {
    if (p.OddsBelow(800) || t.raiseBigBlinds * 10 >= 15.0 * r || t.boardValue <= 100 ||
        t.boardValue >= 200) {
      return p.Fold();
    }
    return p.Call();
  }
  if (CommitmentRatio() > 0.8 || t.stackBigBlinds < 10) {
    return p.AllIn(
        ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
        "hand (HU:D290).");
  }
  // Against a leading human who lies under 5%, the overpair folds. The only exception is a rank
  // above ten after a checked flop and exactly two raises, which calls.
  if (t.LyingRate() < 0.05 && t.humanHoldsLead) {
    if (FlopWasCheckedAround() && PostflopRaises() == 2 && r > 10) return p.Call();
    return p.Fold(": Laying down big hand to tight raising human with dangerous board (HU:D58).");
  }
  // Without two pair or a gutshot on board, the overpair calls. With either, only a leading
  // human's all-in is called.
  if (!TwoPairOnBoard(p) && BoardGutshot() == 0) return p.Call();
  if (t.humanHoldsLead && udtHand.booHumanAllIn) return p.Call();
  return p.Fold();
}

bool DeadMoneyOverpairOrTopPair(RaisePlay& p, double tolerance, int64_t sharpCallTenths) {
  const HeadsUpRaiseTerms& t = p.t;
  // Returns false when it decides nothing. Sharp boards call unless MultiRaiseAboveTenths holds at
  // the caller's mark: 140 for an overpair, 120 for top pair.
  if (FlushCount() == 4) return p.Fold();
  if (TwoPairOnBoard(p) || Run() == 4 || BoardGutshot() > 0) {
    return MultiRaiseAboveTenths(p, sharpCallTenths) ? p.Fold() : p.Call();
  }
  if (t.raiseBigBlinds > tolerance || DeadMoneyDrawTo(p, 8, 8)) return p.AllIn();
  return false;
}

bool ToughTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const int32_t k = p.seat.lngKickerRank;
  const char* tightDangerous =
      ": Laying down big hand to tight raising human with dangerous board (HU:D858).";
  if (TurnOverbetProtection(p, tolerance)) {
    return p.Fold(": Overbet protection: I'm folding Top Pair (HU:D232).");
  }
  if (FlushCount() == 4 || Run() == 4) return p.Fold(": Laying down big hand (HU:D205).");
  // Unlike the overpair, top pair runs overbet protection and the four-flush or four-run fold
  // before the commitment push.
  if (CommitmentRatio() > 0.85 || t.stackBigBlinds <= 8) return p.AllIn();
  if (t.preflopReraisedByOpponent && t.raiseBigBlinds > 2 * r && r <= 8 && !t.draws.Any()) {
    return p.Fold(": Laying down big hand (HU:D051).");
  }
  if (PostflopRaises() > 3) return p.Fold(": Laying down big hand (HU:D206).");
  // After a flop bet, a pair rank below 12 or a kicker below 8 folds.
  if (!FlopWasCheckedAround()) {
    if (t.LyingRate() < 0.15 && t.humanHoldsLead && r < 12) return p.Fold(tightDangerous);
    if (r < 12 || k < 8) return p.Fold(": Laying down big hand (HU:D201).");
  }
  if (t.draws.Any() || p.seat.booGutshotDraw) return p.Call();
  if (TwoPairOnBoard(p) || BoardGutshot() > 0) {
    if (t.LyingRate() < 0.1 && t.humanHoldsLead) return p.Fold(tightDangerous);
    // Against a leading human's all-in, the seat calls while the raise is at most 1.25 times the
    // rank: 15 big blinds with rank 12.
    if (t.raiseBigBlinds * 100 <= 125.0 * r && t.humanHoldsLead && udtHand.booHumanAllIn) {
      return p.Call();
    }
    // Otherwise a stack of 10 big blinds or more folds and a shorter one calls.
    return t.stackBigBlinds >= 10 ? p.Fold() : p.Call();
  }
  if (MultiRaiseScareBoard(p)) {
    if (t.LyingRate() < 0.1 && t.humanHoldsLead && r < 12) {
      return p.Fold(": Laying down big hand to tight raising human with dangerous board (HU:D58).");
    }
    return p.Call();
  }
  return TopPairLastLayDowns(p, {": Laying down big hand (HU:D178).",
                                 ": Laying down big hand to tight raising human (HU:D528).",
                                 ": Laying down top pair (HU:D482)."});
}

bool ToughLowerPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const int32_t stack = t.stackBigBlinds;
  // A board value strictly between 100 and 300, four to a flush or straight, or a board gutshot
  // folds a lower pair at once.
  if ((t.boardValue > 100 && t.boardValue < 300) || FlushCount() == 4 || Run() == 4 ||
      BoardGutshot() > 0) {
    return p.Fold();
  }
  if (t.humanHoldsLead && (t.LyingRate() < 0.15 || udtHumanProfile.lngHumanFlopRaisesNoPair == 0)) {
    return p.Fold();
  }
  // Off table 1, the seat folds when MultiRaiseAboveTenths holds at 85 or the odds are below 280.
  if (!t.table1 && (MultiRaiseAboveTenths(p, 85) || p.OddsBelow(280))) return p.Fold();
  if (PostflopRaises() > 2 && t.raiseBigBlinds * 10 >= 85) return p.Fold();
  if (CommitmentRatio() > 0.8 && stack < 14 && t.OddsAtLeast(200) &&
      (t.draws.Any() || p.seat.booGutshotDraw)) {
    return p.AllIn();
  }
  const bool checked = FlopWasCheckedAround();
  if (t.raiseBigBlinds > udtTolerances.lngToleranceTopPair || (p.OddsBelow(200) && stack >= 10) ||
      (t.preflopReraisedByOpponent && r < 11) ||
      (p.OddsBelow(300) && checked && stack >= 10 && stack <= 18) ||
      (!checked && stack >= 10 && stack <= 21 && p.OddsBelow(350)) || MultiRaiseScareBoard(p)) {
    return p.Fold();
  }
  // goodSecond holds when the pair reaches boardRank[2] on a board value under 100, or
  // boardRank[3] on a value strictly between 100 and 200.
  const bool goodSecond = (t.boardValue < 100 && r >= t.boardRank[2]) ||
                          (t.boardValue > 100 && t.boardValue < 200 && r >= t.boardRank[3]);
  const bool boardOpen = FlushCount() == 2 || (Run() == 2 && FlushCount() < 3) ||
                         (udtHand.booBoardTwoHighCards && !ThreeHighCards() && FlushCount() < 3) ||
                         t.boardRank[1] <= 10 || p.seat.lngOuts >= 12;
  // Even with every condition met, odds below 300 with no draw or gutshot fall through to the
  // checks below.
  if (t.LyingRate() > 0.24 && t.humanHoldsLead && udtHumanProfile.lngHumanFlopRaisesNoPair > 0 &&
      goodSecond && r >= 11 && stack >= 20 && PostflopRaises() == 2 && t.OddsAtLeast(265) &&
      boardOpen) {
    if (t.OddsAtLeast(300) || t.draws.Any() || p.seat.booGutshotDraw) return p.Call();
  }
  // A raise no larger than the pair's rank in big blinds calls, so sevens call up to 7 big blinds;
  // odds of 500 or more call too.
  if (t.raiseBigBlinds <= r || t.OddsAtLeast(500)) return p.Call();
  return TurnOutsRule(p);
}

bool DeadMoneyLowerPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (FlushCount() == 4 || (t.boardValue > 100 && t.boardValue < 300) || Run() == 4 ||
      BoardGutshot() > 0) {
    return p.Fold();
  }
  // A tournament seat covering the human pushes with a flush draw ranked 11 or more or 9 outs.
  // Over 0.75 committed, it also pushes on 8 outs or a gutshot.
  if (t.coversHumanInTournament && DeadMoneyDrawTo(p, 11, 9)) return p.AllIn();
  if (CommitmentRatio() > 0.75 && (DeadMoneyDrawTo(p, 11, 8) || p.seat.booGutshotDraw)) {
    return p.AllIn();
  }
  return TurnOutsRule(p);
}

}  // namespace

bool TurnMultiRaiseSpecialPlays(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // With 6 big blinds or fewer, any hand valued 111 or more pushes before the other plays are
  // read.
  if (t.stackBigBlinds <= 6 && p.value >= 111) return p.AllIn();
  // Against a leading human, holding both good draws pushes in a pot of 24 and calls a smaller one
  // while the value is under 300. Otherwise the plays below go on.
  if (t.humanHoldsLead && t.draws.flush && t.draws.straight) {
    if (t.PotAtLeast(24)) {
      return p.AllIn(
          ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW amid a myriad of "
          "raises (HU:D53210).");
    }
    if (p.value < 300) return p.Call();
  }
  // Example: a value of 110 with boardRank[1] at 9 keeps, because 110 is at least 109, provided
  // the pair also reaches boardRank[2].
  if (p.gene == 0 && !t.Is("Aggressive") && t.humanHoldsLead) {
    const int32_t highPair = FlopWasCheckedAround() ? 112 : 113;
    const bool keeps =
        t.pairRank >= t.boardRank[2] && (p.value >= 100 + t.boardRank[1] || p.value >= highPair);
    if (!keeps) {
      return p.Fold(
          ": Special: Rock player folding any low pair, third pair, etc. to any multiple raises "
          "(HU:D6879).");
    }
  }
  // False leaves the choice to the caller's next rules.
  return false;
}

bool TurnMultiRaiseHighCard(RaisePlay& p) {
  // Tough or Aggressive seats go first, Dead Money next, and every other personality folds high
  // card.
  if (p.t.ToughOrAggressive()) return ToughHighCard(p);
  if (p.t.Is("Dead Money")) return DeadMoneyHighCard(p);
  return p.Fold();
}

bool TurnMultiRaiseOnePair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const bool deadMoney = t.Is("Dead Money");
  const bool anyDraw = t.draws.Any();
  if (r > t.boardRank[1]) {
    // Example: kings (13) with a good draw on a board value of 105 add 4 + 6 + 6 + 8 = 24 to the
    // base.
    const double tolerance = udtTolerances.lngToleranceOverpair + 4 + (r > 10 ? 2 * (r - 10) : 0) +
                             (anyDraw ? 6 : 0) + (t.boardValue > 100 && t.boardValue < 110 ? 8 : 0);
    // This override pushes for any personality, ahead of the Tough and Dead Money branches.
    if (t.humanInHand && t.raiseBigBlinds > tolerance && (anyDraw || p.seat.lngOuts >= 12)) {
      return p.AllIn(
          ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big hand, AND I have a "
          "GOOD Flush/Straight DRAW (HU:D31251), so I couldn't fold it to tolerance.");
    }
    if (!deadMoney) return ToughOverpair(p, tolerance);
    // If the shared checks decide nothing, a pot of 25 pushes with kings or aces and any other
    // pair calls.
    if (DeadMoneyOverpairOrTopPair(p, tolerance, 140)) return true;
    if (t.PotAtLeast(25) && r >= 13) return p.AllIn();
    return p.Call();
  }
  if (r == t.boardRank[1]) {
    const int32_t k = p.seat.lngKickerRank;
    // Example: a board value of 105 with a pair rank of 9 counts as lowBoardPair, since 105 is
    // below 109.
    const bool lowBoardPair =
        t.boardValue > 100 && t.boardValue < 110 && static_cast<int32_t>(t.boardValue) < 100 + r;
    // Example: aces with a king kicker, no draw and 10 outs add 4 + 6 + 3 = 13 to the base.
    const double tolerance = udtTolerances.lngToleranceTopPair + 4 + (r >= 10 ? r - 8 : 0) +
                             (k > 10 ? k - 10 : 0) + (anyDraw ? 4 : 0) +
                             (p.seat.lngOuts > 14 ? p.seat.lngOuts - 14 : 0) +
                             (lowBoardPair ? 4 : 0);
    if (t.ToughOrAggressive()) return ToughTopPair(p, tolerance);
    // A top pair held by a seat that is neither Tough, Aggressive nor Dead Money folds.
    if (!deadMoney) return p.Fold();
    if (DeadMoneyOverpairOrTopPair(p, tolerance, 120)) return true;
    if (r == 14 && k >= 10 && t.PotAtLeast(28) && t.coversHumanInTournament) return p.AllIn();
    return p.Call();
  }
  // Lower pairs have no personality check: every seat outside Dead Money takes the Tough rules.
  if (deadMoney) return DeadMoneyLowerPair(p);
  return ToughLowerPair(p);
}

}  // namespace velmora
