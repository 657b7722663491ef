// The windows as a user reaches them: each setup dialog opened from the main screen, values
// accepted and kept over a restart; a structure created, updated and deleted in the editor;
// a tournament launched on the new structure.
#include "setup_fixture.h"
#include "table/commands/table_commands.h"
#include "table/model/frmBlindStructureView.h"

namespace velmora {
namespace {

// ChangeStructure picks a game-type option on the main screen and presses "Change Structure". The
// dialog's actions are queued through ActWhenShown so they run during the modal wait.
class SetupEndToEnd : public SetupTest {
 protected:
  // The main screen's "Change Structure" for game type `option`; `act` runs in the dialog.
  void ChangeStructure(int32_t option, Form& dialog, std::function<void()> act) {
    MainSignUpForm& main = *frmMainSignUp;
    // An ASSERT failing here returns from this helper only; the calling test goes on.
    ASSERT_TRUE(Click(main.optGameType[option]));
    // The action is queued before the click because the click shows the dialog modally and returns
    // only after it closes.
    ActWhenShown(dialog, std::move(act));
    ASSERT_TRUE(Click(main.cmdSetupStructure));
    EXPECT_FALSE(dialog.Visible());
  }
  // Leaves through "Save Active Profile" and starts again on the same database.
  void Restart() {
    // The profile is saved through the main screen before anything is reset. Values checked after
    // the restart therefore come from the database, not from memory.
    Click(frmMainSignUp->cmdSaveProfile);
    ResetSetupForms();
    ResetForms();
    ResetGameState();
    OpenMainScreen();
  }
  // TypeLevels fills all 50 editor rows. Rows up to `levels` get small blind unit×n and big blind
  // 2×unit×n; the rest get "-", and antes are always "-". For example, with levels 6 and unit 25,
  // row 6 is 150/300 and row 7 is "-".
  static void TypeLevels(CreateNewBlindStructureForm& editor, int32_t levels, int32_t unit) {
    for (int32_t n = 1; n <= 50; ++n) {
      editor.txtAnteIncreaseByRound[n].Text = "-";
      editor.txtSmallBlindRoundIncrease[n].Text = n <= levels ? std::to_string(unit * n) : "-";
      editor.txtBigBlindRoundIncrease[n].Text = n <= levels ? std::to_string(2 * unit * n) : "-";
    }
  }
};

TEST_F(SetupEndToEnd, EveryDialogsAcceptedValuesOutliveARestart) {
  // Options 0 to 3 open the tournament, sit and go, survivor and cash game dialogs in turn.
  ChangeStructure(0, *frmTournamentSetup, [] {
    TournamentSetupForm& form = *frmTournamentSetup;
    SlideTo(form.sldEntryFee, 7);
    StepUpDown(form.updSliderUpDownButtons, true);
    Click(form.chkRebuysAllowed);
    Click(form.cmdAcceptChanges);
  });
  // The table count is read after the tournament accept, so the check after the restart compares
  // against what was stored.
  const int32_t tables = udtPreferences.lngTournamentNumberOfTables;
  ChangeStructure(1, *frmSitAndGoSetup, [] {
    SlideTo(frmSitAndGoSetup->sldNumPlayers, 6);
    Click(frmSitAndGoSetup->cmdAcceptChanges);
  });
  ChangeStructure(2, *frmSurvivorSetup, [] {
    SlideTo(frmSurvivorSetup->sldHandsPerBlindLevel, 33);
    Click(frmSurvivorSetup->cmdAcceptChanges);
  });
  ChangeStructure(3, *frmCashGameSetup, [] {
    CashGameSetupForm& form = *frmCashGameSetup;
    SlideTo(form.sldStartingChipStacks, 40);
    SlideTo(form.sldSmallBlindSize, 20);
    SlideTo(form.sldBigBlindSize, 40);
    SlideTo(form.sldAnteSize, 0);
    Click(form.cmdAcceptChanges);
  });
  // No box is expected. The cash stakes give 4000 / 40 = 100 big blinds, inside the 50 to 200
  // band, with no ante.
  EXPECT_TRUE(Boxes().empty());

  Restart();
  const PreferencesRecord& p = udtPreferences;
  EXPECT_EQ(p.lngTournamentEntryFee, 700);
  EXPECT_EQ(p.lngTournamentNumberOfTables, tables);
  EXPECT_TRUE(p.booTournamentRebuysAllowed);
  EXPECT_EQ(p.lngSitAndGoMaxPlayersPerTable, 6);
  EXPECT_EQ(p.lngSurvivorHandsPerBlindLevel, 33);
  EXPECT_EQ(p.lngCashGameStartingChipStacks, 4000);
  EXPECT_EQ(p.lngCashGameSmallBlindSize, 20);
  EXPECT_EQ(p.lngCashGameBigBlindSize, 40);
  EXPECT_EQ(p.lngCashGameAnteSize, 0);
  // The main screen reopens on the last game type chosen, option 3.
  EXPECT_EQ(Text(frmMainSignUp->lblGameType.Caption), "Cash Game");
}

TEST_F(SetupEndToEnd, AStructureMadeInTheEditorCarriesATournament) {
  MainSignUpForm& main = *frmMainSignUp;
  // The editor's actions run in the modal wait that cmdCreateNewStructure opens.
  ActWhenShown(*frmCreateNewBlindStructure, [this] {
    CreateNewBlindStructureForm& editor = *frmCreateNewBlindStructure;
    // Create "Club Night" and "Scratch" from typed levels.
    for (const char* name : {"Club Night", "Scratch"}) {
      TypeLevels(editor, 6, 25);
      editor.txtRecommendedHandsPerLevel.Text = "15";
      editor.txtRecommendedStartingChipstack.Text = "5000";
      editor.txtNewOrUpdatedStructureName.Text = name;
      Click(editor.cmdSaveNewBlindStructure);
    }
    // Update "Club Night": its first level becomes 50/100.
    SelectStructureEntry(editor.cboStructuresList, "Club Night");
    Click(editor.optUpdateActiveStructure);
    editor.txtSmallBlindRoundIncrease[1].Text = "50";
    editor.txtBigBlindRoundIncrease[1].Text = "100";
    Click(editor.cmdSaveNewBlindStructure);
    // Delete "Scratch".
    SelectStructureEntry(editor.cboStructuresList, "Scratch");
    // Yes is queued for the deletion prompt before the delete click.
    dialogs_->Answer(vbYes);
    Click(editor.cmdDeleteStructure);
    Click(editor.cmdCancel);
  });
  ASSERT_TRUE(Click(main.cmdCreateNewStructure));
  EXPECT_EQ(LastBoxTitle(), "Deletion Confirmed");
  EXPECT_EQ(FindBlindStructureID("Scratch"), 0);
  ASSERT_NE(FindBlindStructureID("Club Night"), 0);

  ChangeStructure(0, *frmTournamentSetup, [] {
    TournamentSetupForm& form = *frmTournamentSetup;
    SelectStructureEntry(form.panel.cboStructuresList, "Club Night");
    // Row 1 shows the updated small blind of 50. Row 6 shows big blind 2×25×6 = 300, and row 7,
    // past the six levels, shows "-".
    EXPECT_EQ(form.panel.flexBlindStructure.TextMatrix(1, 2), "50");
    EXPECT_EQ(form.panel.flexBlindStructure.TextMatrix(6, 3), "300");
    EXPECT_EQ(form.panel.flexBlindStructure.TextMatrix(7, 3), "-");
    EXPECT_EQ(form.lblHandsPerBlindLevel.ToolTipText, "Structure author recommends 15.");
    Click(form.cmdAcceptChanges);
  });
  EXPECT_EQ(udtPreferences.strTournamentBlindStructureName, "Club Night");
  EXPECT_EQ(udtPreferences.lngTournamentBlindStructureID, FindBlindStructureID("Club Night"));
  EXPECT_EQ(Text(main.lblBlindStructureName.Caption), "Club Night");

  AttachTableCommands();  // as start-up does
  ASSERT_TRUE(Click(main.cmdPlayEvent));
  EXPECT_EQ(udtEvent.strGameType, "Tournament");
  EXPECT_EQ(udtEvent.strBlindStructureName, "Club Night");
  EXPECT_EQ(udtEvent.lngLevelSmallBlinds[1], 50);
  EXPECT_EQ(udtEvent.lngLevelBigBlinds[1], 100);
  EXPECT_EQ(udtEvent.lngLevelBigBlinds[6], 300);
  // An empty level is held as 0 in the event.
  EXPECT_EQ(udtEvent.lngLevelSmallBlinds[7], 0);

  // The table's structure window shows the same levels.
  TableForm& table = *frmTable;
  table.cmdShowGameOptions.RaiseClick();
  std::vector<std::string> firstLevel;
  // onEvents runs on each yield while the structure view is modal. It reads row 1 once, then
  // unloads the view so the double click can return.
  onEvents = [&firstLevel] {
    if (!firstLevel.empty() || !frmBlindStructureView.Exists()) return;
    const Grid& grid = frmBlindStructureView->flexBlindStructure;
    for (int32_t col = 0; col < 4; ++col) firstLevel.push_back(grid.TextMatrix(1, col));
    EXPECT_EQ(grid.TextMatrix(6, 3), "300");
    frmBlindStructureView->Unload();
  };
  table.lblStructureView.RaiseDblClick();
  EXPECT_EQ(firstLevel, (std::vector<std::string>{"1", "0", "50", "100"}));
}

}  // namespace
}  // namespace velmora
