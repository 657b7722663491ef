// The editor's stored structures: the active structure at opening, choosing, the modes,
// Update/Save with its checks, and Delete with the repair of the preferred structures.
#include <SQLiteCpp/SQLiteCpp.h>

#include "setup_fixture.h"

namespace velmora {
namespace {

// Stores, chooses and deletes structures through the editor. Open loads the form while Form only
// returns it, so a test that resets the form must call Open again.
class BlindEditorStore : public SetupTest {
 protected:
  static CreateNewBlindStructureForm& Open() {
    frmCreateNewBlindStructure->Load();
    return *frmCreateNewBlindStructure;
  }
  static CreateNewBlindStructureForm& Form() { return *frmCreateNewBlindStructure; }
  // Titles of all recorded message boxes in order, used to check which dialogs a step raised.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const MsgBoxCall& box : Boxes()) titles.push_back(box.title);
    return titles;
  }
  // Small blinds 10 x level on levels 1 to `levels`, "-" after, as typed into the grid.
  static void FillGrid(int32_t levels) {
    CreateNewBlindStructureForm& form = Form();
    for (int32_t n = 1; n <= 50; ++n) {
      form.txtAnteIncreaseByRound[n].Text = "-";
      // Ante is "-" on every level. Levels 1 to `levels` get small 10 * n and big 20 * n, so
      // FillGrid(10) ends with 100 and 200 at level 10.
      form.txtSmallBlindRoundIncrease[n].Text = n <= levels ? std::to_string(10 * n) : "-";
      form.txtBigBlindRoundIncrease[n].Text = n <= levels ? std::to_string(20 * n) : "-";
    }
  }
  // Clicking Save runs the name checks and the grid pass before anything is written.
  static void Save(const std::string& name) {
    Form().txtNewOrUpdatedStructureName.Text = name;
    Click(Form().cmdSaveNewBlindStructure);
  }
};

TEST_F(BlindEditorStore, OpensOnTheGameTypesStructureOrFallsBackToTheDefault) {
  // "Other" is stored after the default, so it gets ID 2.
  StoreStructure("Other", 8, 3000, 12);
  udtPreferences.strCurrentGameType = "Survivor";
  udtPreferences.strSurvivorBlindStructureName = "Other";
  CreateNewBlindStructureForm& form = Open();
  EXPECT_EQ(form.cboStructuresList.Text, "Other");
  // The ID box shows the active structure's key and cannot be edited.
  EXPECT_EQ(form.txtStructureID.Text, "2");
  EXPECT_TRUE(form.txtStructureID.Locked);
  EXPECT_EQ(form.txtRecommendedHandsPerLevel.Text, "12");
  EXPECT_EQ(form.txtRecommendedStartingChipstack.Text, "3000");
  EXPECT_EQ(form.txtSmallBlindRoundIncrease[8].Text, "200");
  EXPECT_EQ(form.txtSmallBlindRoundIncrease[9].Text, "-");
  // Opening starts in create mode.
  EXPECT_TRUE(form.optCreateANewStructure.Value());

  // A Sit and Go structure no longer stored: only the Sit and Go pair moves, and is saved.
  frmCreateNewBlindStructure.Reset();
  udtPreferences.strCurrentGameType = "Sit and Go";
  udtPreferences.strSitAndGoBlindStructureName = "Gone";
  udtPreferences.lngSitAndGoBlindStructureID = 5;
  udtPreferences.strTournamentBlindStructureName = "Gone too";
  Open();
  EXPECT_EQ(Form().cboStructuresList.Text, "Velmora Default");
  const PreferencesRecord stored = StoredProfile();
  EXPECT_EQ(stored.strSitAndGoBlindStructureName, "Velmora Default");
  EXPECT_EQ(stored.lngSitAndGoBlindStructureID, 1);
  EXPECT_EQ(stored.strTournamentBlindStructureName, "Gone too");
  // Survivor still names "Other" from the first part, so saving the Sit and Go repair kept the
  // other game types as they were.
  EXPECT_EQ(stored.strSurvivorBlindStructureName, "Other");

  // A cash game has no structure: the default is active and the profile saved all the same.
  frmCreateNewBlindStructure.Reset();
  udtPreferences.strCurrentGameType = "Cash Game";
  udtPreferences.lngDecisionTimerValue = 77;
  Open();
  EXPECT_EQ(Form().cboStructuresList.Text, "Velmora Default");
  // 77 reaching the stored profile shows that the whole preference record is written, not only its
  // structure fields.
  EXPECT_EQ(StoredProfile().lngDecisionTimerValue, 77);
}

TEST_F(BlindEditorStore, AnEmptyTableGetsTheDefaultAndTheTournamentPointsAtIt) {
  // With the default deleted, the table starts empty. Opening recreates the default and points the
  // tournament preference at its new ID, even though a cash game is current.
  DeleteBlindStructure("Velmora Default");
  udtPreferences.strCurrentGameType = "Cash Game";
  udtPreferences.strTournamentBlindStructureName = "Gone";
  CreateNewBlindStructureForm& form = Open();
  const int32_t id = FindBlindStructureID("Velmora Default");
  EXPECT_EQ(Listed(form.cboStructuresList), std::vector<std::string>{"Velmora Default"});
  EXPECT_EQ(udtPreferences.strTournamentBlindStructureName, "Velmora Default");
  EXPECT_EQ(udtPreferences.lngTournamentBlindStructureID, id);
  EXPECT_EQ(form.txtStructureID.Text, std::to_string(id));
}

TEST_F(BlindEditorStore, NewNamesAreCheckedBeforeAnythingIsStored) {
  struct Case {
    const char* typed;
    const char* title;  // "" when the name is taken
    const char* stored;
  };
  // Empty, blank, two-character and "2008 Series" names are refused with one "New Structure Name"
  // box. A case-insensitive match of a stored name is refused as a duplicate. Accepted names are
  // trimmed before storing, and a leading digit alone does not refuse "0 Hour".
  const Case kCases[] = {
      {"", "New Structure Name", nullptr},
      {"   ", "New Structure Name", nullptr},
      {"ab", "New Structure Name", nullptr},
      {"2008 Series", "New Structure Name", nullptr},
      {"velmora DEFAULT", "Duplicate Structure Name", nullptr},
      {"  Home Game  ", "", "Home Game"},
      {"0 Hour", "", "0 Hour"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    // The form and dialogs are reset for each case, but stored rows persist. The refused cases run
    // first, so their check that only the default is stored holds.
    frmCreateNewBlindStructure.Reset();
    dialogs_.emplace();
    Open();
    FillGrid(10);
    Form().txtRecommendedHandsPerLevel.Text = "12";
    Save(c.typed);
    if (c.stored) {
      EXPECT_EQ(Titles(), std::vector<std::string>{"New Structure Creation"});
      EXPECT_EQ(Form().cboStructuresList.Text, c.stored);
      EXPECT_NE(FindBlindStructureID(c.stored), 0);
      // After a successful save the name box is cleared and the new structure becomes the active
      // one.
      EXPECT_EQ(Form().txtNewOrUpdatedStructureName.Text, "");
    } else {
      EXPECT_EQ(Titles(), std::vector<std::string>{c.title});
      EXPECT_EQ(ListBlindStructures().size(), 1u);
    }
  }
  // front() is the only box of the last case.
  EXPECT_EQ(Boxes().front().prompt, "The '0 Hour' blind structure has been successfully created.");
}

TEST_F(BlindEditorStore, ADuplicateNameShowsTheStoredSpellingUnderItsMessage) {
  CreateNewBlindStructureForm& form = Open();
  std::string shownUnderMessage;
  // Wraps the current message-box hook so the name box can be read at the moment the message is
  // shown. The previous hooks are restored afterwards.
  DialogHooks previous = SetDialogHooks({});
  SetDialogHooks({.msgBox =
                      [&](const MsgBoxCall& call) {
                        shownUnderMessage = form.txtNewOrUpdatedStructureName.Text;
                        return previous.msgBox(call);
                      },
                  .inputBox = previous.inputBox,
                  .beep = previous.beep});
  Save("VELMORA default");
  SetDialogHooks(previous);
  // While the duplicate message is up, the box holds the stored spelling. It is cleared
  // afterwards.
  EXPECT_EQ(shownUnderMessage, "Velmora Default");
  EXPECT_EQ(form.txtNewOrUpdatedStructureName.Text, "");
}

TEST_F(BlindEditorStore, TheGridPassEndsTheStructureAndLiftsIllegalRows) {
  CreateNewBlindStructureForm& form = Open();
  form.txtRecommendedHandsPerLevel.Text = "10";
  FillGrid(12);
  // Level 5 with small "-" and big "1" is an illegal row inside a structure that continues to
  // level 12.
  form.txtSmallBlindRoundIncrease[5].Text = "-";
  form.txtBigBlindRoundIncrease[5].Text = "1";
  // Cancel on the "Corrupt Data" box stops the save, but the row has already been lifted to the
  // minimum 1 and 2.
  dialogs_->Answer(vbCancel);
  Save("Repaired");
  EXPECT_EQ(Titles(), std::vector<std::string>{"Corrupt Data"});
  EXPECT_EQ(form.txtSmallBlindRoundIncrease[5].Text, "1");
  EXPECT_EQ(form.txtBigBlindRoundIncrease[5].Text, "2");
  EXPECT_EQ(FindBlindStructureID("Repaired"), 0);

  // Levels 1 to 10 legal, "-" from 11: stored with nothing after level 10.
  dialogs_.emplace();
  FillGrid(10);
  // An ante past the last level is dropped, so level 11 stores 0.
  form.txtAnteIncreaseByRound[11].Text = "5";
  Save("Ten Levels");
  EXPECT_EQ(Titles(), std::vector<std::string>{"New Structure Creation"});
  const auto stored = ReadBlindStructure("Ten Levels");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->levels.smallBlinds[10], 100);
  EXPECT_EQ(stored->levels.bigBlinds[10], 200);
  EXPECT_EQ(stored->levels.antes[11], 0);
  EXPECT_EQ(stored->levels.smallBlinds[11], 0);
  EXPECT_EQ(stored->recommendedHands, 10);

  // No legal row at all.
  dialogs_.emplace();
  FillGrid(0);
  // An ante alone does not make a legal row. The pass resets it to "-" and reports the structure
  // incomplete.
  form.txtAnteIncreaseByRound[3].Text = "50";
  Save("Nothing");
  EXPECT_EQ(Titles(), std::vector<std::string>{"Structure Data Incomplete"});
  EXPECT_EQ(form.txtAnteIncreaseByRound[3].Text, "-");
  EXPECT_EQ(FindBlindStructureID("Nothing"), 0);
}

TEST_F(BlindEditorStore, AZeroHandsRecommendationAsksFirst) {
  CreateNewBlindStructureForm& form = Open();
  form.txtRecommendedHandsPerLevel.Text = "0";
  // Cancel on "Missing Data" stores nothing. With no scripted answer, the second save goes on and
  // stores 0 hands.
  dialogs_->Answer(vbCancel);
  Save("No Hands");
  EXPECT_EQ(Titles(), std::vector<std::string>{"Missing Data"});
  EXPECT_EQ(FindBlindStructureID("No Hands"), 0);
  dialogs_.emplace();
  Save("No Hands");
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Missing Data", "New Structure Creation"}));
  EXPECT_EQ(ReadBlindStructure("No Hands")->recommendedHands, 0);
}

TEST_F(BlindEditorStore, UpdateRewritesTheActiveStructureButNeverTheDefault) {
  StoreStructure("Other", 8);
  CreateNewBlindStructureForm& form = Open();
  // Update mode locks the name box, and updating the default is refused with one box.
  Click(form.optUpdateActiveStructure);
  EXPECT_TRUE(form.txtNewOrUpdatedStructureName.Locked);
  Click(form.cmdSaveNewBlindStructure);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Software Integrity Protection"});

  dialogs_.emplace();
  // Index 0 of the list is "Other".
  PickItem(form.cboStructuresList, 0);
  ASSERT_EQ(form.cboStructuresList.Text, "Other");
  // Choosing always returns to create mode with an empty, editable name box.
  EXPECT_TRUE(form.optCreateANewStructure.Value());
  EXPECT_FALSE(form.txtNewOrUpdatedStructureName.Locked);
  Click(form.optUpdateActiveStructure);
  form.txtRecommendedHandsPerLevel.Text = "9";
  // A value still being typed is checked before the grid is read: "1,500" is 1500, not 1.
  form.MoveFocus(&form.txtSmallBlindRoundIncrease[1]);
  form.txtSmallBlindRoundIncrease[1].Text = "1,500";
  // The save starts with level 1 still focused. Its pending "1,500" is checked first, which also
  // doubles it to a 3000 big blind.
  form.cmdSaveNewBlindStructure.RaiseClick();
  EXPECT_EQ(Titles(), std::vector<std::string>{"Update Current Structure"});
  EXPECT_EQ(Boxes().back().prompt, "The 'Other' blind structure has been successfully updated.");
  const auto stored = ReadBlindStructure("Other");
  // The update keeps ID 2, rewriting the row in place.
  EXPECT_EQ(stored->id, 2);
  EXPECT_EQ(stored->recommendedHands, 9);
  EXPECT_EQ(stored->levels.smallBlinds[1], 1500);
  EXPECT_EQ(stored->levels.bigBlinds[1], 3000);
}

TEST_F(BlindEditorStore, UpdateWithoutAnActiveStructureSavesNothing) {
  CreateNewBlindStructureForm& form = Open();
  form.cboStructuresList.SetListIndex(-1);
  form.cboStructuresList.Text.clear();
  // Choosing update mode without an active structure already raises "No Active Structure", and
  // Save raises it again.
  Click(form.optUpdateActiveStructure);
  Click(form.cmdSaveNewBlindStructure);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"No Active Structure", "No Active Structure"}));
  EXPECT_EQ(ListBlindStructures().size(), 1u);
}

TEST_F(BlindEditorStore, AFailedWriteIsNeverReportedAsCreated) {
  CreateNewBlindStructureForm& form = Open();
  {
    // The trigger makes every insert into "Blind Structures" fail. The connection closes at the
    // end of the block, before the form writes.
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
    db.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON \"Blind Structures\" "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
  form.txtRecommendedHandsPerLevel.Text = "10";
  Save("Refused");
  // The failed insert gives only "Corrupted Data", with no creation message, and the list keeps
  // only the default.
  EXPECT_EQ(Titles(), std::vector<std::string>{"Corrupted Data"});
  EXPECT_EQ(Listed(form.cboStructuresList), std::vector<std::string>{"Velmora Default"});
}

TEST_F(BlindEditorStore, DeletingRepairsEveryGameTypeThatPreferredTheStructure) {
  StoreStructure("Shared", 8);
  PreferencesRecord& p = udtPreferences;
  p.strSitAndGoBlindStructureName = p.strSurvivorBlindStructureName = "Shared";
  p.strTournamentBlindStructureName = "Velmora Default";
  p.strCurrentGameType = "Sit and Go";
  CreateNewBlindStructureForm& form = Open();
  ASSERT_EQ(form.cboStructuresList.Text, "Shared");
  // Yes confirms the deletion.
  dialogs_->Answer(vbYes);
  Click(form.cmdDeleteStructure);
  // One "Personal Preference Update" box appears for each game type that preferred the deleted
  // structure: here Sit and Go and Survivor, not Tournament.
  EXPECT_EQ(Titles(),
            (std::vector<std::string>{"Confirm Deletion of Structure", "Deletion Confirmed",
                                      "Personal Preference Update", "Personal Preference Update"}));
  EXPECT_EQ(Boxes()[0].prompt, "Delete 'Shared' from your structure archives?");
  EXPECT_EQ(Boxes()[2].prompt.substr(0, 80),
            "The deleted structure was your currently preferred structure for 'Sit and Go's'.");
  EXPECT_EQ(Listed(form.cboStructuresList), std::vector<std::string>{"Velmora Default"});
  EXPECT_EQ(form.cboStructuresList.Text, "Velmora Default");
  const PreferencesRecord stored = StoredProfile();
  EXPECT_EQ(stored.strSitAndGoBlindStructureName, "Velmora Default");
  EXPECT_EQ(stored.lngSitAndGoBlindStructureID, 1);
  EXPECT_EQ(stored.strSurvivorBlindStructureName, "Velmora Default");
}

TEST_F(BlindEditorStore, DeletingTheLastStructureCreatesTheDefaultAfresh) {
  StoreStructure("Only", 8);
  DeleteBlindStructure("Velmora Default");
  udtPreferences.strCurrentGameType = "Tournament";
  udtPreferences.strTournamentBlindStructureName = "Only";
  udtPreferences.lngDecisionTimerValue = 55;
  CreateNewBlindStructureForm& form = Open();
  dialogs_->Answer(vbYes);
  Click(form.cmdDeleteStructure);
  // The Tournament moves silently, and the profile is saved.
  EXPECT_EQ(Titles(),
            (std::vector<std::string>{"Confirm Deletion of Structure", "Deletion Confirmed"}));
  const int32_t id = FindBlindStructureID("Velmora Default");
  // "Only" held ID 2, so the recreated default must get a higher one.
  EXPECT_GT(id, 2);
  EXPECT_EQ(Listed(form.cboStructuresList), std::vector<std::string>{"Velmora Default"});
  EXPECT_EQ(StoredProfile().strTournamentBlindStructureName, "Velmora Default");
  EXPECT_EQ(StoredProfile().lngTournamentBlindStructureID, id);
  EXPECT_EQ(StoredProfile().lngDecisionTimerValue, 55);
}

TEST_F(BlindEditorStore, RefusedAndUnconfirmedDeletionsChangeNothing) {
  StoreStructure("Other", 8);
  CreateNewBlindStructureForm& form = Open();
  // The default is active at opening, and its deletion is refused.
  Click(form.cmdDeleteStructure);
  EXPECT_EQ(Titles(), std::vector<std::string>{"Software Integrity"});

  PickItem(form.cboStructuresList, 0);
  // Both No and Cancel stop after the confirmation box.
  for (VbMsgBoxResult answer : {vbNo, vbCancel}) {
    dialogs_.emplace();
    dialogs_->Answer(answer);
    Click(form.cmdDeleteStructure);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Confirm Deletion of Structure"});
  }
  // A row another program removed first.
  DeleteBlindStructure("Other");
  dialogs_.emplace();
  dialogs_->Answer(vbYes);
  Click(form.cmdDeleteStructure);
  EXPECT_EQ(Titles(),
            (std::vector<std::string>{"Confirm Deletion of Structure", "DB Out of Sync Error"}));
  EXPECT_EQ(Listed(form.cboStructuresList), (std::vector<std::string>{"Other", "Velmora Default"}));
}

}  // namespace
}  // namespace velmora
