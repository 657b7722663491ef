/*
 * Runs the Deal command end to end with every computer decision fixed to Fold, to check when steps
 * between hands fire: a turbo blind rise, and the rebuy and add-on round at hand 60. SetUp builds
 * a three-seat tournament with a 12-level structure of n×10/n×20 blinds. TearDown clears the
 * folding decider before the base fixture resets the rest. Results come from event counters, table
 * labels and the titles of the boxes the fixture recorded.
 */
#include <algorithm>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/decision_dispatch.h"
#include "table/model/frmTable.h"
#include "tests/engine_events/events_fixture.h"

namespace velmora {
namespace {

// The steps between hands as the Deal command runs them: every computer seat folds to the
// big blind, so only the schedule of the event moves.
class DealScheduleTest : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    // Every computer decision becomes a fold for no chips.
    SetComputerDecider([] { udtAIDecision = {"Fold", 0}; });
    booUseAILogicForHumanPlay = true;
    udtEvent.strGameType = "Tournament";
    udtEvent.lngStartingChips = 1000;
    udtEvent.lngBuyIn = 10;
    for (int32_t level = 1; level <= 12; ++level) {
      const auto l = static_cast<size_t>(level);
      udtEvent.lngLevelSmallBlinds[l] = level * 10;
      udtEvent.lngLevelBigBlinds[l] = level * 20;
    }
    udtEvent.lngSmallBlind = 10;
    udtEvent.lngBigBlind = 20;
    SeatTable({1000, 1000, 1000});
    udtEvent.lngTotalPlayers = 3;
    udtEvent.lngPlayersRemaining = 3;
  }
  void TearDown() override {
    // Clears the decider so the lambda set in SetUp does not carry into later tests.
    SetComputerDecider({});
    EventsTest::TearDown();
  }
  // Counts the recorded boxes with the given title, duplicates included.
  size_t BoxesTitled(const std::string& title) const {
    const auto titles = TitlesShown();
    return static_cast<size_t>(std::count(titles.begin(), titles.end(), title));
  }
};

TEST_F(DealScheduleTest, TurboLevelsRiseAfterTheirHalvedCountdown) {
  udtEvent.lngHandsPerBlindLevel = 9;
  udtEvent.booTurboBlinds = true;
  // Nine turbo hands give a countdown of 4, as the blind-level cases show.
  udtEvent.lngHandsToNextBlindLevel = 4;
  for (int32_t deal = 1; deal <= 4; ++deal) frmTable_cmdDeal_Click();
  EXPECT_EQ(udtEvent.lngBlindLevel, 1);
  EXPECT_EQ(udtEvent.lngHandsToNextBlindLevel, 0);
  // The fifth deal starts at countdown 0 after 4 hands, so the level rises before the hand:
  // countdown 4 and caption 4 + 4 = 8. The hand is then counted, giving 5 hands and countdown 3.
  frmTable_cmdDeal_Click();
  EXPECT_EQ(udtEvent.lngBlindLevel, 2);
  EXPECT_EQ(udtEvent.lngBigBlind, 40);
  EXPECT_EQ(frmTable->lblBlindLevelCountdown.Caption, "8");  // raised after 4 hands, 4 more
  EXPECT_EQ(udtEvent.lngHandsToNextBlindLevel, 3);
  EXPECT_EQ(udtEvent.lngHandsDealt, 5);
  EXPECT_EQ(frmTable->lblTotalHands.Caption, "5");
}

TEST_F(DealScheduleTest, RebuysAndTheAddOnComeAtHandSixtyAndNotSixtyOne) {
  udtEvent.booRebuysAllowed = true;
  udtEvent.booAddOnAllowed = true;
  udtPreferences.booAdviseOnNPCChipPurchases = true;
  // A countdown of 100 keeps blind rises out of this test.
  udtEvent.lngHandsToNextBlindLevel = 100;
  udtEvent.lngHandsDealt = 59;
  Answer(vbNo);  // the user declines the add-on
  frmTable_cmdDeal_Click();
  EXPECT_EQ(udtEvent.lngHandsDealt, 60);
  EXPECT_EQ(BoxesTitled("Cashier Add-on"), 1u);
  // Any rebuy comes before the add-on offer; the count of add-ons closes the step.
  const auto titles = TitlesShown();
  const auto offer = std::find(titles.begin(), titles.end(), "Cashier Add-on");
  for (auto it = titles.begin(); it != offer; ++it) {
    EXPECT_EQ(*it, "Cashier");
    EXPECT_NE(Shown()[static_cast<size_t>(it - titles.begin())].prompt.find("is making a Rebuy."),
              std::string::npos);
  }
  EXPECT_NE(Shown().back().prompt.find(" total Add-ons purchased by AI players"),
            std::string::npos);

  const size_t boxes = Shown().size();
  const int32_t rebuys = udtEvent.lngAIRebuys;
  // Hand 61 brings no new boxes or rebuys, and the rebuy button is closed.
  frmTable_cmdDeal_Click();
  EXPECT_EQ(udtEvent.lngHandsDealt, 61);
  EXPECT_EQ(Shown().size(), boxes);
  EXPECT_EQ(udtEvent.lngAIRebuys, rebuys);
  EXPECT_FALSE(frmTable->cmdRebuy.Enabled);
}

}  // namespace
}  // namespace velmora
