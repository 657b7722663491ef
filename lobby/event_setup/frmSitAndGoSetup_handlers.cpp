// What the Sit and Go dialog does: opening from the profile, the sliders and steppers, the
// structure list, Accept and Cancel, and its help box.
#include <array>
#include <exception>

#include "core/preferences_state.h"
#include "lobby/event_setup/frmSitAndGoSetup.h"
#include "lobby/event_setup/setup_step_rules.h"
#include "lobby/event_setup/setup_texts.h"
#include "lobby/event_setup/setup_values.h"
#include "lobby/event_setup/structure_list.h"

namespace velmora {

namespace {

using F = SitAndGoSetupForm;

// Shared by the fee's slider row, its stepper row and the load handler, so the fee caption has the
// same format whichever of them wrote it last.
constexpr char kFeePattern[] = "$###,###,##0";

// Each row pairs a slider with the caption it feeds, a factor and a caption pattern. The factors
// match the divisors the load handler uses to place the sliders, so a $2,500 fee puts the fee
// slider at 25 and 1,500 chips put the chip slider at 3.
const std::array<SliderRow<F>, 5> kSliders{{
    {&F::sldEntryFee, &F::lblEntryFee, 100, kFeePattern},
    {&F::sldStartingChipStacks, &F::lblStartingChipStacks, 500, "########0"},
    {&F::sldHandsPerBlindLevel, &F::lblHandsPerBlindLevel, 1, "###"},
    {&F::sldNumPlayers, &F::lblNumPlayers, 1, "##"},
    {&F::sldDeadMoneyPercentile, &F::lblDeadMoneyPercentile, 1, "##0"},
}};

// Steppers for the fee, chips and hands captions, each with its own step rules; the seats and dead
// money rows have none.
const std::array<StepperRow<F>, 3> kSteppers{{
    {&F::updEntryFeeUpDownButtons, &F::lblEntryFee, &kEntryFeeSteps, kFeePattern},
    {&F::updStartingChipStacks, &F::lblStartingChipStacks, &kStartingChipSteps, "########0"},
    {&F::updHPLSlider, &F::lblHandsPerBlindLevel, &kHandsPerLevelSteps, "###"},
}};

// Dereferences the result of PreferredStructureOf, so a preferred structure must exist for the
// "Sit and Go" event name.
StructureChoice SitAndGoChoice() {
  return *PreferredStructureOf("Sit and Go");
}

}  // namespace

void ShowSitAndGoSetup() {
  frmSitAndGoSetup->Show(vbModal);
}

// Fills each caption and slider from the saved profile. Int drops the fraction, so 1,250 starting
// chips show as "1250" but place the chip slider at 2. Dead money is stored as a fraction and
// shown as a percent, so 0.35 reads "35". An exception stops the filling at that point and shows
// the setup error instead.
void frmSitAndGoSetup_Form_Load() {
  F& form = *frmSitAndGoSetup;
  const PreferencesRecord& p = udtPreferences;
  try {
    PlaceAtMainScreen(form);
    form.lblEntryFee.Caption = Format(p.lngSitAndGoEntryFee, kFeePattern);
    PlaceSlider(form.sldEntryFee, Round(p.lngSitAndGoEntryFee / 100.0));
    form.panel.txtStructureID.Text = Format(p.lngSitAndGoBlindStructureID, "##0");
    form.lblStartingChipStacks.Caption = Format(p.lngSitAndGoStartingChipStacks, "########0");
    PlaceSlider(form.sldStartingChipStacks, Int(p.lngSitAndGoStartingChipStacks / 500.0));
    form.lblHandsPerBlindLevel.Caption = Format(p.lngSitAndGoHandsPerBlindLevel, "###");
    PlaceSlider(form.sldHandsPerBlindLevel, p.lngSitAndGoHandsPerBlindLevel);
    PlaceSlider(form.sldNumPlayers, p.lngSitAndGoMaxPlayersPerTable);
    form.lblNumPlayers.Caption = Format(p.lngSitAndGoMaxPlayersPerTable, "##");
    form.lblDeadMoneyPercentile.Caption = Format(p.dblSitAndGoDeadMoneyPercentile * 100, "##0");
    PlaceSlider(form.sldDeadMoneyPercentile, Int(p.dblSitAndGoDeadMoneyPercentile * 100));
    FillStructureList(form.panel.cboStructuresList, SitAndGoChoice(), SitAndGoChoice());
  } catch (const std::exception&) {
    ShowSetupSoftwareError();
  }
}

void frmSitAndGoSetup_cboStructuresList_Click() {
  F& form = *frmSitAndGoSetup;
  ShowChosenStructure({form.panel, form.lblStartingChipStacks, form.lblHandsPerBlindLevel});
}

// Builds the new profile on a copy and writes it back only after every field has parsed, so a
// throw leaves udtPreferences as it was and keeps the dialog open. Values are read back from the
// captions, which the slider and stepper rows write; only the seat count is taken straight from
// its slider.
void frmSitAndGoSetup_cmdAcceptChanges_Click() {
  F& form = *frmSitAndGoSetup;
  PreferencesRecord accepted = udtPreferences;
  try {
    accepted.lngSitAndGoEntryFee = LabelWhole(form.lblEntryFee.Caption);
    accepted.lngSitAndGoHandsPerBlindLevel = LabelWhole(form.lblHandsPerBlindLevel.Caption);
    accepted.lngSitAndGoStartingChipStacks = LabelWhole(form.lblStartingChipStacks.Caption);
    accepted.lngSitAndGoMaxPlayersPerTable = form.sldNumPlayers.Value;
    // The caption holds a percent, so "35" is stored as 0.35.
    accepted.dblSitAndGoDeadMoneyPercentile =
        LabelNumber(form.lblDeadMoneyPercentile.Caption) / 100;
    // With no structure selected, the profile keeps its previous structure ID and name.
    if (const auto id = SelectedStructureID(form.panel.cboStructuresList)) {
      accepted.strSitAndGoBlindStructureName = form.panel.cboStructuresList.Text;
      accepted.lngSitAndGoBlindStructureID = *id;
    }
  } catch (const std::exception&) {
    ShowSetupSoftwareError();
    return;
  }
  udtPreferences = accepted;
  form.Unload();
}

// Closes the dialog and writes nothing to the profile.
void frmSitAndGoSetup_cmdCancel_Click() {
  frmSitAndGoSetup->Unload();
}

// Each dialog has its own show and hide pair because help entries take plain function pointers,
// and each pair must reach its own window's box.
void ShowSitAndGoHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                          const std::string& strText) {
  ShowHelpBox(frmSitAndGoSetup->help, lngHeight, lngLeft, lngTop, strText);
}

void HideSitAndGoHelpText() {
  HideHelpBox(frmSitAndGoSetup->help);
}

// The click handlers are set first, then the slider and stepper tables; none of these rows gets an
// extra callback.
void AttachSitAndGoHandlers(F& form) {
  form.Form_Load = frmSitAndGoSetup_Form_Load;
  form.panel.cboStructuresList.Click = frmSitAndGoSetup_cboStructuresList_Click;
  form.cmdAcceptChanges.Click = frmSitAndGoSetup_cmdAcceptChanges_Click;
  form.cmdCancel.Click = frmSitAndGoSetup_cmdCancel_Click;
  AttachSliderRows<F>(form, kSliders);
  AttachStepperRows<F>(form, kSteppers);
}

}  // namespace velmora
