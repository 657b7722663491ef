// Each test gets its own game database folder, fresh shared state and scripted boxes, plus
// helpers to look at the file the way the program stores it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_database.h"
#include "core/game_state.h"
#include "platform/db/database.h"
#include "platform/dialog_script.h"
#include "platform/runtime.h"

namespace velmora::testing {

// A message box as shown: its title and its prompt.
struct Box {
  std::string title;
  std::string text;
};

// Reads the whole file as raw bytes, for comparing a file before and after.
inline std::string Bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A stored value with its kind, for comparing: "long -1", "double 0.25", "text Ann", "null".
inline std::string Stored(const DbValue& value) {
  // Each alternative gets its own prefix, so a long 0 and a text "0" compare unequal.
  // std::to_string prints doubles with six decimals.
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) return "null";
        if constexpr (std::is_same_v<T, int64_t>) return "long " + std::to_string(v);
        if constexpr (std::is_same_v<T, double>) return "double " + std::to_string(v);
        if constexpr (std::is_same_v<T, std::string>) return "text " + v;
        if constexpr (std::is_same_v<T, bool>) return v ? "flag true" : "flag false";
        if constexpr (std::is_same_v<T, DateValue>) return "date " + DateText(v);
      },
      value.Raw());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Base fixture. Setup resets runtime and game state, points the game database at a fresh temporary
// folder and starts a new scripted dialog recorder. Teardown undoes these.
class GameDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRuntime();
    ResetGameState();
    // The process id plus a counter shared by every test gives each test its own folder, even when
    // test processes run side by side.
    static std::atomic<int> counter{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("velmora-core-db-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Clears anything left under the same name by an earlier run.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetGameDatabasePath(DbPath());
    // A new recorder for each test, so boxes never carry over between tests.
    dialogs_.emplace();
  }
  void TearDown() override {
    // The recorder is dropped before the path is cleared and the folder removed.
    dialogs_.reset();
    SetGameDatabasePath({});
    std::filesystem::remove_all(folder_);
    ResetRuntime();
  }

  std::filesystem::path DbPath() const { return folder_ / kGameDatabaseFileName; }
  const std::filesystem::path& Folder() const { return folder_; }
  ScriptedDialogs& Dialogs() { return *dialogs_; }

  // The titles and texts of every box shown so far, then forgets them.
  std::vector<Box> TakeBoxes() {
    std::vector<Box> boxes;
    for (const MsgBoxCall& call : dialogs_->Shown()) {
      // Every box collected here must have only an OK button; one with any other buttons fails the
      // test.
      EXPECT_EQ(call.buttons, vbOKOnly) << call.title;
      boxes.push_back({call.title, call.prompt});
    }
    // Making a new recorder is how the shown boxes are forgotten.
    dialogs_.reset();
    dialogs_.emplace();
    return boxes;
  }

  // Every row of a table: the listed columns' values as stored.
  std::vector<std::vector<DbValue>> Rows(const std::string& table,
                                         const std::vector<std::string>& columns) {
    // Each call opens its own connection, so the rows reflect what is in the file at that moment.
    Database db = OpenDatabase(DbPath());
    Recordset rs = db.OpenRecordset(table);
    std::vector<std::vector<DbValue>> rows;
    // Walks the recordset in its own order and takes only the named fields.
    for (; !rs.Eof(); rs.MoveNext()) {
      std::vector<DbValue> row;
      for (const std::string& column : columns) row.push_back(rs.Field(column));
      rows.push_back(row);
    }
    return rows;
  }
  int32_t RowCount(const std::string& table) {
    Database db = OpenDatabase(DbPath());
    return db.OpenRecordset(table).RecordCount();
  }
  std::vector<std::string> Texts(const std::string& table, const std::string& column) {
    std::vector<std::string> texts;
    for (const auto& row : Rows(table, {column})) texts.push_back(row[0].AsString());
    return texts;
  }
  // File names only, used to check that nothing was left beside the database.
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path folder_;
  std::optional<ScriptedDialogs> dialogs_;
};

inline bool operator==(const Box& a, const Box& b) {
  return a.title == b.title && a.text == b.text;
}
inline void PrintTo(const Box& box, std::ostream* os) {
  *os << box.title << ": " << box.text;
}

}  // namespace velmora::testing
