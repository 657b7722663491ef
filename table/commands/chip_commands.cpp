/*
 * Handles the Rebuy button for seat 1 of table 1. The button acts only between hands and only once
 * SettleBeforeCommand agrees. A cash game then tops the stack up to the starting chips; any other
 * game checks the event's rules and offers a rebuy of one starting stack. Both paths report the
 * added chips through PutChipsInPlay.
 */
#include "table/commands/chip_commands.h"

#include <exception>
#include <string>

#include "core/chips_in_play.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"
#include "engine/event_end/settle_before_command.h"
#include "engine/hand/seat_labels.h"
#include "platform/runtime.h"
#include "table/commands/command_steps.h"
#include "table/model/frmTable.h"
#include "table/model/table_definition.h"
#include "table/view/table_window.h"

namespace velmora {

namespace {

void Clarify(const std::string& rule) {
  MsgBox(rule, vbOKOnly, "Rules Clarification");
}

// Rebuys must be allowed, at most 60 hands dealt, and the stack no higher than the starting chips.
// A stack of 800 against 1,000 starting chips becomes 1,800.
void OfferRebuy(TableForm& form, int32_t& stack) {
  const int32_t chips = udtEvent.lngStartingChips;
  if (!udtEvent.booRebuysAllowed) {
    Clarify("Rebuys are not permitted in this event.");
  } else if (udtEvent.lngHandsDealt > 60) {
    Clarify("Rebuys are no longer allowed after the first 60 hands of play.");
  } else if (stack > chips) {
    Clarify("You may only 'Rebuy' when you have equal-to or less-than your starting chipstack.");
  } else {
    const VbMsgBoxResult answer = MsgBox(
        "Would you like to purchase a Rebuy? For record keeping purposes any additional cost" +
            vbCrLf + "will be added to your original entry fee. You have made (" +
            Format(udtHumanProfile.lngHumanRebuys, "#######0") + ") rebuy(s) to this point.",
        vbYesNoCancel, "Cashier Rebuy");
    CloseOptionsMenu(form);
    if (answer != vbYes) return;
    // Both sums are checked before either is stored, so an overflow leaves stack and counter
    // unchanged.
    const int32_t rebought = AddL(stack, chips);
    udtHumanProfile.lngHumanRebuys = AddL(udtHumanProfile.lngHumanRebuys, 1);
    stack = rebought;
    PutChipsInPlay(chips);
    RefreshSeatLabels();
  }
}

// A stack of 650 against a maximum of 1,000 is credited 350. That credit is added to the buy-in
// before the stack is set, so an overflow changes nothing.
void TopUp(TableForm& form, int32_t& stack) {
  const int32_t maximum = udtEvent.lngStartingChips;
  if (stack >= maximum) {
    MsgBox("In a No-limit game you may only buy more chips if your chipstack has" + vbCrLf +
               "fallen below the maximum buy-in allowed.",
           vbOKOnly, "Cashier");
    return;
  }
  const int32_t credit = SubL(maximum, stack);
  udtEvent.lngBuyIn = AddL(udtEvent.lngBuyIn, credit);
  stack = maximum;
  PutChipsInPlay(credit);
  for (Image* card : {&form.img1stFaceUpCard[1], &form.img2ndFaceUpCard[1]}) {
    card->Picture.clear();
    HideAndDisable(*card);
    card->ZOrder(vbSendToBack);
  }
  RefreshSeatLabels();
  MsgBox("You have been credited " + Format(credit, "$###,###,###,##0") +
             " in chips to bring your chipstack to the maximum" + vbCrLf +
             "allowed under the current session's parameters. These additional chips have" +
             vbCrLf + "been added to your original buy-in for accurate record keeping, which now" +
             vbCrLf + "stands at " + Format(udtEvent.lngBuyIn, "$###,###,###,##0") + ".",
         vbOKOnly, "Cashier");
}

}  // namespace

void frmTable_cmdRebuy_Click() {
  TableForm& form = *frmTable;
  try {
    ClosePreferencePanel(form);
    // Chips are added only between hands, so refunds and side pots stay exact; and only once
    // the event's end is known not to be recorded as it stands.
    if (!DealIsRunning() && !udtEvent.booHandInProgress &&
        SettleBeforeCommand(form.cmdRebuy.Caption) == Settled::kGoAhead) {
      // A reference into the table's stacks, so TopUp and OfferRebuy change the seat's chips in
      // place.
      int32_t& stack = udtTables.at(1).lngStacks[1];
      if (udtEvent.strGameType == "Cash Game") {
        TopUp(form, stack);
      } else {
        OfferRebuy(form, stack);
      }
    }
  } catch (const std::exception&) {
    // An overflowing stack or counter ends the command with nothing changed.
  }
  // Runs after either path and after a caught error, so the options menu is closed in each of
  // these cases.
  CloseOptionsMenu(form);
}

}  // namespace velmora
