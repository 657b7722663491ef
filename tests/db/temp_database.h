// Test files in the temporary folder, removed afterwards, and the tables the tests use.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/db/database.h"

namespace velmora::testing {

// Builds a file name from the process id and a counter shared by all instances, so no two
// TempFiles in this process, or in another process running at the same time, use the same file.
class TempFile {
 public:
  TempFile() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("velmora-db-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".mdb");
    // Removing the file at construction clears anything left by an earlier process that had the
    // same id.
    Remove();
  }
  ~TempFile() { Remove(); }
  // Copying is deleted so that only one object owns, and later removes, the file.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The name SQLite gives the rollback journal it keeps beside the file.
  std::filesystem::path Journal() const { return path_.string() + "-journal"; }

  void Write(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Bytes() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

 private:
  void Remove() const {
    std::error_code error;
    // Errors go into error and are ignored, so a file or journal that is not there is not a
    // failure.
    std::filesystem::remove_all(path_, error);
    std::filesystem::remove(Journal(), error);
  }
  std::filesystem::path path_;
};

// The third value, true, marks the AutoNumber key column of a table.
inline DbSchema TestSchema() {
  return {
      {"Every Type",
       {{"ID", DbType::Long, true},
        {"Long", DbType::Long},
        {"Integer", DbType::Integer},
        {"Double", DbType::Double},
        {"Text", DbType::Text},
        {"Memo", DbType::Memo},
        {"Boolean", DbType::Boolean},
        {"Date", DbType::Date}}},
      {"Player Preferences",
       {{"GeneralHumanPlayerName", DbType::Text}, {"GeneralUseDecisionTimer", DbType::Boolean}}},
      {"History-CashGame",
       {{"MasterID", DbType::Long, true}, {"PlayerName", DbType::Text}, {"Date", DbType::Date}}},
  };
}

}  // namespace velmora::testing
