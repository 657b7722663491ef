/*
 * Exercises the history screen's Cash Game view. Each test stores sessions with Add, opens the
 * screen with OpenHistory, and reads back the grid rows, the eight bottom figures with their label
 * colours, and the online/brick-and-mortar toggle. A session's length counts hands, and hours come
 * from it: hands over 60 online, or over 35 at brick-and-mortar pace. Tests that loop over cases
 * call SetUp and TearDown themselves, so each case starts from a history holding only its own
 * sessions.
 */
#include "history_fixture.h"

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;

// Fixture that switches the preferences to Cash Game after the base setup, so OpenHistory fills
// flxCashGame.
class CashGameView : public HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    udtPreferences.strCurrentGameType = "Cash Game";
  }
};

// Profits are 500, 0 and -2,000, giving one winning session of three (33.3%) and a bankroll of
// -$1,500. The lengths sum to 210 hands: 3.5 hours online (-1500/3.5 ≈ -429) and 6 hours at 35 an
// hour (-250).
TEST_F(CashGameView, ThreeSessionsTheirProfitsAndFigures) {
  Add(CashGameRow{.buyIn = 1000, .cashout = 1500, .length = 120});
  Add(CashGameRow{.buyIn = 1000, .cashout = 1000, .length = 60, .handsPlayed = 60});
  Add(CashGameRow{.buyIn = 2000,
                  .cashout = 0,
                  .length = 30,
                  .handsPlayed = 0,
                  .tableSize = 6,
                  .rake = 0,
                  .ante = 25,
                  .smallBlind = 100,
                  .bigBlind = 200,
                  .deadMoney = 0});
  HistoryForm& form = OpenHistory();
  const Grid& grid = form.flxCashGame;
  // Rows counts the header row, so three sessions make four rows. The newest session comes first,
  // with its number in the last column.
  ASSERT_EQ(grid.Rows(), 4);
  EXPECT_EQ(Cells(grid, 1), (Strings{"3/4/2026", "$2,000", "6 seat", "$25/$100/$200", "0%", "0",
                                     "Hands:30 / .5 hrs.", "Zero", "$0", "-$2,000", "3"}));
  EXPECT_EQ(Cells(grid, 2), (Strings{"3/4/2026", "$1,000", "10 seat", "$0/$5/$10", "35%", "-1",
                                     "Hands:60 / 1.0 hrs.", "100%", "$1,000", "$0", "2"}));
  EXPECT_EQ(Cells(grid, 3), (Strings{"3/4/2026", "$1,000", "10 seat", "$0/$5/$10", "35%", "-1",
                                     "Hands:120 / 2.0 hrs.", "25.0%", "$1,500", "$500", "1"}));
  EXPECT_EQ(Figures(form),
            (Strings{"Total Sessions: 3", "Winning Sessions: 1", "Winning Percentage: 33.3%",
                     "Total Hands Played: 210", "Running Bankroll: -$1,500",
                     "Online Hourly Income: -$429  (60 h.p.h)",
                     "B/M Hourly Income: -$250  (35 h.p.h)", "Total Hours Played: 3.5  (online)"}));
  // Hands played and hours stay blue, while the bankroll and both hourly incomes are negative and
  // turn red.
  EXPECT_EQ(form.lblBottomDisplay4.ForeColor, RGB(0, 0, 198));
  EXPECT_EQ(form.lblBottomDisplay5.ForeColor, RGB(255, 0, 0));
  EXPECT_EQ(form.lblBottomDisplay6.ForeColor, RGB(255, 0, 0));
  EXPECT_EQ(form.lblBottomDisplay7.ForeColor, RGB(255, 0, 0));
  EXPECT_EQ(form.lblBottomDisplay8.ForeColor, RGB(0, 0, 198));
  EXPECT_TRUE(form.imgToggleInlineBrickMortar.Visible);
  EXPECT_TRUE(form.imgToggleInlineBrickMortar.Enabled);
}

TEST_F(CashGameView, HourlyIncomesRoundHalvesToEvenAndColourByTheirSign) {
  struct Case {
    std::vector<std::pair<int32_t, int32_t>> buyInAndCashout;
    int32_t hands;
    const char *wins, *bankroll, *online, *brickAndMortar;
    int32_t bankrollColor, onlineColor;
  };
  const int32_t green = RGB(0, 128, 0), red = RGB(255, 0, 0);
  // 120 hands are 2 hours online and about 3.43 at brick-and-mortar pace. A profit of 5 gives 2.5
  // → $2 and about 1.46 → $1; a profit of 7 gives 3.5 → $4 and about 2.04 → $2. A loss of 1 over
  // 600 hands (10 hours) rounds to $0, shown green, while the -$1 bankroll is red.
  const std::vector<Case> cases{
      {{{100, 105}}, 120, "1", "$5", "$2  (60 h.p.h)", "$1  (35 h.p.h)", green, green},
      {{{100, 107}}, 120, "1", "$7", "$4  (60 h.p.h)", "$2  (35 h.p.h)", green, green},
      // Break-even: no winning session, a bankroll of 0 in green.
      {{{500, 500}}, 120, "0", "$0", "$0  (60 h.p.h)", "$0  (35 h.p.h)", green, green},
      {{{100, 99}}, 600, "0", "-$1", "$0  (60 h.p.h)", "$0  (35 h.p.h)", red, green},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bankroll);
    // Rebuilds the fixture for this case alone; the TearDown at the end of the loop releases it
    // again.
    SetUp();
    for (const auto& [buyIn, cashout] : c.buyInAndCashout) {
      Add(CashGameRow{.buyIn = buyIn, .cashout = cashout, .length = c.hands});
    }
    HistoryForm& form = OpenHistory();
    EXPECT_EQ(form.lblBottomDisplay2.Caption, c.wins);
    EXPECT_EQ(form.lblBottomDisplay5.Caption, c.bankroll);
    EXPECT_EQ(form.lblBottomDisplay6.Caption, c.online);
    EXPECT_EQ(form.lblBottomDisplay7.Caption, c.brickAndMortar);
    EXPECT_EQ(form.lblBottomDisplay5.ForeColor, c.bankrollColor);
    EXPECT_EQ(form.lblBottomDisplay6.ForeColor, c.onlineColor);
    TearDown();
  }
}

// A zero-length session gives zero hours, so the hourly figures must not divide by it: no box
// appears, both incomes read $0, and the zero bankroll is green.
TEST_F(CashGameView, ASessionCashedOutBeforeAnyHandOpensTheView) {
  Add(CashGameRow{.buyIn = 1000, .cashout = 1000, .length = 0, .handsPlayed = 0});
  HistoryForm& form = OpenHistory();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(Cells(form.flxCashGame, 1)[6], "Hands:0 / .0 hrs.");
  EXPECT_EQ(Figures(form),
            (Strings{"Total Sessions: 1", "Winning Sessions: 0", "Winning Percentage: 0.0%",
                     "Total Hands Played: 0", "Running Bankroll: $0",
                     "Online Hourly Income: $0  (60 h.p.h)", "B/M Hourly Income: $0  (35 h.p.h)",
                     "Total Hours Played: .0  (online)"}));
  EXPECT_EQ(form.lblBottomDisplay5.ForeColor, RGB(0, 128, 0));
}

TEST_F(CashGameView, TheHoursToggleFlipsBetweenOnlineAndBrickAndMortar) {
  struct Case {
    int32_t hands;
    const char *online, *brickAndMortar;
  };
  // 600 hands are 10.0 hours online and 600/35 ≈ 17.1 at brick-and-mortar pace; 30 hands are .5
  // and about .9.
  for (const Case& c : std::vector<Case>{{600, "10.0  (online)", "17.1  (b&&m)"},
                                         {30, ".5  (online)", ".9  (b&&m)"}}) {
    SCOPED_TRACE(c.hands);
    SetUp();
    Add(CashGameRow{.length = c.hands});
    HistoryForm& form = OpenHistory();
    EXPECT_EQ(form.lblBottomDisplay8.Caption, c.online);
    ASSERT_TRUE(Click(form.imgToggleInlineBrickMortar));
    EXPECT_EQ(form.lblBottomDisplay8.Caption, c.brickAndMortar);
    EXPECT_EQ(form.lblBottomDisplay6.Caption.str().substr(0, 1), "$");
    Click(form.imgToggleInlineBrickMortar);
    EXPECT_EQ(form.lblBottomDisplay8.Caption, c.online);
    // A brick-and-mortar figure turns back to the online one when the view is shown again.
    Click(form.imgToggleInlineBrickMortar);
    // Another game type hides the toggle. Coming back to Cash Game must rebuild the hours from the
    // online pace rather than keep the brick-and-mortar reading clicked just before.
    PickGameType("Survivor");
    EXPECT_FALSE(form.imgToggleInlineBrickMortar.Visible);
    PickGameType("Cash Game");
    EXPECT_EQ(form.lblBottomDisplay8.Caption, c.online);
    EXPECT_TRUE(form.imgToggleInlineBrickMortar.Visible);
    TearDown();
  }
}

// The only session belongs to Villain, not the active player, so the view counts none: the figures
// shrink to one line, the toggle is hidden and disabled, and the grid keeps only its header row.
TEST_F(CashGameView, NoSessionsHideTheToggle) {
  Add(CashGameRow{.player = "Villain"});
  HistoryForm& form = OpenHistory();
  EXPECT_EQ(Figures(form), (Strings{"No Records ..."}));
  EXPECT_FALSE(form.imgToggleInlineBrickMortar.Visible);
  EXPECT_FALSE(form.imgToggleInlineBrickMortar.Enabled);
  EXPECT_EQ(form.flxCashGame.Rows(), 1);
}

}  // namespace
}  // namespace velmora::testing
