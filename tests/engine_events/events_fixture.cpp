/*
 * Implements the shared fixture for the between-hands tests. SetUp resets the game's global state
 * and forms, installs a clock and a sound recorder, routes message boxes and DoEvents through
 * hooks that record and answer them, and points the game database at a fresh temporary folder.
 * SeatTable writes stacks, names and personalities into one table record, and the accessors return
 * references into those records so tests can set and read seats. TearDown undoes SetUp in reverse,
 * and HistoryRows and LastHistoryField read back database tables.
 */
#include "tests/engine_events/events_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <type_traits>
#include <variant>

#include "core/game_database.h"
#include "core/game_state.h"
#include "engine/event_end/frmInTheMoneyCheck.h"
#include "platform/forms/user_actions.h"
#include "table/model/frmTable.h"
#include "tests/support/seat_names.h"

namespace velmora {

void EventsTest::SetUp() {
  ResetRuntime();
  ResetGameState();
  frmTable.Reset();
  frmInTheMoneyCheck.Reset();
  clock_.emplace(36000);
  sounds_.emplace();
  SetDialogHooks({.msgBox =
                      [this](const MsgBoxCall& box) {
                        shown_.push_back(box);
                        // A box takes the oldest queued answer first, then answerRule, then the
                        // first button of its set, so an unanswered box does not block a test.
                        if (!answers_.empty()) {
                          const VbMsgBoxResult answer = answers_.front();
                          answers_.pop_front();
                          return answer;
                        }
                        if (answerRule) return answerRule(box);
                        return FirstButtonOf(box.buttons);
                      },
                  .inputBox = nullptr,
                  .beep = nullptr});
  SetWaitHooks({.doEvents =
                    [this] {
                      // Whenever the in-the-money cheque is up during a wait, its amount and memo
                      // are recorded and its accept button is clicked, so the event can finish
                      // without a user.
                      if (frmInTheMoneyCheck.Exists() && frmInTheMoneyCheck->Visible()) {
                        ++chequesShown_;
                        chequeAmount_ = frmInTheMoneyCheck->lblMoneyCheckAmount.Caption;
                        chequeMemo_ = frmInTheMoneyCheck->lblPlacementAndTourneyDescription.Caption;
                        Click(frmInTheMoneyCheck->cmdAcceptCheck);
                      }
                    },
                .waitUntil = nullptr});
  // The process id plus a counter shared by all tests gives each test its own folder, even across
  // parallel test processes.
  static std::atomic<int> counter{0};
  folder_ = std::filesystem::temp_directory_path() /
            ("velmora-events-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
  std::filesystem::create_directories(folder_);
  SetGameDatabasePath(folder_ / kGameDatabaseFileName);
  EnsureGameDatabase();

  udtEvent.strDeckStyle = "Purple Haze";
  udtEvent.lngBlindLevel = 1;
  udtEvent.lngSmallBlind = 50;
  udtEvent.lngBigBlind = 100;
  // Chairs map one to one onto seats 1 to 10.
  for (int32_t s = 1; s <= 10; ++s) udtEvent.lngSeatChairs[static_cast<size_t>(s)] = s;
  // This is the name SeatTable gives table 1's seat 1.
  udtPreferences.strHumanPlayerName = "P1";
}

void EventsTest::TearDown() {
  frmInTheMoneyCheck.Reset();
  frmTable.Reset();
  SetGameDatabasePath({});
  // Removal errors are ignored so a leftover file cannot fail teardown.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  sounds_.reset();
  clock_.reset();
  ResetRuntime();
}

void EventsTest::SeatTable(const std::vector<int32_t>& stacks, int32_t table) {
  // Seats per table is event-wide, so the last SeatTable call sets it for every table.
  udtEvent.lngSeatsPerTable = static_cast<int32_t>(stacks.size());
  udtEvent.lngNumTables = std::max(udtEvent.lngNumTables, table);
  // udtTables is indexed by table number from 1, so it grows to table + 1 entries.
  if (udtTables.size() <= static_cast<size_t>(table)) {
    udtTables.resize(static_cast<size_t>(table) + 1);
  }
  TableRecord& record = udtTables[static_cast<size_t>(table)];
  // The record is replaced whole, so nothing from an earlier seating survives.
  record = TableRecord{};
  for (size_t i = 0; i < stacks.size(); ++i) {
    const size_t s = i + 1;
    record.lngStacks[s] = stacks[i];
    // Zero or negative stacks stay empty chairs with no name or personality.
    if (stacks[i] <= 0) continue;
    // Table 1 names seats P plus the seat; other tables use T, the table, a dash and the seat.
    record.strPlayerNames[s] = table == 1 ? SeatName("P", s) : SeatName("T", table, "-", s);
    record.strPersonalities[s] = "Tough";
    record.lngAggroGenes[s] = 50;
  }
  record.lngButtonSeat = 1;
}

int32_t& EventsTest::Stack(int32_t seat, int32_t table) {
  // at() throws for a table or seat outside the records rather than reading past them.
  return udtTables.at(static_cast<size_t>(table)).lngStacks.at(static_cast<size_t>(seat));
}

std::string& EventsTest::Name(int32_t seat, int32_t table) {
  return udtTables.at(static_cast<size_t>(table)).strPlayerNames.at(static_cast<size_t>(seat));
}

std::string& EventsTest::Personality(int32_t seat, int32_t table) {
  return udtTables.at(static_cast<size_t>(table)).strPersonalities.at(static_cast<size_t>(seat));
}

std::vector<std::string> EventsTest::TitlesShown() const {
  std::vector<std::string> titles;
  for (const MsgBoxCall& box : shown_) titles.push_back(box.title);
  return titles;
}

bool EventsTest::Played(const std::string& sound) const {
  const auto& played = sounds_->Played();
  return std::find(played.begin(), played.end(), sound) != played.end();
}

int32_t EventsTest::HistoryRows(const std::string& table) const {
  Database db = OpenGameDatabase();
  Recordset rows = db.OpenRecordset(table);
  int32_t count = 0;
  // Counts the rows by walking the recordset to its end.
  for (; !rows.Eof(); rows.MoveNext()) ++count;
  return count;
}

std::string EventsTest::LastHistoryField(const std::string& table,
                                         const std::string& column) const {
  Database db = OpenGameDatabase();
  Recordset rows = db.OpenRecordset(table);
  std::string value;
  // Every row is read, so the value kept comes from the last row. An empty table gives an empty
  // string.
  for (; !rows.Eof(); rows.MoveNext()) {
    value = std::visit(
        [](const auto& v) -> std::string {
          using T = std::decay_t<decltype(v)>;
          // Integers print in decimal, booleans as 1 or 0, strings as they are, and any other
          // field type as ?.
          if constexpr (std::is_same_v<T, int64_t>) return std::to_string(v);
          if constexpr (std::is_same_v<T, bool>) return v ? "1" : "0";
          if constexpr (std::is_same_v<T, std::string>) return v;
          return "?";
        },
        rows.Field(column).Raw());
  }
  return value;
}

}  // namespace velmora
