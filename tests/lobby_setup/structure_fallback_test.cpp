// The structure lists of the setup dialogs: the fallback to "Velmora Default", with the
// profile's name and ID always naming the same stored row.
#include <SQLiteCpp/SQLiteCpp.h>

#include "setup_fixture.h"

namespace velmora {
namespace {

using StructureFallback = SetupTest;

// Reading goes on as before; every new row of "Blind Structures" is refused.
void RefuseNewStructures() {
  // The trigger is stored in the database file itself, so every later insert by the code being
  // tested aborts with 'refused'.
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
  db.exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON \"Blind Structures\" "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

// Every listed row is deleted by name, leaving the table empty.
void EmptyTheStructures() {
  for (const StructureListing& row : ListBlindStructures()) DeleteBlindStructure(row.name);
}

// Loading on an empty table re-creates the default, lists only it, and points the profile's name
// and ID at the new row. The stored row recommends 1500 chips and 14 hands.
TEST_F(StructureFallback, AnEmptyTableGetsTheBuiltInStructureAndTheProfileNamesIt) {
  EmptyTheStructures();
  udtPreferences.strSitAndGoBlindStructureName = "Mine";
  frmSitAndGoSetup->Load();
  SitAndGoSetupForm& form = *frmSitAndGoSetup;
  const int32_t id = FindBlindStructureID("Velmora Default");
  ASSERT_GT(id, 1);  // the database numbers a re-created row afresh
  EXPECT_EQ(Listed(form.panel.cboStructuresList), std::vector<std::string>{"Velmora Default"});
  EXPECT_EQ(form.panel.cboStructuresList.Text, "Velmora Default");
  EXPECT_EQ(udtPreferences.strSitAndGoBlindStructureName, "Velmora Default");
  EXPECT_EQ(udtPreferences.lngSitAndGoBlindStructureID, id);
  const auto stored = ReadBlindStructure("Velmora Default");
  EXPECT_EQ(stored->recommendedChips, 1500);
  EXPECT_EQ(stored->recommendedHands, 14);
  EXPECT_EQ(stored->levels.bigBlinds[40], 2000000);
}

TEST_F(StructureFallback, AMissingPreferredStructureFallsBackAndSavesTheProfileAtOnce) {
  struct Case {
    const char* what;
    bool defaultStored;
  };
  // When the default is kept, it remains ID 1. When it was deleted, Load re-creates it under a new
  // ID.
  for (const Case& c : {Case{"default present", true}, Case{"default missing", false}}) {
    SCOPED_TRACE(c.what);
    frmSitAndGoSetup.Reset();
    StoreStructure("Other", 5);
    if (!c.defaultStored) DeleteBlindStructure("Velmora Default");
    udtPreferences.strSitAndGoBlindStructureName = "Gone";
    udtPreferences.lngSitAndGoBlindStructureID = 9;
    udtPreferences.strTournamentBlindStructureName = "Gone";
    frmSitAndGoSetup->Load();
    SitAndGoSetupForm& form = *frmSitAndGoSetup;
    const int32_t id = FindBlindStructureID("Velmora Default");
    EXPECT_EQ(c.defaultStored, id == 1);
    EXPECT_EQ(Listed(form.panel.cboStructuresList),
              (std::vector<std::string>{"Other", "Velmora Default"}));
    EXPECT_EQ(form.panel.cboStructuresList.Text, "Velmora Default");
    EXPECT_EQ(form.panel.txtStructureID.Text, std::to_string(id));
    // StoredProfile reads the database, which shows the fallback was saved at Load, before any
    // Accept.
    const PreferencesRecord stored = StoredProfile();
    EXPECT_EQ(stored.strSitAndGoBlindStructureName, "Velmora Default");
    EXPECT_EQ(stored.lngSitAndGoBlindStructureID, id);
    // Only the Sit and Go fields fall back; the tournament name stays "Gone".
    EXPECT_EQ(udtPreferences.strTournamentBlindStructureName, "Gone");
    // Cancel keeps the fallback: it was the profile's before the user did anything.
    Click(form.cmdCancel);
    EXPECT_EQ(udtPreferences.strSitAndGoBlindStructureName, "Velmora Default");
  }
}

// The default was deleted and inserts are refused, so it cannot be re-created. A "Corrupted Data"
// box appears, and neither Load nor Accept changes the profile's name or ID.
TEST_F(StructureFallback, AFailedWriteNeverPointsTheProfileAtAMissingRow) {
  DeleteBlindStructure("Velmora Default");
  StoreStructure("Other", 5);
  udtPreferences.strSitAndGoBlindStructureName = "Gone";
  udtPreferences.lngSitAndGoBlindStructureID = 9;
  RefuseNewStructures();
  frmSitAndGoSetup->Load();
  SitAndGoSetupForm& form = *frmSitAndGoSetup;
  EXPECT_EQ(LastBoxTitle(), "Corrupted Data");
  EXPECT_EQ(udtPreferences.strSitAndGoBlindStructureName, "Gone");
  EXPECT_EQ(udtPreferences.lngSitAndGoBlindStructureID, 9);
  Click(form.cmdAcceptChanges);
  EXPECT_EQ(udtPreferences.strSitAndGoBlindStructureName, "Gone");
  EXPECT_EQ(udtPreferences.lngSitAndGoBlindStructureID, 9);
}

}  // namespace
}  // namespace velmora
