/*
 * Fills the table's preference panel from the profile and the running event, and saves what the
 * player accepts. Change Preferences clears the table for a new hand and closes the options menu.
 * It then walks kLoadOrder to set every box, writes the event facts and moves the panel into view.
 * Accept Current Options first settles anything pending, then saves the profile, and closes the
 * panel only when the save succeeds. The AI delay and decision timer boxes write udtPreferences
 * directly as they validate, clamped to 0.1–5.0 and 10–180.
 */
#include "table/commands/preference_panel.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "core/database_messages.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/resumed_preferences.h"
#include "engine/event_end/settle_before_command.h"
#include "platform/runtime.h"
#include "table/commands/command_steps.h"
#include "table/commands/preference_advice.h"
#include "table/commands/preference_boxes.h"
#include "table/commands/profile_save_at_table.h"
#include "table/model/table_definition.h"
#include "table/view/table_display.h"

namespace velmora {

namespace {

// A box and the field it shows; turbo and rake have rules of their own (null field).
struct LoadStep {
  // A pointer to a member, so one constant table can name the box on whichever table form is
  // passed in.
  CheckBox TableForm::*box;
  // Null only for turbo and rake, which LoadPreferenceControls sends to LoadTurboAndRake because
  // their state depends on the game type and not on one profile field.
  bool PreferencesRecord::*field;
};

// The order matters: a box's handling may change a field that a later box shows.
constexpr std::array<LoadStep, 25> kLoadOrder{{
    {&TableForm::chkDisplayPotOdds, &PreferencesRecord::booShowPotOdds},
    {&TableForm::chkAllowAIPersonalityPeeking, &PreferencesRecord::booAllowAIPersonalityPeeking},
    {&TableForm::chkAlwaysDisplayAIPersonalities,
     &PreferencesRecord::booAlwaysDisplayAIPersonality},
    {&TableForm::chkShowAllWinningHands, &PreferencesRecord::booShowAllWinningHands},
    {&TableForm::chkAllowPeekingAtAICards, &PreferencesRecord::booAllowPeekingAtAICards},
    {&TableForm::chkActivateRabbitCam, &PreferencesRecord::booActivateRabbitCam},
    {&TableForm::chkNeverGoBroke, &PreferencesRecord::booNeverGoBroke},
    {&TableForm::chkNeverIncreaseAntesBlinds, &PreferencesRecord::booNeverIncreaseAntesBlinds},
    {&TableForm::chkAllowReviewOfStartingHands, &PreferencesRecord::booAllowReviewOfStartingHands},
    {&TableForm::chkStartingHandGuide, &PreferencesRecord::booEnableStartingHandGuide},
    {&TableForm::chkActivateBoardObserver, &PreferencesRecord::booActivateBoardObserver},
    {&TableForm::chkHideHumanCards, &PreferencesRecord::booHideHumanCards},
    {&TableForm::chkUseDecisionTimerOnHand, &PreferencesRecord::booUseDecisionTimer},
    {&TableForm::chkShowDealAnimation, &PreferencesRecord::booShowDealAnimation},
    {&TableForm::chkWarnOnZippingBigHands, &PreferencesRecord::booWarnOnZippingBigHands},
    {&TableForm::chkAdviseWhenEmptySeatsFilled, &PreferencesRecord::booAdviseWhenSeatsFilled},
    {&TableForm::chkAdviseWhenBlindsGoUp, &PreferencesRecord::booAdviseWhenBlindsIncrease},
    {&TableForm::chkTurboBlinds, nullptr},
    {&TableForm::chkAdviseOnNPCChipPurchases, &PreferencesRecord::booAdviseOnNPCChipPurchases},
    {&TableForm::chkZipToEndWhenFolded, &PreferencesRecord::booZipToEndOfHandWhenFolded},
    {&TableForm::chkShowAllSidepotAction, &PreferencesRecord::booShowAllSidepotAction},
    {&TableForm::chkAIRealismDelay, &PreferencesRecord::booDisableAIRealismActions},
    {&TableForm::chkEnableOfficeMagician, &PreferencesRecord::booEnableOfficeMagician},
    {&TableForm::chkDisableHistoryTracking, &PreferencesRecord::booDisableHistoryTracking},
    {&TableForm::chkRakeThePot, nullptr},
}};

// Maps a profile flag to the check-box constants that SetValue takes.
int32_t BoxState(bool checked) {
  return checked ? vbChecked : vbUnchecked;
}

// Any box other than chkTurboBlinds is treated as the rake box. Example: in a "Cash Game" whose
// lngCashGameRakeThePot is -1, turbo ends up clear and disabled and rake ends up checked and
// enabled. In a tournament, rake is clear and disabled and turbo follows udtEvent.booTurboBlinds.
void LoadTurboAndRake(TableForm& form, CheckBox& box) {
  const bool cash = udtEvent.strGameType == "Cash Game";
  if (&box == &form.chkTurboBlinds) {
    box.SetValue(BoxState(!cash && udtEvent.booTurboBlinds));
    box.Enabled = !cash;
  } else {
    box.Enabled = cash;
    box.SetValue(BoxState(cash && udtPreferences.lngCashGameRakeThePot == -1));
  }
}

// Enables, captions and shows one caption/value pair of labels.
void ShowDataLine(Label& caption, const std::string& captionText, Label& value,
                  const std::string& valueText) {
  caption.Enabled = true;
  caption.Caption = captionText;
  caption.Visible = true;
  value.Enabled = true;
  value.Caption = valueText;
  value.Visible = true;
}

// The captions are cleared as well as hidden, so a slot unused by this game type shows no text
// left from an earlier one.
void HideDataLine(Label& caption, Label& value) {
  for (Label* label : {&caption, &value}) {
    label->Enabled = false;
    label->Caption.clear();
    label->Visible = false;
  }
}

// Fills the panel's fact slots according to the game type. The DM percentile is always written.
// Survivor uses slot 2 for kills and hides slot 3. A cash game uses slot 2 for the rake and slot 3
// for the buy-in. Any other type hides both slots. The rake line reads the same -1 test that
// LoadTurboAndRake uses.
void ShowEventFacts(TableForm& form) {
  form.lblDMPercentile.Caption = Format(udtEvent.dblDeadMoneyPercentile, "##0%");
  const std::string& type = udtEvent.strGameType;
  if (type == "Survivor") {
    ShowDataLine(form.label2ndDataSlot, "Number of Player Kills:", form.lbl2ndDataSlot,
                 Format(udtEvent.lngAIKillsAtTable, "######0"));
    HideDataLine(form.label3rdDataSlot, form.lbl3rdDataSlot);
  } else if (type == "Cash Game") {
    ShowDataLine(form.label2ndDataSlot, "House Rake Activated:", form.lbl2ndDataSlot,
                 udtPreferences.lngCashGameRakeThePot == -1 ? "Yes" : "No");
    ShowDataLine(form.label3rdDataSlot, "Buy-in:", form.lbl3rdDataSlot,
                 Format(udtEvent.lngBuyIn, "$###,###,###,###"));
  } else {
    HideDataLine(form.label2ndDataSlot, form.lbl2ndDataSlot);
    HideDataLine(form.label3rdDataSlot, form.lbl3rdDataSlot);
  }
}

// The leading number of a text once the given characters are taken out of it.
double NumberWithout(std::string text, std::string_view unwanted) {
  // Example: "-3,0" with unwanted "-+," becomes "30". A leading minus sign is dropped rather than
  // read, so a negative entry comes out positive.
  for (char c : unwanted) std::erase(text, c);
  return Val(text);
}

// Every advisement is a single OK box; only the title varies.
void Advise(const std::string& text, const char* title = "Player Advisement") {
  MsgBox(text, vbOKOnly, title);
}

}  // namespace

// The two text boxes are set before the check boxes. The timer text box is enabled only when the
// profile uses the decision timer. An exception stops the loop, and the boxes not yet reached keep
// their earlier state.
void LoadPreferenceControls() {
  TableForm& form = *frmTable;
  try {
    form.txtAIDelay.Text = Format(udtPreferences.dblComputerAIDelay, "##.0");
    form.txtUserSetDecisionTimer.Enabled = udtPreferences.booUseDecisionTimer;
    form.txtUserSetDecisionTimer.Text = Format(udtPreferences.lngDecisionTimerValue, "###");
    // Runs in kLoadOrder's order; a box's handler may change a field that a later box reads.
    for (const LoadStep& step : kLoadOrder) {
      CheckBox& box = form.*step.box;
      if (step.field) {
        box.SetValue(BoxState(udtPreferences.*step.field));
      } else {
        LoadTurboAndRake(form, box);
      }
    }
  } catch (const std::exception&) {
  }
}

// Builds and shows the panel; any exception is swallowed and the panel may be left partly set.
void frmTable_cmdChangePreferences_Click() {
  try {
    TableForm& form = *frmTable;
    // The table is cleared before the panel is filled and shown.
    ClearTableForNewHand();
    CloseOptionsMenu(form);
    LoadPreferenceControls();
    ShowEventFacts(form);
    // Enabled, moved to its fixed place, then shown.
    form.fraPreferencePanel.Enabled = true;
    form.fraPreferencePanel.Move(197, 3);
    form.fraPreferencePanel.Visible = true;
    CloseOptionsMenu(form);
  } catch (const std::exception&) {
  }
}

// Accepting saves the whole record, not just the boxes changed since the panel opened.
void frmTable_cmdUpdatePreferenceChanges_Click() {
  TableForm& form = *frmTable;
  // Held, the panel stays open with the player's changes.
  if (SettleBeforeCommand(form.cmdUpdatePreferenceChanges.Caption) != Settled::kGoAhead) return;
  // The record to save is taken once and used both for the write and, on success, for
  // AcceptedForProfile.
  const PreferencesRecord accepted = PreferencesToAccept();
  // A failure names this button to press again: a restart would leave the table.
  const bool saved =
      SaveProfileAtTable(accepted, RunAgain(form.cmdUpdatePreferenceChanges.Caption));
  // The profile in memory is marked accepted only after the write succeeded.
  if (saved) AcceptedForProfile(accepted);
  // The options menu closes whether or not the save succeeded.
  CloseOptionsMenu(form);
  // Refused, the panel stays open with the player's changes, for Accept to be pressed again.
  if (saved) ClosePreferencePanel(form);
}

// The entry is cleaned, then clamped. Example: "7" reads 7, which is above 5, so the delay becomes
// 5.0 and the maximum advice is shown. "0" becomes .1 with the minimum advice.
void frmTable_txtAIDelay_Validate(bool&) {
  TextBox& box = frmTable->txtAIDelay;
  try {
    // The sign and thousands separators are stripped, and the text is rewritten with one decimal
    // before any range test.
    box.Text = Format(NumberWithout(box.Text, "-+,"), "#.0");
    // The value is read back from the rewritten text, so the tested number is the one the box
    // shows.
    const double v = Val(box.Text);
    if (v < 0.1) {
      udtPreferences.dblComputerAIDelay = 0.1;
      box.Text = ".1";
      Advise(
          "The minimum AI Delay time allowed is .1, or about 1/10 second. This should be fast "
          "enough" +
          vbCrLf + "to satisfy even the power-users among you.");
    } else if (v > 5.0) {
      udtPreferences.dblComputerAIDelay = 5.0;
      box.Text = "5.0";
      Advise(kAIDelayMaximumAdvice, "AI Maximum Limitations");
    } else {
      udtPreferences.dblComputerAIDelay = v;
      box.Text = Format(v, "##.0");
    }
  } catch (const std::exception&) {
    // A number too large to show: the field keeps its last good value.
  }
}

// The timer entry is cleaned, truncated to whole seconds and clamped to 10–180.
void frmTable_txtUserSetDecisionTimer_Validate(bool&) {
  TableForm& form = *frmTable;
  TextBox& box = form.txtUserSetDecisionTimer;
  try {
    // The decimal point is stripped along with the sign and commas, so "12.5" reads as 125
    // seconds.
    box.Text = Format(Int(NumberWithout(box.Text, "-+,.")), "###");
    const double n = Val(box.Text);
    int32_t& seconds = udtPreferences.lngDecisionTimerValue;
    if (n < 10) {
      seconds = 10;
      box.Text = "10";
      Advise("The minimum time-limit for the Decision Timer is 10 seconds.");
    } else if (n > 180) {
      seconds = 180;
      box.Text = "180";
      Advise("The maximum time-limit for the Decision Timer is 180 seconds (3 minutes).");
    } else {
      // Reached only for 10 to 180 inclusive, so the conversion to a 32-bit integer cannot
      // overflow.
      seconds = CLng(n);
      box.Text = Format(seconds, "###");
    }
    // The countdown bar's range follows the new limit only while the timer is in use.
    if (udtPreferences.booUseDecisionTimer) {
      form.prbDecisionTimer.Min = 0;
      form.prbDecisionTimer.Max = seconds;
    }
  } catch (const std::exception&) {
  }
}

// Attaches the panel's two buttons and two validators, then the boxes.
void AttachPreferencePanel(TableForm& form) {
  form.cmdChangePreferences.Click = frmTable_cmdChangePreferences_Click;
  form.cmdUpdatePreferenceChanges.Click = frmTable_cmdUpdatePreferenceChanges_Click;
  form.txtAIDelay.Validate = frmTable_txtAIDelay_Validate;
  form.txtUserSetDecisionTimer.Validate = frmTable_txtUserSetDecisionTimer_Validate;
  AttachPreferenceBoxes(form);
}

}  // namespace velmora
