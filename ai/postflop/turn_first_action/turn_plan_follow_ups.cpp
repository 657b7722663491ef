// The turn first action's follow-ups of plans left on earlier streets: check-and-call, the
// 2-3-4-5 board, bluffing the call and the forced turn bet.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/first_action_shared_rules.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_first_action/turn_sections.h"
#include "core/event_state.h"

namespace velmora::turn {

namespace {

const std::string& Plan(const TurnView& v) {
  return v.Seat().strAIPlan;
}

// Cancelled once the hand falls below a pair of the top board card; a set or better plays on.
bool CheckAndCall(const TurnView& v) {
  return CheckAndCallPlan(v, "44501", "4551");
}

// An ace makes the wheel's straight: slow down unless a strong hand meets no resistance.
bool WheelBoard(const TurnView& v) {
  if (v.boardValue >= 100 || v.boardRank[1] != 5 || v.longestRun != 4) return false;
  const bool strongUnraised =
      v.ownHandValue >= 200 && (v.ownHandValue >= 400 || v.postflopRaises == 0);
  if ((v.preflopRaises > 0 || v.inHand > 2) && !strongUnraised) {
    return CheckWithNote(
        "The board is 2-3-4-5, and I'm worried about opponent holding an ace. Slowing down "
        "(63287).");
  }
  WritePlan("");
  return false;
}

bool BluffingTheCall(TurnView& v) {
  const std::string plan = Plan(v);
  if (!IsBluffingTheCallPlan(plan) || !v.humanHoldsLead || !v.humanInHand ||
      v.postflopRaises != 0 || udtHand.booHumanAllIn) {
    return false;
  }
  if (StabRate() >= 0.3 && v.humanActsAfter) {
    v.lastRoll = RollOneTo(200);
    if (v.ownHandValue >= 100 && v.gene >= v.lastRoll) {
      return BetWithNote(
          65, 110,
          "Special play 'Bluffing the Call'. This is a rare bluff into human since we're first "
          "to act (and have a small piece of the board as backup), after we bluffed the call on "
          "the flop (42214).");
    }
  }
  if (plan == "BluffingTheCallTurn" && v.humanCheckedToMe) {
    return BetWithNote(
        65, 110,
        "Special play 'Bluffing the Call'. This is our bluff after human had checked (45664).");
  }
  if (plan == "BluffingTheCallIfBigTurn" &&
      (v.humanCheckedToMe || v.streetCardRank == v.boardRank[1])) {
    return BetWithNote(60, 105,
                       "Special play 'Bluffing the Call'. This is our bluff after either the "
                       "human checked, OR a big card came on Turn (64884).");
  }
  WritePlan("");
  return false;
}

bool ForcedTurnBet(const TurnView& v) {
  const std::string& plan = Plan(v);
  const bool forced =
      plan == "BetOutOnTurn" || (plan == "BetOutOnTurnIfHumanChecks" && v.humanCheckedToMe);
  if (!v.humanInHand || !forced || udtHand.lngBettingRound != 3 || v.inHand > 3) {
    return false;
  }
  WritePlan("");
  return BetWithNote(
      50, 100, "Making a forced bet on Turn. Special play 'BetOutOnTurnIfHumanChecks' (7780).");
}

}  // namespace

bool PlanFollowUps(TurnView& v) {
  return CheckAndCall(v) || WheelBoard(v) || BluffingTheCall(v) || ForcedTurnBet(v);
}

}  // namespace velmora::turn
