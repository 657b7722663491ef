// One pair on the turn facing a bet: an overpair, top pair, or a pair below top pair, each
// with its call tolerance in big blinds.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_vs_bet/turn_rules.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// Computed once by DecideTurnOnePair and passed down to every branch of that pair.
struct Pair {
  int32_t p = 0;       // the pair's rank
  int32_t kicker = 0;  // `lngKickerRank`
  double tolerance = 0;
};

// An overbet beyond the tolerance: laid down on a dangerous board (pushed with a GOOD draw).
bool LayDownToOverbet(const TurnTerms& t, const Pair& pr, int32_t safeRank, DraftDecision& d,
                      const char* note) {
  // Only an overbet above 1.15 of the pot that also costs more big blinds than the tolerance
  // reaches the lay-down test.
  if (!(t.betRatio > 1.15 && t.toCallBigBlinds > pr.tolerance)) return false;
  // The hand is laid down on a dangerous board, after more than two postflop raises, with a pair
  // below safeRank, or away from table 1.
  if (!(t.TwoPairBoard() || t.postflopRaises > 2 || t.maxSuitCount >= 3 || t.threeHigh ||
        t.BoardGutshot() || pr.p < safeRank || !t.table1)) {
    return false;
  }
  // A good draw pushes instead of folding, and in that case no note is written.
  if (t.goodDraw) {
    AllIn(t, d);
  } else {
    Fold(d);
    WriteNote(note);
  }
  return true;
}

// The raise is a random size; otherwise the seat calls.
void RaiseOrCallOnTexture(const TurnTerms& t, bool raise, DraftDecision& d) {
  if (raise) return Raise(t, SizeWord::kRandomSize, d);
  Call(t, d);
}

void OverpairTough(const TurnTerms& t, const Pair& pr, DraftDecision& d) {
  if (LayDownToOverbet(t, pr, 10, d,
                       ": Laying down big hand to oversized bet with dangers on board "
                       "(HU:07782).")) {
    return;
  }
  // After three or more postflop raises, every overpair below aces folds.
  if (t.postflopRaises >= 3 && pr.p < 14) {
    Fold(d);
    return WriteNote(
        ": Laying down overpair less than AA to too many postflop raises and now opp is betting "
        "into me (HU:902).");
  }
  if (t.FourFlush()) {
    // On a four-flush board the overpair calls only a bully who holds the lead and stabs often,
    // and only when the bet is not at once large, above half the pot and at poor odds.
    if (t.humanHoldsLead &&
        !(t.ToCallAbove(Dec("8")) && t.betRatio > 0.51 && t.OddsBelow(Dec("4"))) &&
        StabRate() > 0.35 && t.bully) {
      return Call(t, d);
    }
    Fold(d);
    return WriteNote(": Laying down big hand (HU:026).");
  }
  // A four-straight, a board gutshot or two postflop raises only calls; a draw of its own raises
  // medium.
  if (t.FourStraight() || t.BoardGutshot() || t.postflopRaises >= 2) return Call(t, d);
  if (t.goodDraw || t.gutshotDraw) return Raise(t, SizeWord::kMedium, d);
  if ((t.ThreeFlush() && !t.draws.flush) || (t.ThreeStraightDanger() && !t.draws.straight) ||
      t.TwoPairBoard() || t.threeHigh) {
    return RaiseOrCallOnTexture(t, t.flopChecked, d);
  }
  // The seat calls only when the roll is above gene with a high overpair on a dry board after a
  // raised, bet flop; every other case raises medium.
  const int32_t r = PercentRoll();
  if (r > t.gene && t.postflopRaises > 0 && pr.p >= 12 && t.maxSuitCount < 2 && !t.twoHigh &&
      !t.aggressive && !t.flopChecked) {
    return Call(t, d);
  }
  Raise(t, SizeWord::kMedium, d);
}

// The Dead Money lay-downs of an overpair or top pair against big bets on wet boards.
bool DeadMoneyPairLayDown(const TurnTerms& t, const Pair& pr, int32_t overbetMargin,
                          DraftDecision& d) {
  // The overbet margin is 12 for an overpair and 8 for top pair. For example, a tolerance of 20
  // with margin 12 folds a call above 32 against more than 1.25 of the pot on a wet board.
  if (t.toCallBigBlinds > pr.tolerance + overbetMargin && t.betRatio > 1.25 &&
      (t.TwoPairBoard() || t.FourFlush() || t.FourStraight() || t.BoardGutshot() || !t.table1)) {
    Fold(d);
    return true;
  }
  // A four-flush, a four-straight with boardRank[3] of 7 or more, or a gutshotRank above 8 folds
  // any call above the tolerance.
  if ((t.FourFlush() || (t.FourStraight() && t.boardRank[3] >= 7) || t.gutshotRank > 8) &&
      t.toCallBigBlinds > pr.tolerance) {
    Fold(d);
    return true;
  }
  return false;
}

void OverpairDeadMoney(const TurnTerms& t, const Pair& pr, DraftDecision& d) {
  if (DeadMoneyPairLayDown(t, pr, 12, d)) return;
  // A pair of 13 or higher raises the minimum before any push is considered.
  if (pr.p >= 13) return Raise(t, SizeWord::kMinimum, d);
  if ((t.PotAtLeast(28) && t.humanHoldsLead && !t.flopChecked) ||
      (t.PotAtLeast(24) && t.outs >= 9)) {
    return AllIn(t, d);
  }
  if (t.flopChecked || t.gene > 50) return Raise(t, SizeWord::kRandomSize, d);
  Call(t, d);
}

void TopPairTough(const TurnTerms& t, const Pair& pr, DraftDecision& d) {
  if (LayDownToOverbet(t, pr, 12, d,
                       ": Laying down big hand to oversized bet with dangers on board "
                       "(HU:3782).")) {
    return;
  }
  if (t.postflopRaises >= 3) return Fold(d);
  if (t.FourFlush()) {
    if (t.humanHoldsLead &&
        !(t.ToCallAbove(Dec("8")) && t.betRatio > 0.35 && t.OddsBelow(Dec("4"))) &&
        StabRate() > 0.35) {
      return Call(t, d);
    }
    return Fold(d);
  }
  if (t.FourStraight() &&
      (t.OddsAtLeast(Dec("3")) || t.toCallBigBlinds < pr.tolerance || t.betRatio <= 0.65)) {
    return Call(t, d);
  }
  if (t.BoardGutshot()) return Call(t, d);
  if (t.goodDraw || (t.gutshotDraw && t.postflopRaises <= 1)) return Raise(t, SizeWord::kMedium, d);
  // When the turn card is the pair's rank, the pair was made on this street and the seat raises
  // small.
  if (t.streetCardRank == pr.p) return Raise(t, SizeWord::kSmallBluff, d);
  if (t.ThreeFlush() || t.ThreeStraightDanger() || t.TwoPairBoard() || t.threeHigh) {
    // The seat raises when the flop was checked or nothing has been raised postflop, and calls
    // otherwise.
    return RaiseOrCallOnTexture(t, t.flopChecked || t.postflopRaises == 0, d);
  }
  if (t.flopChecked) return Raise(t, SizeWord::kSmallBluff, d);
  // After a raised flop, a pair of 11 or higher calls: with two or more raises, or with one raise
  // and a kicker below 8.
  if ((t.postflopRaises >= 2 && pr.p >= 11) ||
      (t.postflopRaises == 1 && pr.p >= 11 && pr.kicker < 8)) {
    return Call(t, d);
  }
  // A call of at most 14, a bet of 0.65 of the pot or less, or no postflop raise gets a medium
  // raise.
  if (t.ToCallAtMost(Dec("14")) || t.betRatio <= 0.65 || t.postflopRaises == 0) {
    return Raise(t, SizeWord::kMedium, d);
  }
  Call(t, d);
}

void TopPairDeadMoney(const TurnTerms& t, const Pair& pr, DraftDecision& d) {
  if (DeadMoneyPairLayDown(t, pr, 8, d)) return;
  if (pr.p >= 13) return Raise(t, SizeWord::kMedium, d);
  if (t.outs >= 9 || t.flopChecked || t.gene > 80) return Raise(t, SizeWord::kRandomSize, d);
  Call(t, d);
}

// boardRank[1] is the top board card, so on an unpaired K-9-5-2 board a pair of 9s reaches
// boardRank[2] and counts. On a paired board the pair fills two slots, so the test moves to
// boardRank[3].
bool SecondPair(const TurnTerms& t, const Pair& pr) {
  return (t.UnpairedBoard() && pr.p >= t.boardRank[2]) ||
         (t.PairedBoard() && pr.p >= t.boardRank[3]);
}

// Raise "Midsize bluff" when the read, the roll or a small bet allows, else call.
void RaiseOnReadRollOrSmallBet(const TurnTerms& t, bool read, bool roll, double ratio,
                               DraftDecision& d) {
  if (read || roll || t.betRatio <= ratio) return Raise(t, SizeWord::kMidsizeBluff, d);
  Call(t, d);
}

// A large second pair keeps going; false when the bet is too big for it.
bool StayingPowerSecondPair(const TurnTerms& t, const Pair& pr, DraftDecision& d) {
  const bool lead = t.humanHoldsLead;
  if (t.flopChecked) {
    if (t.betRatio >= 1.15) return false;
    if (lead && t.betRatio <= 1.05) {
      if (RollWithinGene(PercentRoll(), t)) {
        Raise(t, SizeWord::kMidsizeBluff, d);
        WriteNote(
            ": Staying power with a large second pair. I'm raising human according to my aggro "
            "gene, but playing based on having a big pair vs. human (HU:70316).");
      } else {
        Call(t, d);
        WriteNote(
            ": Staying power with a large second pair. I'm callibg human according to my aggro "
            "gene, but playing based on having a big pair vs. human (HU:21196).");
      }
      return true;
    }
    // There are three bands by pair rank. At 11 and up: StabRate above 0.35, a roll of 80 or less,
    // or a bet up to 0.61 raises. At 8 to 10: 0.4, 50 and 0.51. Lower pairs: 0.5, 35 and 0.41.
    const int32_t r = PercentRoll();
    if (pr.p >= 11) {
      RaiseOnReadRollOrSmallBet(t, StabRate() > 0.35 && lead, r <= 80, 0.61, d);
    } else if (pr.p >= 8) {
      RaiseOnReadRollOrSmallBet(t, StabRate() > 0.4 && lead, r <= 50, 0.51, d);
    } else {
      RaiseOnReadRollOrSmallBet(t, StabRate() > 0.5 && lead, r <= 35, 0.41, d);
    }
    return true;
  }
  if (t.betRatio >= 1.05) return false;
  if (lead && t.postflopRaises == 0) {
    // For example, a gene of 60 raises on rolls up to 35; a gene of 25 or less never raises here.
    if (PercentRoll() <= t.gene - 25) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(
          ": Staying power with a large second pair, even though flop was bet (but not raised). "
          "I'm raising human according to my aggro gene to see where we're at, but playing "
          "based on having a big pair vs. human (HU:7556).");
    } else {
      Call(t, d);
      WriteNote(
          ": Staying power with a large second pair, even though flop was bet (but not raised), "
          "playing based on having a big pair vs. human (HU:39196).");
    }
    return true;
  }
  const int32_t r = PercentRoll();
  // After a bet flop, a lower pair needs fewer postflop raises to enter each band.
  if (pr.p >= 11 && t.postflopRaises <= 1) {
    RaiseOnReadRollOrSmallBet(t, StabRate() > 0.35 && lead, r <= 80, 0.61, d);
  } else if (pr.p >= 8 && t.postflopRaises == 0) {
    RaiseOnReadRollOrSmallBet(t, StabRate() > 0.4 && lead, r <= 50, 0.51, d);
  } else if (t.postflopRaises == 0) {
    RaiseOnReadRollOrSmallBet(t, StabRate() > 0.5 && lead, r <= 25, 0.41, d);
  } else {
    // A pair below 8 after any postflop raise returns false, so the caller goes on to the
    // table-based rules.
    return false;
  }
  return true;
}

// Away from the user's table, an overcard or gutshot calls. Otherwise the seat folds after any
// postflop raise and calls only a bet of 0.61 of the pot or less.
void BelowTopPairAwayFromUser(const TurnTerms& t, DraftDecision& d) {
  if (t.overcards > 0 || t.gutshotDraw) return Call(t, d);
  if (t.postflopRaises > 0) return Fold(d);
  if (t.betRatio <= 0.61) return Call(t, d);
  Fold(d);
}

void BelowTopPairAtUsersTable(const TurnTerms& t, const Pair& pr, DraftDecision& d) {
  if (t.postflopRaises == 0 &&
      (t.OddsAtLeast(Dec("5")) || t.ToCallAtMost(Dec("5.1")) || t.betRatio < 0.3)) {
    // With no postflop raise, a cheap call (odds of 5 or more, a call of 5.1 or less, or a bet
    // under 0.3 of the pot) is raised big.
    return Raise(t, SizeWord::kBigBluff, d);
  }
  if (!t.flopChecked && t.betRatio <= 0.85) {
    if (t.postflopRaises == 0) return Raise(t, SizeWord::kMidsizeBluff, d);
    if (t.postflopRaises == 1 && ((pr.p >= 11 && t.betRatio <= 0.7) || t.betRatio <= 0.41)) {
      return Call(t, d);
    }
  }
  if (t.flopChecked) {
    if (pr.p < 12 || t.betRatio > 0.85) return Call(t, d);
    return Raise(t, SizeWord::kMidsizeBluff, d);
  }
  if (t.outs >= 9 || t.gutshotDraw || (t.postflopRaises == 0 && t.overcards > 0) ||
      (t.postflopRaises <= 1 && pr.p >= 12) || (StabRate() > 0.5 && t.humanHoldsLead) ||
      t.OddsAtLeast(Dec("5"))) {
    return Call(t, d);
  }
  // The bet the pair stands grows 10% of the pot per rank from 35% at a pair of 8. For example, a
  // pair of 10 stands 0.55, a pair of 12 stands 0.75, and a pair of 5 only 0.05.
  if (t.betRatio <= (35 + 10 * (pr.p - 8)) / 100.0 && t.postflopRaises <= 1) {
    if (RollWithinGene(PercentRoll(), t) && t.postflopRaises == 0) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      return WriteNote(
          ": Staying power with any pair. I'm raising according to my aggro gene, but playing "
          "based on the size of my pair vs. the percentile size of the bet to pot size, and no "
          "multiple postflop raises (HU:06226).");
    }
    Call(t, d);
    return WriteNote(
        ": Staying power with any pair. I'm calling based on the size of my pair vs. the "
        "percentile size of the bet to pot size (HU:09776).");
  }
  if (t.OddsFail()) return Fold(d);
  if (RollWithinGene(PercentRoll(), t, 1, 2)) return Raise(t, SizeWord::kMidsizeBluff, d);
  Call(t, d);
}

void BelowTopPairTough(const TurnTerms& t, const Pair& pr, DraftDecision& d) {
  const bool lead = t.humanHoldsLead;
  // An overbet above 1.15 of the pot that costs more than the tolerance folds before any read is
  // used.
  if (t.toCallBigBlinds > pr.tolerance && t.betRatio > 1.15) return Fold(d);
  if (lead && pr.p <= 10 &&
      ((StabRate() < 0.15 && t.flopChecked) || (StabRate() < 0.2 && !t.flopChecked))) {
    Fold(d);
    return WriteNote(
        ": Laying down an underpair queens or lower to human raise because he stabs so "
        "infrequently. Too tight? (HU:90712).");
  }
  // Three or more postflop raises fold every pair here; two raises fold a pair of 10 or lower.
  if (t.postflopRaises > 2 || (t.postflopRaises == 2 && pr.p <= 10)) return Fold(d);
  if (lead && t.FourFlush() && t.flopChecked && t.skill > 1 && t.deep && StabRate() > 0.35 &&
      t.bully && t.postflopRaises == 0 && t.betRatio <= 0.75 && StabReadRoll()) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    return WriteNote(
        ": Making a dangerous bluff over the top of the human player with 4 suited cards on "
        "board (HU:49982).");
  }
  if (t.TwoPairBoard() && lead && t.flopChecked && StabRate() > 0.35 && t.postflopRaises == 0 &&
      t.skill > 1 && t.betRatio <= 0.75 && StabReadRoll()) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    return WriteNote(
        ": Making a dangerous bluff over the top of the human player with 4 suited cards on "
        "board (HU:97602).");
  }
  // With four to a flush or straight on board, a bet flop leads to a raise on a gene roll. If that
  // fails, the same roll is checked against the user's stab habit to call; otherwise the seat
  // folds.
  if (t.FourFlush() || t.FourStraight()) {
    if (t.postflopRaises > 1 || (StabRate() < 0.25 && lead) || !t.deep) return Fold(d);
    if (t.flopChecked) {
      if (RollWithinGene(PercentRoll(), t, 1, 2)) return Raise(t, SizeWord::kSmallBluff, d);
      return Call(t, d);
    }
    if (!(t.postflopRaises == 0 && StabRate() > 0.4 && lead)) return Fold(d);
    const int32_t r = PercentRoll();
    if (RollWithinGene(r, t, 1, 3)) return Raise(t, SizeWord::kMidsizeBluff, d);
    if (HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                            r)) {
      return Call(t, d);
    }
    return Fold(d);
  }
  if (t.goodDraw || t.gutshotDraw || t.outs >= 9) {
    if (t.gene > 65 || t.flopChecked || t.betRatio < 0.65)
      return Raise(t, SizeWord::kMidsizeBluff, d);
    return Call(t, d);
  }
  if (t.TwoPairBoard() || t.gutshotRank > 10 || t.threeHigh) {
    if (t.postflopRaises > 1 || (StabRate() < 0.24 && lead)) return Fold(d);
    if (t.deep) {
      if (t.flopChecked && RollWithinGene(PercentRoll(), t, 2, 3)) {
        return Raise(t, SizeWord::kMidsizeBluff, d);
      }
      if (!t.flopChecked && t.postflopRaises == 0 && StabRate() > 0.4 && lead &&
          RollWithinGene(PercentRoll(), t, 1, 3)) {
        return Raise(t, SizeWord::kMidsizeBluff, d);
      }
    }
    if (pr.p < 10) return Fold(d);
    return Call(t, d);
  }
  // A multi-raised preflop and a call above 10 fold a pair below 9 after a bet flop.
  if (t.multiRaisedPreflop && t.ToCallAbove(Dec("10")) && pr.p < 9 && !t.flopChecked) {
    return Fold(d);
  }
  // When StayingPowerSecondPair returns false, the hand goes on to the table-based rules below.
  if (SecondPair(t, pr) && StayingPowerSecondPair(t, pr, d)) return;
  if (!t.table1) return BelowTopPairAwayFromUser(t, d);
  BelowTopPairAtUsersTable(t, pr, d);
}

void BelowTopPairDeadMoney(const TurnTerms& t, const Pair& pr, DraftDecision& d) {
  // Against an overbet beyond the tolerance, only a good draw with the user covered pushes;
  // otherwise the seat folds.
  if (t.betRatio > 1.05 && t.toCallBigBlinds > pr.tolerance) {
    if (t.humanCovered && t.goodDraw) return AllIn(t, d);
    return Fold(d);
  }
  if (t.TwoPairBoard() || t.FourFlush() || t.FourStraight() || t.BoardGutshot() || t.threeHigh) {
    return Fold(d);
  }
  // Almost any reason to continue calls. Only a hand that meets none of these tests and also fails
  // the odds check folds.
  if (t.outs >= 8 || t.flopChecked || t.goodDraw || t.postflopRaises <= 1 || SecondPair(t, pr) ||
      (pr.p >= t.boardRank[3] && t.ToCallAtMost(Dec("10.5"))) ||
      (t.gene >= 90 && t.ToCallAtMost(Dec("8.5"))) || (StabRate() > 0.4 && t.humanHoldsLead) ||
      t.OddsAtLeast(Dec("4"))) {
    return Call(t, d);
  }
  if (t.OddsFail()) return Fold(d);
  Call(t, d);
}

}  // namespace

void DecideTurnOnePair(const TurnTerms& t, DraftDecision& d) {
  Pair pr;
  // The pair's rank comes from the hand value less 100, so 112 gives 12. Comparing it with
  // boardRank[1] picks overpair, top pair or a lower pair.
  pr.p = t.OwnWhole() - 100;
  pr.kicker = t.kicker;
  const ToleranceRecord& tol = udtTolerances;
  if (pr.p > t.boardRank[1]) {
    // For example, an overpair of 12 with a good draw on a board without a low pair gets the
    // overpair tolerance plus 4, plus 4 for two ranks above 10, plus 6 for the draw: 14 in all.
    pr.tolerance = tol.lngToleranceOverpair + 4 + (pr.p > 10 ? 2 * (pr.p - 10) : 0) +
                   (t.goodDraw ? 6 : 0) + (t.LowBoardPair() ? 4 : 0);
    return t.deadMoney ? OverpairDeadMoney(t, pr, d) : OverpairTough(t, pr, d);
  }
  if (pr.p == t.boardRank[1]) {
    // For example, top pair of 11 with a kicker of 13, no draw and at most 14 outs gets the
    // top-pair tolerance plus 4, plus 3 for the rank, plus 3 for the kicker: 10 in all.
    pr.tolerance = tol.lngToleranceTopPair + 4 + (pr.p >= 10 ? pr.p - 8 : 0) +
                   (pr.kicker > 10 ? pr.kicker - 10 : 0) + (t.goodDraw ? 4 : 0) +
                   (t.outs > 14 ? t.outs - 14 : 0) +
                   (t.LowBoardPair() && t.BoardWhole() < 100 + pr.p ? 4 : 0);
    return t.deadMoney ? TopPairDeadMoney(t, pr, d) : TopPairTough(t, pr, d);
  }
  // A pair below top pair gets 2 per rank above 10, 4 for a good draw, and one per out beyond 14.
  pr.tolerance = tol.lngToleranceBelowTopPair + 4 + (pr.p > 10 ? 2 * (pr.p - 10) : 0) +
                 (t.goodDraw ? 4 : 0) + (t.outs > 14 ? t.outs - 14 : 0);
  if (t.deadMoney) return BelowTopPairDeadMoney(t, pr, d);
  BelowTopPairTough(t, pr, d);
}

}  // namespace velmora
