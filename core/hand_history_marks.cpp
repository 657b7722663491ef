#include "core/hand_history_marks.h"

#include <exception>
#include <vector>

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

// The profile's row becomes `mark`, replacing a mark of any file or event before it.
void ReplaceMark(const HandHistoryMark& mark) {
  ReplaceKeyedRows(GuardedGameDatabasePath(), kKey, udtPreferences.strHumanPlayerName,
                   {HandHistoryMarkRows(mark)});
}

}  // namespace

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

void KeepHandHistoryMark(const HandHistoryMark& mark) {
  if (strSavedEventKey.empty() || mark.file.empty()) return;
  try {
    OpenGameDatabase().Close();  // the whole file is checked before anything is written
    // A game saved before the marks were kept resumes into a file without their table.
    AddMissingTables(GuardedGameDatabasePath(), {HandHistoryMarksTable()});
    ReplaceMark(mark);
  } catch (const std::exception&) {
    // The mark kept before no longer matches the file, which a resume then leaves alone.
  }
}

void AdvanceHandHistoryMark(const HandHistoryMark& from, const HandHistoryMark& to) {
  if (strSavedEventKey.empty()) return;
  try {
    if (ReadMark() != from) return;
    OpenGameDatabase().Close();
    ReplaceMark(to);
  } catch (const std::exception&) {
    // As above: an old mark only makes a resume leave the file alone.
  }
}

}  // namespace velmora
