#include "core/hand_history_marks.h"

#include <exception>
#include <vector>

#include "core/game_database.h"
#include "core/preferences_state.h"
#include "core/saved_session_state.h"
#include "platform/db/keyed_rows.h"

namespace velmora {

namespace {

using Marks = std::map<std::string, HandHistoryMark>;

constexpr char kKey[] = "ProfileName";

const std::vector<std::string>& MarkColumns() {
  static const std::vector<std::string> columns{"EventKey", "FileName", "Bytes", "Hash"};
  return columns;
}

// The profile's marks of the running event; rows of any other event are passed over.
Marks ReadMarks() {
  Marks marks;
  for (const DbRow& row : ReadKeyedRows(GuardedGameDatabasePath(), kHandHistoryMarksTable,
                                        MarkColumns(), kKey, udtPreferences.strHumanPlayerName)) {
    if (row.at(0).AsString() != strSavedEventKey) continue;
    marks[row.at(1).AsString()] = {row.at(2).AsDouble(), row.at(3).AsString()};
  }
  return marks;
}

// The profile's marks become `marks`: a profile has one saved game, so the marks of another
// event are of no use.
void WriteMarks(const Marks& marks) {
  KeyedRows rows{kHandHistoryMarksTable, MarkColumns(), {}};
  for (const auto& [file, mark] : marks) {
    rows.rows.push_back({strSavedEventKey, file, mark.bytes, mark.hash});
  }
  ReplaceKeyedRows(GuardedGameDatabasePath(), kKey, udtPreferences.strHumanPlayerName, {rows});
}

}  // namespace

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

Marks ReadHandHistoryMarks() {
  if (strSavedEventKey.empty()) return {};
  try {
    return ReadMarks();
  } catch (const std::exception&) {
    return {};
  }
}

void KeepHandHistoryMark(const std::string& file, const HandHistoryMark& mark) {
  if (strSavedEventKey.empty() || file.empty()) return;
  try {
    OpenGameDatabase().Close();  // the whole file is checked before anything is written
    // A game saved before the marks were kept resumes into a file without their table.
    AddMissingTables(GuardedGameDatabasePath(), {HandHistoryMarksTable()});
    Marks marks = ReadMarks();
    marks[file] = mark;
    WriteMarks(marks);
  } catch (const std::exception&) {
    // The mark kept before no longer matches the file, which a resume then leaves alone.
  }
}

void AdvanceHandHistoryMark(const std::string& file, const HandHistoryMark& from,
                            const HandHistoryMark& to) {
  if (strSavedEventKey.empty()) return;
  try {
    Marks marks = ReadMarks();
    const auto kept = marks.find(file);
    if (kept == marks.end() || kept->second != from) return;
    kept->second = to;
    OpenGameDatabase().Close();
    WriteMarks(marks);
  } catch (const std::exception&) {
    // As above: an old mark only makes a resume leave the file alone.
  }
}

}  // namespace velmora
