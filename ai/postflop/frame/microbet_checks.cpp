/*
 * Turns a pending fold into a raise or a call when a small bet meets a large pot.
 * RunMicrobetChecks applies its guards first. Without a pair against the user's lead it raises.
 * Otherwise it asks CallsTheMicrobet whether the pot odds are enough for the hand value and the
 * all-in count.
 */
#include "ai/postflop/frame/microbet_checks.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

bool CallsTheMicrobet(double own, int64_t odds, bool humanHoldsLead) {
  const bool othersAllIn = udtHand.lngPlayersAllIn == udtHand.lngPlayersInHand - 1;
  // Any one branch is enough. Example: a value of 105 with odds of 13 calls only when the user
  // holds the lead, since 13 does not pass the plain-pair threshold of 15.
  return odds > InHundredths(Dec("40")) || (own >= 114 && odds > InHundredths(Dec("12"))) ||
         (own > 100 && humanHoldsLead && odds > InHundredths(Dec("10"))) ||
         (own > 100 && odds > InHundredths(Dec("15"))) ||
         (othersAllIn && own > 100 && odds > InHundredths(Dec("12"))) ||
         (othersAllIn && own < 100 && odds > InHundredths(Dec("20"))) ||
         (udtHand.lngPlayersAllIn > 0 && odds > InHundredths(Dec("25")));
}

}  // namespace

void RunMicrobetChecks(int32_t stackInBigBlinds, int64_t potOddsHundredths, int64_t toCall,
                       bool humanHoldsLead) {
  const double own = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).dblOwnHandValue;
  // Each guard must pass; a pending action other than Fold, or a short stack, leaves the decision
  // as the rules left it.
  if (udtAIDecision.strName != "Fold" || stackInBigBlinds <= 12 ||
      potOddsHundredths <= InHundredths(Dec("8")) ||
      !(own > 100 || udtHand.lngPlayersInHand == 2)) {
    return;
  }
  if (own < 100 && humanHoldsLead) {
    SetRaiseOf(4 * toCall);
    WriteColonNote(
        "Impending fold made into a 'Raise' by a Tough player with no hand due to Microbet into "
        "large pot in one on one play (MB:3245).");
    return;
  }
  if (CallsTheMicrobet(own, potOddsHundredths, humanHoldsLead)) {
    SetCall(toCall);
    WriteColonNote("Special Microbet Check: Impending fold made into a 'Call' (MB:9987).");
  }
}

}  // namespace velmora
