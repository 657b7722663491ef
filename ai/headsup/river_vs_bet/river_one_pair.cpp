// One pair on the river facing a bet: an overpair, top pair, or a pair below top pair.
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/river_vs_bet/river_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// Holds the pair rank p, the kicker and the call tolerance in big blinds, which DecideRiverOnePair
// works out before picking a ladder.
struct Pair {
  int32_t p = 0;
  int32_t kicker = 0;
  double tolerance = 0;
};

// Returns true so a bluff branch can return it directly.
bool RaiseMidsizeBluff(const RiverTerms& t, DraftDecision& d, const char* note = nullptr) {
  Raise(t, SizeWord::kMidsizeBluff, d);
  if (note != nullptr) WriteNote(note);
  return true;
}

// The lay-down of a big pair: an overbet beyond the tolerance at pot odds below 3, unless the
// board is dry and the hand is at the user's table.
bool LayDown(const RiverTerms& t, const Pair& pr, DraftDecision& d, const char* note) {
  // A hand that is dry at table1 is kept whatever the overbet. Dry means the board test passes,
  // there are fewer than three of a suit, no three high and no gutshot.
  const bool dryAtTable1 = (!t.BoardAbove(106) || t.BoardAtLeast(300)) && t.maxSuitCount < 3 &&
                           !t.threeHigh && !t.BoardGutshot() && t.table1;
  // With a tolerance of 20, a call of 25 at a bet ratio of 1.2 and odds of 2.5 folds. The same bet
  // at odds of 3 keeps the hand.
  if (!(t.betRatio > 1.15 && t.toCallBigBlinds > pr.tolerance) || dryAtTable1 ||
      !t.OddsBelow(Dec("3"))) {
    return false;
  }
  Fold(d);
  WriteNote(note);
  return true;
}

// Adds a tenth of the gene, rounded, to p. For example p 12 and gene 37 give 12 + 4 = 16.
double PlusGeneTenth(const RiverTerms& t, int32_t p) {
  return p + Round(t.gene / 10.0);
}

// Overpair ladder for Tough and Aggressive seats. It runs through the lay-down, folds by raise
// count, calls on dangerous boards or action, an aggressive all-in, then a raise when the call
// stays under the gene threshold.
void OverpairTough(const RiverTerms& t, const Pair& pr, DraftDecision& d) {
  const int32_t p = pr.p;
  if (LayDown(t, pr, d, ": Laying down big hand (HU:A782).")) return;
  // Raise counts fold by rank: four raises fold any overpair, three fold below 12, and two fold
  // below 10.
  if (t.postflopRaises >= 4 || (t.postflopRaises >= 3 && p < 12) ||
      (t.postflopRaises >= 2 && p < 10)) {
    return Fold(d);
  }
  // On a four-flush or four-run board the overpair only calls or folds.
  if (t.FourFlush() || t.FourRun()) {
    if (t.postflopRaises <= 1 && t.betRatio < 0.61) return Call(t, d);
    if (!t.turnChecked || t.betRatio > 0.71) return Fold(d);
    return Call(t, d);
  }
  // Two-pair boards, gutshots after a raise, more than one raise and a user who called twice after
  // the flop all just call.
  if (t.TwoPairBoardFrom200() || (t.BoardGutshot() && t.postflopRaises > 0) ||
      t.postflopRaises > 1 || (t.multiRaisedPreflop && t.postflopRaises > 0 && p < 10) ||
      (t.humanHoldsLead && udtHand.lngHumanPostflopCalls >= 2)) {
    return Call(t, d);
  }
  // A scary board calls once the call passes tolerance / 1.4. With a tolerance of 18 the limit is
  // about 12.9, so a call of 14 only calls.
  if (t.Scary() && (pr.tolerance / 1.4 < t.toCallBigBlinds || p < 12 || t.postflopRaises > 1)) {
    return Call(t, d);
  }
  // An aggressive seat that covers the user in a pot of at least 24 shoves on a roll of 65 or
  // less.
  if (t.aggressive && t.postflopRaises <= 1 && t.humanCovered && t.PotAtLeast(24) &&
      PercentRoll() <= 65) {
    return AllIn(t, d);
  }
  if (pr.tolerance / 1.2 <= t.toCallBigBlinds && p < 13 && t.postflopRaises > 0) return Call(t, d);
  if (t.BoardAbove(110) || t.FourFlush() || (t.maxSuitCount == 3 && p <= 12) || t.FourRun() ||
      (t.longestRun == 3 && p <= 12) || t.BoardGutshot() || t.threeHigh ||
      (t.postflopRaises > 1 && p <= 12)) {
    return Call(t, d);
  }
  // A call of at least p plus a tenth of the gene is only called, not raised.
  if (t.toCallBigBlinds >= PlusGeneTenth(t, p)) return Call(t, d);
  if ((StabRate() > 0.3 && t.turnChecked) || t.postflopRaises <= 1)
    return Raise(t, SizeWord::kRandomSize, d);
  if (t.toCallBigBlinds > p) return Call(t, d);
  Raise(t, SizeWord::kSmallBluff, d);
}

// The Dead Money ladder of an overpair and of top pair, which differ in these numbers.
struct DeadMoneyPairNumbers {
  int32_t overbetMargin;  // over the tolerance
  // The bet ratio that, past the margin, lets a dangerous board or play away from table1 fold.
  double overbetRatio;
  // A dangerous board folds above this call, except that a four-flush always uses 12.
  int32_t dangerFoldAbove;
  // At this postflop raise count the pair only calls.
  int32_t raisesToCall;
  // A call of at least p plus this many big blinds only calls.
  int32_t plusPToCall;
  // When set, a user who called twice after the flop and faces a call above 15 is only called.
  bool humanCallsRule;
  // When the turn was not checked, a call above this multiple of p only calls.
  double callAboveTimesP;
};

// The overpair numbers are 14, 1.35, 20, 3, 8, the two-calls rule and twice p. Top pair has a
// lower value for each number and no two-calls rule.
constexpr DeadMoneyPairNumbers kOverpairDeadMoney{14, 1.35, 20, 3, 8, true, 2};
constexpr DeadMoneyPairNumbers kTopPairDeadMoney{8, 1.25, 18, 2, 6, false, 1.5};

// Shared Dead Money ladder of an overpair and top pair. It folds only at the overbet and danger
// screens, and after them it calls or raises a random size.
void PairDeadMoney(const RiverTerms& t, const Pair& pr, const DeadMoneyPairNumbers& n,
                   DraftDecision& d) {
  const int32_t p = pr.p;
  // With an overpair tolerance of 20, a call above 34 at a bet ratio over 1.35 folds on a
  // two-pair, four-flush or gutshot board, or away from table1.
  if (t.toCallBigBlinds > pr.tolerance + n.overbetMargin && t.betRatio > n.overbetRatio &&
      (t.TwoPairBoard() || t.FourFlush() || t.BoardGutshot() || !t.table1)) {
    return Fold(d);
  }
  if ((t.TwoPairBoardFrom200() || t.FourFlush() || t.FourRun() || t.gutshotRank > 10) &&
      t.toCallBigBlinds > (t.FourFlush() ? 12 : n.dangerFoldAbove)) {
    return Fold(d);
  }
  const bool over14 = t.ToCallAbove(Dec("14"));
  // safe is false on any four-flush, four-run, gutshot or three-high board. On a three-suited or
  // three-run board it is false only when the call is above 14.
  const bool safe = !((over14 && t.maxSuitCount == 3) || t.FourFlush() || t.FourRun() ||
                      (over14 && t.longestRun == 3) || t.BoardGutshot() || t.threeHigh);
  // An unsafe board, or one where BoardAbove(100) holds, only calls.
  if (!(safe && !t.BoardAbove(100))) return Call(t, d);
  // A p of 13 or less calls here, so only p 14 goes on to raise.
  if (t.postflopRaises >= n.raisesToCall || p <= 13 || t.toCallBigBlinds >= p + n.plusPToCall ||
      (n.humanCallsRule && t.humanHoldsLead && udtHand.lngHumanPostflopCalls >= 2 &&
       t.ToCallAbove(Dec("15")))) {
    return Call(t, d);
  }
  // After a checked turn it raises. Otherwise it calls past callAboveTimesP times p, which is a
  // call above 28 for an overpair of 14.
  if (t.turnChecked) return Raise(t, SizeWord::kRandomSize, d);
  if (t.toCallBigBlinds > n.callAboveTimesP * p) return Call(t, d);
  Raise(t, SizeWord::kRandomSize, d);
}

// Top pair for Tough and Aggressive seats. It follows the overpair ladder but weighs the kicker,
// and on a four-flush or four-run it calls only small bets.
void TopPairTough(const RiverTerms& t, const Pair& pr, DraftDecision& d) {
  const int32_t p = pr.p;
  if (LayDown(t, pr, d, ": Laying down big hand (HU:A5782).")) return;
  if (t.postflopRaises >= 3 || (t.postflopRaises >= 2 && p < 10)) return Fold(d);
  if (t.FourFlush() || t.FourRun()) {
    if ((t.postflopRaises <= 1 && t.betRatio < 0.51) ||
        (t.turnChecked && t.postflopRaises <= 1 && t.betRatio <= 0.71)) {
      return Call(t, d);
    }
    Fold(d);
    return WriteNote(": Laying down big hand (Z0030).");
  }
  // Two-pair boards, gutshots after a raise, multiple raises and a user who called twice after the
  // flop only call.
  if (t.TwoPairBoardFrom200() || (t.BoardGutshot() && t.postflopRaises > 0) ||
      t.postflopRaises > 1 || (t.multiRaisedPreflop && t.postflopRaises > 0 && p < 12) ||
      (t.humanHoldsLead && udtHand.lngHumanPostflopCalls >= 2)) {
    return Call(t, d);
  }
  if (t.aggressive && t.postflopRaises <= 1 && t.humanCovered && t.PotAtLeast(24) &&
      RollWithinGene(PercentRoll(), t)) {
    return AllIn(t, d);
  }
  if (t.Scary() && (pr.tolerance / 1.4 < t.toCallBigBlinds || p < 12 || t.postflopRaises > 1)) {
    return Call(t, d);
  }
  // A p of 10 or more with a kicker below 10 folds to a bet ratio over 0.8 after a turn that was
  // bet, once the call passes tolerance / 1.4.
  if (p >= 10 && pr.kicker < 10 && !t.turnChecked && t.betRatio > 0.8 &&
      pr.tolerance / 1.4 < t.toCallBigBlinds) {
    Fold(d);
    return WriteNote(": Laying down big hand (HU:A0047).");
  }
  // A p of 10 or less, or a kicker below 8, never raises.
  if (p <= 10 || pr.kicker < 8) return Call(t, d);
  if ((pr.tolerance / 1.4 <= t.toCallBigBlinds && p < 13 && t.postflopRaises > 0) ||
      t.toCallBigBlinds >= PlusGeneTenth(t, p)) {
    return Call(t, d);
  }
  if (t.BoardAbove(109) || t.FourFlush() || (t.maxSuitCount == 3 && p <= 12) || t.FourRun() ||
      (t.longestRun == 3 && p <= 12) || t.BoardGutshot() || t.threeHigh ||
      (t.postflopRaises > 0 && p <= 12)) {
    return Call(t, d);
  }
  // Raises when the user stabs more than 0.35 of the time after a checked turn, or when there were
  // no raises. One raise gets a small bluff raise.
  if ((StabRate() > 0.35 && t.turnChecked) || t.postflopRaises == 0) {
    return Raise(t, SizeWord::kRandomSize, d);
  }
  if (t.postflopRaises == 1) return Raise(t, SizeWord::kSmallBluff, d);
  if (t.toCallBigBlinds > p) return Call(t, d);
  Raise(t, SizeWord::kSmallBluff, d);
}

// Second, third and fourth pair against the board's ranks.
bool NthPair(const RiverTerms& t, int32_t p, int32_t n) {
  // On an unpaired board p must reach boardRank[n]. On a paired board the index moves one further
  // along, and n + 1 must stay within 5. Any other board returns false.
  const bool unpaired = !t.BoardAtLeast(100);
  const bool paired = t.BoardAbove(100) && !t.BoardAtLeast(200);
  return (unpaired && p >= t.boardRank.at(static_cast<size_t>(n))) ||
         (paired && n + 1 <= 5 && p >= t.boardRank.at(static_cast<size_t>(n + 1)));
}

// The roll is taken first, so PercentRoll runs even when the bet alone would pass.
bool GeneRollOrSmallBet(const RiverTerms& t, double ratioBelow) {
  return RollWithinGene(PercentRoll(), t) || t.betRatio < ratioBelow;
}

// The bluff raises of a small pair against the user's bet, each on its board.
bool BelowTopPairBluffs(const RiverTerms& t, const Pair& pr, DraftDecision& d) {
  const bool lead = t.humanHoldsLead;
  // The first three bluffs need a tournament-like game, a user lead and a deep seat, each on its
  // own board.
  if (t.tournamentLike && lead && t.FourFlush() && t.turnChecked && t.skill > 1 &&
      t.RiverCardOfBoardSuit() && StabRate() > 0.35 && t.betRatio <= 0.71 && t.deep &&
      t.postflopRaises <= 1 && GeneRollOrSmallBet(t, 0.5)) {
    return RaiseMidsizeBluff(t, d,
                             ": Making a dangerous bluff over the top of human when the 4th "
                             "suited card hit the River, and he represented it (HU:A230).");
  }
  if (t.tournamentLike && lead && t.BoardGutshot() && t.turnChecked && StabRate() > 0.35 &&
      t.betRatio <= 0.61 && t.deep && t.postflopRaises <= 1 && GeneRollOrSmallBet(t, 0.4)) {
    return RaiseMidsizeBluff(t, d,
                             ": Making a dangerous bluff over the top of human with a 4 card "
                             "gutshot on board, after he represented it (HU:A090).");
  }
  const int32_t board = t.BoardWhole();
  // Takes a BoardWhole from 106 up to 108 plus the preflop raise count, for example up to 110
  // after two preflop raises.
  if (board >= 106 && board <= 108 + t.preflopRaises && lead && t.preflopRaises <= 2 &&
      StabRate() > 0.35 && t.tournamentLike && t.skill > 1 && t.betRatio <= 0.65 && t.deep &&
      t.postflopRaises == 0 && GeneRollOrSmallBet(t, 0.45)) {
    return RaiseMidsizeBluff(t, d,
                             ": Making a dangerous bluff over the top of human representing a "
                             "slowplay on the paired board (HU:A790).");
  }
  // When the bluff is not taken on a four-flush or four-run board, the hand folds to a call above
  // 8, odds below 3, a bet ratio over 0.5, p below 9 or two raises. Otherwise it falls through to
  // the Tough ladder.
  if (t.FourFlush() || t.FourRun()) {
    if (StabRate() > 0.4 && lead && t.skill > 2 && t.deep && t.postflopRaises <= 1 &&
        t.OwnBelow(110) && t.turnChecked && t.betRatio <= 0.65 &&
        RollWithinGene(PercentRoll(), t)) {
      return RaiseMidsizeBluff(t, d,
                               ": Making a dangerous bluff over the top of active human when the "
                               "4th suited card hit the River, and he represented it (HU:A100).");
    }
    if (t.ToCallAbove(Dec("8")) || t.OddsBelow(Dec("3")) || t.betRatio > 0.5 || pr.p < 9 ||
        t.postflopRaises > 1) {
      Fold(d);
      return true;
    }
  }
  return false;
}

// Pairs below top pair for Tough and Aggressive seats. Bluffs come first, then calls by how far
// down the board the pair sits, then gene and profile bluffs, then price calls, and otherwise a
// fold.
void BelowTopPairTough(const RiverTerms& t, const Pair& pr, DraftDecision& d) {
  const int32_t p = pr.p;
  const bool lead = t.humanHoldsLead;
  if (BelowTopPairBluffs(t, pr, d)) return;
  if (t.TwoPairBoardFrom200() && t.toCallBigBlinds > pr.tolerance) return Fold(d);
  // Second pair calls to raise counts that rise with rank: none for any p, one for p of 10 or
  // more, two for p of 12 or more.
  if (NthPair(t, p, 2) && t.betRatio <= 1.15 &&
      (t.postflopRaises == 0 || (t.postflopRaises == 1 && p >= 10) ||
       (t.postflopRaises == 2 && p >= 12))) {
    return Call(t, d);
  }
  if (NthPair(t, p, 3) && t.OwnWhole() >= 108 && t.postflopRaises < 2 && t.betRatio <= 0.85 &&
      ((t.postflopRaises == 0 && t.turnChecked && p >= 8) || (t.postflopRaises == 0 && p >= 10) ||
       p >= 12)) {
    return Call(t, d);
  }
  if (RiverAceFlushBluff(t, d)) return;
  // Overbets past the top-pair tolerance, raised pots and a flop and turn that were both bet fold
  // here, before any bluff below.
  if ((t.toCallBigBlinds > udtTolerances.lngToleranceTopPair && t.betRatio > 1.05) ||
      (t.postflopRaises > 1 && t.betRatio > 0.35) ||
      (!t.flopChecked && !t.turnChecked && t.betRatio > 0.35)) {
    return Fold(d);
  }
  if (t.aggressive && t.turnChecked && t.postflopRaises == 0 && t.betRatio < 0.71) {
    RaiseMidsizeBluff(t, d);
    return;
  }
  if (t.flopChecked && t.turnChecked) {
    if (StabRate() >= 0.25 || !lead || p >= 10) return Call(t, d);
    return Fold(d);
  }
  // Only the Tough personality takes this second gene roll, since aggressive seats already raised
  // above under the same bet tests.
  if (t.personality == "Tough" && t.turnChecked && t.postflopRaises == 0 && t.betRatio < 0.71 &&
      RollWithinGene(PercentRoll(), t, 1, 2)) {
    RaiseMidsizeBluff(t, d);
    return;
  }
  // Fourth pair calls only smaller bets as raises grow: bet ratios under 0.61, then under 0.45,
  // then under 0.41 after a checked turn.
  if (NthPair(t, p, 4) && t.OwnWhole() >= 108 && t.betRatio <= 0.61 &&
      ((t.postflopRaises == 0 && t.betRatio < 0.61) ||
       (t.postflopRaises == 1 && t.betRatio < 0.45) ||
       (t.postflopRaises == 2 && t.turnChecked && t.betRatio < 0.41))) {
    return Call(t, d);
  }
  if (lead && t.streetCardRank == 14 && t.boardRank[2] != 14 && t.skill > 1 && StabRate() > 0.35 &&
      t.betRatio <= 0.71 && t.deep && t.postflopRaises <= 1 &&
      (PercentRoll() <= 50 || (t.turnChecked && t.betRatio < 0.5))) {
    RaiseMidsizeBluff(t, d,
                      ": Making a dangerous bluff over the top of human representing the ace "
                      "that just hit the board, after he represented it (HU:A580).");
    return;
  }
  if (t.Scary() && lead && t.skill > 1 && StabRate() > 0.35 && t.betRatio <= 0.71 && t.deep &&
      t.postflopRaises == 0) {
    const int32_t r = PercentRoll();
    if (RollWithinGene(r, t, 1, 3) ||
        (RollWithinGene(r, t) && t.turnChecked && t.betRatio < 0.36)) {
      RaiseMidsizeBluff(t, d,
                        ": Making a dangerous bluff over the top of human representing a 3 card "
                        "flush or straight on the board, after he bet (HU:A2360).");
      return;
    }
  }
  if (t.OwnWhole() > 108 && t.turnChecked && t.betRatio < 0.61 && t.postflopRaises == 0) {
    return Call(t, d);
  }
  // A user who called twice after the flop and bet a turn, or a cash game with a bet turn, folds
  // to a bet ratio over 0.5 or 0.65.
  if ((t.OwnWhole() < 110 && lead && udtHand.lngHumanPostflopCalls >= 2 && !t.turnChecked &&
       t.betRatio > 0.5) ||
      (!t.tournamentLike && !t.turnChecked && t.betRatio > 0.65)) {
    return Fold(d);
  }
  const HumanProfileRecord& h = udtHumanProfile;
  if (StabRate() > 0.35 && lead && t.turnChecked && t.bully && t.deep) {
    const int32_t r = PercentRoll();
    // 100 x raises / (chances + 1) > r, exactly.
    if (100LL * h.lngHumanRaisesBelowTopPair >
        static_cast<int64_t>(r) * (h.lngHumanBetsFacedBelowTopPair + 1LL)) {
      RaiseMidsizeBluff(t, d,
                        ": Fighting back against human using my 'Frequency Bluff' check, based "
                        "entirely on how often the human comes over the top of our stabs with "
                        "less than top pair (HU:A00093).");
      return;
    }
  }
  // Raises when the user's position code is below the seat's and the gene roll passes.
  if (lead && t.humanPosition < t.Seat().lngPositionCode && RollWithinGene(PercentRoll(), t) &&
      t.turnChecked && t.postflopRaises == 0 && t.OwnWhole() >= 108 && t.betRatio <= 0.65) {
    RaiseMidsizeBluff(t, d);
    return;
  }
  if (t.OwnWhole() >= 110 && t.turnChecked && t.postflopRaises == 0 && t.betRatio <= 0.65) {
    return Call(t, d);
  }
  // A call no bigger than a tenth of the gene calls with at most one raise; for example 4.5 passes
  // for gene 45.
  if (t.postflopRaises <= 1 &&
      (t.toCallBigBlinds <= t.gene / 10.0 || t.OddsAtLeast(Dec("5")) || t.betRatio <= 0.35)) {
    return Call(t, d);
  }
  Fold(d);
}

// Dead Money pairs below top pair only call or fold. Past the tolerance they fold on dangerous
// boards, with p below 12, or away from table1.
void BelowTopPairDeadMoney(const RiverTerms& t, const Pair& pr, DraftDecision& d) {
  const int32_t p = pr.p;
  if (t.toCallBigBlinds > pr.tolerance && (t.TwoPairBoard() || t.FourFlush() || t.threeHigh ||
                                           t.BoardGutshot() || p < 12 || !t.table1)) {
    return Fold(d);
  }
  // Applies on boards with no four of a suit, no four-run and no gutshot above 10, where the board
  // test also passes.
  if ((!t.BoardAtLeast(110) || t.BoardAtLeast(300)) && t.maxSuitCount < 4 && t.longestRun < 4 &&
      t.gutshotRank <= 10) {
    if (NthPair(t, p, 2) && (t.ToCallAtMost(Dec("18.5")) || t.betRatio < 1.05 ||
                             t.potOddsHundredths > InHundredths(Dec("3.5")))) {
      return Call(t, d);
    }
    // A pair at or above a boardRank[3] below 10 calls at a good price. A pair that fails that
    // price, or any pair when boardRank[3] is 10 or more, folds.
    if (p >= t.boardRank[3] && t.boardRank[3] < 10 &&
        (t.potOddsHundredths > InHundredths(Dec("4")) || t.ToCallAtMost(Dec("14.5")) ||
         t.betRatio < 0.8)) {
      return Call(t, d);
    }
    if (p >= t.boardRank[3] || t.boardRank[3] >= 10) return Fold(d);
    // A pair below a low boardRank[3] calls cheap bets, and folds only at odds of 4.5 or less.
    if (t.ToCallAtMost(Dec("10.5")) || t.betRatio < 0.65) return Call(t, d);
    if (t.potOddsHundredths <= InHundredths(Dec("4.5"))) return Fold(d);
    return Call(t, d);
  }
  if (t.potOddsHundredths > InHundredths(Dec("5")) || t.ToCallAtMost(Dec("8.5")) ||
      t.betRatio < 0.35) {
    return Call(t, d);
  }
  Fold(d);
}

}  // namespace

// Splits on p against boardRank[1]: above is an overpair, equal is top pair, and below is the
// rest. Each tolerance starts from its table value plus 4.
void DecideRiverOnePair(const RiverTerms& t, DraftDecision& d) {
  Pair pr;
  pr.p = t.OwnWhole() - 100;
  pr.kicker = t.kicker;
  const ToleranceRecord& tol = udtTolerances;
  const int32_t p = pr.p;
  if (p > t.boardRank[1]) {
    // Take an overpair p 12, a table value of 10, and a board where BoardAbove(100) holds but not
    // BoardAtLeast(110). The tolerance is 10 + 4 + 4 + 6 = 24.
    pr.tolerance = tol.lngToleranceOverpair + 4 + (p > 10 ? 2 * (p - 10) : 0) +
                   (t.BoardAbove(100) && !t.BoardAtLeast(110) ? 6 : 0);
    if (t.deadMoney) return PairDeadMoney(t, pr, kOverpairDeadMoney, d);
    return OverpairTough(t, pr, d);
  }
  if (p == t.boardRank[1]) {
    // Take top pair p 11 with kicker 13, a table value of 10 and no board bonus. The tolerance is
    // 10 + 4 + 3 + 3 = 20.
    pr.tolerance = tol.lngToleranceTopPair + 4 + (p >= 10 ? p - 8 : 0) +
                   (pr.kicker > 10 ? pr.kicker - 10 : 0) +
                   (t.BoardAtLeast(110) && t.BoardWhole() < 100 + p ? 5 : 0);
    if (t.deadMoney) return PairDeadMoney(t, pr, kTopPairDeadMoney, d);
    return TopPairTough(t, pr, d);
  }
  // For p 10 or below the tolerance is just the table value plus 4, and each rank above 10 adds 2.
  pr.tolerance = tol.lngToleranceBelowTopPair + 4 + (p > 10 ? 2 * (p - 10) : 0);
  if (t.deadMoney) return BelowTopPairDeadMoney(t, pr, d);
  BelowTopPairTough(t, pr, d);
}

}  // namespace velmora
