/*
 * Builds the first-action view once per decision. The shared situation reading fills the base,
 * then the context is copied in and the derived flags are worked out from it and from the hand's
 * globals. Roll and GeneRoll both draw from the same percentage roll.
 */
#include "ai/postflop/frame/first_action_view.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr int32_t kHumanSeat = 1;

}  // namespace

bool FirstActionView::PotAtLeastBigBlinds(int64_t k) const {
  return pot >= k * bigBlind;
}

FirstActionView ReadFirstAction(const PostflopContext& context) {
  FirstActionView v;
  static_cast<SituationReading&>(v) = ReadSituation();
  v.c = context;
  v.actingSeat = udtHand.lngActingSeat;
  // A value of 213.5 gives category 2, and 111.3 gives pairRank 11.
  v.category = static_cast<int32_t>(Int(v.ownHandValue / 100));
  v.pairRank = static_cast<int32_t>(Int(v.ownHandValue - 100));
  v.danger = (v.maxSuitCount == 3 && !context.draws.flush) ||
             (v.longestRun == 3 && v.boardRank[3] >= 7 && !context.draws.straight);
  v.deadMoney = v.personality == "Dead Money";
  v.aggressive = v.personality == "Aggressive";
  v.holdsLead = udtHand.lngLastAggressorSeat == v.actingSeat;
  v.anotherHoldsLead = udtHand.lngLastAggressorSeat != 0 && !v.holdsLead;
  // Without the user in the hand, the four human fields keep their zero defaults. A higher
  // position code acts earlier, so a lower code for the user means the user acts after this seat.
  if (v.humanInHand) {
    const int32_t humanCode = udtSeats.at(kHumanSeat).lngPositionCode;
    v.humanActsAfter = humanCode < v.Seat().lngPositionCode;
    v.humanCheckedToMe = humanCode > v.Seat().lngPositionCode;
    v.humanChipsIn = udtSeats.at(kHumanSeat).lngHandTotalBet;
    v.humanStack =
        udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(kHumanSeat);
  }
  return v;
}

int32_t Roll() {
  return PercentRoll();
}

bool GeneRoll(const FirstActionView& v) {
  return v.gene >= PercentRoll();
}

}  // namespace velmora
