// What the Survivor dialog does: opening from the profile, the sliders, the structure list,
// Accept and Cancel, and its help box.
#include <array>
#include <exception>

#include "core/preferences_state.h"
#include "lobby/event_setup/frmSurvivorSetup.h"
#include "lobby/event_setup/setup_texts.h"
#include "lobby/event_setup/setup_values.h"
#include "lobby/event_setup/structure_list.h"

namespace velmora {

namespace {

using F = SurvivorSetupForm;

// Four slider rows and no stepper rows. The factor 500 on the chip row matches the divisor the
// load handler places that slider with.
const std::array<SliderRow<F>, 4> kSliders{{
    {&F::sldStartingChipStacks, &F::lblStartingChipStacks, 500, "########0"},
    {&F::sldHandsPerBlindLevel, &F::lblHandsPerBlindLevel, 1, "###"},
    {&F::sldNumPlayers, &F::lblNumPlayers, 1, "##"},
    {&F::sldDeadMoneyPercentile, &F::lblDeadMoneyPercentile, 1, "##0"},
}};

// Dereferences the preferred "Survivor" structure, so one must exist for that name.
StructureChoice SurvivorChoice() {
  return *PreferredStructureOf("Survivor");
}

}  // namespace

void ShowSurvivorSetup() {
  frmSurvivorSetup->Show(vbModal);
}

// Fills each caption and slider from the Survivor fields of the profile; there is no fee row. A
// dead money value of 0.8 reads "80", and 1,250 chips place the slider at Int(2.5) = 2. An
// exception ends the filling and shows the setup error.
void frmSurvivorSetup_Form_Load() {
  F& form = *frmSurvivorSetup;
  const PreferencesRecord& p = udtPreferences;
  try {
    PlaceAtMainScreen(form);
    form.panel.txtStructureID.Text = Format(p.lngSurvivorBlindStructureID, "##0");
    form.lblStartingChipStacks.Caption = Format(p.lngSurvivorStartingChipStacks, "########0");
    PlaceSlider(form.sldStartingChipStacks, Int(p.lngSurvivorStartingChipStacks / 500.0));
    form.lblHandsPerBlindLevel.Caption = Format(p.lngSurvivorHandsPerBlindLevel, "###");
    PlaceSlider(form.sldHandsPerBlindLevel, p.lngSurvivorHandsPerBlindLevel);
    PlaceSlider(form.sldNumPlayers, p.lngSurvivorMaxPlayersPerTable);
    form.lblNumPlayers.Caption = Format(p.lngSurvivorMaxPlayersPerTable, "##");
    form.lblDeadMoneyPercentile.Caption = Format(p.dblSurvivorDeadMoneyPercentile * 100, "##0");
    PlaceSlider(form.sldDeadMoneyPercentile, Int(p.dblSurvivorDeadMoneyPercentile * 100));
    FillStructureList(form.panel.cboStructuresList, SurvivorChoice(), SurvivorChoice());
  } catch (const std::exception&) {
    ShowSetupSoftwareError();
  }
}

void frmSurvivorSetup_cboStructuresList_Click() {
  F& form = *frmSurvivorSetup;
  ShowChosenStructure({form.panel, form.lblStartingChipStacks, form.lblHandsPerBlindLevel});
}

// Works on a copy of the profile and stores it only when nothing threw; after a throw the dialog
// stays open and udtPreferences is unchanged.
void frmSurvivorSetup_cmdAcceptChanges_Click() {
  F& form = *frmSurvivorSetup;
  PreferencesRecord accepted = udtPreferences;
  try {
    // An empty selection keeps the old structure ID and name.
    if (const auto id = SelectedStructureID(form.panel.cboStructuresList)) {
      accepted.lngSurvivorBlindStructureID = *id;
      accepted.strSurvivorBlindStructureName = form.panel.cboStructuresList.Text;
    }
    // Captions are read back instead of slider positions; only the seat count comes straight from
    // its slider.
    accepted.lngSurvivorHandsPerBlindLevel = LabelWhole(form.lblHandsPerBlindLevel.Caption);
    accepted.lngSurvivorStartingChipStacks = LabelWhole(form.lblStartingChipStacks.Caption);
    accepted.lngSurvivorMaxPlayersPerTable = form.sldNumPlayers.Value;
    // The caption is a percent, so "80" is stored as 0.8.
    accepted.dblSurvivorDeadMoneyPercentile =
        LabelNumber(form.lblDeadMoneyPercentile.Caption) / 100;
  } catch (const std::exception&) {
    ShowSetupSoftwareError();
    return;
  }
  udtPreferences = accepted;
  form.Unload();
}

// Closes and leaves the profile as it was loaded.
void frmSurvivorSetup_cmdCancel_Click() {
  frmSurvivorSetup->Unload();
}

// Forwards to this form's own help box; the constructor hands this function to AttachHelpEntries
// as a pointer.
void ShowSurvivorHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                          const std::string& strText) {
  ShowHelpBox(frmSurvivorSetup->help, lngHeight, lngLeft, lngTop, strText);
}

void HideSurvivorHelpText() {
  HideHelpBox(frmSurvivorSetup->help);
}

// This dialog has no stepper rows, so only the slider table is attached.
void AttachSurvivorHandlers(F& form) {
  form.Form_Load = frmSurvivorSetup_Form_Load;
  form.panel.cboStructuresList.Click = frmSurvivorSetup_cboStructuresList_Click;
  form.cmdAcceptChanges.Click = frmSurvivorSetup_cmdAcceptChanges_Click;
  form.cmdCancel.Click = frmSurvivorSetup_cmdCancel_Click;
  AttachSliderRows<F>(form, kSliders);
}

}  // namespace velmora
