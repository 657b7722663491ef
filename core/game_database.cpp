#include "core/game_database.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "core/blind_structures.h"
#include "core/preference_columns.h"
#include "core/saved_session_store.h"
#include "platform/db/db_failure.h"
#include "platform/db/keyed_rows.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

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
  try {
    CreateDatabase(building, GameDatabaseSchema());
    AddMissingTables(building, SavedSessionSchema());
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
    // Nothing of a file that was never complete is left to the next start.
    fs::remove(building, ignored);
    fs::remove(building.string() + "-journal", ignored);
    throw;
  }
}

uint32_t BigEndian(const unsigned char* bytes, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

[[noreturn]] void RaiseDamaged(const fs::path& path) {
  throw RuntimeError(errDatabase,
                     "The database file \"" + path.string() + "\" is cut short or damaged.");
}

// SQLite reads a file that was cut short as if its missing end were there, and would write
// into it; such a file is refused before it is opened. The file's header tells its page size
// and, when current, its page count. A file with a journal beside it is left to SQLite, which
// first rolls back the change that was interrupted.
void RequireWholeFile(const fs::path& path) {
  std::error_code error;
  if (fs::exists(path.string() + "-journal", error)) return;
  std::ifstream file(path, std::ios::binary);
  std::array<unsigned char, 100> header{};
  file.read(reinterpret_cast<char*>(header.data()), header.size());
  if (file.gcount() != static_cast<std::streamsize>(header.size())) return;
  const uintmax_t size = fs::file_size(path, error);
  if (error) return;
  const uint32_t pageSize = BigEndian(&header[16], 2) == 1 ? 65536 : BigEndian(&header[16], 2);
  if (pageSize < 512 || size % pageSize != 0) RaiseDamaged(path);
  const uint32_t pages = BigEndian(&header[28], 4);
  const bool pageCountCurrent = BigEndian(&header[24], 4) == BigEndian(&header[92], 4);
  if (pageCountCurrent && pages != 0 && size < uintmax_t{pages} * pageSize) RaiseDamaged(path);
}

std::function<void()>& Guard() {
  static std::function<void()> guard;
  return guard;
}

// Through a copy: the guard may set itself anew while it runs.
void RunGuard() {
  if (const std::function<void()> guard = Guard()) guard();
}

}  // namespace

void SetGameDatabaseGuard(std::function<void()> guard) {
  Guard() = std::move(guard);
}

fs::path GuardedGameDatabasePath() {
  RunGuard();
  return GameDatabasePath();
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
    throw DatabaseError(
        FailureOfErrno(error.value()),
        "The database file \"" + path.string() + "\" cannot be checked: " + error.message());
  }
  try {
    fs::create_directories(path.parent_path());
    CreateDeliveredFile(path);
  } catch (const fs::filesystem_error& e) {
    throw DatabaseError(FailureOfErrno(e.code().value()),
                        "The database file \"" + path.string() + "\" cannot be made: " + e.what());
  }
}

Database OpenGameDatabase() {
  const fs::path path = GuardedGameDatabasePath();
  RequireWholeFile(path);
  Database db = OpenDatabase(path);
  // Once more with the file open: had it been replaced just before, SQLite may have opened
  // the newcomer, which must then be this copy's too.
  RunGuard();
  // A file without one of the tables, or damaged anywhere (even in a table this operation
  // does not read), is refused whole, so nothing is ever written into it.
  db.VerifySchema(GameDatabaseSchema());
  db.VerifyIntegrity();
  return db;
}

}  // namespace velmora
