/*
 * Tests the history screen's two delete commands on the Sit and Go view. Delete Entry removes the
 * highlighted rows from the table, or the newest row when nothing is highlighted. Delete All asks
 * first, then removes the active player's rows. In both cases the grid keeps each deleted row,
 * sets its key to 0 and paints it pink. The fixture seeds rows, reads the pink rows back and
 * drains the scripted boxes between steps, so each expectation sees only the boxes that the step
 * before it raised.
 */
#include "history_fixture.h"

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;
using KeyList = std::vector<int32_t>;

// Every cell of a deleted row is expected to carry this back colour.
constexpr int32_t kPink = RGB(255, 195, 198);
// Prompt shown when every key a command targets is already gone from the table.
const std::string kNothingDeleted =
    "No records were deleted: the record(s) had already been deleted from your personal archive.";

class HistoryDeletion : public HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    // This runs after the base SetUp, which sets "Tournament", so that OpenHistory shows
    // flxSitAndGo.
    udtPreferences.strCurrentGameType = "Sit and Go";
  }

  // Rows 1 to n of the Sit and Go grid, newest first, are keys n to 1.
  HistoryForm& OpenWithEvents(int32_t n) {
    // Each row gets finish = i, so the finishes equal the keys, e.g. n = 3 stores finishes 1, 2,
    // 3; this makes averages easy to check.
    for (int32_t i = 1; i <= n; ++i) Add(SitAndGoRow{.finish = i});
    return OpenHistory();
  }
  // A row counts as pink only if all of its columns are, so a partly coloured row reads as false.
  static bool Pink(const Grid& grid, int32_t row) {
    for (int32_t c = 0; c < grid.Cols(); ++c) {
      if (grid.CellBackColor(row, c) != kPink) return false;
    }
    return true;
  }
  // Starts at row 1 to skip the fixed header, so element 0 describes grid row 1.
  static std::vector<bool> PinkRows(const Grid& grid) {
    std::vector<bool> pink;
    for (int32_t r = 1; r < grid.Rows(); ++r) pink.push_back(Pink(grid, r));
    return pink;
  }
  // Copies title and prompt, then replaces dialogs_ with a fresh recorder, so the next call sees
  // only boxes raised after this one.
  std::vector<std::pair<std::string, std::string>> TakeBoxes() {
    std::vector<std::pair<std::string, std::string>> boxes;
    for (const MsgBoxCall& box : Boxes()) boxes.emplace_back(box.title, box.prompt);
    dialogs_.reset();
    dialogs_.emplace();
    return boxes;
  }
};

TEST_F(HistoryDeletion, DeleteEntryWithNothingHighlightedDeletesTheNewestRow) {
  HistoryForm& form = OpenWithEvents(3);
  const Strings figures = Figures(form);
  ASSERT_TRUE(Click(form.cmdDeleteEntry));
  const Grid& grid = form.flxSitAndGo;
  EXPECT_EQ(StoredKeys("History-SitAndGo"), (KeyList{1, 2}));
  // The deleted row stays on display with key 0; keys 2 and 1 keep their places.
  EXPECT_EQ(RowKeys(grid), (KeyList{0, 2, 1}));
  EXPECT_EQ(PinkRows(grid), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(TakeBoxes(),
            (std::vector<std::pair<std::string, std::string>>{
                {"Deletion Info",
                 "Record(s) deleted. Although your deleted 'Sit and Go' record(s) may not be "
                 "recovered, the\r\ndisplay grid will maintain a viewable version of all deleted "
                 "records until your next visit."}}));
  // The figures stay those of the opening until the next one.
  EXPECT_EQ(Figures(form), figures);
  // Switching away and back re-shows the grid without rebuilding it, so both the figures and the
  // pink row survive.
  PickGameType("Survivor");
  PickGameType("Sit and Go");
  EXPECT_EQ(Figures(form), figures);
  EXPECT_TRUE(Pink(grid, 1));
}

TEST_F(HistoryDeletion, ARangeDraggedUpwardsDeletesEveryRowInIt) {
  HistoryForm& form = OpenWithEvents(6);
  Grid& grid = form.flxSitAndGo;
  // Anchor on row 5 and end on row 3: the selection runs upward, and the range still covers rows 3
  // to 5.
  grid.SetRow(5);
  grid.SetRowSel(3);
  Click(form.cmdDeleteEntry);
  // Grid rows 3 to 5 show keys 4 to 2.
  EXPECT_EQ(StoredKeys("History-SitAndGo"), (KeyList{1, 5, 6}));
  EXPECT_EQ(RowKeys(grid), (KeyList{6, 5, 0, 0, 0, 1}));
  EXPECT_EQ(PinkRows(grid), (std::vector<bool>{false, false, true, true, true, false}));
  // The user's selection is left as it was.
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(grid.RowSel(), 3);
}

TEST_F(HistoryDeletion, TheNoticeIsToldOncePerOpeningWhicheverType) {
  // Survivor keys 1 and 2 exist beside Sit and Go keys 1 and 2, so one opening deletes from two
  // tables.
  Add(SurvivorRow{});
  Add(SurvivorRow{});
  HistoryForm& form = OpenWithEvents(2);
  Click(form.cmdDeleteEntry);
  EXPECT_EQ(TakeBoxes().size(), 1u);
  EXPECT_TRUE(form.booDeletionNoticeShown);
  // Row 2 now shows key 1, the last Sit and Go row; this deletion and the Survivor one raise no
  // box, because the flag is already set.
  form.flxSitAndGo.SetRow(2);
  Click(form.cmdDeleteEntry);
  PickGameType("Survivor");
  Click(form.cmdDeleteEntry);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(StoredKeys("History-SitAndGo").empty());
  EXPECT_EQ(StoredKeys("History-Survivor"), (KeyList{1}));
}

TEST_F(HistoryDeletion, RowsDeletedBeforeAreReportedAsNothingDeleted) {
  HistoryForm& form = OpenWithEvents(3);
  // The flag is cleared before each click so that the second click is free to raise a box.
  form.booDeletionNoticeShown = false;
  Click(form.cmdDeleteEntry);
  TakeBoxes();
  form.booDeletionNoticeShown = false;
  // Nothing is highlighted, so this again targets grid row 1, whose key is now 0.
  Click(form.cmdDeleteEntry);
  EXPECT_EQ(TakeBoxes(),
            (std::vector<std::pair<std::string, std::string>>{{"Deletion Info", kNothingDeleted}}));
  // The flag stays false after a click that deleted nothing.
  EXPECT_FALSE(form.booDeletionNoticeShown);
  EXPECT_EQ(StoredKeys("History-SitAndGo"), (KeyList{1, 2}));
}

TEST_F(HistoryDeletion, ATableEmptiedPartWayStillReportsTheRowsDeleted) {
  HistoryForm& form = OpenWithEvents(3);
  // The oldest row goes behind the screen's back; the range reaches it after the table is empty.
  DeleteKeys("History-SitAndGo", "MasterID", {1});
  Grid& grid = form.flxSitAndGo;
  // Rows 1 to 3 hold keys 3, 2, 1. Keys 3 and 2 empty the table, and key 1 was already gone, so
  // its row stays unpainted with its key.
  grid.SetRow(1);
  grid.SetRowSel(3);
  Click(form.cmdDeleteEntry);
  EXPECT_TRUE(StoredKeys("History-SitAndGo").empty());
  EXPECT_EQ(RowKeys(grid), (KeyList{0, 0, 1}));
  EXPECT_EQ(PinkRows(grid), (std::vector<bool>{true, true, false}));
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].second.substr(0, 18), "Record(s) deleted.");
}

TEST_F(HistoryDeletion, DeleteAllTakesOnlyTheActivePlayersRows) {
  // "hero" differs from the active "Hero" only in case, and it survives Delete All along with
  // Villain's row.
  Add(SitAndGoRow{.player = "hero"});
  Add(SitAndGoRow{.player = "Villain"});
  HistoryForm& form = OpenWithEvents(3);
  // Answers are consumed in order: Yes to the confirmation, OK to the info box.
  Dialogs().Answer(vbYes).Answer(vbOK);
  Click(form.cmdDeleteAll);
  EXPECT_EQ(StoredKeys("History-SitAndGo"), (KeyList{1, 2}));
  EXPECT_EQ(RowKeys(form.flxSitAndGo), (KeyList{0, 0, 0}));
  EXPECT_EQ(PinkRows(form.flxSitAndGo), (std::vector<bool>{true, true, true}));
  auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, "Confirm Deletion");
  EXPECT_EQ(boxes[0].prompt,
            "Confirming, you wish to delete ALL RECORDS of this game type from your personal "
            "archive?");
  EXPECT_EQ(boxes[0].buttons, vbYesNoCancel);
  EXPECT_EQ(boxes[1].title, "Deletion Info");
  EXPECT_EQ(boxes[1].prompt,
            "All records for this game type have been purged from your personal archive.");
  TakeBoxes();

  // Again: it asks again and finds nothing more of the player's.
  Dialogs().Answer(vbYes);
  Click(form.cmdDeleteAll);
  EXPECT_EQ(TakeBoxes().back(),
            (std::pair<std::string, std::string>{"Deletion Info", kNothingDeleted}));
  // Delete Entry(s) finds every key cleared.
  Click(form.cmdDeleteEntry);
  EXPECT_EQ(TakeBoxes().back().second, kNothingDeleted);

  // With no row of anyone left, the table is reported empty.
  DeleteKeys("History-SitAndGo", "MasterID", {1, 2});
  Dialogs().Answer(vbYes);
  Click(form.cmdDeleteAll);
  EXPECT_EQ(TakeBoxes().back(),
            (std::pair<std::string, std::string>{
                "Archive Empty",
                "Unable to locate any records in your archived database. Try backing out of "
                "history screen,\r\nthen returning, in order to reset record grids."}));
}

TEST_F(HistoryDeletion, DeleteAllAnsweredOtherwiseIsCancelled) {
  for (VbMsgBoxResult answer : {vbNo, vbCancel}) {
    // Each answer gets its own pass from fresh fixture state, with SetUp and TearDown called by
    // hand.
    SetUp();
    HistoryForm& form = OpenWithEvents(2);
    Dialogs().Answer(answer);
    Click(form.cmdDeleteAll);
    EXPECT_EQ(TakeBoxes().back(), (std::pair<std::string, std::string>{
                                      "Velmora Advisement", "Deletion process cancelled."}));
    EXPECT_EQ(StoredKeys("History-SitAndGo"), (KeyList{1, 2}));
    EXPECT_EQ(PinkRows(form.flxSitAndGo), (std::vector<bool>{false, false}));
    TearDown();
  }
}

TEST_F(HistoryDeletion, AViewWithoutRecordsHasNothingToDelete) {
  // With zero rows, neither command asks for confirmation; each shows one box.
  HistoryForm& form = OpenWithEvents(0);
  for (CommandButton* command : {&form.cmdDeleteAll, &form.cmdDeleteEntry}) {
    Click(*command);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::pair<std::string, std::string>>{
                  {"Archive Empty", "There are no records in your archive to delete."}}));
  }
}

TEST_F(HistoryDeletion, ADatabaseThatCannotBeOpenedIsReported) {
  HistoryForm& form = OpenWithEvents(2);
  // Holding the file open makes the form's own open fail as in use, and the grid is left
  // untouched.
  Database held = OpenGameDatabase();  // another holder of the file
  Click(form.cmdDeleteEntry);
  EXPECT_EQ(TakeBoxes(),
            (std::vector<std::pair<std::string, std::string>>{
                {"Cardroom Manager", FailureText(DbFailure::InUse, "No record was deleted.")}}));
  EXPECT_EQ(RowKeys(form.flxSitAndGo), (KeyList{2, 1}));
  held.Close();
}

TEST_F(HistoryDeletion, TheNextOpeningNoLongerListsDeletedRows) {
  HistoryForm& form = OpenWithEvents(3);
  // Row 2 shows key 2. After reopening, keys 3 and 1 remain, and their finishes average (3 + 1) /
  // 2 = 2.
  form.flxSitAndGo.SetRow(2);
  Click(form.cmdDeleteEntry);
  Click(form.cmdExit);
  HistoryForm& again = OpenHistory();
  EXPECT_EQ(RowKeys(again.flxSitAndGo), (KeyList{3, 1}));
  EXPECT_EQ(Figures(again)[0], "Total Records: 2");
  EXPECT_EQ(Figures(again)[1], "Average Finish: 2");
  // A new opening starts with the notice not yet shown.
  EXPECT_FALSE(again.booDeletionNoticeShown);
}

}  // namespace
}  // namespace velmora::testing
