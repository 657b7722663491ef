// The structure reader of the setup dialogs: the ID, the recommendation tips and the grid of
// 50 levels of the structure chosen in the list.
#include "setup_fixture.h"

namespace velmora {
namespace {

// The fixture opens Sit and Go on "Velmora Default". Choose rebuilds the list from the database
// and calls PickItem for each entry equal to the name. Row returns the four cells of one grid row.
class StructureDisplay : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    udtPreferences.strSitAndGoBlindStructureName = "Velmora Default";
    frmSitAndGoSetup->Load();
  }
  static SitAndGoSetupForm& Form() { return *frmSitAndGoSetup; }
  static void Choose(const std::string& name) {
    // The list was filled at Load, so structures saved later appear only after this rebuild.
    ListStoredStructuresAgain();
    ComboBox& list = Form().panel.cboStructuresList;
    for (int32_t i = 0; i < list.ListCount(); ++i) {
      if (list.List[static_cast<size_t>(i)] == name) PickItem(list, i);
    }
  }
  static void ListStoredStructuresAgain() {
    ComboBox& list = Form().panel.cboStructuresList;
    list.Clear();
    for (const StructureListing& row : ListBlindStructures()) list.AddItem(row.name);
  }
  static std::vector<std::string> Row(int32_t level) {
    const Grid& grid = Form().panel.flexBlindStructure;
    std::vector<std::string> cells;
    for (int32_t c = 0; c < 4; ++c) cells.push_back(grid.TextMatrix(level, c));
    return cells;
  }
};

TEST_F(StructureDisplay, ShowsFiftyLevelsWithDashesForNothingAndNoSeparators) {
  // All levels are cleared first, so levels 13 to 50 hold 0 and show "-".
  udtEvent.lngLevelAntes.fill(0);
  udtEvent.lngLevelSmallBlinds.fill(0);
  udtEvent.lngLevelBigBlinds.fill(0);
  for (int32_t n = 1; n <= 12; ++n) {
    udtEvent.lngLevelSmallBlinds[n] = 25 * n;
    udtEvent.lngLevelBigBlinds[n] = 50 * n;
  }
  udtEvent.lngLevelAntes[12] = 30;
  // A seven-digit big blind must show as "2000000", without separators.
  udtEvent.lngLevelBigBlinds[12] = 2000000;
  ASSERT_TRUE(SaveBlindStructure("Twelve", 0, 0));
  Choose("Twelve");
  const Grid& grid = Form().panel.flexBlindStructure;
  // There are 51 rows: header row 0 plus 50 levels.
  EXPECT_EQ(grid.Rows(), 51);
  EXPECT_EQ(grid.FormatString(), "^Level |^Ante          |^Small Blind     |^Big Blind           ");
  EXPECT_EQ(Row(0), (std::vector<std::string>{"Level ", "Ante          ", "Small Blind     ",
                                              "Big Blind           "}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"1", "-", "25", "50"}));
  EXPECT_EQ(Row(12), (std::vector<std::string>{"12", "30", "300", "2000000"}));
  EXPECT_EQ(Row(13), (std::vector<std::string>{"13", "-", "-", "-"}));
  EXPECT_EQ(Row(50), (std::vector<std::string>{"50", "-", "-", "-"}));
  // The new structure gets ID 2 because the default row is ID 1.
  EXPECT_EQ(Form().panel.txtStructureID.Text, "2");
  // No recommendation, no tip; the value labels keep the profile's values.
  EXPECT_EQ(Form().lblStartingChipStacks.ToolTipText, "");
  EXPECT_EQ(Form().lblHandsPerBlindLevel.ToolTipText, "");
  EXPECT_EQ(Text(Form().lblStartingChipStacks.Caption),
            Format(udtPreferences.lngSitAndGoStartingChipStacks, "########0"));
}

// "Nowhere" has no stored row, so picking it keeps ID 1 and the default grid, whose level 40 big
// blind is 2000000.
TEST_F(StructureDisplay, ANameWithoutARowChangesNothingAndTwinsShowTheFirst) {
  StoreStructure("Twin", 3, 1000, 5);
  ASSERT_EQ(Form().panel.txtStructureID.Text, "1");
  ComboBox& list = Form().panel.cboStructuresList;
  list.AddItem("Nowhere");
  PickItem(list, list.ListCount() - 1);
  EXPECT_EQ(Form().panel.txtStructureID.Text, "1");
  EXPECT_EQ(Row(40)[3], "2000000");
  // A second row of the same name, stored apart from SaveBlindStructure's replace.
  {
    // The scope closes the database before Choose reads from it.
    Database db = OpenGameDatabase();
    Recordset rows = db.OpenRecordset("Blind Structures");
    rows.AddNew();
    WriteBlindStructureRow(rows, "Twin", 9, 9, BuiltInBlindLevels());
    rows.Update();
  }
  Choose("Twin");
  // Two rows share the name. Only the first, ID 2, is shown, with its 1000-chip tip and 3 levels,
  // so level 4 shows "-".
  EXPECT_EQ(Form().panel.txtStructureID.Text, "2");
  EXPECT_EQ(Form().lblStartingChipStacks.ToolTipText, "Structure author recommends 1000.");
  EXPECT_EQ(Row(4)[2], "-");
}

TEST_F(StructureDisplay, AFailureShowsCorruptedDataAndKeepsWhatWasShown) {
  // Pointing at a missing folder makes the read fail.
  SetGameDatabasePath(folder_ / "missing" / kGameDatabaseFileName);
  Form().panel.cboStructuresList.RaiseClick();
  ASSERT_FALSE(Boxes().empty());
  EXPECT_EQ(Boxes().back().title, "Corrupted Data");
  EXPECT_EQ(Boxes().back().prompt.substr(0, 84),
            "There was an error when you attempted to change the structure, possibly resulting in");
  // The grid still shows the default's level 1 big blind of 10.
  EXPECT_EQ(Row(1)[3], "10");
  EXPECT_TRUE(Form().Loaded());
}

}  // namespace
}  // namespace velmora
