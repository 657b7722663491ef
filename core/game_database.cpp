#include "core/game_database.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

#include "core/blind_structures.h"
#include "core/preference_columns.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& PathOverride() {
  static std::optional<fs::path> path;
  return path;
}

bool Writable(const fs::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

fs::path UserDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0') return fs::path(xdg) / "Velmora";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local" / "share" / "Velmora";
}

DbTable PlayerPreferencesTable() {
  DbTable table{"Player Preferences", {}};
  for (const PreferenceColumn& column : PreferenceColumns()) {
    table.columns.push_back({column.name, PreferenceColumnType(column)});
  }
  return table;
}

DbTable BlindStructuresTable() {
  DbTable table{"Blind Structures",
                {{"StructureID", DbType::Long, true},
                 {"StructureName", DbType::Text},
                 {"RecommendedStartingChipstack", DbType::Long},
                 {"RecommendedHandsPerLevel", DbType::Long}}};
  for (int32_t level = 1; level <= kBlindLevels; ++level) {
    for (const char* part : {"Ante", "SB", "BB"}) {
      table.columns.push_back({BlindLevelColumn(level, part), DbType::Long});
    }
  }
  return table;
}

DbSchema MakeSchema() {
  using T = DbType;
  return {
      PlayerPreferencesTable(),
      {"GM Data", {{"LastActivePlayerName", T::Text}}},
      BlindStructuresTable(),
      {"History-Tournament",
       {{"MasterID", T::Long, true},
        {"PlayerName", T::Text},
        {"Date", T::Date},
        {"EntryFee", T::Long},
        {"StartingChips", T::Long},
        {"TotalPlayers", T::Long},
        {"TableSize", T::Long},
        {"DeadMoneyPercentile", T::Double},
        {"Rebuys", T::Long},
        {"Addon", T::Boolean},
        {"NumHandsPlayed", T::Long},
        {"LengthInHands", T::Long},
        {"Finish", T::Long},
        {"PrizeMoneyWon", T::Text}}},
      {"History-SitAndGo",
       {{"MasterID", T::Long, true},
        {"PlayerName", T::Text},
        {"Date", T::Date},
        {"EntryFee", T::Long},
        {"StartingChips", T::Long},
        {"TableSize", T::Long},
        {"DeadMoneyPercentile", T::Double},
        {"NumHandsPlayed", T::Long},
        {"LengthInHands", T::Long},
        {"Finish", T::Long},
        {"PrizeMoneyWon", T::Text}}},
      {"History-Survivor",
       {{"MasterID", T::Long, true},
        {"PlayerName", T::Text},
        {"Date", T::Date},
        {"StartingChips", T::Long},
        {"TableSize", T::Long},
        {"DeadMoneyPercentile", T::Double},
        {"NumHandsPlayed", T::Long},
        {"TotalHandsSurvived", T::Long},
        {"TotalAIKillsAtTable", T::Long}}},
      {"History-CashGame",
       {{"MasterID", T::Long, true},
        {"PlayerName", T::Text},
        {"Date", T::Date},
        {"BuyIn", T::Long},
        {"TableSize", T::Long},
        {"RakeOn", T::Long},
        {"AnteSize", T::Long},
        {"SBSize", T::Long},
        {"BBSize", T::Long},
        {"DeadMoneyPercentile", T::Double},
        {"NumHandsPlayed", T::Long},
        {"SessionLengthInHands", T::Long},
        {"Cashout", T::Long}}},
      {"Hand Archive", {{"DBHandNumber", T::Long, true}, {"HandDataText", T::Memo}}},
  };
}

// The new file is built beside the real one and renamed into place when complete, so a
// crash part-way never leaves a file without its built-in structure.
void CreateDeliveredFile(const fs::path& path) {
  const fs::path building = path.string() + ".new";
  std::error_code ignored;
  fs::remove(building, ignored);
  fs::remove(building.string() + "-journal", ignored);
  CreateDatabase(building, GameDatabaseSchema());
  try {
    Database db = OpenDatabase(building);
    Recordset structures = db.OpenRecordset("Blind Structures");
    const BlindLevels levels = BuiltInBlindLevels();
    structures.AddNew();
    WriteBlindStructureRow(structures, kDefaultBlindStructureName, kDefaultRecommendedChips,
                           kDefaultRecommendedHands, levels);
    structures.Update();
    structures.Close();
    db.Close();
    fs::rename(building, path);
  } catch (...) {
    fs::remove(building, ignored);
    throw;
  }
}

}  // namespace

fs::path GameDatabasePath() {
  if (PathOverride()) return *PathOverride();
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error && Writable(program.parent_path())) {
    return program.parent_path() / kGameDatabaseFileName;
  }
  return UserDataFolder() / kGameDatabaseFileName;
}

void SetGameDatabasePath(fs::path path) {
  if (path.empty()) {
    PathOverride().reset();
  } else {
    PathOverride() = std::move(path);
  }
}

const DbSchema& GameDatabaseSchema() {
  static const DbSchema schema = MakeSchema();
  return schema;
}

void EnsureGameDatabase() {
  const fs::path path = GameDatabasePath();
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (fs::exists(status)) return;
  if (error && error != std::errc::no_such_file_or_directory) {
    throw RuntimeError(errDatabase, "The database file \"" + path.string() +
                                          "\" cannot be checked: " + error.message());
  }
  try {
    fs::create_directories(path.parent_path());
    CreateDeliveredFile(path);
  } catch (const fs::filesystem_error& e) {
    throw RuntimeError(errDatabase,
                       "The database file \"" + path.string() + "\" cannot be made: " + e.what());
  }
}

Database OpenGameDatabase() { return OpenDatabase(GameDatabasePath()); }

}  // namespace velmora
