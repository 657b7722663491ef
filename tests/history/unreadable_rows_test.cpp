// One row that cannot be read (a Null, a number past a Long, a total past a Long, a zero to
// divide by, a text that is no number) no longer locks the user out of a view or of the hand
// archive: every row that reads is shown and counted, the bad one is shown in red with its ID
// and the cells that read, left out of the figures, and can be deleted; reading never writes.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "history/frmHandArchiveReview.h"
#include "history/history_views.h"
#include "history_fixture.h"

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kRed = RGB(192, 0, 0);
constexpr int64_t kWideKey = 3000000000;  // past what a Long holds
const std::string kOneLeftOut =
    "1 record could not be read: it is shown in red, by its ID, and left out of the figures.";

class UnreadableRows : public HistoryTest {
 protected:
  void Sql(const std::string& sql) {
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
    db.exec(sql);
  }
  // Keys of any size, which the record layer's Longs cannot hold.
  std::vector<int64_t> WideKeys(const std::string& table) {
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT MasterID FROM \"" + table + "\" ORDER BY MasterID");
    std::vector<int64_t> keys;
    while (query.executeStep()) keys.push_back(query.getColumn(0).getInt64());
    return keys;
  }
  std::string FileBytes() {
    std::ifstream file(GameDatabasePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static bool Red(const Grid& grid, int32_t row) {
    for (int32_t c = 0; c < grid.Cols(); ++c) {
      if (grid.CellForeColor(row, c) != kRed) return false;
    }
    return true;
  }
  static Strings RedRows(const Grid& grid) {
    Strings keys;
    for (int32_t r = 1; r < grid.Rows(); ++r) {
      if (Red(grid, r)) keys.push_back(grid.TextMatrix(r, grid.Cols() - 1));
    }
    return keys;
  }
  // The shown grid of the type, after checking that nothing stopped the view.
  const Grid& Shown(HistoryForm& form, const std::string& gameType) {
    PickGameType(gameType);
    EXPECT_TRUE(frmHistory.Exists());
    EXPECT_TRUE(Boxes().empty());
    const HistoryView& view = *FindHistoryView(gameType);
    return form.*view.grid;
  }
};

struct BadRowCase {
  const char* what;
  const char* gameType;
  std::function<void()> addRows;  // two good rows, keys 1 and 2, then the bad one
  Strings badRow;                 // its cells, key column included
  Strings figures;                // of the two good rows
};

TEST_F(UnreadableRows, EveryRowIsShownAndTheBadOneIsLeftOutOfTheFigures) {
  const std::vector<BadRowCase> cases{
      {"a Null",
       "Survivor",
       [this] {
         Add(SurvivorRow{.survived = 40, .kills = 3});
         Add(SurvivorRow{.survived = 60, .kills = 1});
         Sql("INSERT INTO \"History-Survivor\" (PlayerName, Date, StartingChips, TableSize, "
             "DeadMoneyPercentile, NumHandsPlayed, TotalHandsSurvived) VALUES ('Hero', "
             "'2026-03-04 00:00:00', 1500, 10, 0, 12, 40)");
       },
       {"ID 3", " 1500", "10 seat", "0%", "Hands:40 / .67 hrs.", "30.0%", "?", "3"},
       {"Number of Challenges: 2", "Average Finish: 50", "Highest Finish: 60",
        "Total AI Kills: 4"}},
      {"a number past a Long",
       "Cash Game",
       [this] {
         Add(CashGameRow{.buyIn = 1000, .cashout = 1500, .length = 60});
         Add(CashGameRow{.buyIn = 1000, .cashout = 500, .length = 60});
         Sql("INSERT INTO \"History-CashGame\" (PlayerName, Date, BuyIn, TableSize, RakeOn, "
             "AnteSize, SBSize, BBSize, DeadMoneyPercentile, NumHandsPlayed, "
             "SessionLengthInHands, Cashout) VALUES ('Hero', '2026-03-04 00:00:00', "
             "3000000000, 10, -1, 0, 5, 10, 0.35, 30, 120, 1500)");
       },
       {"ID 3", "?", "10 seat", "$0/$5/$10", "35%", "-1", "Hands:120 / 2.0 hrs.", "25.0%", "$1,500",
        "?", "3"},
       {"Total Sessions: 2", "Winning Sessions: 1", "Winning Percentage: 50.0%",
        "Total Hands Played: 120", "Running Bankroll: $0", "Online Hourly Income: $0  (60 h.p.h)",
        "B/M Hourly Income: $0  (35 h.p.h)", "Total Hours Played: 2.0  (online)"}},
      {"a total past a Long",
       "Tournament",
       [this] {
         Add(TournamentRow{.entryFee = 2000000000, .finish = 1, .prize = "100.00"});
         Add(TournamentRow{.entryFee = 100000000, .finish = 3});
         Add(TournamentRow{.entryFee = 100000000, .finish = 2});
       },
       {"ID 3", "$100,000,000", " 1500", " 20", "10 seat", "30%", " 0", "False",
        "Hands:120 / 2.0 hrs.", "25.0%", " 2", "$0", "3"},
       {"Total Records: 2", "Average Finish: 2", "Placed in Money: 1", "Number of Titles: 1",
        "Total Expenses: $2,100,000,000", "Prize Money: $100", "Net Income: -$2,099,999,900"}},
      {"a zero to divide by in a cell",
       "Sit and Go",
       [this] {
         Add(SitAndGoRow{.finish = 1, .prize = "50.00"});
         Add(SitAndGoRow{.finish = 3});
         Add(SitAndGoRow{.handsPlayed = 5, .length = 0, .finish = 2});
       },
       {"ID 3", "$50", " 1500", "9 seat", "25%", "Hands:0 / .0 hrs.", "?", " 2", "$0", "3"},
       {"Total Records: 2", "Average Finish: 2", "Placed in Money: 1", "Number of Wins: 1",
        "Total Expenses: $100", "Prize Money: $50", "Net Income: -$50"}},
      {"a zero to divide by in the figures",
       "Tournament",
       [this] {
         Add(TournamentRow{.finish = 1, .prize = "500.00"});
         Add(TournamentRow{.finish = 3});
         Add(TournamentRow{.totalPlayers = 0, .finish = 2, .prize = "50.00"});
       },
       {"ID 3", "$100", " 1500", " 0", "10 seat", "30%", " 0", "False", "Hands:120 / 2.0 hrs.",
        "25.0%", " 2", "$50", "3"},
       {"Total Records: 2", "Average Finish: 2", "Placed in Money: 1", "Number of Titles: 1",
        "Total Expenses: $200", "Prize Money: $500", "Net Income: $300"}},
      {"a prize that is no number",
       "Sit and Go",
       [this] {
         Add(SitAndGoRow{.finish = 1, .prize = "50.00"});
         Add(SitAndGoRow{.finish = 3});
         Add(SitAndGoRow{.finish = 2, .prize = "lots"});
       },
       {"ID 3", "$50", " 1500", "9 seat", "25%", "Hands:120 / 2.0 hrs.", "25.0%", " 2", "?", "3"},
       {"Total Records: 2", "Average Finish: 2", "Placed in Money: 1", "Number of Wins: 1",
        "Total Expenses: $100", "Prize Money: $50", "Net Income: -$50"}},
  };
  for (const BadRowCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.addRows();
    HistoryForm& form = OpenHistory();
    const Grid& grid = Shown(form, c.gameType);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(Cells(grid, 1), c.badRow);  // the newest on top, as ever
    EXPECT_EQ(RedRows(grid), (Strings{"3"}));
    EXPECT_EQ(grid.TextMatrix(2, grid.Cols() - 1), "2");
    EXPECT_EQ(grid.TextMatrix(3, grid.Cols() - 1), "1");
    EXPECT_EQ(Figures(form), c.figures);
    EXPECT_TRUE(form.lblUnreadableRecords.Visible);
    EXPECT_EQ(form.lblUnreadableRecords.Caption, kOneLeftOut);
    TearDown();
  }
}

TEST_F(UnreadableRows, OnlyUnreadableRowsShowNoRecordsAndCountThem) {
  udtPreferences.strCurrentGameType = "Survivor";
  Add(SurvivorRow{.handsPlayed = 3, .survived = 0});
  Add(SurvivorRow{.kills = 2147483647});
  Add(SurvivorRow{.kills = 1});
  HistoryForm& form = OpenHistory();
  const Grid& grid = Shown(form, "Survivor");
  EXPECT_EQ(Figures(form), (Strings{"Number of Challenges: 1", "Average Finish: 40",
                                    "Highest Finish: 40", "Total AI Kills: 2,147,483,647"}));
  EXPECT_EQ(RedRows(grid), (Strings{"3", "1"}));
  EXPECT_EQ(form.lblUnreadableRecords.Caption,
            "2 records could not be read: they are shown in red, by their IDs, and left out of the "
            "figures.");
  // Another type hides the note; coming back shows it again.
  PickGameType("Cash Game");
  EXPECT_FALSE(form.lblUnreadableRecords.Visible);
  EXPECT_EQ(Figures(form), (Strings{"No Records ..."}));
  PickGameType("Survivor");
  EXPECT_TRUE(form.lblUnreadableRecords.Visible);

  TearDown();
  SetUp();
  AddRow("History-Survivor", {{"PlayerName", "Hero"}, {"Date", kPlayed}});
  HistoryForm& onlyBad = OpenHistory();
  PickGameType("Survivor");
  EXPECT_EQ(Figures(onlyBad), (Strings{"No Records ..."}));
  EXPECT_EQ(onlyBad.flxSurvivor.Rows(), 2);
  EXPECT_EQ(onlyBad.lblUnreadableRecords.Caption, kOneLeftOut);
}

TEST_F(UnreadableRows, ARowThatNamesNoProfileIsPassedOver) {
  udtPreferences.strCurrentGameType = "Sit and Go";
  Add(SitAndGoRow{.player = "Ann"});
  Sql("UPDATE \"History-SitAndGo\" SET PlayerName = NULL");
  Add(SitAndGoRow{.finish = 2});
  HistoryForm& form = OpenHistory();
  const Grid& grid = Shown(form, "Sit and Go");
  EXPECT_EQ(RowKeys(grid), (std::vector<int32_t>{2}));
  EXPECT_FALSE(form.lblUnreadableRecords.Visible);
  // Delete All leaves the row of no one alone.
  Dialogs().Answer(vbYes);
  Click(form.cmdDeleteAll);
  EXPECT_EQ(StoredKeys("History-SitAndGo"), (std::vector<int32_t>{1}));
}

TEST_F(UnreadableRows, TheDeleteCommandsTakeUnreadableRowsAndKeysPastALong) {
  udtPreferences.strCurrentGameType = "Cash Game";
  Add(CashGameRow{});
  Sql("INSERT INTO \"History-CashGame\" (MasterID, PlayerName) VALUES (" +
      std::to_string(kWideKey) + ", 'Hero')");
  Sql("INSERT INTO \"History-CashGame\" (PlayerName, Date, BuyIn, TableSize, RakeOn, AnteSize, "
      "SBSize, BBSize, DeadMoneyPercentile, NumHandsPlayed, SessionLengthInHands, Cashout) "
      "SELECT PlayerName, Date, BuyIn, TableSize, RakeOn, AnteSize, SBSize, BBSize, "
      "DeadMoneyPercentile, NumHandsPlayed, SessionLengthInHands, Cashout FROM "
      "\"History-CashGame\" WHERE MasterID = 1");  // numbered after the key past a Long
  HistoryForm& form = OpenHistory();
  Grid& grid = form.flxCashGame;
  const std::string wide = std::to_string(kWideKey);
  EXPECT_EQ(grid.TextMatrix(1, 0), "3/4/2026");
  EXPECT_EQ(grid.TextMatrix(1, 10), std::to_string(kWideKey + 1));
  EXPECT_EQ(Cells(grid, 2),
            (Strings{"ID " + wide, "?", "?", "?", "?", "?", "?", "?", "?", "?", wide}));
  EXPECT_EQ(RedRows(grid), (Strings{wide}));
  EXPECT_EQ(Figures(form)[0], "Total Sessions: 2");
  EXPECT_EQ(form.lblUnreadableRecords.Caption, kOneLeftOut);
  // Highlight the unreadable row and delete it, then the row that reads above it.
  grid.SetRow(2);
  Click(form.cmdDeleteEntry);
  EXPECT_EQ(WideKeys("History-CashGame"), (std::vector<int64_t>{1, kWideKey + 1}));
  EXPECT_EQ(grid.RowData(2), 0);
  EXPECT_EQ(grid.CellBackColor(2, 0), RGB(255, 195, 198));
  grid.SetRow(1);
  Click(form.cmdDeleteEntry);
  EXPECT_EQ(WideKeys("History-CashGame"), (std::vector<int64_t>{1}));
  // Delete All takes what is left.
  Dialogs().Answer(vbYes);
  Click(form.cmdDeleteAll);
  EXPECT_TRUE(WideKeys("History-CashGame").empty());
  EXPECT_EQ(RowKeys(grid), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(UnreadableRows, ReadingEveryViewNeverWritesTheFile) {
  Sql("INSERT INTO \"History-Tournament\" (PlayerName, EntryFee) VALUES ('Hero', 5)");
  Sql("INSERT INTO \"History-SitAndGo\" (PlayerName, Finish) VALUES ('Hero', 3000000000)");
  Sql("INSERT INTO \"History-Survivor\" (PlayerName) VALUES ('Hero')");
  Sql("INSERT INTO \"History-CashGame\" (PlayerName, Date) VALUES ('Hero', 'yesterday')");
  Add(CashGameRow{});
  const std::string before = FileBytes();
  HistoryForm& form = OpenHistory();
  for (const HistoryView& view : HistoryViews()) {
    SCOPED_TRACE(view.gameType);
    const Grid& grid = Shown(form, view.gameType);
    EXPECT_EQ(RedRows(grid), (Strings{"1"}));
  }
  Click(form.cmdExit);
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(UnreadableRows, AnUnreadableHandKeepsItsPlaceInTheArchiveAndCanBeDeleted) {
  frmHandArchiveReview.Reset();
  Sql("INSERT INTO \"Hand Archive\" (DBHandNumber, HandDataText) VALUES (1, 'Hand one'), "
      "(2, NULL), (" +
      std::to_string(kWideKey) + ", 'Hand wide')");
  OpenHistory();
  frmHandArchiveReview->Show(vbModeless);
  HandArchiveReviewForm& form = *frmHandArchiveReview;
  Click(form.cmdLoadArchive);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(form.lblHandArchiveHeader.Caption, "Hand Archive (Entries: 3)");
  Click(form.cmdNextRecord);
  EXPECT_EQ(form.lblCurrentHandID.Caption, " 2");
  EXPECT_EQ(form.txtHandArchiveReview.Text,
            "*** The hand with ID 2 could not be read from your archive. Mark it for deletion and "
            "leave with \"Exit\" to remove it.");
  Click(form.cmdMarkRecordForDelete);
  Click(form.cmdNextRecord);
  EXPECT_EQ(form.lblCurrentHandID.Caption, " " + std::to_string(kWideKey));
  EXPECT_EQ(form.txtHandArchiveReview.Text, "Hand wide");
  Click(form.cmdMarkRecordForDelete);
  Dialogs().Answer(vbYes);
  Click(form.cmdExit);
  EXPECT_EQ(StoredKeys("Hand Archive", "DBHandNumber"), (std::vector<int32_t>{1}));
  frmHandArchiveReview.Reset();
}

}  // namespace
}  // namespace velmora::testing
