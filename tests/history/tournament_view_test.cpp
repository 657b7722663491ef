#include "history_fixture.h"

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;

class TournamentView : public HistoryTest {};

TEST_F(TournamentView, ThreeTournamentsOneAFreeroll) {
  for (int i = 1; i <= 4; ++i) Add(TournamentRow{.player = "Filler"});
  Add(TournamentRow{.entryFee = 100,
                    .startingChips = 1500,
                    .totalPlayers = 20,
                    .tableSize = 10,
                    .deadMoney = 0.3,
                    .rebuys = 1,
                    .addon = false,
                    .handsPlayed = 30,
                    .length = 120,
                    .finish = 3,
                    .prize = "200.00"});
  Add(TournamentRow{.player = "Filler"});
  Add(TournamentRow{.entryFee = 0,
                    .startingChips = 2000,
                    .totalPlayers = 30,
                    .tableSize = 9,
                    .deadMoney = 0.5,
                    .rebuys = 0,
                    .addon = false,
                    .handsPlayed = 45,
                    .length = 45,
                    .finish = 3,
                    .prize = "0.00"});
  Add(TournamentRow{.player = "Filler"});
  Add(TournamentRow{.entryFee = 150,
                    .startingChips = 1500,
                    .totalPlayers = 20,
                    .tableSize = 10,
                    .deadMoney = 0.3,
                    .rebuys = 1,
                    .addon = true,
                    .handsPlayed = 50,
                    .length = 200,
                    .finish = 1,
                    .prize = "1,000.75"});
  HistoryForm& form = OpenHistory();
  const Grid& grid = form.flxTournament;
  ASSERT_EQ(grid.Rows(), 4);
  EXPECT_EQ(Cells(grid, 1),
            (Strings{"3/4/2026", "$150", " 1500", " 20", "10 seat", "30%", " 1", "True",
                     "Hands:200 / 3.33 hrs.", "25.0%", " 1", "$1,001", "9"}));
  EXPECT_EQ(Cells(grid, 2), (Strings{"3/4/2026", "Freeroll", " 2000", " 30", "9 seat", "50%", " 0",
                                     "False", "Hands:45 / .75 hrs.", "100%", " 3", "$0", "7"}));
  EXPECT_EQ(Cells(grid, 3), (Strings{"3/4/2026", "$100", " 1500", " 20", "10 seat", "30%", " 1",
                                     "False", "Hands:120 / 2.0 hrs.", "25.0%", " 3", "$200", "5"}));
  EXPECT_EQ(Figures(form), (Strings{"Total Records: 3", "Average Finish: 2", "Placed in Money: 3",
                                    "Number of Titles: 1", "Total Expenses: $250",
                                    "Prize Money: $1,201", "Net Income: $951"}));
  EXPECT_EQ(form.lblBottomDisplay5.ForeColor, RGB(128, 0, 0));
  EXPECT_EQ(form.lblBottomDisplay6.ForeColor, RGB(200, 160, 40));
  EXPECT_EQ(form.lblBottomDisplay7.ForeColor, RGB(0, 128, 0));
  EXPECT_EQ(form.lblBottomTitle8.Caption, "");
  EXPECT_FALSE(form.lblBottomTitle8.Visible);
  EXPECT_FALSE(form.imgToggleInlineBrickMortar.Visible);
  EXPECT_EQ(grid.TextMatrix(0, 3), " Entrants  ");
}

TEST_F(TournamentView, AFreerollFinishInTheTopTenthCountsInTheMoney) {
  struct Case {
    int32_t finish, entrants;
    const char* placed;
  };
  for (const Case& c : std::vector<Case>{{2, 20, "1"}, {3, 20, "0"}, {3, 30, "1"}}) {
    SCOPED_TRACE(std::to_string(c.finish) + " of " + std::to_string(c.entrants));
    SetUp();
    Add(TournamentRow{.entryFee = 0, .totalPlayers = c.entrants, .finish = c.finish});
    EXPECT_EQ(OpenHistory().lblBottomDisplay3.Caption, c.placed);
    TearDown();
  }
}

TEST_F(TournamentView, MoneyFigures) {
  struct Case {
    const char* name;
    std::vector<TournamentRow> rows;
    const char *expenses, *prize, *net;
    int32_t netColor;
  };
  const std::vector<Case> cases{
      {"a fee outside the money",
       {{.entryFee = 100, .finish = 7}},
       "$100",
       "$0",
       "-$100",
       RGB(255, 0, 0)},
      {"prizes rounded after each addition",
       {{.entryFee = 13, .finish = 2, .prize = "12.50"},
        {.entryFee = 13, .finish = 2, .prize = "13.50"}},
       "$26",
       "$26",
       "$0",
       RGB(0, 128, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const TournamentRow& row : c.rows) Add(row);
    HistoryForm& form = OpenHistory();
    EXPECT_EQ(form.lblBottomDisplay5.Caption, c.expenses);
    EXPECT_EQ(form.lblBottomDisplay6.Caption, c.prize);
    EXPECT_EQ(form.lblBottomDisplay7.Caption, c.net);
    EXPECT_EQ(form.lblBottomDisplay7.ForeColor, c.netColor);
    EXPECT_EQ(form.lblBottomDisplay3.Caption, c.rows[0].prize == "0.00" ? "0" : "2");
    TearDown();
  }
}

TEST_F(TournamentView, AverageFinishHalvesToEven) {
  for (const auto& [finishes, average] :
       std::vector<std::pair<std::pair<int32_t, int32_t>, const char*>>{
           {{1, 2}, "2"}, {{2, 3}, "2"}, {{3, 4}, "4"}}) {
    SetUp();
    Add(TournamentRow{.finish = finishes.first});
    Add(TournamentRow{.finish = finishes.second});
    EXPECT_EQ(OpenHistory().lblBottomDisplay2.Caption, average);
    TearDown();
  }
}

TEST_F(TournamentView, AFieldOfNoEntrantsLeavesItsRowOutOfTheFigures) {
  Add(TournamentRow{.totalPlayers = 0, .prize = "50.00"});
  HistoryForm& form = OpenHistory();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(form.flxTournament.TextMatrix(1, 0), "ID 1");
  EXPECT_EQ(Figures(form), (Strings{"No Records ..."}));
}

}  // namespace
}  // namespace velmora::testing
