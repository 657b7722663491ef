#include "engine/user_turn/human_turn.h"

#include <exception>

#include "core/developer_flags.h"
#include "engine/user_turn/bet_slider.h"
#include "engine/user_turn/decision_timer.h"
#include "engine/user_turn/turn_controls.h"
#include "engine/user_turn/user_spot.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

void PrepareTurn(DecisionClock& clock) {
  UserSpot spot;
  int64_t minimum = 0;
  RunTurnStep([&] {
    spot = ReadUserSpot();
    minimum = MinimumBetOf(spot);
    frmTable->txtSliderBetAmount.Tag = Format(static_cast<double>(minimum), "############");
  });
  RunTurnStep([&] { OfferBetSlider(spot, minimum); });
  RunTurnStep([&] { SetActionButtonsForTurn(spot); });
  RunTurnStep([&] { ShowPotSizeAndOdds(spot); });
  RunTurnStep([&] { OfferRabbitCam(spot); });
  RunTurnStep([] { StartCardroomAmbience(); });
  RunTurnStep([&] { StartDecisionTimer(clock); });
}

}  // namespace

void AwaitHumanDecision() {
  try {
    DecisionClock clock;
    PrepareTurn(clock);
    WaitForUserAction(clock);
    ReturnTurnControlsToIdle();
  } catch (const std::exception&) {
    // The developer sees the turn end at its first failure, the word perhaps still empty;
    // outside that mode only a wait that nothing could end gets here.
    if (!booGMMode) throw;
  }
}

}  // namespace velmora
