/*
 * Builds the river's view from the shared first-action view and adds the fields only river rules
 * read. It also supplies two branch actions: a check that records a plan, and a bet sized by a pot
 * ladder.
 */
#include "ai/postflop/river_first_action/river_view.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"

namespace velmora {

RiverView ReadRiver(const PostflopContext& context) {
  RiverView v;
  // Assigning through the base reference fills only the inherited part, so the river fields have
  // to be set after it.
  static_cast<FirstActionView&>(v) = ReadFirstAction(context);
  v.flushCardRiver = v.streetCardSuit == v.maxSuit;
  v.flopChips = v.Seat().lngRoundBets.at(2);
  v.turnChips = v.Seat().lngRoundBets.at(3);
  v.toughOrAggressive = v.aggressive || v.personality == "Tough";
  v.humanAllIn = udtHand.booHumanAllIn;
  v.humanPostflopCalls = udtHand.lngHumanPostflopCalls;
  return v;
}

namespace river {

bool CheckPlan(const char* plan) {
  CheckWithPlan(plan);
  return true;
}

bool BetByPot(const RiverView& v, const PotLadder& l) {
  // With kLadder30 and a 20-big-blind pot the first band, 65 to 80, is bet.
  if (v.PotBelowBigBlinds(l.firstBigBlinds)) return Bet(l.firstLow, l.firstHigh);
  if (v.PotBelowBigBlinds(l.secondBigBlinds)) return Bet(l.secondLow, l.secondHigh);
  return Bet(l.lastLow, l.lastHigh);
}

}  // namespace river

}  // namespace velmora
