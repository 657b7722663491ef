// A table window on a fresh event: the shared state reset, a fake clock, scripted dialogs and
// a sound recorder, and a wait hook that plays the window's timers as 10 ms pass.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/dialog_script.h"
#include "platform/fake_clock.h"
#include "platform/forms/forms.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "table/model/frmTable.h"
#include "table/view/table_picture_keys.h"
#include "table/view/table_window.h"
#include "tests/support/card_codes.h"
#include "tests/support/seated_table.h"

namespace velmora {

inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRuntime();
    ResetGameState();
    clock_.emplace(36000);
    dialogs_.emplace();
    sounds_.emplace();
    AttachTableWindowHandlers();
    SetDealHandler(nullptr);
    SetTableWindowHooks({});
    frmTable.Reset();
    SetWaitHooks({.doEvents = [this] { PassTenMilliseconds(); }, .waitUntil = nullptr});
  }
  void TearDown() override {
    frmTable.Reset();
    SetDealHandler(nullptr);
    SetTableWindowHooks({});
    ResetRuntime();
  }

  // One 10 ms step: the clock moves on and every running timer of the window ticks once.
  void PassTenMilliseconds() {
    clock_->Advance(0.01);
    TableForm& form = *frmTable;
    for (TimerControl* timer : form.timerSeat.Elements()) Tick(*timer);
    if (onEvents) onEvents();
  }

  // An event of `seats` seats at table 1 of one table, every seat named, 1,500 chips each.
  void SeatEvent(int32_t seats, const std::string& gameType = "Tournament") {
    SeatOneTableEvent(seats, gameType);
  }

  TableForm& LoadTable() {
    frmTable->Load();
    return *frmTable;
  }

  // Every picture now on the window is one the key list names or the definition's own.
  void ExpectOnlyKnownPictures() {
    std::set<std::string> known;
    for (const std::string& key : TableViewPictureKeys()) known.insert(key);
    TableForm definition;
    for (Control* control : definition.Controls()) known.insert(control->Picture);
    EXPECT_TRUE(known.count(frmTable->Picture)) << frmTable->Picture;
    for (Control* control : frmTable->Controls()) {
      EXPECT_TRUE(known.count(control->Picture)) << control->Name << " shows " << control->Picture;
    }
  }

  std::function<void()> onEvents;
  std::optional<FakeClock> clock_;
  std::optional<ScriptedDialogs> dialogs_;
  std::optional<SoundRecorder> sounds_;
};

}  // namespace velmora
