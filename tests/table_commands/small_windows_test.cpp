/*
 * Tests the table's small modal windows: the blind structure view, the prize pool, the hand
 * rankings and the action review. Each test seats an event through the fixture and sets event
 * fields. It then double-clicks the window's opener label on the table and checks the window from
 * inside the fixture's onEvents hook while it is shown. OpenAndLook wraps that sequence and checks
 * afterwards that the window ran the checks and was unloaded. TearDown resets the three window
 * instances so no loaded window or its state reaches the next test.
 */
#include "table/commands/small_windows.h"

#include <gmock/gmock.h>

#include "payouts/payouts.h"
#include "table/model/frmActionReview.h"
#include "table/model/frmBlindStructureView.h"
#include "table/model/frmDisplayHandRankings.h"
#include "table/model/frmDisplayPrizePool.h"
#include "tests/table_commands/commands_fixture.h"

namespace velmora {
namespace {

class SmallWindows : public TableCommandsTest {
 protected:
  // The windows are reset before the base TearDown, so a window left loaded by a failed check is
  // dropped first.
  void TearDown() override {
    frmBlindStructureView.Reset();
    frmDisplayPrizePool.Reset();
    frmDisplayHandRankings.Reset();
    TableCommandsTest::TearDown();
  }
  // Opens a window from its label on the table; `look` runs while it is shown, then Escape
  // (or the Exit button when `escape` is false) closes it.
  template <class Window>
  void OpenAndLook(Label& opener, FormInstance<Window>& window, std::function<void(Window&)> look,
                   bool escape = true) {
    // The hook can be called more than once. `seen` makes `look` and the close run a single time,
    // and it records for the caller that the window was shown.
    bool seen = false;
    onEvents = [&] {
      // Calls that come before the window is both loaded and visible are ignored.
      if (seen || !window.Exists() || !window->Visible()) return;
      seen = true;
      EXPECT_TRUE(window->IsModal());
      look(*window);
      if (escape) {
        window->RouteKeyPress(vbKeyEscape);
      } else {
        window->Unload();
      }
    };
    // The hook must already be installed here, because the window is only checked from inside it
    // while it is shown.
    opener.RaiseDblClick();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(window.Exists());
    // The hook captures this call's locals by reference, so it is cleared before they go out of
    // scope.
    onEvents = nullptr;
  }
};

TEST_F(SmallWindows, BlindStructureOfATournamentAtLevelSeven) {
  TableForm& form = SeatEvent(10, "Tournament");
  form.Left = 1500;
  form.Top = 600;
  // Levels 1 to 20 get blinds of 10 and 20 per level, and antes only above level 5. Level 7
  // therefore has ante 35, and level 20 has big blind 400. Later levels stay 0, which the grid's
  // rows 21 to 50 show.
  for (int32_t level = 1; level <= 20; ++level) {
    const auto l = static_cast<size_t>(level);
    udtEvent.lngLevelAntes[l] = level > 5 ? level * 5 : 0;
    udtEvent.lngLevelSmallBlinds[l] = level * 10;
    udtEvent.lngLevelBigBlinds[l] = level * 20;
  }
  udtEvent.lngBlindLevel = 7;
  udtEvent.strBlindStructureName = "Velmora Default";
  // The options box is opened first; the last check expects it to be hidden once the structure
  // window has closed.
  form.cmdShowGameOptions.RaiseClick();
  OpenAndLook<BlindStructureViewForm>(
      form.lblStructureView, frmBlindStructureView, [](BlindStructureViewForm& w) {
        EXPECT_EQ(w.Caption, "Current 'Tournament' Blind Structure");
        // The window is placed at fixed offsets from the table's own Left and Top.
        EXPECT_EQ(w.Left, 1500 + 3690);
        EXPECT_EQ(w.Top, 600 + 730);
        const Grid& grid = w.flexBlindStructure;
        // 51 rows: the header plus 50 levels, of which only the first 20 were set.
        ASSERT_EQ(grid.Rows(), 51);
        EXPECT_EQ(grid.TextMatrix(0, 2), "Small Blind     ");
        EXPECT_EQ(grid.TextMatrix(7, 0), "7");
        EXPECT_EQ(grid.TextMatrix(7, 1), "35");
        EXPECT_EQ(grid.TextMatrix(20, 3), "400");
        EXPECT_EQ(grid.TextMatrix(21, 2), "0");
        EXPECT_EQ(grid.TextMatrix(50, 3), "0");
        // Only the data columns of the current level's row are highlighted; the level column and
        // the next row are not.
        for (int32_t col = 1; col <= 3; ++col) {
          EXPECT_EQ(grid.CellBackColor(7, col), RGB(255, 255, 65));
        }
        EXPECT_NE(grid.CellBackColor(7, 0), RGB(255, 255, 65));
        EXPECT_NE(grid.CellBackColor(8, 1), RGB(255, 255, 65));
        EXPECT_EQ(grid.BackColorFixed, RGB(192, 192, 255));
        EXPECT_EQ(std::string(w.lblStructureName.Caption), "Velmora Default ");
      });
  EXPECT_FALSE(form.picGameOptionsBox.Visible);
}

TEST_F(SmallWindows, BlindStructureCaptionsAndColoursByGameType) {
  struct Case {
    std::string gameType, caption;
    int32_t fixed;
  };
  // Each game type has its own caption and its own colour for the fixed row.
  const std::vector<Case> cases = {
      {"Survivor", "Current 'Survivor' Blind Structure", RGB(255, 192, 192)},
      {"Sit and Go", "Current 'Sit and Go' Blind Structure", RGB(255, 224, 192)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType);
    // A fresh table is seated for each case, so the cases don't share state.
    frmTable.Reset();
    TableForm& form = SeatEvent(6, c.gameType);
    OpenAndLook<BlindStructureViewForm>(form.lblStructureView, frmBlindStructureView,
                                        [&c](BlindStructureViewForm& w) {
                                          EXPECT_EQ(w.Caption, c.caption);
                                          EXPECT_EQ(w.flexBlindStructure.BackColorFixed, c.fixed);
                                        });
  }
}

TEST_F(SmallWindows, PrizePoolOfASitAndGo) {
  TableForm& form = SeatEvent(10, "Sit and Go");
  udtEvent.lngBuyIn = 100;
  udtEvent.lngTotalPlayers = 10;
  udtEvent.lngPlayersRemaining = 7;
  // The schedule is built after the buy-in and player counts are set. 10 players at $100 make
  // $1,000, and the three places paid get $500, $300 and $200.
  BuildPayoutSchedule();
  OpenAndLook<DisplayPrizePoolForm>(
      form.lblDisplayPrizePool, frmDisplayPrizePool, [](DisplayPrizePoolForm& w) {
        EXPECT_EQ(w.Caption, "'Sit and Go' Prize Pool");
        EXPECT_EQ(std::string(w.lblTotalPrizePool.Caption), "$1,000");
        EXPECT_EQ(std::string(w.lblEntryFee.Caption), "$100");
        EXPECT_EQ(std::string(w.lblNumPlayers.Caption), "10");
        EXPECT_EQ(std::string(w.lblNumPlayersRemaining.Caption), "7");
        EXPECT_EQ(std::string(w.lblNumPlacesPaid.Caption), "3");
        EXPECT_EQ(w.ScaleHeight, PrizePoolClientHeight(6915));
        EXPECT_FALSE(w.lblNumRebuys.Visible || w.labelNumAddons.Visible);
        const Grid& grid = w.flxPrizeBreakdown;
        ASSERT_EQ(grid.Rows(), 4);
        EXPECT_EQ(grid.TextMatrix(1, 1), "$500.00");
        EXPECT_EQ(grid.TextMatrix(2, 1), "$300.00");
        EXPECT_EQ(grid.TextMatrix(3, 0), "3");
        EXPECT_EQ(grid.TextMatrix(3, 1), "$200.00");
      });
}

// 100 entries plus 12 rebuys (10 AI, 2 human) plus 30 add-ons (29 AI, 1 human) make 142 buys at
// $10, which is $1,420. The tooltips come from the human's own counts.
TEST_F(SmallWindows, PrizePoolOfARebuyTournamentAndAFreeroll) {
  TableForm& form = SeatEvent(10, "Tournament");
  udtEvent.lngBuyIn = 10;
  udtEvent.lngTotalPlayers = 100;
  udtEvent.booRebuysAllowed = true;
  udtEvent.booAddOnAllowed = true;
  udtEvent.lngAIRebuys = 10;
  udtHumanProfile.lngHumanRebuys = 2;
  udtEvent.lngAIAddOns = 29;
  udtHumanProfile.lngHumanAddOns = 1;
  BuildPayoutSchedule();
  OpenAndLook<DisplayPrizePoolForm>(
      form.lblDisplayPrizePool, frmDisplayPrizePool,
      [](DisplayPrizePoolForm& w) {
        EXPECT_EQ(w.Caption, "Tournament Prize Pool");
        EXPECT_EQ(std::string(w.lblTotalPrizePool.Caption), "$1,420");
        EXPECT_EQ(std::string(w.lblNumRebuys.Caption), "12");
        EXPECT_EQ(w.lblNumRebuys.ToolTipText, "You've made (2) Rebuy(s).");
        EXPECT_EQ(std::string(w.lblNumAddons.Caption), "30");
        EXPECT_EQ(w.lblNumAddons.ToolTipText, "You have purchased an Add-on.");
        EXPECT_EQ(w.ScaleHeight, PrizePoolClientHeight(7320));
      },
      false);

  // The same table and schedule are reused with a zero buy-in. Without rebuilding the schedule,
  // the window reads as a freeroll and every paid row shows $0.00.
  udtEvent.lngBuyIn = 0;
  OpenAndLook<DisplayPrizePoolForm>(
      form.lblDisplayPrizePool, frmDisplayPrizePool, [](DisplayPrizePoolForm& w) {
        EXPECT_EQ(std::string(w.lblTotalPrizePool.Caption), "Freeroll");
        EXPECT_EQ(std::string(w.lblEntryFee.Caption), "n/a");
        const Grid& grid = w.flxPrizeBreakdown;
        ASSERT_GT(grid.Rows(), 1);
        for (int32_t row = 1; row < grid.Rows(); ++row) EXPECT_EQ(grid.TextMatrix(row, 1), "$0.00");
      });
}

TEST_F(SmallWindows, HandRankingsFromTheRoyalFlushDown) {
  TableForm& form = SeatEvent(6);
  form.Left = 300;
  form.Top = 150;
  OpenAndLook<DisplayHandRankingsForm>(
      form.lblHandRankings, frmDisplayHandRankings, [](DisplayHandRankingsForm& w) {
        EXPECT_EQ(w.Caption, "Poker Hand Rankings");
        // Like the structure view, this window sits at fixed offsets from the table's position.
        EXPECT_EQ(w.Left, 300 + 2880);
        EXPECT_EQ(w.Top, 150 + 600);
        EXPECT_EQ(std::string(w.lblRankName[1].Caption), "Royal Flush");
        EXPECT_EQ(std::string(w.lblRankName[10].Caption), "High Card");
        EXPECT_EQ(std::string(w.lblRankDescription[3].Caption),
                  "Four cards of the same rank. Also known as 'Quads'.");
        EXPECT_EQ(std::string(w.imgCardImages[1].Picture), "Little-As");
      });
}

// The action review is loaded directly, not through OpenAndLook. Escape must leave it loaded, and
// only its Exit button unloads it.
TEST_F(SmallWindows, TheActionReviewIgnoresEscape) {
  SeatEvent(6);
  udtHand.strActionReviewText = "Hand #1\r\n";
  frmActionReview->Load();
  int32_t escape = vbKeyEscape;
  frmActionReview->RouteKeyPress(escape);
  EXPECT_TRUE(frmActionReview.Exists());
  frmActionReview->cmdExit.RaiseClick();
  EXPECT_FALSE(frmActionReview.Exists());
}

}  // namespace
}  // namespace velmora
