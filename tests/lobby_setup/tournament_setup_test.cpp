// The Tournament dialog: a stored value beyond a slider, the steppers and the total of
// players, the rebuy and add-on boxes, the freeroll rule and Accept.
#include "setup_fixture.h"

namespace velmora {
namespace {

// Fixture for the Tournament setup dialog; Open loads the form from udtPreferences, which must be
// set first.
class TournamentSetup : public SetupTest {
 protected:
  TournamentSetupForm& Open() {
    frmTournamentSetup->Load();
    return *frmTournamentSetup;
  }
};

// Forty tables lie beyond the tables slider, which stops at 10. The label still shows 40, the
// total is 40 x 9 = 360 players, loading raises no message box, and Accept keeps 40 since the
// slider was never moved.
TEST_F(TournamentSetup, FortyStoredTablesStayInTheLabelWhileTheSliderStopsAtItsEnd) {
  udtPreferences.lngTournamentNumberOfTables = 40;
  udtPreferences.lngTournamentMaxPlayersPerTable = 9;
  TournamentSetupForm& form = Open();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(Text(form.lblTotalTables.Caption), "40");
  EXPECT_EQ(form.sldNumTableAdjust.Value, 10);
  EXPECT_EQ(Text(form.lblPlayersPerTable.Caption), "360 total players");
  Click(form.cmdAcceptChanges);
  EXPECT_EQ(udtPreferences.lngTournamentNumberOfTables, 40);
}

// The tables stepper stops at 500: two steps up from 499 give 500, or 4,500 players at 9 per
// table. Setting 10 players per table gives 5,000. The tables slider then sets 2 tables (20
// players), and stepping down from 2 leaves 2.
TEST_F(TournamentSetup, TheTablesStepperAndThePlayersSliderKeepTheTotal) {
  udtPreferences.lngTournamentNumberOfTables = 499;
  udtPreferences.lngTournamentMaxPlayersPerTable = 9;
  TournamentSetupForm& form = Open();
  StepUpDown(form.updSliderUpDownButtons, true);
  StepUpDown(form.updSliderUpDownButtons, true);
  EXPECT_EQ(Text(form.lblTotalTables.Caption), "500");
  EXPECT_EQ(Text(form.lblPlayersPerTable.Caption), "4,500 total players");
  SlideTo(form.sldNumPlayers, 10);
  EXPECT_EQ(Text(form.lblPlayersPerTable.Caption), "5,000 total players");
  SlideTo(form.sldNumTableAdjust, 2);
  EXPECT_EQ(Text(form.lblTotalTables.Caption), "2");
  EXPECT_EQ(Text(form.lblPlayersPerTable.Caption), "20 total players");
  StepUpDown(form.updSliderUpDownButtons, false);
  EXPECT_EQ(Text(form.lblTotalTables.Caption), "2");
}

// Each stepper changes only its own label: the entry fee steps by $500 (9900 to 10400), chips by
// 500 (49500 to 50000) and hands by 1 (120 to 121). The fee slider stays at stop 99, yet Accept
// stores the label values.
TEST_F(TournamentSetup, SteppersWriteTheirLabelsAndLeaveTheSliders) {
  udtPreferences.lngTournamentEntryFee = 9900;
  udtPreferences.lngTournamentStartingChipStacks = 49500;
  udtPreferences.lngTournamentHandsPerBlindLevel = 120;
  TournamentSetupForm& form = Open();
  StepUpDown(form.updEntryFeeUpDownButtons, true);
  StepUpDown(form.updStartingChipStacks, true);
  StepUpDown(form.updHPLSlider, true);
  EXPECT_EQ(Text(form.lblEntryFee.Caption), "$10,400");
  EXPECT_EQ(Text(form.lblStartingChipStacks.Caption), "50000");
  EXPECT_EQ(Text(form.lblHandsPerBlindLevel.Caption), "121");
  EXPECT_EQ(form.sldEntryFee.Value, 99);
  Click(form.cmdAcceptChanges);
  EXPECT_EQ(udtPreferences.lngTournamentEntryFee, 10400);
  EXPECT_EQ(udtPreferences.lngTournamentStartingChipStacks, 50000);
  EXPECT_EQ(udtPreferences.lngTournamentHandsPerBlindLevel, 121);
}

// A stored add-on without rebuys is cleared while the form loads, before any Accept. The add-on
// box is unchecked and disabled, and the preference is already false.
TEST_F(TournamentSetup, RebuysStoredOffOpenWithTheAddOnClosedAndClearedAtOnce) {
  udtPreferences.booTournamentRebuysAllowed = false;
  udtPreferences.booTournamentAddonAllowed = true;
  TournamentSetupForm& form = Open();
  EXPECT_EQ(form.chkRebuysAllowed.Value(), vbUnchecked);
  EXPECT_EQ(form.chkAddOnAllowed.Value(), vbUnchecked);
  EXPECT_FALSE(form.chkAddOnAllowed.Enabled);
  EXPECT_FALSE(udtPreferences.booTournamentAddonAllowed);
  // Ticking rebuys opens the add-on box; clearing them clears and closes it again.
  Click(form.chkRebuysAllowed);
  // ASSERT_TRUE requires the click on the add-on box to take effect, which it can only do once
  // ticking rebuys has enabled the box.
  ASSERT_TRUE(Click(form.chkAddOnAllowed));
  Click(form.chkRebuysAllowed);
  EXPECT_EQ(form.chkAddOnAllowed.Value(), vbUnchecked);
  EXPECT_FALSE(form.chkAddOnAllowed.Enabled);
  // Cancel leaves the preference as loading left it, false.
  Click(form.cmdCancel);
  EXPECT_FALSE(udtPreferences.booTournamentAddonAllowed);
}

// With rebuys ticked and the fee slid to $0, the first Accept shows a "Cashier" box and keeps the
// form open. The stored fee stays 500 and both boxes are cleared. The second Accept raises no
// further box and stores a freeroll with neither rebuys nor add-ons.
TEST_F(TournamentSetup, AFreerollWithRebuysIsRefusedOnceAndThenStoredWithout) {
  udtPreferences.booTournamentRebuysAllowed = true;
  udtPreferences.booTournamentAddonAllowed = true;
  udtPreferences.lngTournamentEntryFee = 500;
  TournamentSetupForm& form = Open();
  EXPECT_EQ(form.chkAddOnAllowed.Value(), vbChecked);
  SlideTo(form.sldEntryFee, 0);
  EXPECT_EQ(Text(form.lblEntryFee.Caption), "$0");
  Click(form.cmdAcceptChanges);
  ASSERT_EQ(LastBoxTitle(), "Cashier");
  // Only the first 86 characters, the opening sentence of the prompt, are compared.
  EXPECT_EQ(Boxes().back().prompt.substr(0, 86),
            "You have checked the 'Rebuys' option, but the tournament is a Freeroll (no entry "
            "fee).");
  EXPECT_TRUE(form.Loaded());
  EXPECT_EQ(udtPreferences.lngTournamentEntryFee, 500);
  EXPECT_EQ(form.chkRebuysAllowed.Value(), vbUnchecked);
  EXPECT_EQ(form.chkAddOnAllowed.Value(), vbUnchecked);
  Click(form.cmdAcceptChanges);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(udtPreferences.lngTournamentEntryFee, 0);
  EXPECT_FALSE(udtPreferences.booTournamentRebuysAllowed);
  EXPECT_FALSE(udtPreferences.booTournamentAddonAllowed);
}

// Picking the stored "Deep" structure (ID 2) sets the chips tooltip to its recommended 5000. The
// slider stops are then stored as entry fee 3 x 100 = 300, chips 6 x 500 = 3000, 8 hands, a dead
// money fraction of 0.65, 7 players and 4 tables. The add-on box was never ticked, so it stays
// false.
TEST_F(TournamentSetup, AcceptStoresEveryShownValueAndTheChosenStructure) {
  StoreStructure("Deep", 20, 5000, 20);
  TournamentSetupForm& form = Open();
  ComboBox& list = form.panel.cboStructuresList;
  PickItem(list, 0);
  ASSERT_EQ(list.Text, "Deep");
  EXPECT_EQ(form.lblStartingChipStacks.ToolTipText, "Structure author recommends 5000.");
  SlideTo(form.sldEntryFee, 3);
  SlideTo(form.sldStartingChipStacks, 6);
  SlideTo(form.sldHandsPerBlindLevel, 8);
  SlideTo(form.sldDeadMoneyPercentile, 65);
  SlideTo(form.sldNumPlayers, 7);
  SlideTo(form.sldNumTableAdjust, 4);
  Click(form.chkRebuysAllowed);
  Click(form.cmdAcceptChanges);
  const PreferencesRecord& p = udtPreferences;
  EXPECT_EQ(p.strTournamentBlindStructureName, "Deep");
  EXPECT_EQ(p.lngTournamentBlindStructureID, 2);
  EXPECT_EQ(p.lngTournamentEntryFee, 300);
  EXPECT_EQ(p.lngTournamentStartingChipStacks, 3000);
  EXPECT_EQ(p.lngTournamentHandsPerBlindLevel, 8);
  EXPECT_DOUBLE_EQ(p.dblTournamentDeadMoneyPercentile, 0.65);
  EXPECT_EQ(p.lngTournamentMaxPlayersPerTable, 7);
  EXPECT_EQ(p.lngTournamentNumberOfTables, 4);
  EXPECT_TRUE(p.booTournamentRebuysAllowed);
  EXPECT_FALSE(p.booTournamentAddonAllowed);
}

// Holding the right button on the add-on box shows the help panel at left 265, top 335 with a text
// height of 160; releasing the button hides it.
TEST_F(TournamentSetup, TheAddOnBoxShowsItsHelpWhileTheRightButtonIsHeld) {
  udtPreferences.booTournamentRebuysAllowed = true;
  TournamentSetupForm& form = Open();
  MouseDown(form.chkAddOnAllowed, vbRightButton);
  EXPECT_TRUE(form.help.picHelpTextBox.Visible);
  EXPECT_EQ(form.help.picHelpTextBox.Left, 265);
  EXPECT_EQ(form.help.picHelpTextBox.Top, 335);
  EXPECT_EQ(form.help.txtHelpText.Height, 160);
  EXPECT_EQ(form.help.txtHelpText.Text.substr(0, 41), "Add-ons are the bed-partner of the Rebuy.");
  MouseUp(form.chkAddOnAllowed, vbRightButton);
  EXPECT_FALSE(form.help.picHelpTextBox.Visible);
}

}  // namespace
}  // namespace velmora
