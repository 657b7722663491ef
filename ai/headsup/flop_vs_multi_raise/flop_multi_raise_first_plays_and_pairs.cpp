/*
 * Decides the heads-up flop against two or more raises, for the special plays, high card and one
 * pair; each returns whether it acted. FlopMultiRaiseSpecialPlays goes first and returns false
 * when no combo draw, semi-bluff or rock fold applies. The high-card and one-pair entries then
 * route by personality into Tough and Dead Money helpers; other seats fold, except at top pair.
 * Tolerances in big blinds start from udtTolerances and grow with pair rank, kicker, draws and
 * outs.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/facing_raise_frame/high_card_plays.h"
#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_reads.h"
#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

bool LightRaiserRatioBelow(const RaisePlay& p, double limit) {
  return p.t.LyingRate() < limit;
}

// The folds are tried first in a fixed order, then a short-stack push with a draw, and only then
// the outs rule.
bool ToughHighCard(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  if (p.OddsBelow(300) && t.raiseBigBlinds > tolerance) return p.Fold();
  if (t.humanHoldsLead &&
      (LightRaiserRatioBelow(p, 0.2) || udtHumanProfile.lngHumanFlopRaisesNoPair == 0)) {
    return p.Fold();
  }
  if (t.preflopReraisedByOpponent) return p.Fold();
  if (!t.table1 && (p.OddsBelow(300) || t.raiseBigBlinds > 6.5)) return p.Fold();
  if (p.OddsBelow(300) && t.stackBigBlinds >= 10 && t.stackBigBlinds <= 20) return p.Fold();
  // More than 75% of chips committed with under 10 big blinds pushes with any good draw, or with a
  // gutshot and two overcards.
  if (CommitmentRatio() > 0.75 && t.stackBigBlinds < 10 &&
      (t.draws.Any() || (p.seat.booGutshotDraw && p.seat.lngOvercards == 2))) {
    return p.AllIn();
  }
  return MultiRaiseOutsRule(p);
}

bool DeadMoneyHighCard(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (!t.table1 && (p.OddsBelow(300) || t.raiseBigBlinds > 6.5)) return p.Fold();
  if (t.PotAtLeast(24) && MultiRaiseDeadMoneyDraw(p, 12)) return p.AllIn();
  return MultiRaiseOutsRule(p);
}

bool ToughOverpair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const char* layDown = ": Laying down big hand (HU:C051).";
  // Checked before overbet protection, so a committed or short stack never folds here.
  if (CommitmentRatio() >= 0.8 || t.stackBigBlinds < 10) {
    return p.AllIn(
        ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
        "hand (HU:C11290).");
  }
  if (MultiRaiseOverbetProtection(p, tolerance)) {
    return p.Fold(": Overbet protection: I'm folding big hand (HU:C83953).");
  }
  if (t.draws.Any() || (p.seat.booGutshotDraw && r >= 12)) {
    if (t.LyingRate() > 0.1 && t.coversHumanInTournament && t.PotAtLeast(24)) return p.AllIn();
    return p.Call();
  }
  // Against a preflop re-raise, a pair of rank 7 folds to a raise of more than 14 big blinds.
  if (t.preflopReraisedByOpponent &&
      ((t.raiseBigBlinds > 2 * r && r < 8) ||
       (udtHand.lngPostflopRaises > 2 && r < 10 && MultiRaiseAboveTenths(p, 141)))) {
    return p.Fold(": Laying down big hand (HU:C0051).");
  }
  if (MultiRaiseScareBoard(p)) {
    // After more than two postflop raises, a rank-10 pair on a scare board folds once the raise
    // passes 16.5 big blinds.
    if ((t.raiseBigBlinds > 2 * r && r <= 8) ||
        (t.raiseBigBlinds * 100 > 165.0 * r && udtHand.lngPostflopRaises > 2 && r <= 10)) {
      return p.Fold(layDown);
    }
    if (LightRaiserRatioBelow(p, 0.1) && t.humanHoldsLead) {
      // Against a tight raiser, the hand still calls only with exactly two postflop raises and a
      // pair ranked above 10.
      if (udtHand.lngPostflopRaises == 2 && r > 10) return p.Call();
      return p.Fold(
          ": Laying down big hand to tight raising human with dangerous board (HU:C9858).");
    }
  }
  return p.Call();
}

bool ToughTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const bool manyRaises = udtHand.lngPostflopRaises > 2;
  const char* layDown = ": Laying down big hand (HU:C0051).";
  if (MultiRaiseOverbetProtection(p, tolerance)) {
    return p.Fold(": Overbet protection: I'm folding Top Pair (HU:C3232).");
  }
  // The raise must exceed 1.8 times the pair rank: rank 7 folds above 12.6 big blinds.
  if (t.preflopReraisedByOpponent && !t.draws.Any() && t.raiseBigBlinds * 10 > 18.0 * r &&
      (r < 8 || (manyRaises && r < 10))) {
    return p.Fold(layDown);
  }
  if (t.draws.Any() || p.seat.booGutshotDraw) {
    // With a draw the seat calls, unless the lying rate is above 0.12 and it covers the human in a
    // tournament; then it pushes.
    if (!(t.LyingRate() > 0.12) || !t.coversHumanInTournament) return p.Call();
    return p.AllIn();
  }
  // Reached only without a draw; under 10 big blinds this always pushes.
  if (t.stackBigBlinds < 10) return p.AllIn();
  if (MultiRaiseScareBoard(p)) {
    if (t.raiseBigBlinds * 10 > 17.0 * r && (r < 8 || (manyRaises && r < 10))) {
      return p.Fold(layDown);
    }
    if (LightRaiserRatioBelow(p, 0.1) && t.humanHoldsLead) {
      return p.Fold(
          ": Laying down big hand to tight raising human with dangerous board (HU:C9858).");
    }
    return p.Call();
  }
  return TopPairLastLayDowns(p, {": Laying down big hand (HU:C0178).",
                                 ": Laying down big hand to tight raising human (HU:C3528).",
                                 ": Laying down top pair (HU:C3482)."});
}

bool GoodSecondPair(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // On an unpaired board the pair must reach the second board rank; on a board pair below two pair
  // it must reach the third.
  return (t.boardValue < 100 && t.pairRank >= t.boardRank[2]) ||
         (t.boardValue > 100 && t.boardValue < 200 && t.pairRank >= t.boardRank[3]);
}

bool ToughLowerPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const int32_t stack = t.stackBigBlinds;
  if (t.humanHoldsLead &&
      (LightRaiserRatioBelow(p, 0.15) || udtHumanProfile.lngHumanFlopRaisesNoPair == 0)) {
    return p.Fold();
  }
  if (!t.table1 && (MultiRaiseAboveTenths(p, 85) || p.OddsBelow(280))) return p.Fold();
  if (CommitmentRatio() > 0.65 && stack < 20 && t.OddsAtLeast(200) &&
      (t.draws.Any() || p.seat.booGutshotDraw)) {
    return p.AllIn();
  }
  // Any one of these folds: a raise above the top-pair tolerance, short odds at 10 or more big
  // blinds, a preflop re-raise, odds under 300 at 10 to 18 big blinds, a raise of 8.5 big blinds
  // or more after more than two postflop raises, or a scare board.
  if (t.raiseBigBlinds > udtTolerances.lngToleranceTopPair || (p.OddsBelow(200) && stack >= 10) ||
      t.preflopReraisedByOpponent || (p.OddsBelow(300) && stack >= 10 && stack <= 18) ||
      (udtHand.lngPostflopRaises > 2 && t.raiseBigBlinds * 10 >= 85) || MultiRaiseScareBoard(p)) {
    return p.Fold();
  }
  // The board counts as open with two of a suit, a run of two, exactly two high cards, a top card
  // of 10 or lower, or 12 or more outs.
  const bool boardOpen = udtHand.lngBoardMaxSuitCount == 2 || udtHand.lngBoardLongestRun == 2 ||
                         (udtHand.booBoardTwoHighCards && !udtHand.booBoardThreeHighCards) ||
                         t.boardRank[1] <= 10 || MultiRaiseOuts(p) >= 12;
  if (t.LyingRate() > 0.24 && t.humanHoldsLead && udtHumanProfile.lngHumanFlopRaisesNoPair > 0 &&
      GoodSecondPair(p) && t.OddsAtLeast(200) && stack >= 20 && udtHand.lngPostflopRaises == 2 &&
      r >= 11 && boardOpen) {
    // When the read passes but the odds are under 300 and there is no draw, the hand falls through
    // to the general call test.
    if (t.OddsAtLeast(300) || t.draws.Any() || p.seat.booGutshotDraw) return p.Call();
  }
  // Calls a raise of no more big blinds than the pair rank (rank 9 calls up to 9), or any raise at
  // odds of 500 or better.
  if (t.raiseBigBlinds <= r || t.OddsAtLeast(500)) return p.Call();
  return MultiRaiseOutsRule(p);
}

bool DeadMoneyLowerPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.raiseBigBlinds > tolerance || MultiRaiseDeadMoneyDraw(p, 9)) return p.AllIn();
  if (t.humanHoldsLead && p.seat.booGutshotDraw) {
    return p.AllIn(": I have a piece of the board and a gutshot draw (HU:C8621).");
  }
  // With a pair rank of 10 or more and over 75% committed, 10 or more big blinds call and a
  // shorter stack pushes.
  if (CommitmentRatio() > 0.75 && t.pairRank >= 10) {
    if (t.stackBigBlinds >= 10) return p.Call();
    return p.AllIn(": I have a piece of the board and feel pot committed (HU:C221).");
  }
  return MultiRaiseOutsRule(p);
}

}  // namespace

bool FlopMultiRaiseSpecialPlays(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // A combo draw returns from here: it pushes in a pot of 24 or more with a pair, the human's lead
  // or an overcard, and calls otherwise.
  if (t.draws.flush && t.draws.straight) {
    if ((p.value > 100 || t.humanHoldsLead || p.seat.lngOvercards > 0) && t.PotAtLeast(24)) {
      return p.AllIn(
          ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW amid a myriad of "
          "raises (HU:B3210).");
    }
    return p.Call();
  }
  if (!t.Is("Dead Money") && t.draws.Any() && t.PotAtLeast(24) && !t.preflopReraisedByOpponent &&
      (p.value > 100 || p.seat.lngOvercards == 2)) {
    return p.AllIn(
        ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the "
        "board (HU:B33883).");
  }
  if (p.gene == 0 && !t.Is("Aggressive") && t.humanHoldsLead) {
    // A zero-gene, non-aggressive seat facing the human's lead keeps a pair of at least the second
    // board rank only when its value reaches 100 plus the top board rank, or 112.
    const bool keeps =
        t.pairRank >= t.boardRank[2] && (p.value >= 100 + t.boardRank[1] || p.value >= 112);
    if (!keeps) {
      return p.Fold(
          ": Special: Rock player folding any low pair, third pair, etc. to any multiple raises "
          "(HU:C879).");
    }
  }
  return false;
}

bool FlopMultiRaiseHighCard(RaisePlay& p) {
  const double tolerance = HighCardTolerance(p);
  if (p.t.ToughOrAggressive()) return ToughHighCard(p, tolerance);
  if (p.t.Is("Dead Money")) return DeadMoneyHighCard(p);
  return p.Fold();
}

bool FlopMultiRaiseOnePair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const bool tough = t.ToughOrAggressive();
  const bool deadMoney = t.Is("Dead Money");
  const bool anyDraw = t.draws.Any();
  if (r > t.boardRank[1]) {
    // Example: a pair rank of 12 with a draw on a board value of 105 gives base + 4 + 4 + 6 + 6 =
    // base + 20.
    const double tolerance = udtTolerances.lngToleranceOverpair + 4 + (r > 10 ? 2 * (r - 10) : 0) +
                             (anyDraw ? 6 : 0) + (t.boardValue > 100 && t.boardValue < 110 ? 6 : 0);
    if (t.humanInHand && t.raiseBigBlinds > tolerance && (anyDraw || MultiRaiseOuts(p) >= 9)) {
      return p.AllIn(
          ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big hand, AND I have a "
          "GOOD Flush/Straight DRAW (HU:C31251), so I couldn't fold it to tolerance.");
    }
    if (tough) return ToughOverpair(p, tolerance);
    if (!deadMoney) return p.Fold();
    if (t.raiseBigBlinds > tolerance || MultiRaiseDeadMoneyDraw(p, 8)) return p.AllIn();
    return p.Call();
  }
  if (r == t.boardRank[1]) {
    const int32_t k = p.seat.lngKickerRank;
    const bool lowBoardPair =
        t.boardValue > 100 && t.boardValue < 110 && static_cast<int32_t>(t.boardValue) < 100 + r;
    // Example: rank 12, kicker 13, a draw, 15 outs and a low board pair give base + 4 + 4 + 3 + 4
    // + 1 + 3 = base + 19.
    const double tolerance = udtTolerances.lngToleranceTopPair + 4 + (r >= 10 ? r - 8 : 0) +
                             (k > 10 ? k - 10 : 0) + (anyDraw ? 4 : 0) +
                             (MultiRaiseOuts(p) > 14 ? MultiRaiseOuts(p) - 14 : 0) +
                             (lowBoardPair ? 3 : 0);
    // This override needs odds of 200 or less and the human holding the lead.
    if (!t.OddsAbove(200) && t.humanHoldsLead && t.raiseBigBlinds > tolerance &&
        (anyDraw || MultiRaiseOuts(p) >= 9)) {
      return p.AllIn(
          ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
          "(HU:C4556), so I couldn't fold it to tolerance.");
    }
    // Every seat but Dead Money plays top pair through ToughTopPair, including seats that are
    // neither Tough nor Aggressive.
    if (!deadMoney) return ToughTopPair(p, tolerance);
    if (t.raiseBigBlinds > tolerance || MultiRaiseDeadMoneyDraw(p, 9)) return p.AllIn();
    return p.Call();
  }
  // Only the Dead Money path reads this tolerance; ToughLowerPair takes none.
  const double tolerance = udtTolerances.lngToleranceBelowTopPair + 4 +
                           (r > 10 ? 2 * (r - 10) : 0) + (anyDraw ? 4 : 0) +
                           (MultiRaiseOuts(p) > 14 ? MultiRaiseOuts(p) - 14 : 0);
  if (tough) return ToughLowerPair(p);
  if (deadMoney) return DeadMoneyLowerPair(p, tolerance);
  return p.Fold();
}

}  // namespace velmora
