#include "table/commands/options_menu.h"

#include <exception>
#include <initializer_list>
#include <string>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/event_end/cash_out_result.h"
#include "engine/event_end/history_records.h"
#include "engine/event_end/refused_end_boxes.h"
#include "engine/event_end/settle_before_command.h"
#include "platform/runtime.h"
#include "table/commands/command_steps.h"
#include "table/model/frmTable.h"
#include "table/model/table_definition.h"
#include "table/view/table_display.h"

namespace velmora {

namespace {

constexpr int32_t kLightGrey = RGB(192, 192, 192);

}  // namespace

void frmTable_cmdShowGameOptions_Click() {
  try {
    TableForm& form = *frmTable;
    for (CommandButton* button : {&form.cmdQuit, &form.cmdChangePreferences, &form.cmdCashout,
                                  &form.cmdRebuy, &form.cmdArchiveHand, &form.cmdSaveSession}) {
      button->BackColor = kLightGrey;
    }
    form.cmdSaveSession.Caption = "Save Game";
    form.cmdSaveSession.Enabled = true;
    form.cmdCancel.BackColor = kLightGrey;
    form.picGameOptionsBox.Enabled = true;
    form.picGameOptionsBox.Move(278, 115, 234, 234);
    form.picGameOptionsBox.Visible = true;
    ClosePreferencePanel(form);
  } catch (const std::exception&) {
  }
}

void frmTable_cmdCancel_Click() {
  TableForm& form = *frmTable;
  CloseOptionsMenu(form);
  ClosePreferencePanel(form);
}

void frmTable_cmdCashout_Click() {
  try {
    TableForm& form = *frmTable;
    CloseOptionsMenu(form);
    ClosePreferencePanel(form);
    if (SettleBeforeCommand(form.cmdCashout.Caption) != Settled::kGoAhead) return;
    // Only a row actually written may be called recorded. A refused Cash Out ends nothing:
    // the session goes on as it was, to be cashed out again once the cause is set right.
    bool recorded = false;
    try {
      recorded = WriteEventEnd(0, 0);
    } catch (const std::exception&) {
      TellCashOutRefused(form.cmdCashout.Caption, form.cmdQuit.Caption,
                         {!udtPreferences.booDisableHistoryTracking, 1, EventEndOutcomeUnknown()});
      return;
    }
    FinishCashOut(recorded);
    return;
  } catch (const std::exception&) {
    // The user asked to leave: the table goes even when the result cannot be told.
  }
  ShowMainScreenAndUnloadTable();
}

void frmTable_cmdQuit_Click() {
  try {
    // Quitting asks what the close box asks; the window's own close handling clears the
    // table, asks, and on Yes hands over to the main screen before the unload.
    frmTable->Unload(vbFormControlMenu);
  } catch (const std::exception&) {
    ShowMainScreenAndUnloadTable();
  }
}

void frmTable_cmdShowGMNotes_Click() {
  try {
    TableForm& form = *frmTable;
    const bool show = !form.txtGMRunningNotes.Visible;
    for (Control* control : std::initializer_list<Control*>{&form.txtGMRunningNotes,
                                                            &form.cmdFirstBetPercentileOfPot}) {
      control->Enabled = show;
      control->Visible = show;
    }
  } catch (const std::exception&) {
  }
}

bool HandleOptionsMenuKey(int32_t keyAscii) {
  if (keyAscii != vbKeyEscape) return false;
  TableForm& form = *frmTable;
  if (!form.cmdShowGameOptions.Enabled) return true;
  if (form.picGameOptionsBox.Visible) {
    CloseOptionsMenu(form);
    ClosePreferencePanel(form);
  } else {
    frmTable_cmdShowGameOptions_Click();
  }
  return true;
}

}  // namespace velmora
