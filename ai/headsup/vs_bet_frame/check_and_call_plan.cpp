/*
 * Carries out a stored "check and call" plan when facing a bet. Below top pair or against a bet
 * over 1.5 × pot, the plan is cleared and a note is written, so later rules decide. Below 300, the
 * seat folds or calls by the plan's kind. From 300 up, the plan is kept but left to other rules.
 */
#include "ai/headsup/vs_bet_frame/check_and_call_plan.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

bool FollowCheckAndCallPlan(const VsBetTerms& t, const CheckAndCallTags& tags, DraftDecision& d) {
  // A reference into the acting seat's record, so plan.clear() cancels the plan for later streets
  // as well.
  std::string& plan = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strAIPlan;
  if (!IsCheckAndCallPlan(plan)) return false;
  const std::string cancelling = ": I was using Special play 'Check and call (all kinds)', but ";
  const std::string weakHands =
      "so I'm cancelling the 'Check and Call' mode so we don't keep calling big bets with weak "
      "hands (";
  // Top pair means 100 plus the top board rank: with a queen on top, a whole value under 112
  // cancels the plan.
  if (t.OwnWhole() < 100 + t.boardRank[1]) {
    plan.clear();
    WriteNote(cancelling + "have fallen below Top Pair in strength, " + weakHands +
              tags.belowTopPair + "). Is that okay under circumstances?");
    return false;
  }
  if (t.betRatio > 1.5) {
    plan.clear();
    WriteNote(cancelling + "the bettor overbet the pot by more than 50%, " + weakHands +
              tags.overbet + "). Is that okay under circumstances?");
    return false;
  }
  // From 300 up, the function returns false without touching the plan.
  if (!t.OwnBelow(300)) return false;
  const std::string special = ": Special 'Check and call (" + plan + ")', have decided to ";
  // The bet ratio is taken in hundredths, so 0.8 × pot is 80, compared against the plan's own
  // limit.
  if (IsMaxPercentilePlan(plan) && RatioHundredths(t.betRatio) > MaxPercentilePlanLimit(plan)) {
    Fold(d);
    WriteNote(special + "fold (" + tags.percentileFold + ").");
  } else if ((plan == "CheckAndCallNoRaises" || plan == "CheckAndCallScary") && t.betRatio > 1.15) {
    Fold(d);
    WriteNote(special + "fold (" + tags.overbetFold + ").");
  } else {
    Call(t, d);
    WriteNote(special + "CALL (" + tags.call + ").");
  }
  return true;
}

}  // namespace velmora
