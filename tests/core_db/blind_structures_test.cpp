/*
 * Checks the built-in blind schedule and the named blind structures stored in the game database's
 * "Blind Structures" table. LoadDefaultBlindStructure fills udtEvent's per-level ante, small-blind
 * and big-blind arrays. SaveBlindStructure stores those arrays under a name, with a chip stack and
 * hands per level, and replaces any row that already has that name. FindBlindStructureID looks a
 * name up. Tests that save call EnsureGameDatabase first so the file exists.
 */
#include "core/blind_structures.h"

#include <gtest/gtest.h>

#include "tests/core_db/db_fixture.h"

namespace velmora::testing {
namespace {

using BlindStructures = GameDatabaseTest;

TEST_F(BlindStructures, BuiltInScheduleHasFortyLevelsAndTouchesNothingElse) {
  // Sentinels sit outside levels 1 to 40 (indexes 0, 45 and 51) and in the game type. Loading must
  // leave index 0, index 51 and the type alone, but it resets index 45 to 0.
  udtEvent.lngLevelAntes[0] = udtEvent.lngLevelSmallBlinds[51] = 7;
  udtEvent.lngLevelBigBlinds[45] = 99;
  udtEvent.strGameType = "Survivor";
  LoadDefaultBlindStructure();
  struct Row {
    int32_t level, ante, smallBlind, bigBlind;
  };
  // Sample rows: antes begin at level 7, and levels 41 to 50 hold zeros.
  for (const Row& r :
       {Row{1, 0, 5, 10}, Row{6, 0, 50, 100}, Row{7, 10, 75, 150}, Row{8, 20, 100, 200},
        Row{17, 200, 1000, 2000}, Row{18, 400, 2000, 4000}, Row{39, 100000, 500000, 1000000},
        Row{40, 200000, 1000000, 2000000}, Row{41, 0, 0, 0}, Row{45, 0, 0, 0}, Row{50, 0, 0, 0}}) {
    SCOPED_TRACE(r.level);
    EXPECT_EQ(udtEvent.lngLevelAntes[r.level], r.ante);
    EXPECT_EQ(udtEvent.lngLevelSmallBlinds[r.level], r.smallBlind);
    EXPECT_EQ(udtEvent.lngLevelBigBlinds[r.level], r.bigBlind);
  }
  // The ante rule starts at level 8 because level 7 does not fit it: ante 10 against big blind 150
  // is not a tenth.
  for (int32_t n = 1; n <= 40; ++n) {
    EXPECT_EQ(udtEvent.lngLevelSmallBlinds[n] * 2, udtEvent.lngLevelBigBlinds[n]) << n;
    if (n >= 8) {
      EXPECT_EQ(udtEvent.lngLevelAntes[n] * 10, udtEvent.lngLevelBigBlinds[n]) << n;
    }
  }
  EXPECT_EQ(udtEvent.lngLevelAntes[0], 7);
  EXPECT_EQ(udtEvent.lngLevelSmallBlinds[51], 7);
  EXPECT_EQ(udtEvent.strGameType, "Survivor");
}

TEST_F(BlindStructures, LevelColumnsHaveNoLeadingZeroOrBlank) {
  // The level number is joined to the part name with no padding or blank.
  EXPECT_EQ(BlindLevelColumn(9, "BB"), "Level9BB");
  EXPECT_EQ(BlindLevelColumn(10, "Ante"), "Level10Ante");
  EXPECT_EQ(BlindLevelColumn(50, "SB"), "Level50SB");
  // 154 columns are 50 levels times three parts plus ID, name, chip stack and hands per level.
  const DbTable& table = GameDatabaseSchema()[2];
  ASSERT_EQ(table.name, "Blind Structures");
  EXPECT_EQ(table.columns.size(), 154u);
}

TEST_F(BlindStructures, SavingUnderAnExistingNameReplacesThatRowOnly) {
  EnsureGameDatabase();
  LoadDefaultBlindStructure();
  // The first Turbo save and the Deep save both carry big blind 111 at level 3. Turbo is then
  // saved again with 333 and a level-50 ante of 50.
  udtEvent.lngLevelBigBlinds[3] = 111;
  SaveBlindStructure("Turbo", 1000, 5);
  SaveBlindStructure("Deep", 5000, 20);
  udtEvent.lngLevelBigBlinds[3] = 333;
  udtEvent.lngLevelAntes[50] = 50;
  // The second Turbo save keeps ID 2 and its place, takes the new values, and leaves Deep's 111
  // alone.
  SaveBlindStructure("Turbo", 2000, 8);
  EXPECT_TRUE(TakeBoxes().empty());
  const auto rows =
      Rows("Blind Structures", {"StructureID", "StructureName", "RecommendedStartingChipstack",
                                "RecommendedHandsPerLevel", "Level3BB", "Level50Ante"});
  std::vector<std::vector<std::string>> shown;
  for (const auto& row : rows) {
    shown.push_back({});
    for (const DbValue& v : row) shown.back().push_back(Stored(v));
  }
  // Row 1 is the default structure that EnsureGameDatabase delivers, whose level-3 big blind is
  // 40.
  EXPECT_EQ(shown,
            (std::vector<std::vector<std::string>>{
                {"long 1", "text Velmora Default", "long 1500", "long 14", "long 40", "long 0"},
                {"long 2", "text Turbo", "long 2000", "long 8", "long 333", "long 50"},
                {"long 3", "text Deep", "long 5000", "long 20", "long 111", "long 0"}}));
  EXPECT_EQ(FindBlindStructureID("Velmora Default"), 1);
  EXPECT_EQ(FindBlindStructureID("Deep"), 3);
  // The lookup is case-sensitive and returns 0 when no name matches.
  EXPECT_EQ(FindBlindStructureID("deep"), 0);
}

TEST_F(BlindStructures, HostileAndUnusualNamesRoundTripAndTouchNoOtherRow) {
  EnsureGameDatabase();
  // Names with quotes, semicolons, SQL text, non-ASCII characters and 1000 characters must be
  // stored exactly as given.
  const std::vector<std::string> names{"Bob's \"Turbo\"", "a; b;",
                                       "x'); DELETE FROM \"Blind Structures\"; --", "Ünïcødé 構造",
                                       std::string(1000, 'S')};
  LoadDefaultBlindStructure();
  int32_t chips = 100;
  // The first pass gives each name its own chip count, 101 to 105. The second pass must update
  // those same rows to 7 rather than add new ones.
  for (const std::string& name : names) SaveBlindStructure(name, ++chips, 9);
  for (const std::string& name : names) SaveBlindStructure(name, 7, 7);
  EXPECT_TRUE(TakeBoxes().empty());
  std::vector<std::string> expected{"Velmora Default"};
  expected.insert(expected.end(), names.begin(), names.end());
  // Names come back in save order, unchanged, with no extra rows.
  EXPECT_EQ(Texts("Blind Structures", "StructureName"), expected);
  const auto rows = Rows("Blind Structures", {"RecommendedStartingChipstack"});
  // The default row keeps its 1500; every saved row now reads 7.
  EXPECT_EQ(rows[0][0].AsLong(), 1500);
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i][0].AsLong(), 7);
}

}  // namespace
}  // namespace velmora::testing
