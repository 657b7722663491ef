// A table for tests of the user's seat: a fresh table window with the engine's controls
// attached, a fake clock, recorded sounds, scripted boxes, and a way to put seat 1 into a
// betting spot directly.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_script.h"
#include "platform/fake_clock.h"
#include "platform/sound.h"
#include "tests/support/card_codes.h"

namespace velmora {

// Seat 1's betting spot at table 1, as the engine leaves it before the user's turn.
struct Spot {
  int32_t round = 1;
  int32_t roundBet = 0;
  int32_t currentBet = 0;
  int32_t lastRaise = 0;
  int32_t pot = 0;
  int32_t stack = 1000;
  int32_t inHand = 3;
  int32_t allIn = 0;
  int32_t bigBlind = 100;
  std::string marker = "";
  std::string gameType = "Tournament";
};

class UserTableTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Put(const Spot& spot);
  // Runs the user's turn; `act` runs at the first yield and may act for the user.
  void PlayTurn(const std::function<void()>& act);
  // Calls `hook` at every yield of the waits that follow.
  void OnEveryYield(std::function<void()> hook);

  std::optional<FakeClock> clock_;
  std::optional<SoundRecorder> sounds_;
  std::optional<ScriptedDialogs> dialogs_;
  int32_t deals_ = 0;  // Deal commands the "d" key asked for
};

}  // namespace velmora
