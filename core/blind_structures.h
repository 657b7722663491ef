// Blind structures: the built-in schedule and the rows of "Blind Structures".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/recordset.h"

namespace velmora {

inline constexpr int32_t kBlindLevels = 50;
inline constexpr char kDefaultBlindStructureName[] = "Velmora Default";
inline constexpr int32_t kDefaultRecommendedChips = 1500;
inline constexpr int32_t kDefaultRecommendedHands = 14;

// Levels 1 to 50 of a structure, indexed like the event's level arrays.
struct BlindLevels {
  std::array<int32_t, 52> antes{};
  std::array<int32_t, 52> smallBlinds{};
  std::array<int32_t, 52> bigBlinds{};
};

// The built-in 40-level schedule; levels 41 to 50 are 0.
BlindLevels BuiltInBlindLevels();
// The first level an event would play that it cannot, 0 when there is none. An event plays
// level 1 and every level after it up to the first with a small blind of 0; each needs a small
// blind of at least 1, a big blind of at least 2 and not below the small blind, and an ante
// of 0 or more. Structures saved by the editor always pass; a file edited by hand may not.
int32_t FirstIllegalBlindLevel(const BlindLevels& levels);
// "Level" & level & part, part being "Ante", "SB" or "BB": "Level9BB", "Level10Ante".
std::string BlindLevelColumn(int32_t level, std::string_view part);
// Writes a structure's name, recommendations and 150 level values into the row being added
// or edited.
void WriteBlindStructureRow(Recordset& structures, const std::string& name, int32_t chips,
                            int32_t hands, const BlindLevels& levels);

// Puts the built-in schedule into the event's level arrays; touches nothing else.
void LoadDefaultBlindStructure();
// Stores the event's level arrays as the structure of that name, replacing a structure of
// the same name; on a database failure shows the "Corrupted Data" box and saves nothing.
// Returns whether the row was stored, so no caller reports a save that did not happen.
// `instead` as for ShowCorruptedData: what the box advises in place of a restart.
bool SaveBlindStructure(const std::string& strStructureName, int32_t lngRecommendedChips,
                        int32_t lngRecommendedHands, std::string_view instead = "");
// The StructureID of the first structure of that exact name, 0 when there is none. Callers
// look "Velmora Default" up by name rather than assume its ID. Raises errDatabase on failure.
int32_t FindBlindStructureID(const std::string& strStructureName);

// A stored structure's name and ID, as the structure lists show them.
struct StructureListing {
  std::string name;
  int32_t id = 0;
};
// Every stored structure in table order. Raises errDatabase on failure.
std::vector<StructureListing> ListBlindStructures();

// One stored structure whole.
struct StoredBlindStructure {
  int32_t id = 0;
  int32_t recommendedChips = 0;
  int32_t recommendedHands = 0;
  BlindLevels levels;
};
// The first structure of that exact name, nothing when there is none. A database failure or
// a level without a value raises an error.
std::optional<StoredBlindStructure> ReadBlindStructure(const std::string& strStructureName);
// Deletes the first structure of that exact name; false when there is none. Raises errDatabase
// on failure.
bool DeleteBlindStructure(const std::string& strStructureName);

}  // namespace velmora
