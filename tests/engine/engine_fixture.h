// A table of N seats for engine tests: names, stacks, button, cards, scripted actions and a
// fake clock, so pauses pass at once and every random choice can be scripted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/table_state.h"
#include "platform/dialog_script.h"
#include "platform/fake_clock.h"
#include "platform/sound.h"
#include "tests/support/card_codes.h"

namespace velmora {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // One tournament table of `stacks.size()` seats (a stack of 0 is an empty chair), blinds
  // 50/100, no ante, the button at `button`; names "P1".. and "Tough" players.
  void SeatTable(const std::vector<int32_t>& stacks, int32_t button, int32_t table = 1);
  // Plays the reset, the starting stacks and the blinds of the current table, without cards.
  void StartHand();
  void GiveCards(int32_t seat, const std::string& first, const std::string& second);
  // Every computer seat's decisions in turn; when they run out the seat folds.
  void ScriptActions(std::vector<NamedAmountRecord> actions);
  size_t ActionsLeft() const { return actions_.size(); }
  int32_t& Stack(int32_t seat, int32_t table = 1) {
    return udtTables.at(static_cast<size_t>(table)).lngStacks.at(static_cast<size_t>(seat));
  }

  std::optional<FakeClock> clock_;
  std::optional<SoundRecorder> sounds_;
  std::optional<ScriptedDialogs> dialogs_;

 private:
  std::deque<NamedAmountRecord> actions_;
};

}  // namespace velmora
