// What the Tournament dialog does: opening from the profile, the sliders and steppers with
// the total of players, the rebuy and add-on boxes, the structure list, Accept with its
// freeroll rule, Cancel, and its help box.
#include <array>
#include <exception>

#include "core/preferences_state.h"
#include "lobby/event_setup/frmTournamentSetup.h"
#include "lobby/event_setup/setup_step_rules.h"
#include "lobby/event_setup/setup_texts.h"
#include "lobby/event_setup/setup_values.h"
#include "lobby/event_setup/structure_list.h"

namespace velmora {

namespace {

using F = TournamentSetupForm;

// Shared by the fee's slider row, its stepper row and the load handler, so the fee caption has one
// format.
constexpr char kFeePattern[] = "$###,###,##0";

// Rows whose sliders feed only their own caption. The fee and chip factors, 100 and 500, match the
// divisors the load handler uses.
const std::array<SliderRow<F>, 4> kValueSliders{{
    {&F::sldEntryFee, &F::lblEntryFee, 100, kFeePattern},
    {&F::sldStartingChipStacks, &F::lblStartingChipStacks, 500, "########0"},
    {&F::sldHandsPerBlindLevel, &F::lblHandsPerBlindLevel, 1, "###"},
    {&F::sldDeadMoneyPercentile, &F::lblDeadMoneyPercentile, 1, "##0"},
}};
// These two also change the total of players.
const std::array<SliderRow<F>, 2> kFieldSliders{{
    {&F::sldNumPlayers, &F::lblNumPlayers, 1, "##"},
    {&F::sldNumTableAdjust, &F::lblTotalTables, 1, "###"},
}};

// Steppers for the fee, chips and hands captions, each driven by its own step table.
const std::array<StepperRow<F>, 3> kValueSteppers{{
    {&F::updEntryFeeUpDownButtons, &F::lblEntryFee, &kEntryFeeSteps, kFeePattern},
    {&F::updStartingChipStacks, &F::lblStartingChipStacks, &kStartingChipSteps, "#########"},
    {&F::updHPLSlider, &F::lblHandsPerBlindLevel, &kHandsPerLevelSteps, "####"},
}};
// Kept apart from the other steppers because it also refreshes the total of players. It writes
// lblTotalTables, which can pass the slider's maximum of 10.
const std::array<StepperRow<F>, 1> kTableStepper{{
    {&F::updSliderUpDownButtons, &F::lblTotalTables, &kTableSteps, "####"},
}};

// Shown by Accept when the fee is 0 and rebuys are ticked; the lines are joined with vbCrLf.
const std::string kFreerollRebuys =
    "You have checked the 'Rebuys' option, but the tournament is a Freeroll (no entry fee)." +
    vbCrLf + "Without an entry fee there can be no calculated rebuys. The Rebuy checkboxes will" +
    vbCrLf +
    "be cleared. If you wish to make this a Rebuy tournament, first enter an Entry fee of at" +
    vbCrLf +
    "least $1, then re-check the Rebuy/Add-on boxes as desired. If a Freeroll tourney with" +
    vbCrLf + "no Rebuys is desired, then simply click the 'Accept' button again.";

// For example, 1200 gives "1,200 total players".
std::string TotalPlayersText(double players) {
  return Format(players, "###,##0") + " total players";
}

// Multiplies the seat slider by the tables caption rather than the tables slider, so a table count
// the stepper set above 10 is used. For example, 9 seats and 40 tables read "360 total players".
void ShowTotalPlayers(F& form) {
  form.lblPlayersPerTable.Caption =
      TotalPlayersText(form.sldNumPlayers.Value * LabelNumber(form.lblTotalTables.Caption));
}

StructureChoice TournamentChoice() {
  return *PreferredStructureOf("Tournament");
}

}  // namespace

void ShowTournamentSetup() {
  frmTournamentSetup->Show(vbModal);
}

// Fills the captions and sliders from the profile, and computes the total of players from the
// saved counts in double. p is a non-const reference because this handler also writes to the
// profile.
void frmTournamentSetup_Form_Load() {
  F& form = *frmTournamentSetup;
  PreferencesRecord& p = udtPreferences;
  try {
    PlaceAtMainScreen(form);
    form.lblEntryFee.Caption = Format(p.lngTournamentEntryFee, kFeePattern);
    PlaceSlider(form.sldEntryFee, Round(p.lngTournamentEntryFee / 100.0));
    form.panel.txtStructureID.Text = Format(p.lngTournamentBlindStructureID, "##0");
    form.lblTotalTables.Caption = Format(p.lngTournamentNumberOfTables, "####");
    PlaceSlider(form.sldNumTableAdjust, p.lngTournamentNumberOfTables);
    form.lblStartingChipStacks.Caption = Format(p.lngTournamentStartingChipStacks, "########0");
    PlaceSlider(form.sldStartingChipStacks, Int(p.lngTournamentStartingChipStacks / 500.0));
    form.lblHandsPerBlindLevel.Caption = Format(p.lngTournamentHandsPerBlindLevel, "###");
    PlaceSlider(form.sldHandsPerBlindLevel, p.lngTournamentHandsPerBlindLevel);
    PlaceSlider(form.sldNumPlayers, p.lngTournamentMaxPlayersPerTable);
    form.lblNumPlayers.Caption = Format(p.lngTournamentMaxPlayersPerTable, "##");
    form.lblPlayersPerTable.Caption = TotalPlayersText(
        static_cast<double>(p.lngTournamentNumberOfTables) * p.lngTournamentMaxPlayersPerTable);
    form.lblDeadMoneyPercentile.Caption = Format(p.dblTournamentDeadMoneyPercentile * 100, "##0");
    PlaceSlider(form.sldDeadMoneyPercentile, Int(p.dblTournamentDeadMoneyPercentile * 100));
    // With rebuys off, both boxes are cleared, the add-on box is disabled and the profile's add-on
    // flag is set false at once, so the flag stays false even if the dialog is then cancelled.
    if (p.booTournamentRebuysAllowed) {
      form.chkRebuysAllowed.SetValue(vbChecked);
      form.chkAddOnAllowed.SetValue(p.booTournamentAddonAllowed ? vbChecked : vbUnchecked);
    } else {
      form.chkRebuysAllowed.SetValue(vbUnchecked);
      form.chkAddOnAllowed.SetValue(vbUnchecked);
      form.chkAddOnAllowed.Enabled = false;
      p.booTournamentAddonAllowed = false;
    }
    FillStructureList(form.panel.cboStructuresList, TournamentChoice(), TournamentChoice());
  } catch (const std::exception&) {
    ShowSetupSoftwareError(false);
  }
}

void frmTournamentSetup_cboStructuresList_Click() {
  F& form = *frmTournamentSetup;
  ShowChosenStructure({form.panel, form.lblStartingChipStacks, form.lblHandsPerBlindLevel});
}

// An add-on belongs to a rebuy tournament: the box is open exactly while rebuys are ticked.
void frmTournamentSetup_chkRebuysAllowed_Click() {
  F& form = *frmTournamentSetup;
  const bool rebuys = form.chkRebuysAllowed.Value() == vbChecked;
  if (!rebuys) form.chkAddOnAllowed.SetValue(vbUnchecked);
  form.chkAddOnAllowed.Enabled = rebuys;
}

void frmTournamentSetup_chkAddOnAllowed_Click() {}

// Builds the new profile on a copy. udtPreferences changes, and the dialog closes, only when the
// freeroll rule passes and every field parses.
void frmTournamentSetup_cmdAcceptChanges_Click() {
  F& form = *frmTournamentSetup;
  PreferencesRecord accepted = udtPreferences;
  try {
    accepted.lngTournamentEntryFee = LabelWhole(form.lblEntryFee.Caption);
    const bool rebuys = form.chkRebuysAllowed.Value() == vbChecked;
    // A freeroll cannot have rebuys. A fee of 0 with rebuys ticked shows the message, clears both
    // boxes and returns without saving, so a second Accept saves the tournament with no rebuys.
    if (accepted.lngTournamentEntryFee == 0 && rebuys) {
      MsgBox(kFreerollRebuys, vbOKOnly, "Cashier");
      form.chkRebuysAllowed.SetValue(vbUnchecked);
      form.chkAddOnAllowed.SetValue(vbUnchecked);
      return;
    }
    if (const auto id = SelectedStructureID(form.panel.cboStructuresList)) {
      accepted.lngTournamentBlindStructureID = *id;
      accepted.strTournamentBlindStructureName = form.panel.cboStructuresList.Text;
    }
    accepted.lngTournamentHandsPerBlindLevel = LabelWhole(form.lblHandsPerBlindLevel.Caption);
    // The table count comes from its caption, so a stepper value above the slider's range is kept.
    accepted.lngTournamentNumberOfTables = LabelWhole(form.lblTotalTables.Caption);
    accepted.lngTournamentStartingChipStacks = LabelWhole(form.lblStartingChipStacks.Caption);
    accepted.lngTournamentMaxPlayersPerTable = form.sldNumPlayers.Value;
    accepted.dblTournamentDeadMoneyPercentile =
        LabelNumber(form.lblDeadMoneyPercentile.Caption) / 100;
    accepted.booTournamentRebuysAllowed = rebuys;
    // The add-on flag follows its own box; the rebuys handler keeps that box unticked whenever
    // rebuys are off.
    accepted.booTournamentAddonAllowed = form.chkAddOnAllowed.Value() == vbChecked;
  } catch (const std::exception&) {
    ShowSetupSoftwareError(false);
    return;
  }
  udtPreferences = accepted;
  form.Unload();
}

// Closes without saving; if the load handler cleared the add-on flag, it stays cleared.
void frmTournamentSetup_cmdCancel_Click() {
  frmTournamentSetup->Unload();
}

void ShowTournamentHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                            const std::string& strText) {
  ShowHelpBox(frmTournamentSetup->help, lngHeight, lngLeft, lngTop, strText);
}

void HideTournamentHelpText() {
  HideHelpBox(frmTournamentSetup->help);
}

void AttachTournamentHandlers(F& form) {
  form.Form_Load = frmTournamentSetup_Form_Load;
  form.panel.cboStructuresList.Click = frmTournamentSetup_cboStructuresList_Click;
  form.chkRebuysAllowed.Click = frmTournamentSetup_chkRebuysAllowed_Click;
  form.chkAddOnAllowed.Click = frmTournamentSetup_chkAddOnAllowed_Click;
  form.cmdAcceptChanges.Click = frmTournamentSetup_cmdAcceptChanges_Click;
  form.cmdCancel.Click = frmTournamentSetup_cmdCancel_Click;
  AttachSliderRows<F>(form, kValueSliders);
  // The seats and tables sliders, and the table stepper below, get a callback that recomputes the
  // total. The lambdas capture the form by reference, the same form these handlers are attached
  // to.
  AttachSliderRows<F>(form, kFieldSliders, [&form] { ShowTotalPlayers(form); });
  AttachStepperRows<F>(form, kValueSteppers);
  AttachStepperRows<F>(form, kTableStepper, [&form] { ShowTotalPlayers(form); });
}

}  // namespace velmora
