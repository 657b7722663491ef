// How the table window's action controls look during the user's turn and between turns.
#pragma once

#include <exception>

#include "core/developer_flags.h"
#include "engine/user_turn/user_spot.h"

namespace velmora {

// A step of the user's turn that fails is passed over and the turn goes on; in the developer
// mode the failure ends the turn instead, so that it is noticed.
template <class Step>
void RunTurnStep(Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    if (booGMMode) throw;
  }
}

// Captions and enabled state of the action buttons for the spot.
void SetActionButtonsForTurn(const UserSpot& spot);
// The pot size and pot-odds labels, when the user asked for pot odds.
void ShowPotSizeAndOdds(const UserSpot& spot);
// The rabbit cam on the flop and the turn, when the user switched it on.
void OfferRabbitCam(const UserSpot& spot);
// The cardroom's background sounds while the user thinks, in the outdoor cardrooms.
void StartCardroomAmbience();
// Everything the turn showed goes back to its idle state; the amount box, the slider and
// their Tags are left for the next turn to set.
void ReturnTurnControlsToIdle();

}  // namespace velmora
