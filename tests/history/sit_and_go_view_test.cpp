#include "history_fixture.h"

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;

class SitAndGoView : public HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    udtPreferences.strCurrentGameType = "Sit and Go";
  }
};

TEST_F(SitAndGoView, CellsOfEachEventNewestFirst) {
  Add(SitAndGoRow{.entryFee = 1000,
                  .startingChips = 1500,
                  .tableSize = 10,
                  .deadMoney = 0.25,
                  .handsPlayed = 30,
                  .length = 120,
                  .finish = 1,
                  .prize = "5,000.00"});
  Add(SitAndGoRow{.entryFee = 0,
                  .startingChips = 800,
                  .tableSize = 9,
                  .deadMoney = 0,
                  .handsPlayed = 45,
                  .length = 45,
                  .finish = 3,
                  .prize = "0.00"});
  Add(SitAndGoRow{.entryFee = 20, .handsPlayed = 0, .length = 1234, .finish = 2, .prize = "12.49"});
  HistoryForm& form = OpenHistory();
  const Grid& grid = form.flxSitAndGo;
  ASSERT_EQ(grid.Rows(), 4);
  EXPECT_EQ(Cells(grid, 1), (Strings{"3/4/2026", "$20", " 1500", "9 seat", "25%",
                                     "Hands:1,234 / 20.57 hrs.", "Zero", " 2", "$12", "3"}));
  EXPECT_EQ(Cells(grid, 2), (Strings{"3/4/2026", "$0", " 800", "9 seat", "0%",
                                     "Hands:45 / .75 hrs.", "100%", " 3", "$0", "2"}));
  EXPECT_EQ(Cells(grid, 3), (Strings{"3/4/2026", "$1,000", " 1500", "10 seat", "25%",
                                     "Hands:120 / 2.0 hrs.", "25.0%", " 1", "$5,000", "1"}));
  EXPECT_EQ(Figures(form), (Strings{"Total Records: 3", "Average Finish: 2", "Placed in Money: 2",
                                    "Number of Wins: 1", "Total Expenses: $1,020",
                                    "Prize Money: $5,012", "Net Income: $3,992"}));
  const std::vector<int32_t> colors{RGB(0, 0, 198), RGB(0, 0, 198), RGB(0, 0, 198),
                                    RGB(0, 0, 198), RGB(128, 0, 0), RGB(200, 160, 40),
                                    RGB(0, 128, 0)};
  for (int32_t pair = 1; pair <= 7; ++pair) {
    EXPECT_EQ(form.BottomDisplay(pair).ForeColor, colors[static_cast<size_t>(pair - 1)]) << pair;
  }
  EXPECT_FALSE(form.lblBottomTitle8.Visible);
  EXPECT_FALSE(form.imgToggleInlineBrickMortar.Visible);
}

TEST_F(SitAndGoView, FiguresFromTheRowsOfAnOpening) {
  struct Case {
    const char* name;
    std::vector<SitAndGoRow> rows;
    Strings figures;
    int32_t netColor;
  };
  const int32_t green = RGB(0, 128, 0), red = RGB(255, 0, 0);
  const std::vector<Case> cases{
      {"a won freeroll pays nothing and is no finish in the money",
       {{.entryFee = 0, .finish = 1, .prize = "0.00"}},
       {"Total Records: 1", "Average Finish: 1", "Placed in Money: 0", "Number of Wins: 1",
        "Total Expenses: $0", "Prize Money: $0", "Net Income: $0"},
       green},
      {"a few cents are in the money",
       {{.entryFee = 0, .finish = 4, .prize = "0.05"}, {.entryFee = 10, .finish = 5}},
       {"Total Records: 2", "Average Finish: 4", "Placed in Money: 1", "Number of Wins: 0",
        "Total Expenses: $10", "Prize Money: $0", "Net Income: -$10"},
       red},
      {"the prize total is rounded after every addition",
       {{.entryFee = 25, .finish = 2, .prize = "12.50"},
        {.entryFee = 0, .finish = 3, .prize = "12.50"}},
       {"Total Records: 2", "Average Finish: 2", "Placed in Money: 2", "Number of Wins: 0",
        "Total Expenses: $25", "Prize Money: $24", "Net Income: -$1"},
       red},
      {"finishes 3 and 4 average 4",
       {{.entryFee = 75, .finish = 3}, {.entryFee = 75, .finish = 4}},
       {"Total Records: 2", "Average Finish: 4", "Placed in Money: 0", "Number of Wins: 0",
        "Total Expenses: $150", "Prize Money: $0", "Net Income: -$150"},
       red},
      {"finishes 1 and 2 average 2",
       {{.entryFee = 100, .finish = 1, .prize = "150.00"}, {.entryFee = 50, .finish = 2}},
       {"Total Records: 2", "Average Finish: 2", "Placed in Money: 1", "Number of Wins: 1",
        "Total Expenses: $150", "Prize Money: $150", "Net Income: $0"},
       green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const SitAndGoRow& row : c.rows) Add(row);
    HistoryForm& form = OpenHistory();
    EXPECT_EQ(Figures(form), c.figures);
    EXPECT_EQ(form.lblBottomDisplay7.ForeColor, c.netColor);
    TearDown();
  }
}

TEST_F(SitAndGoView, APrizeThatIsNoNumberLeavesItsRowOutOfTheFigures) {
  Add(SitAndGoRow{.prize = "lots"});
  HistoryForm& form = OpenHistory();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(form.flxSitAndGo.TextMatrix(1, 8), "?");
  EXPECT_EQ(Figures(form), (Strings{"No Records ..."}));
}

TEST_F(SitAndGoView, AnotherVisitShowsTheSameWithoutReading) {
  Add(SitAndGoRow{.finish = 2});
  Add(SitAndGoRow{.finish = 4});
  HistoryForm& form = OpenHistory();
  const Strings figures = Figures(form);
  Add(SitAndGoRow{.finish = 9});
  PickGameType("Tournament");
  PickGameType("Sit and Go");
  EXPECT_EQ(Figures(form), figures);
  EXPECT_EQ(RowKeys(form.flxSitAndGo), (std::vector<int32_t>{2, 1}));
}

}  // namespace
}  // namespace velmora::testing
