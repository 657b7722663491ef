// The mechanism every result view shares, shown on the Survivor view, and the Survivor columns
// and statistics.
#include <SQLiteCpp/Database.h>

#include <functional>
#include <optional>

#include "history_fixture.h"

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;

class SurvivorView : public HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    udtPreferences.strCurrentGameType = "Survivor";
  }
};

TEST_F(SurvivorView, CellsOfEachChallengeNewestFirst) {
  Add(SurvivorRow{.startingChips = 1500,
                  .tableSize = 10,
                  .deadMoney = 0,
                  .handsPlayed = 12,
                  .survived = 40,
                  .kills = 3});
  Add(SurvivorRow{.startingChips = 2000,
                  .tableSize = 6,
                  .deadMoney = 0.35,
                  .handsPlayed = 0,
                  .survived = 30,
                  .kills = 0});
  Add(SurvivorRow{.startingChips = 800,
                  .tableSize = 9,
                  .deadMoney = 0.5,
                  .handsPlayed = 1234,
                  .survived = 1234,
                  .kills = 12});
  Add(SurvivorRow{.handsPlayed = 1, .survived = 3});
  const Grid& grid = OpenHistory().flxSurvivor;
  ASSERT_EQ(grid.Rows(), 5);
  EXPECT_EQ(Cells(grid, 1), (Strings{"3/4/2026", " 1500", "10 seat", "0%", "Hands:3 / .05 hrs.",
                                     "33.3%", "3", "4"}));
  EXPECT_EQ(Cells(grid, 2), (Strings{"3/4/2026", " 800", "9 seat", "50%",
                                     "Hands:1,234 / 20.57 hrs.", "100%", "12", "3"}));
  EXPECT_EQ(Cells(grid, 3), (Strings{"3/4/2026", " 2000", "6 seat", "35%", "Hands:30 / .5 hrs.",
                                     "Zero", "0", "2"}));
  EXPECT_EQ(Cells(grid, 4), (Strings{"3/4/2026", " 1500", "10 seat", "0%", "Hands:40 / .67 hrs.",
                                     "30.0%", "3", "1"}));
  EXPECT_EQ(RowKeys(grid), (std::vector<int32_t>{4, 3, 2, 1}));
  EXPECT_EQ(grid.TextMatrix(0, 4), "Total Hands Survived (60 h.p.h)             ");
  EXPECT_EQ(grid.Cols(), 8);
}

TEST_F(SurvivorView, StatisticsAverageHalvesToEven) {
  struct Case {
    std::vector<int32_t> survived;
    Strings figures;
  };
  const std::vector<Case> cases{
      {{2, 3},
       {"Number of Challenges: 2", "Average Finish: 2", "Highest Finish: 3", "Total AI Kills: 6"}},
      {{3, 4},
       {"Number of Challenges: 2", "Average Finish: 4", "Highest Finish: 4", "Total AI Kills: 6"}},
      {{12345, 5},
       {"Number of Challenges: 2", "Average Finish: 6175", "Highest Finish: 12345",
        "Total AI Kills: 6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figures[1]);
    SetUp();
    for (int32_t survived : c.survived) Add(SurvivorRow{.handsPlayed = 0, .survived = survived});
    HistoryForm& form = OpenHistory();
    EXPECT_EQ(Figures(form), c.figures);
    EXPECT_EQ(form.lblBottomDisplay1.ForeColor, RGB(0, 0, 198));
    EXPECT_FALSE(form.imgToggleInlineBrickMortar.Visible);
    EXPECT_FALSE(form.imgToggleInlineBrickMortar.Enabled);
    TearDown();
  }
}

TEST_F(SurvivorView, KillsTotalIsGroupedTheCountsAreNot) {
  Add(SurvivorRow{.survived = 12345, .kills = 1234000});
  Add(SurvivorRow{.survived = 10, .kills = 567});
  EXPECT_EQ(Figures(OpenHistory()),
            (Strings{"Number of Challenges: 2", "Average Finish: 6178", "Highest Finish: 12345",
                     "Total AI Kills: 1,234,567"}));
}

TEST_F(SurvivorView, RowsAreSortedByTheirKeysAsNumbers) {
  for (int i = 0; i < 10; ++i) Add(SurvivorRow{});
  DeleteKeys("History-Survivor", "MasterID", {1, 2, 4, 5, 6, 8, 9});
  const Grid& grid = OpenHistory().flxSurvivor;
  EXPECT_EQ(RowKeys(grid), (std::vector<int32_t>{10, 7, 3}));
  EXPECT_EQ(grid.TextMatrix(1, 7), "10");
}

TEST_F(SurvivorView, OnlyTheActivePlayersRowsLetterCaseCounting) {
  Add(SurvivorRow{.player = "hero"});
  Add(SurvivorRow{.player = "Villain"});
  const int32_t mine = Add(SurvivorRow{.survived = 77});
  Add(SurvivorRow{.player = "HERO"});
  HistoryForm& form = OpenHistory();
  EXPECT_EQ(RowKeys(form.flxSurvivor), (std::vector<int32_t>{mine}));
  EXPECT_EQ(form.lngSurvivorRecordCount, 1);
  EXPECT_EQ(form.lngSurvivorHandsSurvivedTotal, 77);
}

TEST_F(SurvivorView, NoRecordsShowsTheHeaderAloneAndOneLabel) {
  for (bool otherPlayersRows : {false, true}) {
    SCOPED_TRACE(otherPlayersRows);
    SetUp();
    if (otherPlayersRows) Add(SurvivorRow{.player = "Villain"});
    HistoryForm& form = OpenHistory();
    EXPECT_TRUE(form.flxSurvivor.Visible);
    EXPECT_TRUE(form.flxSurvivor.Enabled);
    EXPECT_EQ(form.flxSurvivor.Rows(), 1);
    EXPECT_EQ(Figures(form), (Strings{"No Records ..."}));
    EXPECT_EQ(form.lblBottomDisplay1.ForeColor, vbBlack);
    EXPECT_FALSE(form.imgToggleInlineBrickMortar.Visible);
    // Back again: the same, read from the kept counts.
    PickGameType("Tournament");
    PickGameType("Survivor");
    EXPECT_EQ(Figures(form), (Strings{"No Records ..."}));
    EXPECT_EQ(form.flxSurvivor.Rows(), 1);
    TearDown();
  }
}

TEST_F(SurvivorView, ATypeIsReadOncePerOpeningAndAfreshAtTheNext) {
  Add(SurvivorRow{.survived = 10});
  HistoryForm& form = OpenHistory();
  EXPECT_FALSE(form.flxTournament.Enabled);
  Add(SurvivorRow{.survived = 20});
  PickGameType("Cash Game");
  EXPECT_FALSE(form.flxSurvivor.Visible);
  EXPECT_TRUE(form.flxCashGame.Visible);
  PickGameType("Survivor");
  EXPECT_EQ(form.flxSurvivor.Rows(), 2);
  EXPECT_EQ(Figures(form)[0], "Number of Challenges: 1");

  Click(form.cmdExit);
  EXPECT_TRUE(form.WasUnloaded());
  HistoryForm& again = OpenHistory();
  EXPECT_NE(&again, &form);
  EXPECT_EQ(again.flxSurvivor.Rows(), 3);
  EXPECT_EQ(Figures(again)[0], "Number of Challenges: 2");
}

TEST_F(SurvivorView, ATextThatIsNoGameTypeShowsNothing) {
  udtPreferences.strCurrentGameType = "Poker Night";
  Add(SurvivorRow{});
  HistoryForm& form = OpenHistory();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.cboGameType.Text, "Poker Night");
  for (const Grid* grid :
       {&form.flxTournament, &form.flxSitAndGo, &form.flxSurvivor, &form.flxCashGame}) {
    EXPECT_FALSE(grid->Visible);
    EXPECT_FALSE(grid->Enabled);
  }
  EXPECT_TRUE(Figures(form).empty());
  EXPECT_TRUE(Boxes().empty());
}

// A row that cannot be read is the row's fault and is shown marked (unreadable_rows_test.cpp);
// a file or table that cannot be read closes the screen: a damaged file with the "Corrupted
// Data" box, a file another program holds with the box that says so.
TEST_F(SurvivorView, AFileThatCannotBeReadClosesTheScreenAndSaysWhy) {
  const std::string corrupted =
      "The data on this screen has somehow become corrupted. The screen will be unloaded,\r\n"
      "and you may try your action again. If you repeatedly see this message try rebooting\r\n"
      "your computer and restarting the Velmora program to re-sync all variables.";
  struct Case {
    std::string name;
    std::function<void(std::optional<Database>&)> spoil;
    std::string title;
    std::string promptStart;
  };
  const std::vector<Case> cases{
      {"the file held by another program",
       [](std::optional<Database>& held) { held.emplace(OpenGameDatabase()); }, "Cardroom Manager",
       "Velmora could not use its game database because another program has it open:"},
      {"a column missing",
       [](std::optional<Database>&) {
         SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
         db.exec("ALTER TABLE \"History-Survivor\" DROP COLUMN TotalAIKillsAtTable");
       },
       "Corrupted Data", corrupted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Add(SurvivorRow{});
    std::optional<Database> held;
    c.spoil(held);
    frmHistory->Show(vbModal);  // ends at once: the window unloads while it loads
    EXPECT_FALSE(frmHistory.Exists());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, c.title);
    EXPECT_EQ(Boxes()[0].prompt.substr(0, c.promptStart.size()), c.promptStart);
    EXPECT_EQ(Boxes()[0].buttons, vbOKOnly);
    held.reset();
    TearDown();
  }
}

}  // namespace
}  // namespace velmora::testing
