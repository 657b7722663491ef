// The start-up windows and the main screen on a game database of their own: fresh shared
// state, a fake clock, scripted boxes and the stock "Hero" profile.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "core/game_database.h"
#include "core/game_state.h"
#include "core/nickname_roster.h"
#include "core/profile_store.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/main_screen/lobby_services.h"
#include "lobby/startup/frmScreenResolutionAdvisement.h"
#include "lobby/startup/frmSplashscreen.h"
#include "lobby/startup/single_instance.h"
#include "platform/dialog_script.h"
#include "platform/fake_clock.h"
#include "platform/forms/forms.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

inline std::string Text(const std::string& s) {
  return s;
}
template <class Caption>
std::string Text(const Caption& caption) {
  return static_cast<const std::string&>(caption);
}

// The whole content of a file, to see that nothing changed it.
inline std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LobbyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRuntime();
    ResetGameState();
    ResetProgramEnd();
    Screen = ScreenInfo{};
    Screen.Width = 800 * 15;
    Screen.Height = 600 * 15;
    ReleaseInstanceLock();
    static std::atomic<int> counter{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("velmora-lobby-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left by an earlier run whose process had the same id starts empty.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetGameDatabasePath(folder_ / kGameDatabaseFileName);
    clock_.emplace(36000);
    dialogs_.emplace();
    SetWaitHooks({.doEvents =
                      [this] {
                        if (onEvents) onEvents();
                      },
                  .waitUntil = nullptr});
    ResetForms();
  }

  void TearDown() override {
    ResetForms();
    SetLobbyWindows({});
    ReleaseInstanceLock();
    dialogs_.reset();
    clock_.reset();
    ResetRuntime();
    SetGameDatabasePath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  static void ResetForms() {
    frmMainSignUp.Reset();
    frmSplashscreen.Reset();
    frmScreenResolutionAdvisement.Reset();
    frmTable.Reset();
  }

  // The stock profile of a fresh database, the roster stored and the main screen shown.
  MainSignUpForm& OpenMainScreen() {
    StoreNicknameRoster();
    LoadLastActiveProfile();
    LoadProfileNames();
    frmMainSignUp->Show(vbModeless);
    return *frmMainSignUp;
  }

  const std::vector<MsgBoxCall>& Boxes() const { return dialogs_->Shown(); }
  std::string LastBoxTitle() const { return Boxes().empty() ? "" : Boxes().back().title; }

  std::filesystem::path folder_;
  std::optional<FakeClock> clock_;
  std::optional<ScriptedDialogs> dialogs_;
  // Runs on every yield to the window system (a modal window's wait, a pause).
  std::function<void()> onEvents;
};

}  // namespace velmora
