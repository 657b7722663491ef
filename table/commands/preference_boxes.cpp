/*
 * Click handlers for the check boxes of the table's preference panel, each copying a box's state
 * into udtPreferences, and for turbo blinds also into udtEvent. AttachPreferenceBoxes wires them:
 * plain boxes through a table of member pointers and one shared lambda, the rest to handlers that
 * also update controls or refuse a choice. A refusal shows advice and unchecks the box. Pairs that
 * exclude each other clear the other's box and field.
 */
#include "table/commands/preference_boxes.h"

#include <array>
#include <string>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_record.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "table/commands/preference_advice.h"
#include "table/model/table_definition.h"
#include "table/view/event_caption.h"
#include "table/view/personality_word.h"

namespace velmora {

namespace {

// Pairs a form check box with the preference it mirrors, both as member pointers, so one loop can
// bind any form instance.
struct PlainPreferenceBox {
  CheckBox TableForm::*box;
  bool PreferencesRecord::*field;
};

// Boxes whose click only copies the checked state, with no other effect; the copy is direct, so
// chkAIRealismDelay checked sets the Disable field true. The 17 must equal the entries: extra ones
// fail to compile, missing ones leave null member pointers.
constexpr std::array<PlainPreferenceBox, 17> kPlainBoxes{{
    {&TableForm::chkDisplayPotOdds, &PreferencesRecord::booShowPotOdds},
    {&TableForm::chkShowAllWinningHands, &PreferencesRecord::booShowAllWinningHands},
    {&TableForm::chkAllowPeekingAtAICards, &PreferencesRecord::booAllowPeekingAtAICards},
    {&TableForm::chkActivateRabbitCam, &PreferencesRecord::booActivateRabbitCam},
    {&TableForm::chkAllowReviewOfStartingHands, &PreferencesRecord::booAllowReviewOfStartingHands},
    {&TableForm::chkStartingHandGuide, &PreferencesRecord::booEnableStartingHandGuide},
    {&TableForm::chkActivateBoardObserver, &PreferencesRecord::booActivateBoardObserver},
    {&TableForm::chkHideHumanCards, &PreferencesRecord::booHideHumanCards},
    {&TableForm::chkShowDealAnimation, &PreferencesRecord::booShowDealAnimation},
    {&TableForm::chkWarnOnZippingBigHands, &PreferencesRecord::booWarnOnZippingBigHands},
    {&TableForm::chkAdviseWhenEmptySeatsFilled, &PreferencesRecord::booAdviseWhenSeatsFilled},
    {&TableForm::chkAdviseWhenBlindsGoUp, &PreferencesRecord::booAdviseWhenBlindsIncrease},
    {&TableForm::chkAdviseOnNPCChipPurchases, &PreferencesRecord::booAdviseOnNPCChipPurchases},
    {&TableForm::chkZipToEndWhenFolded, &PreferencesRecord::booZipToEndOfHandWhenFolded},
    {&TableForm::chkShowAllSidepotAction, &PreferencesRecord::booShowAllSidepotAction},
    {&TableForm::chkAIRealismDelay, &PreferencesRecord::booDisableAIRealismActions},
    {&TableForm::chkDisableHistoryTracking, &PreferencesRecord::booDisableHistoryTracking},
}};

void Advise(const std::string& text) {
  MsgBox(text, vbOKOnly, "Player Advisement");
}

// Any value other than vbChecked counts as unchecked.
bool Checked(const CheckBox& box) {
  return box.Value() == vbChecked;
}

void ShowIf(Control& control, bool shown) {
  control.Enabled = shown;
  control.Visible = shown;
}

TableForm& Table() {
  return *frmTable;
}

}  // namespace

// The Office Magician button is shown only while its preference is on.
void frmTable_chkEnableOfficeMagician_Click() {
  TableForm& form = Table();
  udtPreferences.booEnableOfficeMagician = Checked(form.chkEnableOfficeMagician);
  ShowIf(form.cmdOfficeMagician, udtPreferences.booEnableOfficeMagician);
}

// The timer's text box can be edited only while the timer is in use.
void frmTable_chkUseDecisionTimerOnHand_Click() {
  TableForm& form = Table();
  udtPreferences.booUseDecisionTimer = Checked(form.chkUseDecisionTimerOnHand);
  form.txtUserSetDecisionTimer.Enabled = udtPreferences.booUseDecisionTimer;
}

void frmTable_chkRakeThePot_Click() {
  TableForm& form = Table();
  const bool rake = Checked(form.chkRakeThePot);
  udtPreferences.lngCashGameRakeThePot = rake ? -1 : 0;
  // The second data slot is taken over for the rake state whichever way the box goes.
  ShowIf(form.label2ndDataSlot, true);
  form.label2ndDataSlot.Caption = "House Rake Activated:";
  ShowIf(form.lbl2ndDataSlot, true);
  form.lbl2ndDataSlot.Caption = rake ? "Yes" : "No";
}

void frmTable_chkNeverGoBroke_Click() {
  TableForm& form = Table();
  if (!Checked(form.chkNeverGoBroke)) {
    udtPreferences.booNeverGoBroke = false;
  } else if (udtEvent.strGameType != "Survivor") {
    udtPreferences.booNeverGoBroke = true;
  } else {
    // Survivor refuses the preference: the advice is shown and the box unchecked, with the stored
    // field left as it was.
    Advise(kNeverGoBrokeInSurvivor);
    form.chkNeverGoBroke.SetValue(vbUnchecked);
  }
}

void frmTable_chkNeverIncreaseAntesBlinds_Click() {
  TableForm& form = Table();
  const std::string& type = udtEvent.strGameType;
  if (!Checked(form.chkNeverIncreaseAntesBlinds)) {
    udtPreferences.booNeverIncreaseAntesBlinds = false;
    form.lblBlindLevelCountdown.Caption = BlindLevelCountdownCaption();
  } else if (type == "Survivor" || type == "Cash Game") {
    Advise(type == "Survivor" ? kStaticBlindsInSurvivor : kStaticBlindsInCashGame);
    form.chkNeverIncreaseAntesBlinds.SetValue(vbUnchecked);
  } else {
    // Static blinds exclude turbo blinds, so turbo is cleared in the event, the preference and the
    // box before the countdown becomes n/a.
    if (udtEvent.booTurboBlinds || udtPreferences.booTurboBlindsPref ||
        Checked(form.chkTurboBlinds)) {
      udtPreferences.booTurboBlindsPref = false;
      udtEvent.booTurboBlinds = false;
      form.chkTurboBlinds.SetValue(vbUnchecked);
    }
    udtPreferences.booNeverIncreaseAntesBlinds = true;
    form.lblBlindLevelCountdown.Caption = "n/a";
  }
}

void frmTable_chkTurboBlinds_Click() {
  TableForm& form = Table();
  const bool turbo = Checked(form.chkTurboBlinds);
  // The mirror of the static-blinds handler: checking turbo clears static blinds, while unchecking
  // touches nothing else.
  if (turbo &&
      (udtPreferences.booNeverIncreaseAntesBlinds || Checked(form.chkNeverIncreaseAntesBlinds))) {
    udtPreferences.booNeverIncreaseAntesBlinds = false;
    form.chkNeverIncreaseAntesBlinds.SetValue(vbUnchecked);
  }
  udtPreferences.booTurboBlindsPref = turbo;
  udtEvent.booTurboBlinds = turbo;
  ShowIf(form.lblTurboBlindsInUse, turbo);
}

// Both personality boxes act on the computer players' seats, 2 and up, of the user's table.
void frmTable_chkAllowAIPersonalityPeeking_Click() {
  TableForm& form = Table();
  const int32_t seats = udtEvent.lngSeatsPerTable;
  if (!Checked(form.chkAllowAIPersonalityPeeking)) {
    udtPreferences.booAllowAIPersonalityPeeking = false;
    // Clears every computer seat's name tooltip, named or not.
    for (int32_t seat = 2; seat <= seats; ++seat) form.lblPlayerName[seat].ToolTipText.clear();
    return;
  }
  udtPreferences.booAllowAIPersonalityPeeking = true;
  // The two personality modes exclude each other; the other field is set directly, so the state
  // holds whether or not SetValue raises that box's own Click.
  form.chkAlwaysDisplayAIPersonalities.SetValue(vbUnchecked);
  udtPreferences.booAlwaysDisplayAIPersonality = false;
  const TableRecord& table = udtTables.at(1);
  for (int32_t seat = 2; seat <= seats; ++seat) {
    const auto s = static_cast<size_t>(seat);
    // Seats with no player name are skipped. The word moves into the name's tooltip and the label
    // is emptied, so only hovering shows it.
    if (table.strPlayerNames[s].empty()) continue;
    Label& personality = form.lblPlayerPersonality[seat];
    personality.Visible = false;
    personality.Caption.clear();
    personality.Enabled = false;
    form.lblPlayerName[seat].ToolTipText =
        PersonalityDisplayWord(table.strPersonalities[s], table.lngAggroGenes[s]);
  }
}

void frmTable_chkAlwaysDisplayAIPersonalities_Click() {
  TableForm& form = Table();
  const int32_t seats = udtEvent.lngSeatsPerTable;
  if (!Checked(form.chkAlwaysDisplayAIPersonalities)) {
    udtPreferences.booAlwaysDisplayAIPersonality = false;
    // Hides and empties every computer seat's label, seats without a player included.
    for (int32_t seat = 2; seat <= seats; ++seat) {
      Label& personality = form.lblPlayerPersonality[seat];
      personality.Visible = false;
      personality.Caption.clear();
      personality.ToolTipText.clear();
      personality.Enabled = false;
    }
    return;
  }
  udtPreferences.booAlwaysDisplayAIPersonality = true;
  form.chkAllowAIPersonalityPeeking.SetValue(vbUnchecked);
  udtPreferences.booAllowAIPersonalityPeeking = false;
  const TableRecord& table = udtTables.at(1);
  for (int32_t seat = 2; seat <= seats; ++seat) {
    const auto s = static_cast<size_t>(seat);
    if (table.strPlayerNames[s].empty()) continue;
    Label& personality = form.lblPlayerPersonality[seat];
    personality.Enabled = true;
    personality.Caption = PersonalityDisplayWord(table.strPersonalities[s], table.lngAggroGenes[s]);
    // In GM mode the label's tooltip also shows the seat's aggro gene as a whole number.
    if (booGMMode) personality.ToolTipText = "Aggro Gene: " + Format(table.lngAggroGenes[s], "##0");
    personality.Visible = true;
    // Cleared so the word is not shown twice.
    form.lblPlayerName[seat].ToolTipText.clear();
  }
}

// Binds this form's check boxes to their handlers; it must run for a form before its boxes are
// clicked.
void AttachPreferenceBoxes(TableForm& form) {
  for (const PlainPreferenceBox& plain : kPlainBoxes) {
    CheckBox& box = form.*plain.box;
    // The lambda holds a reference to this form's box, so it serves only while that form lives.
    box.Click = [&box, field = plain.field] { udtPreferences.*field = box.Value() == vbChecked; };
  }
  form.chkEnableOfficeMagician.Click = frmTable_chkEnableOfficeMagician_Click;
  form.chkUseDecisionTimerOnHand.Click = frmTable_chkUseDecisionTimerOnHand_Click;
  form.chkRakeThePot.Click = frmTable_chkRakeThePot_Click;
  form.chkNeverGoBroke.Click = frmTable_chkNeverGoBroke_Click;
  form.chkNeverIncreaseAntesBlinds.Click = frmTable_chkNeverIncreaseAntesBlinds_Click;
  form.chkTurboBlinds.Click = frmTable_chkTurboBlinds_Click;
  form.chkAllowAIPersonalityPeeking.Click = frmTable_chkAllowAIPersonalityPeeking_Click;
  form.chkAlwaysDisplayAIPersonalities.Click = frmTable_chkAlwaysDisplayAIPersonalities_Click;
}

}  // namespace velmora
