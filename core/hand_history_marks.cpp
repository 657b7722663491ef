#include "core/hand_history_marks.h"

#include <exception>
#include <vector>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "core/saved_session_state.h"

namespace velmora {

namespace {

constexpr char kKey[] = "ProfileName";

const std::vector<std::string>& MarkColumns() {
  static const std::vector<std::string> columns{"EventKey", "FileName", "Bytes", "Hash"};
  return columns;
}

// The profile's one row, when it is the running event's.
std::optional<HandHistoryMark> ReadMark() {
  const std::vector<DbRow> rows =
      ReadKeyedRows(GuardedGameDatabasePath(), kHandHistoryMarksTable, MarkColumns(), kKey,
                    udtPreferences.strHumanPlayerName);
  if (rows.size() != 1 || rows.front().at(0).AsString() != strSavedEventKey) return std::nullopt;
  const DbRow& row = rows.front();
  return HandHistoryMark{row.at(1).AsString(), row.at(2).AsDouble(), row.at(3).AsString()};
}

// The profile's row becomes the event's file as its record says, replacing a mark of any file
// or event before it. Whether it was written.
bool WriteMark() {
  const HandHistoryMark mark = EventHandHistoryMark();
  if (strSavedEventKey.empty() || mark.file.empty()) return false;
  try {
    OpenGameDatabase().Close();  // the whole file is checked before anything is written
    if (!MakeHandHistoryMarksTableGood()) return false;
    ReplaceKeyedRows(GuardedGameDatabasePath(), kKey, udtPreferences.strHumanPlayerName,
                     {HandHistoryMarkRows(mark)});
    return true;
  } catch (const std::exception&) {
    // The mark kept before no longer matches the file, which a resume then leaves alone.
    return false;
  }
}

}  // namespace

HandHistoryMark EventHandHistoryMark() {
  const EventRecord& e = udtEvent;
  return {e.strHandHistoryFile, e.dblHandHistoryBytes, e.strHandHistoryHash};
}

KeyedRows HandHistoryMarkRows(const HandHistoryMark& mark) {
  KeyedRows rows{kHandHistoryMarksTable, MarkColumns(), {}};
  if (!mark.file.empty()) rows.rows.push_back({strSavedEventKey, mark.file, mark.bytes, mark.hash});
  return rows;
}

const DbTable& HandHistoryMarksTable() {
  using T = DbType;
  static const DbTable table{kHandHistoryMarksTable,
                             {{kKey, T::Text},
                              {"EventKey", T::Text},
                              {"FileName", T::Text},
                              {"Bytes", T::Double},
                              {"Hash", T::Text}}};
  return table;
}

std::optional<HandHistoryMark> ReadHandHistoryMark() {
  if (strSavedEventKey.empty()) return std::nullopt;
  try {
    return ReadMark();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool MakeHandHistoryMarksTableGood() {
  try {
    AddOrRemakeTable(GuardedGameDatabasePath(), HandHistoryMarksTable());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void KeepHandHistoryMark() {
  // Unwritten, the mark is behind a file that holds only what the event left in it.
  enmHandHistoryMarkStanding =
      WriteMark() ? HandHistoryMarkStanding::kWritten : HandHistoryMarkStanding::kBehind;
}

void NoteHandHistoryAppend(bool fileWasAsLeft) {
  if (!fileWasAsLeft) {
    enmHandHistoryMarkStanding = HandHistoryMarkStanding::kLeft;
  } else if (enmHandHistoryMarkStanding == HandHistoryMarkStanding::kWritten) {
    enmHandHistoryMarkStanding = HandHistoryMarkStanding::kBehind;
  }
}

void KeepHandHistoryMarkOnLeaving() {
  if (enmHandHistoryMarkStanding == HandHistoryMarkStanding::kBehind && WriteMark()) {
    enmHandHistoryMarkStanding = HandHistoryMarkStanding::kWritten;
  }
}

}  // namespace velmora
