// Shared state for the between-hands tests: a table of seats with names and stacks, a fake
// clock, recorded sounds, boxes answered by rule or script, the prize cheque cashed as soon
// as it shows, and a game database of its own in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake_clock.h"
#include "platform/runtime.h"
#include "platform/sound.h"

namespace velmora {

class EventsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Table `table` of `stacks.size()` seats: a stack above 0 seats "P<seat>" ("T<table>-<seat>"
  // beyond table 1), a "Tough" player with aggro gene 50; 0 is an empty chair.
  void SeatTable(const std::vector<int32_t>& stacks, int32_t table = 1);
  int32_t& Stack(int32_t seat, int32_t table = 1);
  std::string& Name(int32_t seat, int32_t table = 1);
  std::string& Personality(int32_t seat, int32_t table = 1);

  // Boxes: answered from the queue first, then by `answerRule` (by title), else the first
  // button.
  void Answer(VbMsgBoxResult answer) { answers_.push_back(answer); }
  std::function<VbMsgBoxResult(const MsgBoxCall&)> answerRule;
  const std::vector<MsgBoxCall>& Shown() const { return shown_; }
  std::vector<std::string> TitlesShown() const;
  bool Played(const std::string& sound) const;

  // Rows of a history table; a column of its last row as text.
  int32_t HistoryRows(const std::string& table) const;
  std::string LastHistoryField(const std::string& table, const std::string& column) const;

  std::optional<FakeClock> clock_;
  std::optional<SoundRecorder> sounds_;
  // The cheques cashed, and what the last one read.
  int32_t chequesShown_ = 0;
  std::string chequeAmount_;
  std::string chequeMemo_;

 private:
  std::deque<VbMsgBoxResult> answers_;
  std::vector<MsgBoxCall> shown_;
  std::filesystem::path folder_;
};

}  // namespace velmora
