// A loaded table window with the table's commands attached: fresh shared state, its own game
// database folder, a fake clock, scripted boxes and recorded sounds, and a count of the
// times the table handed over to the main screen.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game_database.h"
#include "core/game_state.h"
#include "engine/event_end/settle_before_command.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/seat_labels.h"
#include "platform/dialog_script.h"
#include "platform/fake_clock.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "table/commands/table_commands.h"
#include "table/model/frmOfficeMagician.h"
#include "table/model/frmTable.h"
#include "table/view/table_window.h"
#include "tests/support/card_codes.h"
#include "tests/support/seated_table.h"

namespace velmora {

class TableCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRuntime();
    ResetGameState();
    static std::atomic<int> counter{0};
    folder_ =
        std::filesystem::temp_directory_path() /
        ("velmora-table-commands-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetGameDatabasePath(folder_ / kGameDatabaseFileName);
    EnsureGameDatabase();
    clock_.emplace(36000);
    dialogs_.emplace();
    sounds_.emplace();
    AttachTableWindowHandlers();
    AttachHandEngineHandlers();
    AttachTableCommands();
    SetDealHandler([this] { ++deals_; });
    SetTableWindowHooks({RefreshSeatLabels, [this] { ++mainScreens_; }, nullptr,
                         SettledBeforeCommand, SettleBeforeQuit});
    frmTable.Reset();
    frmOfficeMagician.Reset();
    SetWaitHooks({.doEvents =
                      [this] {
                        clock_->Advance(0.01);
                        if (onEvents) onEvents();
                      },
                  .waitUntil = nullptr});
  }
  void TearDown() override {
    frmOfficeMagician.Reset();
    frmTable.Reset();
    SetDealHandler(nullptr);
    SetTableWindowHooks({});
    dialogs_.reset();
    sounds_.reset();
    clock_.reset();
    SetGameDatabasePath({});
    std::filesystem::remove_all(folder_);
    ResetRuntime();
  }

  // SeatOneTableEvent with blinds of 10/20 and one hand dealt, and the table window shown.
  TableForm& SeatEvent(int32_t seats, const std::string& gameType = "Tournament") {
    SeatOneTableEvent(seats, gameType);
    udtEvent.lngBuyIn = gameType == "Cash Game" ? 1500 : 100;
    udtEvent.lngHandsDealt = 1;
    udtEvent.lngBlindLevel = 1;
    udtEvent.lngSmallBlind = 10;
    udtEvent.lngBigBlind = 20;
    udtPreferences.strHumanPlayerName = "Hero";
    TableForm& form = *frmTable;
    form.Show(vbModeless);
    form.cmdShowGameOptions.Enabled = true;
    form.cmdArchiveHand.Enabled = true;
    return form;
  }

  int32_t PressKey(int32_t keyAscii) { return frmTable->RouteKeyPress(keyAscii); }

  // The titles and texts of the boxes shown since the last call.
  std::vector<MsgBoxCall> TakeBoxes() {
    std::vector<MsgBoxCall> shown = dialogs_->Shown();
    dialogs_.reset();
    dialogs_.emplace();
    return shown;
  }

  std::filesystem::path DbPath() const { return folder_ / kGameDatabaseFileName; }

  std::function<void()> onEvents;
  std::optional<FakeClock> clock_;
  std::optional<ScriptedDialogs> dialogs_;
  std::optional<SoundRecorder> sounds_;
  int32_t deals_ = 0;
  int32_t mainScreens_ = 0;

 private:
  std::filesystem::path folder_;
};

}  // namespace velmora
