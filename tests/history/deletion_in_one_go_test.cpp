// Each delete command is one transaction: a row the file refuses to give up part-way through
// leaves every row where it was, and the grid marks nothing. (How fast the commands are is
// measured in bench/history_deletion_bench.cpp.)
#include <SQLiteCpp/Database.h>

#include "history_fixture.h"

namespace velmora::testing {
namespace {

using KeyList = std::vector<int32_t>;

class DeletionInOneGo : public HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    udtPreferences.strCurrentGameType = "Sit and Go";
    for (int32_t finish = 1; finish <= 4; ++finish) Add(SitAndGoRow{.finish = finish});
    // The file refuses to delete the row with key 2, as a damaged or locked page would.
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
    db.exec(
        "CREATE TRIGGER refuse BEFORE DELETE ON \"History-SitAndGo\" WHEN old.MasterID = 2 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
};

TEST_F(DeletionInOneGo, AFailurePartWayDeletesNothing) {
  HistoryForm& form = OpenHistory();
  Grid& grid = form.flxSitAndGo;
  grid.SetRow(1);
  grid.SetRowSel(4);  // keys 4, 3, 2, 1
  Click(form.cmdDeleteEntry);
  Dialogs().Answer(vbYes);
  Click(form.cmdDeleteAll);
  EXPECT_EQ(StoredKeys("History-SitAndGo"), (KeyList{1, 2, 3, 4}));
  EXPECT_EQ(RowKeys(grid), (KeyList{4, 3, 2, 1}));
  const std::string failed =
      "The deletion could not be completed. Record(s) deleted before the error: 0.";
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[0].prompt, failed);
  EXPECT_EQ(Boxes()[2].prompt, failed);
}

}  // namespace
}  // namespace velmora::testing
