// A folder of a benchmark's own that holds its game database for the run: made empty, made
// the game database's place, and taken away again with everything in it.
#pragma once

#include <filesystem>
#include <system_error>

#include "core/game_database.h"

namespace velmora {

class BenchGameDatabaseFolder {
 public:
  explicit BenchGameDatabaseFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    SetGameDatabasePath(folder_ / kGameDatabaseFileName);
  }
  ~BenchGameDatabaseFolder() {
    SetGameDatabasePath({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  BenchGameDatabaseFolder(const BenchGameDatabaseFolder&) = delete;
  BenchGameDatabaseFolder& operator=(const BenchGameDatabaseFolder&) = delete;

 private:
  std::filesystem::path folder_;
};

}  // namespace velmora
