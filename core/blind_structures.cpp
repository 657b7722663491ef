/*
 * Holds the built-in 40-level blind schedule and moves blind structures between it, the event's
 * level arrays in udtEvent and rows of the "Blind Structures" table. Level values sit at indexes 1
 * to 50 of 52-entry arrays, so indexes 0 and 51 are never written to or read from a row. Saving,
 * finding, reading and deleting each open the game database and the table, then walk it with
 * SeekStructure, so each acts on the first row whose name matches. The writer and the reader both
 * build level column names with BlindLevelColumn, so a row is read back in the layout it was
 * written in.
 */
#include "core/blind_structures.h"

#include <exception>

#include "core/database_messages.h"
#include "core/event_state.h"
#include "core/game_database.h"

namespace velmora {

namespace {

// One schedule row in chips; entry i of kBuiltInSchedule becomes level i + 1.
struct Level {
  int32_t ante, smallBlind, bigBlind;
};

// Small blind half the big blind; antes from level 7, a tenth of the big blind from level 8.
constexpr std::array<Level, 40> kBuiltInSchedule{{
    {0, 5, 10},
    {0, 10, 20},
    {0, 20, 40},
    {0, 30, 60},
    {0, 40, 80},
    {0, 50, 100},
    {10, 75, 150},
    {20, 100, 200},
    {40, 200, 400},
    {60, 300, 600},
    {80, 400, 800},
    {100, 500, 1000},
    {120, 600, 1200},
    {140, 700, 1400},
    {160, 800, 1600},
    {180, 900, 1800},
    {200, 1000, 2000},
    {400, 2000, 4000},
    {600, 3000, 6000},
    {800, 4000, 8000},
    {1000, 5000, 10000},
    {1200, 6000, 12000},
    {1400, 7000, 14000},
    {1600, 8000, 16000},
    {1800, 9000, 18000},
    {2000, 10000, 20000},
    {4000, 20000, 40000},
    {6000, 30000, 60000},
    {8000, 40000, 80000},
    {10000, 50000, 100000},
    {12000, 60000, 120000},
    {14000, 70000, 140000},
    {16000, 80000, 160000},
    {18000, 90000, 180000},
    {20000, 100000, 200000},
    {30000, 150000, 300000},
    {40000, 200000, 400000},
    {50000, 250000, 500000},
    {100000, 500000, 1000000},
    {200000, 1000000, 2000000},
}};

// Moves to the first row of that exact name; false when the walk ends without one.
bool SeekStructure(Recordset& structures, const std::string& name) {
  // The match is an exact std::string comparison, so a name that differs only in case or by a
  // trailing space is a different structure.
  while (!structures.Eof() && structures.Field("StructureName").AsString() != name) {
    structures.MoveNext();
  }
  // Eof after the loop can only mean no row matched; on a match the cursor is left on that row for
  // the caller to Edit, read or Delete.
  return !structures.Eof();
}

}  // namespace

BlindLevels BuiltInBlindLevels() {
  BlindLevels levels;
  // Only 40 entries are copied, so levels 41 to 50 keep the zero from value initialisation and
  // FirstIllegalBlindLevel stops at level 41.
  for (size_t i = 0; i < kBuiltInSchedule.size(); ++i) {
    levels.antes[i + 1] = kBuiltInSchedule[i].ante;
    levels.smallBlinds[i + 1] = kBuiltInSchedule[i].smallBlind;
    levels.bigBlinds[i + 1] = kBuiltInSchedule[i].bigBlind;
  }
  return levels;
}

int32_t FirstIllegalBlindLevel(const BlindLevels& levels) {
  for (int32_t n = 1; n <= kBlindLevels; ++n) {
    const auto i = static_cast<size_t>(n);
    const int32_t smallBlind = levels.smallBlinds[i];
    const int32_t bigBlind = levels.bigBlinds[i];
    // Level 1 is exempt from the break: a small blind of 0 there falls through to the check below
    // and returns 1. Example: the built-in schedule passes levels 1 to 40, breaks at 41 and
    // returns 0.
    if (n > 1 && smallBlind == 0) break;  // the structure ends before this level
    // Example: a level with a small blind of 300 and a big blind of 200 returns that level's
    // number, as does an ante of -1.
    if (smallBlind < 1 || bigBlind < 2 || smallBlind > bigBlind || levels.antes[i] < 0) return n;
  }
  return 0;
}

std::string BlindLevelColumn(int32_t level, std::string_view part) {
  return "Level" + std::to_string(level) + std::string(part);
}

void WriteBlindStructureRow(Recordset& structures, const std::string& name, int32_t chips,
                            int32_t hands, const BlindLevels& levels) {
  structures.SetField("StructureName", name);
  structures.SetField("RecommendedStartingChipstack", chips);
  structures.SetField("RecommendedHandsPerLevel", hands);
  // All 50 levels are written, zeros included, so an edited row keeps no old values past the new
  // structure's last level.
  for (int32_t n = 1; n <= kBlindLevels; ++n) {
    structures.SetField(BlindLevelColumn(n, "Ante"), levels.antes[n]);
    structures.SetField(BlindLevelColumn(n, "SB"), levels.smallBlinds[n]);
    structures.SetField(BlindLevelColumn(n, "BB"), levels.bigBlinds[n]);
  }
}

void LoadDefaultBlindStructure() {
  const BlindLevels levels = BuiltInBlindLevels();
  // Copies all 50 levels, so the zeros of levels 41 to 50 overwrite whatever a longer structure
  // left in the event's arrays.
  for (int32_t n = 1; n <= kBlindLevels; ++n) {
    udtEvent.lngLevelAntes[n] = levels.antes[n];
    udtEvent.lngLevelSmallBlinds[n] = levels.smallBlinds[n];
    udtEvent.lngLevelBigBlinds[n] = levels.bigBlinds[n];
  }
}

bool SaveBlindStructure(const std::string& strStructureName, int32_t lngRecommendedChips,
                        int32_t lngRecommendedHands, std::string_view instead) {
  try {
    Database db = OpenGameDatabase();
    Recordset structures = db.OpenRecordset("Blind Structures");
    // A match is edited in place and no match appends a row, so saving under an existing name
    // keeps one row; StructureID is never written here.
    if (!SeekStructure(structures, strStructureName)) {
      structures.AddNew();
    } else {
      structures.Edit();
    }
    BlindLevels levels;
    // The whole arrays are copied, but only levels 1 to 50 reach the row.
    levels.antes = udtEvent.lngLevelAntes;
    levels.smallBlinds = udtEvent.lngLevelSmallBlinds;
    levels.bigBlinds = udtEvent.lngLevelBigBlinds;
    WriteBlindStructureRow(structures, strStructureName, lngRecommendedChips, lngRecommendedHands,
                           levels);
    // Anything thrown before Update skips it, so the row is not stored and the catch returns
    // false.
    structures.Update();
    structures.Close();
    db.Close();
    return true;
  } catch (const std::exception&) {
    // Undone() in database_messages maps this error text to the line saying the new blind
    // structure was not saved; that line appears under a box for a known cause.
    ShowCorruptedData(kSaveBlindStructureErrorText, instead);
    return false;
  }
}

int32_t FindBlindStructureID(const std::string& strStructureName) {
  Database db = OpenGameDatabase();
  Recordset structures = db.OpenRecordset("Blind Structures");
  // No try here: a database error reaches the caller, and a missing name gives 0.
  return SeekStructure(structures, strStructureName) ? structures.Field("StructureID").AsLong() : 0;
}

std::vector<StructureListing> ListBlindStructures() {
  Database db = OpenGameDatabase();
  Recordset structures = db.OpenRecordset("Blind Structures");
  std::vector<StructureListing> listings;
  for (; !structures.Eof(); structures.MoveNext()) {
    listings.push_back(
        {structures.Field("StructureName").AsString(), structures.Field("StructureID").AsLong()});
  }
  return listings;
}

std::optional<StoredBlindStructure> ReadBlindStructure(const std::string& strStructureName) {
  Database db = OpenGameDatabase();
  Recordset structures = db.OpenRecordset("Blind Structures");
  if (!SeekStructure(structures, strStructureName)) return std::nullopt;
  StoredBlindStructure stored;
  stored.id = structures.Field("StructureID").AsLong();
  stored.recommendedChips = structures.Field("RecommendedStartingChipstack").AsLong();
  stored.recommendedHands = structures.Field("RecommendedHandsPerLevel").AsLong();
  for (int32_t n = 1; n <= kBlindLevels; ++n) {
    const auto i = static_cast<size_t>(n);
    // Each level lands at index n, so indexes 0 and 51 stay 0, as in BuiltInBlindLevels.
    stored.levels.antes[i] = structures.Field(BlindLevelColumn(n, "Ante")).AsLong();
    stored.levels.smallBlinds[i] = structures.Field(BlindLevelColumn(n, "SB")).AsLong();
    stored.levels.bigBlinds[i] = structures.Field(BlindLevelColumn(n, "BB")).AsLong();
  }
  return stored;
}

bool DeleteBlindStructure(const std::string& strStructureName) {
  Database db = OpenGameDatabase();
  Recordset structures = db.OpenRecordset("Blind Structures");
  if (!SeekStructure(structures, strStructureName)) return false;
  // Removes the row the seek left the cursor on, the first of that name; later rows with the same
  // name stay.
  structures.Delete();
  return true;
}

}  // namespace velmora
