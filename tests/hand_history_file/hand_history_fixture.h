// "Record every hand I play": events launched from the main screen and played Deal after Deal
// with the computer on the user's seat, on a clock that stands still; the event's file beside
// the game database is read after every Deal.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/between_hands/hand_history_file.h"
#include "engine/event_end/frmInTheMoneyCheck.h"
#include "engine/hand/deal_driver.h"
#include "lobby/main_screen/main_screen.h"
#include "platform/forms/user_actions.h"
#include "tests/lobby/lobby_fixture.h"

namespace velmora {

namespace fs = std::filesystem;

inline constexpr DateValue kStart{2026, 12, 13, 8, 51, 7};

inline std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline int32_t Occurrences(const std::string& text, const std::string& part) {
  int32_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class HandHistoryFile : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    SetDateSource([this] { return start_; });
    onEvents = [] {
      if (frmInTheMoneyCheck.Exists() && frmInTheMoneyCheck->Visible()) {
        Click(frmInTheMoneyCheck->cmdAcceptCheck);
      }
      if (!frmTable.Exists() || !frmTable->Loaded()) return;
      Click(frmTable->cmdSidepotAcknowledge);
    };
    OpenMainScreen();
  }
  void TearDown() override {
    frmInTheMoneyCheck.Reset();
    SetDateSource(nullptr);
    booUseAILogicForHumanPlay = false;
    LobbyTest::TearDown();
  }

  // The game type launched from the main screen, the computer playing the user's seat.
  void LaunchEvent(const std::string& type, bool record) {
    udtPreferences.booRecordSessionHands = record;
    udtPreferences.booShowDealAnimation = false;
    // The side pots are settled without waiting for the Sidepot button: a headless wait
    // for it ends the showdown unpaid.
    udtPreferences.booShowAllSidepotAction = false;
    udtPreferences.strCurrentGameType = type;
    booUseAILogicForHumanPlay = true;
    RefreshMainScreen();
    frmMainSignUp_cmdPlayEvent_Click();
    ASSERT_TRUE(frmTable.Exists() && frmTable->Visible());
  }

  // A cash game with an ante, at six seats or `seats`.
  void LaunchCashGame(bool record, int32_t seats = 6) {
    udtPreferences.lngCashGameMaxPlayersPerTable = seats;
    udtPreferences.lngCashGameAnteSize = 5;
    LaunchEvent("Cash Game", record);
  }

  // The boxes shown about the folder so far.
  int32_t FolderReports() const {
    int32_t reports = 0;
    for (const MsgBoxCall& box : Boxes()) {
      if (box.prompt.find(HandHistoriesFolder().string()) != std::string::npos) {
        EXPECT_EQ(box.title, "Cardroom Manager");
        EXPECT_EQ(box.buttons, vbOKOnly);
        ++reports;
      }
    }
    return reports;
  }

  // Deals until `hands` hands were recorded in the event's list (or the user left).
  void PlayUntilRecorded(int32_t hands) {
    for (int32_t deal = 0; deal < 500 && lngRecordedHandCount < hands; ++deal) {
      ASSERT_FALSE(udtEvent.booLeaveTable);
      frmTable_cmdDeal_Click();
      ASSERT_NE(LastBoxTitle(), "Corrupted Data");
    }
    ASSERT_EQ(lngRecordedHandCount, hands);
  }

  DateValue start_ = kStart;
};

}  // namespace velmora
