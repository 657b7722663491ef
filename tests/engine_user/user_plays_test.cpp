/*
 * Plays whole six-seat sit-and-go events in which seat 1 is driven only through the table window,
 * and checks after every deal that the six stacks still add up to what they held when the event
 * began. SetUp routes deal requests to the real deal handler and gives the game database a fresh
 * temporary folder, and SeatEvent rebuilds the records and reloads the form for each seed. A hook
 * at every yield runs Act, which calls Fiddle up to four times and then forces Fold/Check, so
 * every wait ends. Fiddle counts the yields that fall in the user's turn and collects each
 * decision name its action caused, and the test checks both at the end.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"
#include "engine/hand/deal_driver.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/table_window.h"
#include "tests/engine_user/user_table.h"
#include "tests/support/seat_names.h"

namespace velmora {
namespace {

// Sit-and-go events in which the user plays seat 1 through the window's own controls: a
// hook at every yield clicks buttons, types keys (legal or not), drags the slider, steps the
// arrows and sometimes zips, while the chips stay exactly where the cards sent them.
class UserPlaysTest : public UserTableTest {
 protected:
  void SetUp() override {
    UserTableTest::SetUp();
    // Replaces the base fixture's handler, which only counts deals, so a deal asked for during
    // play runs a real hand.
    SetDealHandler(frmTable_cmdDeal_Click);
    // The end of each event writes its history row.
    folder_ =
        std::filesystem::temp_directory_path() /
        ("velmora-user-plays-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clearing the folder first means a folder left behind by an earlier run with the same gtest
    // seed starts empty.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // The path is set before EnsureGameDatabase so that the database the events write into lives
    // in the temporary folder.
    SetGameDatabasePath(folder_ / "VelmoraDB.MDB");
    EnsureGameDatabase();
  }
  void TearDown() override {
    UserTableTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  void SeatEvent() {
    udtEvent = EventRecord{};
    udtHand = HandRecord{};
    udtHumanProfile = HumanProfileRecord{};
    // The profile was just cleared, so the value the base SetUp gave it has to be set again.
    udtHumanProfile.dblHumanSmallestOpenRaiseBB = 5.0;
    udtEvent.strGameType = "Sit and Go";
    udtEvent.strDeckStyle = "Purple Haze";
    udtEvent.lngNumTables = 1;
    udtEvent.lngSeatsPerTable = 6;
    udtEvent.lngTotalPlayers = 6;
    udtEvent.lngPlayersRemaining = 6;
    udtEvent.lngStartingChips = 1500;
    udtEvent.lngBlindLevel = 1;
    // A thousand hands per level means the blinds stay at 50/100 through the 400 deals an event is
    // allowed.
    udtEvent.lngHandsPerBlindLevel = 1000;
    udtEvent.lngHandsToNextBlindLevel = 1000;
    udtEvent.lngSmallBlind = 50;
    udtEvent.lngBigBlind = 100;
    udtEvent.lngPlacesPaid = 1;
    // Places count from 1, so entry 0 is unused and the single paid place takes the whole prize.
    udtEvent.dblPayoutFractions = {0.0, 1.0};
    for (int32_t s = 1; s <= 10; ++s) udtEvent.lngSeatChairs[static_cast<size_t>(s)] = s;
    // Two records so that table 1 can be indexed directly; record 0 stays empty.
    udtTables.assign(2, TableRecord{});
    for (size_t s = 1; s <= 6; ++s) {
      udtTables[1].strPlayerNames[s] = SeatName("P", s);
      udtTables[1].strPersonalities[s] = "Tough";
      udtTables[1].lngStacks[s] = 1500;
    }
    udtTables[1].lngButtonSeat = 1;
    frmTable.Reset();
    frmTable->Load();
  }

  // Six players of 1,500 start with 9,000, and the test expects this sum to be unchanged after
  // every deal.
  int64_t Chips() const {
    int64_t chips = 0;
    for (size_t s = 1; s <= 6; ++s) chips += udtTables[1].lngStacks[s];
    return chips;
  }

  // A headless wait needs every yield of the user's turn to end it: a few tries, then a
  // plain check or fold.
  void Act() {
    for (int32_t tries = 0; tries < 4; ++tries) {
      Fiddle();
      // The wait may end once the turn is over (Fold/Check disabled) or a decision has been
      // posted; an illegal key or a slider move leaves neither, so the loop tries again.
      if (!frmTable->cmdFoldOrCheck.Enabled || !udtAIDecision.strName.empty()) return;
    }
    Click(frmTable->cmdFoldOrCheck);
  }

  // One thing a user might do at this moment.
  void Fiddle() {
    TableForm& form = *frmTable;
    // An open side-pot notice is dismissed before anything else is tried.
    if (form.cmdSidepotAcknowledge.Visible) {
      Click(form.cmdSidepotAcknowledge);
      return;
    }
    // Outside the user's turn, 2 rolls in 100 (0 or 1) press Zip.
    if (!form.cmdFoldOrCheck.Enabled) {
      if (roll_(rng_) < 2) Click(form.cmdZip);
      return;
    }
    ++turnYields_;
    const std::string before = udtAIDecision.strName;
    const int32_t pick = roll_(rng_);
    // Rolls 0–39 click a button, 40–74 press a key, 75–97 work the slider, and 98–99 press Zip.
    if (pick < 40) {
      std::vector<CommandButton*> buttons = {&form.cmdFoldOrCheck, &form.cmdBetOrCall,
                                             &form.cmdRaiseMinimum, &form.cmdBetPot,
                                             &form.cmdAllIn};
      Click(*buttons[static_cast<size_t>(roll_(rng_)) % buttons.size()]);
    } else if (pick < 75) {
      const std::string keys = "fcbpraFCBz0123456789x";
      PressKey(form, 0, 0, keys[static_cast<size_t>(roll_(rng_)) % keys.size()]);
    } else if (pick < 98) {
      MouseMove(form.lblDisplaySlideBettingBar);
      // A fresh roll sets the slider as a share of its Max; for example, a roll of 50 with a Max
      // of 160 gives position 80.
      SlideTo(form.sldSliderBet, roll_(rng_) * form.sldSliderBet.Max / 100);
      MouseMove(form.sldSliderBet, vbLeftButton);
      StepUpDown(form.updSliderUpDownSmallTicks, roll_(rng_) < 50);
      Click(form.cmdBetSliderBarAmount);
    } else {
      Click(form.cmdZip);
    }
    // A name is recorded only if this action changed it, so names left from earlier turns are not
    // counted again.
    if (udtAIDecision.strName != before) posted_.insert(udtAIDecision.strName);
  }

  std::filesystem::path folder_;
  // A fixed seed makes the user's actions repeat from run to run.
  std::mt19937 rng_{7};
  std::uniform_int_distribution<int32_t> roll_{0, 99};
  int32_t turnYields_ = 0;
  std::set<std::string> posted_;
};

TEST_F(UserPlaysTest, TheUserPlaysWholeEventsThroughTheControls) {
  OnEveryYield([this] { Act(); });
  int32_t hands = 0;
  // Events run seed after seed until 600 hands are dealt or an assertion fails.
  for (uint64_t seed = 1; hands < 600 && !HasFailure(); ++seed) {
    Randomize(seed);
    SeatEvent();
    // Fresh dialogs for each event, so Shown holds only this event's boxes.
    dialogs_.emplace();
    const int64_t chips = Chips();
    for (int32_t deal = 0; deal < 400; ++deal) {
      frmTable_cmdDeal_Click();
      ++hands;
      ASSERT_EQ(Chips(), chips) << "seed " << seed << " deal " << deal;
      for (const MsgBoxCall& box : dialogs_->Shown()) ASSERT_NE(box.title, "Corrupted Data");
      EXPECT_FALSE(frmTable->cmdFoldOrCheck.Enabled);
      // The event is over for the user once he leaves, his seat is empty, or one player remains.
      if (udtEvent.booLeaveTable || udtTables[1].lngStacks[1] == 0 ||
          udtEvent.lngPlayersRemaining <= 1) {
        break;
      }
      ASSERT_TRUE(frmTable->cmdDeal.Enabled) << "seed " << seed << " deal " << deal;
    }
  }
  // More than 100 yields in the user's turn shows the hook really acted in many turns.
  EXPECT_GT(turnYields_, 100);
  for (const char* word : {"Fold", "Check", "Call", "Bet", "Raise"}) {
    EXPECT_TRUE(posted_.contains(word)) << word;
  }
  EXPECT_GT(udtHumanProfile.lngHumanHandsPlayed + udtHumanProfile.lngHumanFlopsSeen, 0);
}

}  // namespace
}  // namespace velmora
