/*
 * Handles the Zip button. When the user holds a seat before the flop, a big hand needs a yes from
 * the user, and a free big blind is refused with a beep. Otherwise the handler disables the
 * button, marks the zip active in the hand and whitens the acting seat's name. If the user is the
 * one acting, it records a fold as the pending decision. Last it clears every seat's folded-card
 * and checkmark images and the chip graphics. Any std::exception is dropped silently, whatever
 * mode is on.
 */
#include "engine/user_turn/zip.h"

#include <exception>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/chip_stacks.h"

namespace velmora {

namespace {

constexpr int32_t kWhite = RGB(255, 255, 255);

// Shared by both checks: table 1 is showing, it is the first betting round, the user is still in
// the hand, and the warning preference is on.
bool UserHoldsSeatInFirstRound() {
  return udtEvent.lngCurrentTable == 1 && udtHand.lngBettingRound == 1 &&
         udtPreferences.booWarnOnZippingBigHands && udtSeats[1].booInHand;
}

// Hands too good to throw away without a second thought, by how much raising went before.
bool IsBigHand() {
  const double v = udtSeats[1].dblHandValue;
  const int32_t raises = udtHand.lngPreflopRaises;
  return v >= 110 || v == 14.13 || (v > 100 && raises <= 1) ||
         (v == 14.12 && raises <= 1 && !udtHand.booRaiseFromEarly) || (v == 14.11 && raises == 0);
}

bool ConfirmZippingBigHand() {
  if (!UserHoldsSeatInFirstRound() || !IsBigHand()) return true;
  // Only Yes goes on; No and Cancel both leave the hand as it was.
  return MsgBox("Are you sure you wish to 'Zip' your (" + udtSeats[1].strStartingHandClass + ")?",
                vbYesNoCancel, "Zip Confirmation") == vbYes;
}

// The big blind in an unraised pot sees the flop for nothing, so zipping it is refused.
bool IsFreeBigBlind() {
  // Only while the current bet has not gone past the big blind, and not once the user is all-in.
  return UserHoldsSeatInFirstRound() && udtSeats[1].strBlindMarker == "BB" &&
         udtHand.lngCurrentBet <= udtEvent.lngBigBlind && !udtHand.booHumanAllIn;
}

void ClearTableMarks() {
  TableForm& form = *frmTable;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    form.imgFoldedCards[seat].Visible = false;
    form.imgFoldedCards[seat].Enabled = false;
    form.imgCheckmark[seat].Enabled = false;
    form.imgCheckmark[seat].Visible = false;
    // Also sent to the back, so the hidden checkmark cannot cover other images at that seat.
    form.imgCheckmark[seat].ZOrder(vbSendToBack);
  }
  ClearChipGraphics(kAllSeatChips);
}

}  // namespace

void frmTable_cmdZip_Click() {
  try {
    TableForm& form = *frmTable;
    // Focus moves to the result summary before any check, so it moves even when the zip is
    // refused.
    form.flxResultSummaryDisplay.SetFocus();
    if (!ConfirmZippingBigHand()) return;
    if (IsFreeBigBlind()) {
      Beep();
      return;
    }
    form.cmdZip.Enabled = false;
    udtHand.booZipActive = true;
    form.lblPlayerName[udtHand.lngActingSeat].ForeColor = kWhite;
    if (udtEvent.lngCurrentTable == 1 && udtHand.lngActingSeat == 1) {
      // Set only when the user is the seat to act; otherwise the zip just marks the hand.
      udtAIDecision = NamedAmountRecord{"Fold", 0};
    }
    ClearTableMarks();
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
