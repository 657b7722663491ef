// The river grid for one pair and two pair.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/river_first_action/river_sections.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

namespace {

// A rule decided when it returns true.
bool Bet(int32_t p1, int32_t p2) {
  // Fills the pair and two-pair sections of the river grid. Each public section sends the Dead
  // Money seat to its own shorter rules and every other seat to the fuller rule chain. A chain
  // runs top to bottom and stops at the first rule that returns. The helpers Bet, Check and AllIn
  // set the action and return true, so one return both acts and ends the chain. The two two-pair
  // hands share one chain, tuned by a profile.
  BetBetween(p1, p2);
  return true;
}
bool Check() {
  SetCheck();
  return true;
}
bool AllIn(const HeadsUpRiverView& v) {
  SetAllIn(v.t.stack);
  return true;
}
bool GeneShare(const HeadsUpRiverView& v, double divisor, int32_t roll) {
  // With gene 70 and divisor 3.5, the rule fires on rolls of 20 or less.
  return v.t.gene / divisor >= roll;
}

bool TopPairOrOverpair(const HeadsUpRiverView& v) {
  const HeadsUpPostflopTerms& t = v.t;
  if (v.DrawCompleting()) {
    // On a completing draw, only a first-to-act seat with a checked turn and at most one raise
    // bets.
    return v.first && t.postflopRaises <= 1 && t.turnChecked ? Bet(60, 70) : Check();
  }
  if (t.postflopRaises >= 3) {
    // Three or more raises check with a plan; the next rule does the same for two raises with a
    // pair rank of 12 or less.
    CheckWithPlan("CheckAndCallMaxPercentile070");
    return true;
  }
  if (t.postflopRaises == 2 && t.pairRank <= 12) {
    CheckWithPlan("CheckAndCallMaxPercentile075");
    return true;
  }
  // Once the pot was raised and the turn was bet, a pair ranked 11 or lower checks.
  if (t.postflopRaises >= 1 && t.pairRank <= 11 && !t.turnChecked) return Check();
  if (v.HumanKeepsCalling()) return Check();
  if (v.lead && !t.turnChecked && t.maxSuitCount >= 3 && v.riverMakesSuit && t.postflopRaises > 1) {
    return Check();
  }
  if (t.button && (t.postflopRaises <= 1 || t.turnChecked)) {
    const int32_t r = PercentRoll();
    // The shove and the bet use separate rolls, so a failed shove roll still leaves the bet open.
    if (t.Aggressive() && v.PotAtLeastBigBlinds(24) && GeneShare(v, 3.5, r)) return AllIn(v);
    if (PercentRoll() <= t.gene) return Bet(65, 100);
  }
  if (v.Safe()) {
    if (t.turnChecked) return Bet(50, 65);
    // The bet chance falls 35 points per raise: always with none, 65 in 100 with one, 30 with two.
    return PercentRoll() <= 100 - 35 * t.postflopRaises ? Bet(50, 100) : Check();
  }
  if (t.postflopRaises <= 1) return Bet(50, 75);
  if (t.button) return Check();
  // Off the button, after two raises, the seat still bets 45 to 50 on 95 in 100.
  return PercentRoll() <= 95 ? Bet(45, 50) : Check();
}

// A first-to-act pair below the top card bets when it is the second or third pair of the
// board and the streets before allow it.
bool LowerPairFirstToAct(const HeadsUpRiverView& v) {
  const auto beats = [&](int32_t unpairedPlace) {
    // On a one-pair board the compared place shifts up by one; on a two-pair board neither test
    // holds.
    const int32_t place = v.boardUnpaired ? unpairedPlace : unpairedPlace + 1;
    return (v.boardUnpaired || v.boardOnePair) &&
           v.t.pairRank >= v.t.boardRank.at(static_cast<size_t>(place));
  };
  if (beats(2)) {
    if (v.t.turnChecked) return Bet(50, 65);
    if (v.t.postflopRaises <= 1) return Bet(50, 75);
  }
  if (beats(3)) {
    if (v.t.turnChecked) return Bet(50, 65);
    if (v.t.postflopRaises == 0) return Bet(50, 75);
  }
  // Any texture, or a bet on flop or turn, means a check; only a quiet board with both streets
  // checked bets by gene.
  if (v.boardTwoPair || v.t.maxSuitCount >= 3 || v.t.longestRun >= 3 || v.t.threeHigh ||
      !v.t.flopChecked || !v.t.turnChecked) {
    return Check();
  }
  return PercentRoll() <= v.t.gene ? Bet(60, 75) : Check();
}

bool PairBelowTop(const HeadsUpRiverView& v) {
  const HeadsUpPostflopTerms& t = v.t;
  // The seat bluffs into the user when a fourth suited card lands, given skill above 1, a stack
  // above the pot, at most one raise and a roll within the gene.
  if (v.fourFlush && v.riverMakesSuit && t.humanInHand && t.skill > 1 && t.stackAbovePot &&
      t.postflopRaises <= 1 && PercentRoll() <= t.gene) {
    BetBetween(65, 90);
    WriteNote(
        ": Making a dangerous bluff into human when the 4th suited card hit the River (HU:2220).");
    return true;
  }
  if (v.DrawCompleting() || t.threeHigh) {
    return v.first && t.postflopRaises <= 1 && t.turnChecked ? Bet(60, 75) : Check();
  }
  // The pair checks after two raises, away from table1, or when both flop and turn were bet.
  if (t.postflopRaises > 1 || !t.table1 || (!t.flopChecked && !t.turnChecked)) {
    return Check();
  }
  if (v.lead && !t.turnChecked && t.maxSuitCount >= 3 && v.riverMakesSuit) return Check();
  if (t.button) {
    const int32_t r = PercentRoll();
    // Only a tournament-like game allows this shove, on a roll of at most a tenth of the gene.
    if (t.tournamentLike && t.Aggressive() && t.postflopRaises <= 1 && v.PotAtLeastBigBlinds(24) &&
        GeneShare(v, 10, r)) {
      return AllIn(v);
    }
    return t.postflopRaises == 0 && t.turnChecked && t.pairRank >= 8 ? Bet(50, 75) : Check();
  }
  return LowerPairFirstToAct(v);
}

bool DeadMoneyPair(const HeadsUpRiverView& v, bool topOrOver) {
  if (topOrOver) {
    if (v.boardTwoPair || v.DrawCompleting() || v.t.postflopRaises >= 3) return Check();
    return v.t.button ? Bet(35, 60) : Bet(50, 100);
  }
  // A quiet board has a boardValue below 110 or from 300 up, and no four-flush, four-straight or
  // gutshot rank.
  const bool quietBoard = (v.t.boardValue < 110 || v.t.boardValue >= 300) && !v.fourFlush &&
                          !v.fourStraight && !v.gutshotBoard;
  if (!quietBoard || v.t.postflopRaises >= 2) return Check();
  if (v.t.humanInHand && v.t.button && v.t.turnChecked && PercentRoll() <= v.t.gene) {
    return Bet(35, 60);
  }
  if (v.t.flopChecked && v.t.turnChecked && PercentRoll() <= v.t.gene) return Bet(35, 60);
  return Check();
}

// How the two two-pair hands differ: with the top board rank in the first hole card the seat
// tolerates more raises and bets bigger.
struct TwoPairProfile {
  // The bet range used facing a four-flush is fourFlushP1 to fourFlushP2.
  int32_t fourFlushP1;
  int32_t fourFlushP2;
  // The raise count from which the hand just checks.
  int32_t checkFromRaises;
  // When set, a four-straight or gutshot board is bet only with at most one raise.
  bool straightBetNeedsFewRaises;
  // The gene is divided by this for the shove roll; a smaller divisor shoves more often.
  double allInGeneDivisor;
  // The upper end of the bet range used when Safe holds.
  int32_t safeP2;
  // When set, after two raises the final rule checks on the button and bets 95 in 100 otherwise.
  bool lastRuleByPosition;
};
// The top-hole profile checks only at three raises and shoves on gene over 2.5, so gene 50 shoves
// on rolls of 20 or less.
constexpr TwoPairProfile kTopHoleTwoPair{60, 75, 3, true, 2.5, 100, true};
constexpr TwoPairProfile kOtherTwoPair{50, 60, 2, false, 3.5, 85, false};

bool TwoPair(const HeadsUpRiverView& v, const TwoPairProfile& p) {
  const HeadsUpPostflopTerms& t = v.t;
  if (v.fourFlush) {
    return t.postflopRaises <= 1 && t.turnChecked ? Bet(p.fourFlushP1, p.fourFlushP2) : Check();
  }
  if (t.postflopRaises >= p.checkFromRaises) return Check();
  if (v.fourStraight || t.gutshotRank > 8) {
    if (!p.straightBetNeedsFewRaises || t.postflopRaises <= 1) return Bet(50, 75);
    return Check();
  }
  if (v.HumanKeepsCalling()) return Check();
  if (t.button && PercentRoll() <= t.gene) return Bet(65, 100);
  if (v.Safe()) {
    const int32_t r = PercentRoll();
    if (t.Aggressive() && t.humanHoldsLead && v.PotAtLeastBigBlinds(24) &&
        GeneShare(v, p.allInGeneDivisor, r)) {
      return AllIn(v);
    }
    return Bet(50, p.safeP2);
  }
  if (!p.lastRuleByPosition || t.postflopRaises <= 1) return Bet(50, 75);
  if (t.button) return Check();
  return PercentRoll() <= 95 ? Bet(45, 60) : Check();
}

bool DeadMoneyTwoPair(const HeadsUpRiverView& v) {
  if (v.boardTwoPair || v.DrawCompleting() || v.t.postflopRaises >= 3) return Check();
  return v.t.button ? Bet(40, 75) : Bet(50, 100);
}

}  // namespace

void RiverPairAboveOrOnTop(const HeadsUpRiverView& v) {
  if (v.t.DeadMoney()) {
    DeadMoneyPair(v, true);
  } else {
    TopPairOrOverpair(v);
  }
}

void RiverPairBelowTop(const HeadsUpRiverView& v) {
  if (v.t.DeadMoney()) {
    DeadMoneyPair(v, false);
  } else {
    PairBelowTop(v);
  }
}

void RiverTwoPair(const HeadsUpRiverView& v) {
  if (v.t.DeadMoney()) {
    DeadMoneyTwoPair(v);
  } else {
    // The profile is chosen by comparing hole1Rank with boardRank[1].
    TwoPair(v, v.t.hole1Rank == v.t.boardRank[1] ? kTopHoleTwoPair : kOtherTwoPair);
  }
}

}  // namespace velmora
