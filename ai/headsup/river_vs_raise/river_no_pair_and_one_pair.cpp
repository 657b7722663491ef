/*
 * Decides the heads-up river with no pair or one pair after the seat's bet was raised.
 * RiverFirstPlays runs before the made-hand grid and may push a short stack or lay down a rock's
 * weak pair. RiverNoPair and RiverOnePair choose between a Dead Money branch and a tough branch.
 * RiverOnePair first sorts the pair as above the top board rank, equal to it or below it, and
 * builds a call tolerance in big blinds that grows with pair and kicker rank. Each branch tests
 * its conditions top to bottom and returns at the first Fold, Call, Raise or AllIn, so the order
 * of the checks is their priority.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/facing_raise_frame/high_card_plays.h"
#include "ai/headsup/river_vs_raise/river_vs_raise_rules.h"
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/preferences_state.h"

namespace velmora {

namespace {

bool TurnCheckedAround() {
  return udtHand.booTurnCheckedAround;
}

bool BothCheckedAround() {
  return FlopWasCheckedAround() && TurnCheckedAround();
}

bool LowPairOnBoard(const RaisePlay& p) {
  return p.t.boardValue > 100 && p.t.boardValue < 110;
}

bool QuietRiver(const RaisePlay& p) {
  return !TwoPairOnBoard(p) && BoardGutshot() == 0 && !ThreeHighCards();
}

int32_t HumanPostflopCalls() {
  return udtHand.lngHumanPostflopCalls;
}

// to-call above a decimal number of big blinds given in tenths
bool ToCallAboveTenths(const RaisePlay& p, int64_t tenths) {
  // Integer arithmetic keeps the comparison exact: with tenths 65 and a big blind of 20 the right
  // side is 1300, so a to-call of 131 or more is above 6.5 big blinds.
  return p.t.toCall * 10 > tenths * p.t.bigBlind;
}

bool StayingPowerCall(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Outside cash games this part always passes; in a cash game it also needs odds of at least 300
  // and a call of no more than 6.5 big blinds.
  const bool cashLimits = !t.cashGame || (t.OddsAtLeast(300) && !ToCallAboveTenths(p, 65));
  return t.humanHoldsLead && TurnCheckedAround() && t.trickyHuman && t.stackBigBlinds >= 30 &&
         t.OddsAtLeast(265) && udtPreferences.lngHumanPlayerSkillLevel > 1 &&
         CardRank(p.seat.lngHoleCards.at(1)) >= 13 && FlushCount() < 3 && Run() < 3 &&
         BoardGutshot() == 0 && udtHand.lngPreflopRaises <= 1 &&
         (FlopCallRatio() > 0.25 || FlopWasCheckedAround()) && cashLimits;
}

// Lay-down tests come first, then scary boards, then a long run of plain calls; a raise or push is
// reached only on a quiet board after at most one postflop raise.
bool ToughOverpair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  if (p.OddsBelow(200) && t.toCallBigBlinds > tolerance &&
      (TwoPairOnBoard(p) || FlushCount() >= 3 || ThreeHighCards() || !TurnCheckedAround())) {
    return p.Fold(": Laying down big hand (HU:B6892).");
  }
  // With three postflop raises only pair ranks below 12 (3 + 9) can fold here; each further raise
  // lifts that bound by one.
  if (PostflopRaises() > 2 && PairTimesTenthsBelowToCall(p, 26) && r < PostflopRaises() + 9) {
    return p.Fold(": Laying down big hand (HU:B136).");
  }
  if (FlushCount() == 4 && t.toCallBigBlinds > 6.5) return p.Fold();
  // A high four-card run is called only when every listed condition holds, including a call within
  // the overpair tolerance; otherwise it folds, and no raise is possible.
  if (HighFourRun(p)) {
    const bool calls = t.humanHoldsLead && PostflopRaises() == 1 && TurnCheckedAround() &&
                       t.toCallBigBlinds <= udtTolerances.lngToleranceOverpair &&
                       t.LyingRate() > 0.2;
    return calls ? p.Call() : p.Fold();
  }
  if (!FlopWasCheckedAround() && !TurnCheckedAround()) return p.Call();
  if (t.LyingRate() < 0.15 && t.humanHoldsLead) return p.Call();
  if (t.boardValue > 100 || FlushCount() >= 3 || Run() >= 3 || BoardGutshot() > 0 ||
      ThreeHighCards() || PostflopRaises() > 2 || r <= 12) {
    return p.Call();
  }
  // Reaching this point needs a pair rank of 13 or 14 and a board with no pair value, flush or
  // straight cards, gutshot or three high cards.
  if (t.humanHoldsLead && HumanPostflopCalls() >= 2) return p.Call();
  // The call limit scales with the pair: for rank 13 and a big blind of 20, a to-call of 520 or
  // more only calls.
  if (t.toCall >= 2LL * r * t.bigBlind) return p.Call();
  if (!t.table1 || PostflopRaises() > 1) return p.Call();
  // A stack of 12 big blinds or fewer pushes rather than raising; a deeper stack raises only after
  // a checked turn or with rank 14, and calls otherwise.
  if (t.stackBigBlinds <= 12) return p.AllIn();
  if (TurnCheckedAround() || r == 14) return p.Raise(SizeWord::kMedium);
  return p.Call();
}

bool DeadMoneyOverpair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  // Beyond pair rank plus tolerance with odds below 200 the hand never just calls: it folds on
  // four of a suit or more than two raises and otherwise pushes. For rank 12 and tolerance 10,
  // this starts above 22 big blinds.
  if (t.pairRank + tolerance < t.toCallBigBlinds && p.OddsBelow(200)) {
    return FlushCount() >= 4 || PostflopRaises() > 2 ? p.Fold() : p.AllIn();
  }
  if (FlushCount() == 4) return ToCallAbove(p, 12) ? p.Fold() : p.Call();
  if (HighFourRun(p) || BoardGutshot() > 10 || PostflopRaises() >= 2) return p.Call();
  return p.Raise(SizeWord::kMedium);
}

bool ToughTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const int32_t k = p.seat.lngKickerRank;
  const char* layDown = ": Laying down big hand (HU:B452).";
  if (p.OddsBelow(200) && t.toCallBigBlinds > tolerance &&
      (TwoPairOnBoard(p) || FlushCount() >= 3 || Run() >= 3 || ThreeHighCards())) {
    return p.Fold(": Overbet protection: I'm folding Top Pair (HU:B7827).");
  }
  // A low pair (rank below 8) facing a preflop re-raiser who checked both streets folds once the
  // call passes twice its rank in big blinds.
  if (t.preflopReraisedByOpponent && BothCheckedAround() && ToCallAbove(p, 2 * r) && r < 8) {
    return p.Fold(": Laying down big hand (HU:B051).");
  }
  if ((FlushCount() == 4 || HighFourRun(p)) && t.toCallBigBlinds > 6.5) return p.Fold();
  if (p.OddsBelow(300) && PostflopRaises() > 2 && ToCallAboveTenths(p, 105)) {
    return p.Fold(": Laying down big hand (HU:B2152).");
  }
  // The bound is rank plus 2.5 big blinds: rank 9 gives 115 tenths, so a call above 11.5 big
  // blinds folds.
  if (r <= 10 && udtHand.lngPreflopRaises >= 1 && !FlopWasCheckedAround() &&
      (!TurnCheckedAround() || PostflopRaises() > 1) && ToCallAboveTenths(p, r * 10 + 25)) {
    return p.Fold(layDown);
  }
  // On a double-paired board or a gutshot board the hand never raises; it folds to repeated raises
  // or to a call above 15.1 big blinds after a bet turn.
  if (TwoPairOnBoard(p) || BoardGutshot() > 0) {
    if (PostflopRaises() > 1 || (!TurnCheckedAround() && ToCallAboveTenths(p, 151))) {
      return p.Fold(layDown);
    }
    return p.Call();
  }
  // Past this list the pair rank is 13 or 14, the kicker at least 11, at most one postflop raise
  // was made, and the call is at most 1.6 times the pair rank in big blinds (22.4 for rank 14).
  if ((t.LyingRate() < 0.2 && t.humanHoldsLead) || PostflopRaises() > 1 || FlushCount() == 3 ||
      (Run() == 3 && t.boardRank[3] >= 7) || k <= 10 ||
      (!FlopWasCheckedAround() && !TurnCheckedAround()) || r <= 12 ||
      ToCallAboveTenths(p, 16 * r) || (t.humanHoldsLead && HumanPostflopCalls() >= 2)) {
    return p.Call();
  }
  if (TurnCheckedAround()) return p.Raise(SizeWord::kMedium);
  // Board card 5 is compared to the pair rank, so a pair matching that card raises with a kicker
  // of 11 or more even after a bet turn.
  if (r == CardRank(udtHand.lngBoardCards.at(5)) && k >= 11) return p.Raise(SizeWord::kMedium);
  if (t.LyingRate() > 0.4 && t.humanHoldsLead) return p.Raise(SizeWord::kMidsizeBluff);
  // The last raise is kept for rank 14 with a kicker of at least 11 and a call of at most 14 big
  // blinds.
  if (ToCallAbove(p, r) || r != 14 || k < 11) return p.Call();
  return p.Raise(SizeWord::kMedium);
}

bool DeadMoneyTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  // Passing the keeps test does not force a call; it only falls through to the board checks below.
  if (r + tolerance < t.toCallBigBlinds && p.OddsBelow(200)) {
    const bool keeps = (t.boardValue <= 108 || t.boardValue >= 300) && t.table1 && r >= 10 &&
                       p.seat.lngKickerRank >= 8 && FlushCount() < 3 && BoardGutshot() <= 10;
    if (!keeps) return p.Fold();
  }
  if (!TwoPairOnBoard(p) && FlushCount() != 4 && Run() != 4 && BoardGutshot() <= 8) {
    return p.Call();
  }
  return ToCallAbove(p, 12) ? p.Fold() : p.Call();
}

// Unlike the other branches, the first fold here ignores the odds: any call past rank plus
// tolerance folds.
bool DeadMoneyLowerPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  if (r + tolerance < t.toCallBigBlinds) return p.Fold();
  if (TwoPairOnBoard(p) || FlushCount() >= 4 || Run() >= 4 || BoardGutshot() > 0) return p.Fold();
  if (!ToCallAbove(p, 16) && r >= 11) return p.Call();
  if ((t.boardValue < 100 && r >= t.boardRank[2]) || (OnePairOnBoard(p) && r >= t.boardRank[3])) {
    return p.Call();
  }
  // A user without the lead folds on both paths, so only a leading user's raise can still be
  // called by the odds test at the end.
  if (!ToCallAbove(p, 14)) {
    if (!t.humanHoldsLead) return p.Fold();
    if (TurnCheckedAround() && r >= t.boardRank[3]) return p.Call();
  }
  if (!t.humanHoldsLead) return p.Fold();
  return t.OddsAtLeast(340) ? p.Call() : p.Fold();
}

bool ToughLowerPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const bool checkedTurn = TurnCheckedAround();
  // Computed once because both the first fold and the two-calls fold test it.
  const bool pairedOrSharp = (t.boardValue > 100 && t.boardValue < 300) || FlushCount() >= 3 ||
                             ThreeHighCards() || BoardGutshot() > 0;
  // The limit is twice the tolerance, and off table1 any board qualifies for it.
  if (t.toCallBigBlinds > 2 * tolerance && (pairedOrSharp || !t.table1)) return p.Fold();
  if (FlushCount() == 4 && t.toCallBigBlinds > 6.5) return p.Fold();
  if (t.humanHoldsLead && t.LyingRate() < 0.12) return p.Fold();
  if (t.preflopReraisedByOpponent && (ToCallAboveTenths(p, 85) || !checkedTurn) && r < 10) {
    return p.Fold();
  }
  if (PostflopRaises() > 2 || (PostflopRaises() == 2 && r < 11)) return p.Fold();
  if (t.cashGame && (!checkedTurn || r < 12)) return p.Fold();
  if (!checkedTurn && r < 12) return p.Fold();
  if (!t.humanHoldsLead) return p.Fold();
  if (r <= SortedBoardRank(4) && (!FlopWasCheckedAround() || r < 10)) return p.Fold();
  if (HumanPostflopCalls() >= 2 && pairedOrSharp) return p.Fold();
  // The raise over the top needs two separate rolls to pass: the lying percent must reach one, and
  // a second must not exceed the gene.
  if (HighFourRun(p)) {
    if (!(t.trickyHuman && checkedTurn && PostflopRaises() <= 1 && t.deep &&
          !t.inPositionOnRaiser)) {
      return p.Fold();
    }
    if (p.LyingPercentReaches(PercentRoll()) && PercentRoll() <= p.gene) {
      return p.Raise(SizeWord::kMidsizeBluff,
                     ": Making a very risky (and rare) raise over the top of human only with "
                     "SCARY board in representing big straight (HU:B85).");
    }
    return p.Fold();
  }
  // Only a board without double pairs, four of a suit, a four-card run or a gutshot reaches the
  // calls below; any other board folds unless the rare raise fires.
  if (!TwoPairOnBoard(p) && FlushCount() != 4 && Run() != 4 && BoardGutshot() == 0) {
    if (checkedTurn && udtHumanProfile.lngHumanRaisesBelowTopPair > 0 && t.OddsAtLeast(240) &&
        t.LyingPercentAbove(PercentRoll())) {
      return p.Call(
          ": Calling here in fighting back against aggressive human using my 'Frequency Bluff' "
          "check, based entirely on how often the human comes over the top of our stabs with "
          "less than top pair (HU:B092).");
    }
    if ((FlushCount() == 3 || Run() == 3 || ThreeHighCards()) &&
        (ToCallAbove(p, r + 2) || !checkedTurn || PostflopRaises() > 1)) {
      return p.Fold();
    }
    // Any one of these calls: odds of 400, odds of 300 with a rank at least the second board rank,
    // rank 11 or more within 10.5 big blinds, or any call within 8.5 big blinds.
    if (t.OddsAtLeast(400) || (t.OddsAtLeast(300) && r >= t.boardRank[2]) ||
        (r >= 11 && !ToCallAboveTenths(p, 105)) || !ToCallAboveTenths(p, 85)) {
      return p.Call();
    }
    return p.Fold();
  }
  if (!(t.trickyHuman && checkedTurn && PostflopRaises() == 1 && t.deep && !t.inPositionOnRaiser)) {
    return p.Fold();
  }
  if (!p.LyingPercentReaches(PercentRoll())) return p.Fold();
  // The second roll is drawn even when the small opening bet already qualifies.
  const int32_t second = PercentRoll();
  // The raise fires if the second roll is within the gene or the opening bet was less than 0.41 of
  // the pot.
  if (second <= p.gene || udtHand.dblFirstBetPotRatio < 0.41) {
    return p.Raise(SizeWord::kMidsizeBluff,
                   ": Making a very risky (and rare) raise over the top of human only with SCARY "
                   "board in representing big hand (HU:B23).");
  }
  return p.Fold();
}

}  // namespace

bool RiverFirstPlays(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // This push is tested before the rock filter, so it applies to every seat with a short stack of
  // at most 8 big blinds.
  if (p.value >= 108 && t.stackBigBlinds <= 8 && PostflopRaises() <= 1) return p.AllIn();
  // Only a seat with gene 0 that is not Aggressive, against a user holding the lead, goes on to
  // the rock's lay-down; returning false hands the decision to the made-hand grid.
  if (p.gene != 0 || t.Is("Aggressive") || !t.humanHoldsLead) return false;
  // The threshold follows the top board rank: with boardRank[1] at 12, any value below 112 counts.
  const bool belowTopPair = p.value < 100 + t.boardRank[1];
  // A hand below top pair folds below 111 after a bet turn but only below 110 after a checked
  // turn.
  if (t.pairRank < t.boardRank[2] || (belowTopPair && !TurnCheckedAround() && p.value < 111) ||
      (belowTopPair && TurnCheckedAround() && p.value < 110)) {
    return p.Fold(
        ": Special: Rock player folding any low pair, third pair, etc., even 2nd pair if it is "
        "not high (if flop was also bet), to any raise (HU:B399).");
  }
  return false;
}

bool RiverNoPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // The four extra big blinds are added to the configured tolerance below top pair.
  const double tolerance = udtTolerances.lngToleranceBelowTopPair + 4;
  if (t.Is("Dead Money")) return p.Fold();
  // With odds below 300, a bet turn folds any size of call, and a checked turn folds once the call
  // passes the tolerance.
  if (p.OddsBelow(300) && (t.toCallBigBlinds > tolerance || !TurnCheckedAround())) return p.Fold();
  if (FlopWasCheckedAround() && !TurnCheckedAround() && t.preflopReraisedByOpponent) {
    return p.Fold();
  }
  if (FlushCount() == 4 || HighFourRun(p)) return p.Fold();
  // On a quiet river the seat bluff-raises on a passing stab roll, makes the staying-power call,
  // or folds; any other board goes to RadicalBluffOrFold.
  if (QuietRiver(p)) {
    if (StabRate() > 0.15 && t.humanHoldsLead && BothCheckedAround() && t.OddsAtLeast(240) &&
        !t.inPositionOnRaiser && t.boardRank[1] <= 7 && p.StabPercentReaches(PercentRoll())) {
      return p.Raise(SizeWord::kMidsizeBluff);
    }
    if (StayingPowerCall(p)) {
      return p.Call(
          ": Special: Staying Power ... making a High Card call of human raise on river "
          "according to ideal conditions. Was this a bad spot? (HU:B7162).");
    }
    return p.Fold();
  }
  return RadicalBluffOrFold(p,
                            ": Special: Radical bluff into very dangerous board, but human made "
                            "the bet after the flop was checked around, he's aggressive, and he "
                            "likes raise my stabs (HU:B712).");
}

bool RiverOnePair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const bool deadMoney = t.Is("Dead Money");
  if (r > t.boardRank[1]) {
    // Worked case: rank 13 on a low-paired board adds 4, 6 and 10 to the overpair tolerance, 20
    // big blinds in all.
    const double tolerance = udtTolerances.lngToleranceOverpair + 4 + (r > 10 ? 2 * (r - 10) : 0) +
                             (LowPairOnBoard(p) ? 10 : 0);
    return deadMoney ? DeadMoneyOverpair(p, tolerance) : ToughOverpair(p, tolerance);
  }
  if (r == t.boardRank[1]) {
    const int32_t k = p.seat.lngKickerRank;
    // The board value is truncated before the comparison, and the board pair must sit below 100
    // plus the player's pair rank.
    const bool lowBoardPair = LowPairOnBoard(p) && static_cast<int32_t>(t.boardValue) < 100 + r;
    // Rank 12 with kicker 13 on such a low-paired board adds 4 + 4 + 3 + 5, so 16 big blinds over
    // the top-pair tolerance.
    const double tolerance = udtTolerances.lngToleranceTopPair + 4 + (r >= 10 ? r - 8 : 0) +
                             (k > 10 ? k - 10 : 0) + (lowBoardPair ? 5 : 0);
    return deadMoney ? DeadMoneyTopPair(p, tolerance) : ToughTopPair(p, tolerance);
  }
  const double tolerance = udtTolerances.lngToleranceBelowTopPair + 4 + (r > 10 ? 2 * (r - 10) : 0);
  return deadMoney ? DeadMoneyLowerPair(p, tolerance) : ToughLowerPair(p, tolerance);
}

}  // namespace velmora
