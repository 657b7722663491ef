// The river's two pair of the seat's own: top two pair when the higher hole card pairs the top
// board card, any other two pair otherwise. Both slow down after over-action and on paired,
// connected or suited boards, and bet for value by the pot.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/river_first_action/river_sections.h"

namespace velmora {

namespace {

using namespace river;

constexpr PotLadder kTwoPairLadder{25, 65, 80, 50, 50, 65, 35, 60};

// How much the seat may have put in before it slows down.
struct OverActionLimits {
  int64_t street;           // big blinds on the flop or on the turn
  int64_t handWithPlayers;  // big blinds in the hand with players acting after
  int64_t hand;             // big blinds in the hand
};
constexpr OverActionLimits kTopTwoPairLimits{40, 50, 60};
constexpr OverActionLimits kOtherTwoPairLimits{28, 40, 50};

bool OverAction(const RiverView& v, const OverActionLimits& limits) {
  if (v.AtLeastBigBlinds(v.turnChips, limits.street) ||
      v.AtLeastBigBlinds(v.flopChips, limits.street)) {
    return CheckWithNote("Over-Action on this hand. Slowing down (OA:1943).");
  }
  if ((v.AboveBigBlinds(v.handTotal, limits.handWithPlayers) && v.PlayersActAfter()) ||
      v.AboveBigBlinds(v.handTotal, limits.hand)) {
    return CheckWithNote("Over-Action on this hand. Slowing down (OA:2229).");
  }
  return false;
}

bool DeadMoneyChecks(const RiverView& v) {
  return (v.boardValue > 200 && v.boardValue < 300) || v.maxSuitCount == 4 || v.longestRun == 4 ||
         v.gutshotRank > 0 || v.postflopRaises > 2;
}

bool UserBehindCallsALot(const RiverView& v) {
  return v.humanInHand && v.humanActsAfter && v.humanPostflopCalls >= 2;
}

bool TopTwoPair(const RiverView& v) {
  if (v.deadMoney) return DeadMoneyChecks(v) ? Check() : Bet(45, 80);
  if (OverAction(v, kTopTwoPairLimits)) return true;
  if (v.postflopRaises > 1) return Check();
  if (v.boardValue > 100 && v.boardValue < 200 && v.preflopRaises > 1 && v.boardRank[1] <= 12 &&
      (!v.turnChecked || v.postflopRaises > 0)) {
    return Check();
  }
  if (v.ScaryBoard()) {
    Check();
    if (v.inHand == 2) WritePlan("CheckAndCallMaxPercentile080");
    return true;
  }
  if (v.boardValue > 209 && v.boardValue < 215) return Check();
  if (v.boardValue >= 110 && v.boardValue < 200 && (!v.flopChecked || !v.turnChecked))
    return Check();
  if (!v.PlayersActAfter()) return BetByPot(v, kLadder25And50);
  if (UserBehindCallsALot(v)) {
    if ((v.boardValue < 110 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
        v.gutshotRank <= 10) {
      return Bet(35, 50);
    }
    return CheckPlan("CheckAndCallMaxPercentile120");
  }
  if (v.boardValue >= 109 && v.boardValue < 300 && (v.c.otherPlayers > 2 || !v.turnChecked))
    return Check();
  if (v.ThreeSuitedOrRun() && v.humanInHand && v.humanActsAfter && v.postflopRaises <= 1) {
    return Bet(35, 60);
  }
  if (v.threeHigh && v.humanInHand && v.humanActsAfter && v.postflopRaises <= 1) return Bet(35, 60);
  if (v.holdsLead && !v.turnChecked && v.ThirdFlushCardRiver()) {
    return !v.humanInHand || v.postflopRaises > 1 ? Check() : Bet(35, 50);
  }
  return BetByPot(v, kTwoPairLadder);
}

bool OtherTwoPair(const RiverView& v) {
  if (v.deadMoney) return DeadMoneyChecks(v) ? Check() : Bet(45, 60);
  if (OverAction(v, kOtherTwoPairLimits)) return true;
  if (v.postflopRaises > 1) return Check();
  if (v.boardValue > 100 && v.boardValue < 200 && (v.boardRank[1] == 14 || v.preflopRaises > 1) &&
      (!v.flopChecked || !v.turnChecked || v.postflopRaises > 0)) {
    return Check();
  }
  if (v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank > 0) {
    return v.turnChecked ? Bet(35, 45) : Check();
  }
  if (v.boardValue > 209 && v.boardValue < 215) return CheckPlan("CheckAndCallMaxPercentile105");
  if (v.boardValue >= 110 && v.boardValue < 200 &&
      (v.c.otherPlayers > 1 || !v.flopChecked || !v.turnChecked)) {
    return Check();
  }
  if (v.postflopRaises > 0 && !v.turnChecked) return Check();
  if (!v.PlayersActAfter()) return BetByPot(v, kLadder25And50);
  if (UserBehindCallsALot(v)) {
    if ((v.boardValue >= 109 && v.boardValue < 300) || v.maxSuitCount >= 3 || v.threeHigh ||
        v.gutshotRank > 10 || v.postflopRaises > 0) {
      return Check();
    }
    return Bet(35, 50);
  }
  if (v.holdsLead && !v.turnChecked && v.ThirdFlushCardRiver()) return Check();
  return BetByPot(v, kTwoPairLadder);
}

}  // namespace

bool TwoPair(const RiverView& v) {
  const int32_t higherHoleRank = v.hole1Rank;
  return higherHoleRank == v.boardRank[1] ? TopTwoPair(v) : OtherTwoPair(v);
}

}  // namespace velmora
