// The made-hand grid of the flop first action for high card and one pair, and the
// pot-committed bluff that ends the branches the grid leaves open.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_first_action/flop_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/human_profile_state.h"

namespace velmora {

namespace {

using namespace first_action_grid;

// A checkraise checks with the CheckraiseFlop plan and reports kActed; otherwise it bets between
// p1 and p2.
GridResult CheckraiseOrBet(bool checkraise, int32_t p1, int32_t p2) {
  if (checkraise) {
    CheckWithPlan("CheckraiseFlop");
    return kActed;
  }
  return Bet(p1, p2);
}

bool SmallPair(const FirstActionView& v) {
  // Pairs of 7 and 8 count as small only in cash games.
  return v.cashGame ? v.pairRank <= 8 : v.pairRank < 7;
}

bool DeadMoneyDraw(const FirstActionView& v) {
  return v.c.draws.Any() || v.overcards == 2 || v.outs >= 7;
}

// V: the overpair's last word.
GridResult OverpairFallback(const FirstActionView& v) {
  // Outside Dead Money the overpair ends in kBluff; Dead Money checkraises or bets 45 to 90.
  if (!v.deadMoney) return kBluff;
  return CheckraiseOrBet(GeneRoll(v) && v.humanInHand && v.pairRank >= 13, 45, 90);
}

// X: the lower pair's last word.
GridResult LowerPairFallback(const FirstActionView& v) {
  if (!v.deadMoney) return kBluff;
  // A Dead Money lower pair with a draw, two overcards or a gutshot bets when gene is above 10;
  // otherwise GeneRoll decides.
  if ((v.c.draws.Any() || v.overcards == 2 || v.gutshotDraw) && v.gene > 10) return Bet(40, 75);
  return GeneRoll(v) ? Bet(40, 75) : kBluff;
}

bool UserPlaysLooseAndStabs(const FirstActionView& v) {
  return v.profilingOn && v.pairRank >= 10 &&
         HabitRatio(udtHumanProfile.lngHumanHandsPlayed, v.handsDealt) > 0.3 && v.dealtIn >= 6 &&
         StabRate() > 0.4;
}

GridResult LowerPairAgainstUser(const FirstActionView& v) {
  const int32_t others = v.c.otherPlayers;
  if (UserPlaysLooseAndStabs(v)) return Check();
  const int32_t roll = Roll();
  // The fallback chance grows with the field: one other player needs a roll above 90 and two above
  // 50, both with the user acting after; three need 2·roll above gene (gene 60 means a roll above
  // 30); four or more need a roll above 5.
  const bool toFallback = (others == 1 && roll > 90 && v.humanActsAfter) ||
                          (others == 2 && roll > 50 && v.humanActsAfter) ||
                          (others == 3 && 2 * roll > v.gene) || (others >= 4 && roll > 5);
  if (toFallback) return LowerPairFallback(v);
  // Two-suited, two-high and 8-to-12-topped boards get the larger 95 to 110 bet.
  if (v.maxSuitCount >= 2 || v.twoHigh || (v.boardRank[1] >= 8 && v.boardRank[1] <= 12))
    return Bet(95, 110);
  return others == 1 ? Bet(50, 100) : Bet(55, 105);
}

}  // namespace

namespace flop {

using namespace first_action_grid;

GridResult HighCard(const FirstActionView& v) {
  // Only a Dead Money seat at table 1 bets high card; everyone else returns kBluff.
  if (!v.deadMoney || !v.table1) return kBluff;
  if (DeadMoneyDraw(v) && GeneRoll(v)) return Bet(40, 75);
  // Without preflop raises, a 25-or-less roll on a board topped by 10 or lower bets 40 to 65.
  if (v.preflopRaises == 0) return Roll() <= 25 && v.boardRank[1] <= 10 ? Bet(40, 65) : kBluff;
  if (v.preflopRaises == 1 && v.boardRank[2] < 10 && Roll() <= 15) return Bet(35, 60);
  return kBluff;
}

GridResult Overpair(const FirstActionView& v) {
  const int32_t others = v.c.otherPlayers;
  if (v.deadMoney) return OverpairFallback(v);
  // The order of these checks matters: reraise caution, board type and danger all come before the
  // pair's own rank.
  if (v.c.reraisedPotCaution && v.pairRank <= 12)
    return v.boardRank[1] >= 10 ? Check() : Bet(70, 100);
  if (v.boardValue > 300 && v.boardValue < 400) return Bet(65, 105);
  if (v.boardValue >= 110 && v.boardValue < 200) return others == 1 ? Bet(55, 90) : Check();
  if (v.danger || v.twoHigh) return Bet(80, 110);
  if (SmallPair(v)) return GeneRoll(v) ? Bet(60, 75) : Check();
  if (v.c.reraisedPotCaution && v.pairRank >= 9 && v.pairRank <= 12) return Bet(70, 105);
  if (v.maxSuitCount == 2 && !v.c.draws.flush && others >= 2) return Bet(75, 110);
  if (v.twoHigh && !v.c.draws.straight && others >= 2) return Bet(75, 110);
  if (others > 2) return Bet(65, 100);
  // Aces with three or more others checkraise only on rolls above 90 with the user in; fewer
  // others checkraise when the roll beats gene.
  if (v.pairRank == 14) {
    const int32_t roll = Roll();
    if (others >= 3) return CheckraiseOrBet(v.humanInHand && roll > 90, 80, 105);
    return CheckraiseOrBet(v.gene < roll && v.humanInHand, 60, 100);
  }
  // Kings bet on rolls of 65 or less; other overpairs on 95 or less; the rest take the fallback.
  if (v.pairRank == 13) return Roll() <= 65 ? Bet(65, 105) : OverpairFallback(v);
  return Roll() <= 95 ? Bet(80, 100) : OverpairFallback(v);
}

GridResult TopPair(const FirstActionView& v) {
  const int32_t others = v.c.otherPlayers;
  const int32_t kicker = v.kicker;
  if (v.deadMoney) {
    return CheckraiseOrBet(GeneRoll(v) && v.humanInHand && v.pairRank >= 13, 35, 80);
  }
  if (v.c.reraisedPotCaution && v.pairRank <= 12 && !v.c.draws.Any()) {
    return v.boardRank[1] >= 10 ? Check() : Bet(70, 100);
  }
  if (SmallPair(v)) {
    // Smaller pairs bet bigger; e.g. pairRank 6 gives 90 to 115 and pairRank 8 gives 80 to 105,
    // only when GeneRoll passes.
    const int32_t p1 = 120 - 5 * v.pairRank;
    return GeneRoll(v) ? Bet(p1, p1 + 25) : Check();
  }
  if (v.pairRank < 12) return Bet(80, 105);
  // A two-pair-like board with one opponent bets 55 to 80 and plans to check and call without
  // raising; with more it checks.
  if (v.boardValue >= 110 && v.boardValue < 200) {
    if (others != 1) return Check();
    WritePlan("CheckAndCallNoRaises");
    return Bet(55, 80);
  }
  if (kicker <= 10)
    return (v.maxSuitCount >= 2 || v.twoHigh) && !v.c.draws.Any() ? Bet(50, 65) : Check();
  if (v.danger || (v.threeHigh && !v.c.draws.straight) || v.twoHigh) {
    return Roll() <= 95 ? Bet(75, 105) : Check();
  }
  if (((v.maxSuitCount == 2 && !v.c.draws.flush) || (v.longestRun == 2 && !v.c.draws.straight)) &&
      others > 1) {
    return Bet(75, 105);
  }
  // Kings or aces check on rolls above 80, adding the checkraise plan when the kicker is 13 or
  // more or GeneRoll passes.
  if (Roll() > 80 && v.pairRank >= 13) {
    SetCheck();
    if (kicker >= 13 || GeneRoll(v)) WritePlan("CheckraiseFlop");
    return kActed;
  }
  if (v.maxSuitCount >= 2 || v.twoHigh) return Bet(70, 90);
  return v.boardRank[1] > 12 ? Bet(60, 105) : Bet(80, 105);
}

GridResult LowerPair(const FirstActionView& v) {
  const int32_t others = v.c.otherPlayers;
  if (v.deadMoney) return LowerPairFallback(v);
  if (v.c.reraisedPotCaution && v.pairRank < 12) return Check();
  if (v.boardValue > 300 && v.boardValue < 400) return Bet(65, 100);
  if (v.aggressive) return Bet(65, 100);
  // An unpaired ace on top: with the lead, rolls of 80 or less bet 65 to 80; without it, rolls of
  // 100 − gene or less check.
  if (v.boardRank[1] == 14 && v.boardRank[2] != 14) {
    if (v.holdsLead) {
      if (Roll() <= 80) return Bet(65, 80);
    } else if (Roll() <= 100 - v.gene) {
      return Check();
    }
    // Hands not settled above check after a preflop raise unless exactly two remain; otherwise
    // they bet 50 to 65.
    if (v.preflopRaises > 0 && v.inHand != 2) return Check();
    return Bet(50, 65);
  }
  if (v.c.draws.Any() && others > 1 && Roll() <= 70) return Check();
  if (v.boardValue > 100) return v.maxSuitCount >= 2 || v.twoHigh ? Bet(90, 110) : Bet(65, 110);
  // With the user out, only a single opponent and a passing GeneRoll bring a 45 to 70 bet.
  if (!v.humanInHand) {
    if (others == 1 && GeneRoll(v)) return Bet(45, 70);
    return Check();
  }
  return LowerPairAgainstUser(v);
}

}  // namespace flop

void PotCommittedBluff(const FirstActionView& v) {
  // The bluff needs a stack of at most 5 big blinds, the user in, a commitment ratio above 0.65,
  // three or fewer in hand and at most one preflop raise; any other case checks.
  const bool shortStack = v.stack <= 5 * v.bigBlind;
  if (shortStack && v.humanInHand && CommitmentRatio() > 0.65 && v.inHand <= 3 &&
      v.preflopRaises <= 1) {
    SetAllIn(v.stack);
    WriteNote(" felt 'pot committed' so Bluffed at pot in Postflop_AI-1 (3245)");
    return;
  }
  SetCheck();
}

}  // namespace velmora
