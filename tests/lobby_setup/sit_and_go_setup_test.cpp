// The Sit and Go dialog: opening from the profile with the structure fallback, the sliders
// and steppers, Accept and Cancel, the help box, and the main screen's button.
#include "setup_fixture.h"

namespace velmora {
namespace {

// Open loads the dialog from whatever the profile holds, so each test seeds udtPreferences first.
class SitAndGoSetup : public SetupTest {
 protected:
  SitAndGoSetupForm& Open() {
    frmSitAndGoSetup->Load();
    return *frmSitAndGoSetup;
  }
};

TEST_F(SitAndGoSetup, OpensOnTheProfilesValuesAndStructure) {
  // "Turbo" has 12 levels and recommends 2000 chips and 10 hands. It is stored after the default
  // row, so it gets ID 2.
  StoreStructure("Turbo", 12, 2000, 10);
  PreferencesRecord& p = udtPreferences;
  p.lngSitAndGoEntryFee = 1500;
  p.lngSitAndGoStartingChipStacks = 1750;
  p.lngSitAndGoHandsPerBlindLevel = 12;
  p.lngSitAndGoMaxPlayersPerTable = 6;
  p.dblSitAndGoDeadMoneyPercentile = 0.35;
  p.strSitAndGoBlindStructureName = "Turbo";
  p.lngSitAndGoBlindStructureID = 77;
  SitAndGoSetupForm& form = Open();
  EXPECT_EQ(Text(form.lblEntryFee.Caption), "$1,500");
  // The fee slider position is the fee divided by 100: 1500 gives 15.
  EXPECT_EQ(form.sldEntryFee.Value, 15);
  EXPECT_EQ(Text(form.lblStartingChipStacks.Caption), "1750");
  EXPECT_EQ(form.sldStartingChipStacks.Value, 3);
  EXPECT_EQ(Text(form.lblHandsPerBlindLevel.Caption), "12");
  EXPECT_EQ(Text(form.lblNumPlayers.Caption), "6");
  EXPECT_EQ(form.sldNumPlayers.Value, 6);
  EXPECT_EQ(Text(form.lblDeadMoneyPercentile.Caption), "35");
  EXPECT_EQ(form.panel.cboStructuresList.Text, "Turbo");
  EXPECT_EQ(Listed(form.panel.cboStructuresList),
            (std::vector<std::string>{"Turbo", "Velmora Default"}));
  // The row's own ID replaces the profile's stale one, and Accept stores it.
  EXPECT_EQ(form.panel.txtStructureID.Text, "2");
  EXPECT_TRUE(form.panel.txtStructureID.Locked);
  EXPECT_EQ(form.lblStartingChipStacks.ToolTipText, "Structure author recommends 2000.");
  EXPECT_EQ(form.lblHandsPerBlindLevel.ToolTipText, "Structure author recommends 10.");
  EXPECT_TRUE(Boxes().empty());
  Click(form.cmdAcceptChanges);
  EXPECT_EQ(p.lngSitAndGoBlindStructureID, 2);
  EXPECT_EQ(p.lngSitAndGoEntryFee, 1500);
  EXPECT_EQ(p.lngSitAndGoStartingChipStacks, 1750);
  EXPECT_DOUBLE_EQ(p.dblSitAndGoDeadMoneyPercentile, 0.35);
  // Accept stores the values and then unloads the dialog.
  EXPECT_TRUE(form.WasUnloaded());
}

TEST_F(SitAndGoSetup, FeeSliderRoundsHalvesToEvenAndTheLabelKeepsTheFee) {
  // Each pair is a fee and its expected slider position. 250 / 100 = 2.5 rounds to 2 and 3.5
  // rounds to 4. 99999 is clamped to 100 and 0 is raised to 1. The label always shows the exact
  // fee.
  for (auto [fee, position] : {std::pair{250, 2}, {350, 4}, {99999, 100}, {0, 1}}) {
    SCOPED_TRACE(fee);
    frmSitAndGoSetup.Reset();
    udtPreferences.lngSitAndGoEntryFee = fee;
    SitAndGoSetupForm& form = Open();
    EXPECT_EQ(form.sldEntryFee.Value, position);
    EXPECT_EQ(Text(form.lblEntryFee.Caption), Format(fee, "$###,###,##0"));
  }
}

TEST_F(SitAndGoSetup, SlidersWriteTheirLabelsAndAcceptStoresTheLabels) {
  udtPreferences.lngSitAndGoStartingChipStacks = 1750;
  SitAndGoSetupForm& form = Open();
  // A press on the thumb without a move shows the slider's own value.
  MouseDown(form.sldStartingChipStacks, vbLeftButton);
  EXPECT_EQ(Text(form.lblStartingChipStacks.Caption), "1500");
  SlideTo(form.sldEntryFee, 10);
  EXPECT_EQ(Text(form.lblEntryFee.Caption), "$1,000");
  // A value set directly appears in the label only after a move with the left button held.
  form.sldDeadMoneyPercentile.Value = 35;
  MouseMove(form.sldDeadMoneyPercentile, vbLeftButton);
  SlideTo(form.sldNumPlayers, 9);
  form.sldHandsPerBlindLevel.Value = 40;
  MouseMove(form.sldHandsPerBlindLevel, 0);  // no button held: the label stays
  Click(form.cmdAcceptChanges);
  const PreferencesRecord& p = udtPreferences;
  EXPECT_EQ(p.lngSitAndGoStartingChipStacks, 1500);
  EXPECT_EQ(p.lngSitAndGoEntryFee, 1000);
  EXPECT_DOUBLE_EQ(p.dblSitAndGoDeadMoneyPercentile, 0.35);
  EXPECT_EQ(p.lngSitAndGoMaxPlayersPerTable, 9);
  // Accept stores labels, and this label never changed, so 40 is not stored.
  EXPECT_NE(p.lngSitAndGoHandsPerBlindLevel, 40);
}

// The profile values are at or past the slider ends, but the steppers still move them: the fee
// goes from 10,000 to 11,000 and hands from 120 to 121. The slider stays at 100, and Accept stores
// the label values.
TEST_F(SitAndGoSetup, SteppersGoBeyondTheSlidersAndAcceptTakesTheirValue) {
  udtPreferences.lngSitAndGoEntryFee = 10000;
  udtPreferences.lngSitAndGoHandsPerBlindLevel = 120;
  SitAndGoSetupForm& form = Open();
  StepUpDown(form.updEntryFeeUpDownButtons, true);
  StepUpDown(form.updHPLSlider, true);
  EXPECT_EQ(Text(form.lblEntryFee.Caption), "$11,000");
  EXPECT_EQ(form.sldEntryFee.Value, 100);
  Click(form.cmdAcceptChanges);
  EXPECT_EQ(udtPreferences.lngSitAndGoEntryFee, 11000);
  EXPECT_EQ(udtPreferences.lngSitAndGoHandsPerBlindLevel, 121);
}

// Each of the three moved fields must keep its value from before the dialog opened.
TEST_F(SitAndGoSetup, CancelAfterAnyMoveLeavesTheProfileAsItWas) {
  const PreferencesRecord before = udtPreferences;
  SitAndGoSetupForm& form = Open();
  SlideTo(form.sldEntryFee, 50);
  SlideTo(form.sldNumPlayers, 2);
  StepUpDown(form.updStartingChipStacks, true);
  Click(form.cmdCancel);
  EXPECT_TRUE(form.WasUnloaded());
  EXPECT_EQ(udtPreferences.lngSitAndGoEntryFee, before.lngSitAndGoEntryFee);
  EXPECT_EQ(udtPreferences.lngSitAndGoMaxPlayersPerTable, before.lngSitAndGoMaxPlayersPerTable);
  EXPECT_EQ(udtPreferences.lngSitAndGoStartingChipStacks, before.lngSitAndGoStartingChipStacks);
}

// A left press shows nothing. A right press shows the box at fixed coordinates with the label's
// help, and releasing hides the box and clears its text.
TEST_F(SitAndGoSetup, HelpShowsWhileTheRightButtonIsHeld) {
  SitAndGoSetupForm& form = Open();
  MouseDown(form.labelStartingChipstacks, vbLeftButton);
  EXPECT_FALSE(form.help.picHelpTextBox.Visible);
  MouseDown(form.labelStartingChipstacks, vbRightButton);
  EXPECT_TRUE(form.help.picHelpTextBox.Visible);
  EXPECT_EQ(form.help.picHelpTextBox.Left, 305);
  EXPECT_EQ(form.help.picHelpTextBox.Top, 155);
  EXPECT_EQ(form.help.picHelpTextBox.Height, 65);
  EXPECT_EQ(form.help.txtHelpText.Text,
            "The amount of chips with which each player will start this event.");
  MouseUp(form.labelStartingChipstacks, vbRightButton);
  EXPECT_FALSE(form.help.picHelpTextBox.Visible);
  EXPECT_EQ(form.help.txtHelpText.Text, "");
}

// Option 1 selects Sit and Go. Slider 25 gives $2,500, and after Accept the form no longer exists
// and the main screen label shows the new fee.
TEST_F(SitAndGoSetup, ChangeStructureOpensItModallyAndTheMainScreenShowsTheAcceptedValues) {
  MainSignUpForm& main = *frmMainSignUp;
  Click(main.optGameType[1]);
  ActWhenShown(*frmSitAndGoSetup, [] {
    SitAndGoSetupForm& form = *frmSitAndGoSetup;
    SlideTo(form.sldEntryFee, 25);
    Click(form.cmdAcceptChanges);
  });
  Click(main.cmdSetupStructure);
  EXPECT_FALSE(frmSitAndGoSetup.Exists());
  EXPECT_EQ(udtPreferences.lngSitAndGoEntryFee, 2500);
  EXPECT_EQ(Text(main.lblEntryFee.Caption), "$2,500");
}

}  // namespace
}  // namespace velmora
