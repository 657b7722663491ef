// The river's overpair: guards against over-commitment, slows down on dangerous boards,
// value-bets by the pot and leaves check-and-call or check-raise plans.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/river_first_action/river_sections.h"

namespace velmora {

namespace {

using namespace river;

// With dead money the overpair checks on risky boards or heavy raising. Otherwise it bets 40–75
// after a checked turn. If the turn was bet, a roll above the gene checks a pair below 13, and
// everything else bets 25–60.
bool DeadMoneyOverpair(const RiverView& v) {
  const int32_t r = v.pairRank;
  const bool checks = (v.boardValue > 200 && v.boardValue < 300) || v.maxSuitCount == 4 ||
                      (v.longestRun == 4 && r < 13) || (v.gutshotRank > 11 && r < 14) ||
                      (v.postflopRaises >= 2 && r <= 12) || v.postflopRaises >= 3;
  if (checks) return Check();
  if (v.turnChecked) return Bet(40, 75);
  // A larger gene leaves fewer rolls above it, so the pair bets more often; a pair of 13 or 14
  // skips the roll and bets.
  if (Roll() > v.gene && r < 13) return Check();
  return Bet(25, 60);
}

// Over-action and caution: true when the overpair checks.
bool SlowsDown(const RiverView& v) {
  const int32_t r = v.pairRank;
  // True when at least one of the flop and the turn was not checked.
  const bool streetBet = !v.flopChecked || !v.turnChecked;
  if (v.c.reraisedPotCaution && r <= 12 && streetBet &&
      (v.PlayersActAfter() || v.postflopRaises > 0)) {
    return Check();
  }
  // Higher overpairs tolerate more: a pair of 12 checks once either street reached 20 big blinds,
  // while a pair of 14 waits for 24.
  const int64_t streetLimit = r < 13 ? 20 : 24;
  if (v.AtLeastBigBlinds(v.flopChips, streetLimit) ||
      v.AtLeastBigBlinds(v.turnChips, streetLimit)) {
    return CheckWithNote("Over-Action on this hand. Slowing down (OA:1943).");
  }
  // The hand-total limit rises 5 big blinds for each rank the pair stands over the top board card:
  // aces over a top card of 9 allow 30 + 5 × 5 = 55.
  if ((v.AboveBigBlinds(v.handTotal, 50) && v.PlayersActAfter()) ||
      v.AboveBigBlinds(v.handTotal, 30 + 5 * (r - v.boardRank[1]))) {
    return CheckWithNote("Over-Action on this hand. Slowing down (OA:2229).");
  }
  if (r <= 8 &&
      ((v.AboveBigBlinds(v.handTotal, 14) && v.PlayersActAfter()) || v.postflopRaises > 1)) {
    return Check();
  }
  if (v.c.reraisedPotCaution && r < 12 &&
      (v.AboveBigBlinds(v.handTotal, 20) || v.postflopRaises > 0)) {
    return Check();
  }
  // False means no action was set, so Overpair goes on to its value rules.
  return false;
}

}  // namespace

bool Overpair(const RiverView& v) {
  if (v.deadMoney) return DeadMoneyOverpair(v);
  const int32_t r = v.pairRank;
  if (SlowsDown(v)) return true;
  if (v.ScaryBoard()) {
    if ((v.turnChecked || v.holdsLead) && v.inHand == 2) return Bet(40, 60);
    // The check is set first and its return value is dropped; the plan is written only when the
    // turn was checked.
    Check();
    if (v.turnChecked) WritePlan("CheckAndCallMaxPercentile080");
    return true;
  }
  if (v.boardValue >= 209 && v.boardValue < 215) return CheckPlan("CheckAndCallMaxPercentile080");
  // When both streets were bet, only a pair of 14 with no more than 20 big blinds in the hand
  // continues.
  if (!v.flopChecked && !v.turnChecked && (v.AboveBigBlinds(v.handTotal, 20) || r < 14)) {
    return Check();
  }
  if (v.postflopRaises > 2 || (v.postflopRaises == 2 && r <= 12)) return Check();
  if (v.boardValue >= 109 && v.boardValue < 200 &&
      (v.AboveBigBlinds(v.handTotal, 20) || v.c.otherPlayers > 1 || !v.turnChecked ||
       v.postflopRaises > 1)) {
    return Check();
  }
  // Nobody acts after the seat, so the bet is sized by the pot with kLadder25And50.
  if (!v.PlayersActAfter()) return BetByPot(v, kLadder25And50);
  if (v.humanInHand && v.humanActsAfter && v.humanPostflopCalls >= 2 && !v.flopChecked &&
      !v.turnChecked) {
    Check();
    // Every overpair checks here, but only pairs of 13 and 14 leave a plan to call without
    // raising.
    if (r >= 13) WritePlan("CheckAndCallNoRaises");
    return true;
  }
  if ((v.ThreeSuitedOrRun() || v.threeHigh) &&
      (v.humanHoldsLead || v.HyperAggressiveHumanBehind())) {
    return Roll() <= 95 ? Bet(45, 60) : CheckPlan("CheckraiseRiver");
  }
  if (v.holdsLead && !v.turnChecked && v.ThirdFlushCardRiver()) {
    const int32_t roll = Roll();
    if (v.postflopRaises > 2 || (v.gene < 35 && v.HyperAggressiveHumanBehind()) || roll > v.gene) {
      return Check();
    }
    return Bet(40, 60);
  }
  if (v.humanInHand && v.humanCheckedToMe) return Bet(45, 80);
  if (v.turnChecked) return Bet(65, 90);
  if (!v.AboveBigBlinds(v.handTotal, 14)) return Bet(65, 110);
  // Two raises with a pair below 13 already checked above, so zero, one or two raises reach here.
  // With one raise a roll above 75 checks, with two a roll above 50, and with none the seat always
  // bets.
  return Roll() > 100 - 25 * v.postflopRaises ? Check() : Bet(65, 100);
}

}  // namespace velmora
