/*
 * Checks the 54 rows of udtStartingHands after a reset and the lookup FindStartingHandRow. Row 0
 * is "Garbage", rows 1 to 40 are unpaired hands by high then low rank, and rows 41 to 53 are pairs
 * from AA down to 22. A hand is keyed by its preflop value: high.low, with the low rank as two
 * decimal digits, for unpaired hands, and 100 plus the rank for pairs. Unlisted ace hands fall
 * back to the "Ax" row 7, unlisted king hands to the "Kx" row 12, and any other value to row 0.
 */
#include "core/starting_hand_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"

namespace velmora {
namespace {

class StartingHandTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
};

// Maps a flag to -1 for true and 0 for false, so the expected rows can write flags as plain
// integers.
int32_t Flag(bool value) {
  return value ? -1 : 0;
}

// Columns in the record's order; flags as -1/0.
struct ExpectedRow {
  const char* name;
  int32_t suitedPositions, suitedStrong, suitedPremium;
  double suitedRating;
  int32_t offsuitPositions, offsuitStrong, offsuitPremium;
  double offsuitRating;
  int32_t speculative, dominated, marginal;
  // The hand's key: 14.13 for AK, 3.02 for 32, 114 for AA.
  double code;
};

TEST_F(StartingHandTableTest, EveryRowHoldsItsValues) {
  // Position in this array is the row index it must match, from "Garbage" at 0 through "22" at 53.
  const ExpectedRow rows[54] = {
      {"Garbage", 0, 0, 0, 7, 0, 0, 0, 8, -1, 0, -1, 0},
      {"AK", 8, -1, -1, 0.1, 8, -1, -1, 0.5, 0, 0, 0, 14.13},
      {"AQ", 8, -1, 0, 1.8, 8, -1, 0, 2, 0, -1, 0, 14.12},
      {"AJ", 8, -1, 0, 2, 7, 0, 0, 2, 0, -1, 0, 14.11},
      {"AT", 5, 0, 0, 2.2, 4, 0, 0, 2.4, 0, -1, 0, 14.1},
      {"A9", 3, 0, 0, 3, 2, 0, 0, 3.5, 0, -1, 0, 14.09},
      {"A8", 2, 0, 0, 3.5, 2, 0, 0, 4.5, 0, -1, 0, 14.08},
      {"Ax", 1, 0, 0, 3.5, 1, 0, 0, 5, -1, -1, 0, 14},
      {"KQ", 6, 0, 0, 2, 5, 0, 0, 2.1, 0, -1, 0, 13.12},
      {"KJ", 4, 0, 0, 2.2, 3, 0, 0, 2.4, 0, -1, 0, 13.11},
      {"KT", 3, 0, 0, 2.4, 3, 0, 0, 2.8, 0, -1, 0, 13.1},
      {"K9", 2, 0, 0, 3.5, 1, 0, 0, 4.5, 0, -1, 0, 13.09},
      {"Kx", 0, 0, 0, 4.5, 0, 0, 0, 5, 0, -1, -1, 13},
      {"QJ", 4, 0, 0, 2.4, 3, 0, 0, 2.65, 0, -1, 0, 12.11},
      {"QT", 3, 0, 0, 2.8, 2, 0, 0, 3.6, 0, -1, 0, 12.1},
      {"Q9", 1, 0, 0, 4, 1, 0, 0, 6, 0, -1, -1, 12.09},
      {"Q8", 0, 0, 0, 4.2, 0, 0, 0, 6, 0, -1, -1, 12.08},
      {"JT", 4, 0, 0, 2.6, 3, 0, 0, 3, 0, 0, 0, 11.1},
      {"J9", 2, 0, 0, 3.6, 1, 0, 0, 5, 0, 0, -1, 11.09},
      {"J8", 1, 0, 0, 4, 1, 0, 0, 5, 0, 0, -1, 11.08},
      {"J7", 0, 0, 0, 4.2, 0, 0, 0, 5, 0, 0, -1, 11.07},
      {"T9", 4, 0, 0, 3, 3, 0, 0, 3.4, -1, 0, -1, 10.09},
      {"T8", 2, 0, 0, 3.4, 1, 0, 0, 3.8, -1, 0, -1, 10.08},
      {"T7", 0, 0, 0, 4, 0, 0, 0, 4.5, -1, 0, -1, 10.07},
      {"98", 2, 0, 0, 3.5, 1, 0, 0, 4, -1, 0, -1, 9.08},
      {"97", 0, 0, 0, 4, 0, 0, 0, 4.2, -1, 0, -1, 9.07},
      {"96", 0, 0, 0, 4.4, 0, 0, 0, 4.6, -1, 0, -1, 9.06},
      {"87", 1, 0, 0, 3.5, 0, 0, 0, 4, -1, 0, -1, 8.07},
      {"86", 0, 0, 0, 4, 0, 0, 0, 4.5, -1, 0, -1, 8.06},
      {"85", 0, 0, 0, 4.6, 0, 0, 0, 5, -1, 0, -1, 8.05},
      {"76", 1, 0, 0, 3.6, 0, 0, 0, 4.2, -1, 0, -1, 7.06},
      {"75", 0, 0, 0, 4.5, 0, 0, 0, 5, -1, 0, -1, 7.05},
      {"74", 0, 0, 0, 4.9, 0, 0, 0, 5.5, -1, 0, -1, 7.04},
      {"65", 1, 0, 0, 3.8, 0, 0, 0, 4.5, -1, 0, -1, 6.05},
      {"64", 0, 0, 0, 4.6, 0, 0, 0, 4.8, -1, 0, -1, 6.04},
      {"63", 0, 0, 0, 5, 0, 0, 0, 5.5, -1, 0, -1, 6.03},
      {"54", 1, 0, 0, 4, 0, 0, 0, 4.5, -1, 0, -1, 5.04},
      {"53", 0, 0, 0, 5, 0, 0, 0, 5.5, -1, 0, -1, 5.03},
      {"43", 0, 0, 0, 5, 0, 0, 0, 5.5, -1, 0, -1, 4.03},
      {"42", 0, 0, 0, 6, 0, 0, 0, 6.5, -1, 0, -1, 4.02},
      {"32", 0, 0, 0, 5, 0, 0, 0, 6, -1, 0, -1, 3.02},
      {"AA", 8, -1, -1, 0.1, 8, -1, -1, 0.1, 0, 0, 0, 114},
      {"KK", 8, -1, -1, 0.1, 8, -1, -1, 0.1, 0, 0, 0, 113},
      {"QQ", 8, -1, -1, 0.1, 8, -1, -1, 0.1, 0, 0, 0, 112},
      {"JJ", 8, -1, -1, 1, 8, -1, -1, 1, 0, 0, 0, 111},
      {"TT", 8, -1, -1, 1, 8, -1, -1, 1, 0, 0, 0, 110},
      {"99", 8, -1, 0, 2, 8, -1, 0, 3, 0, 0, 0, 109},
      {"88", 8, -1, 0, 2.2, 8, -1, 0, 3.5, 0, 0, 0, 108},
      {"77", 8, -1, 0, 2.5, 8, -1, 0, 4, -1, 0, 0, 107},
      {"66", 8, -1, 0, 3, 8, -1, 0, 4, -1, 0, 0, 106},
      {"55", 8, 0, 0, 3, 8, -1, 0, 4, -1, 0, 0, 105},
      {"44", 8, 0, 0, 3.5, 8, -1, 0, 4, -1, 0, 0, 104},
      {"33", 8, 0, 0, 3.5, 8, -1, 0, 4, -1, 0, 0, 103},
      {"22", 8, 0, 0, 4, 8, -1, 0, 4, -1, 0, 0, 102},
  };
  // Row 0 is included, so "Garbage" is checked like any other row.
  for (int32_t i = 0; i <= 53; ++i) {
    SCOPED_TRACE(i);
    const ExpectedRow& want = rows[i];
    const StartingHandRecord& row = udtStartingHands[i];
    EXPECT_EQ(row.strHandName, want.name);
    EXPECT_EQ(row.lngSuitedPositions, want.suitedPositions);
    EXPECT_EQ(Flag(row.booSuitedStrong), want.suitedStrong);
    EXPECT_EQ(Flag(row.booSuitedPremium), want.suitedPremium);
    // Ratings and codes are compared exactly, so the table must hold the same double values as
    // these literals.
    EXPECT_EQ(row.dblSuitedRating, want.suitedRating);
    EXPECT_EQ(row.lngOffsuitPositions, want.offsuitPositions);
    EXPECT_EQ(Flag(row.booOffsuitStrong), want.offsuitStrong);
    EXPECT_EQ(Flag(row.booOffsuitPremium), want.offsuitPremium);
    EXPECT_EQ(row.dblOffsuitRating, want.offsuitRating);
    EXPECT_EQ(Flag(row.booSpeculative), want.speculative);
    EXPECT_EQ(Flag(row.booDominated), want.dominated);
    EXPECT_EQ(Flag(row.booMarginal), want.marginal);
    EXPECT_EQ(row.dblHandCode, want.code);
  }
}

// Rank characters indexed by rank minus 2: index 0 is '2' and index 12 is 'A'.
const std::string kRankChars = "23456789TJQKA";

// The preflop value as the evaluator hands it over: read back from its decimal text.
double PreflopValue(int32_t high, int32_t low) {
  // A pair maps to 100 plus its rank: nines give 109.
  if (high == low) {
    return 100.0 + high;
  }
  // High 14, low 8 builds "14.08", read back as 14.08; low 13 builds "14.13". Reading the text
  // gives the same double as the table's literal, so exact lookups can match.
  return std::stod(std::to_string(high) + "." + (low < 10 ? "0" : "") + std::to_string(low));
}

TEST_F(StartingHandTableTest, EveryHandFindsItsNamedRowOrTheRightFallback) {
  // Covers each of the 91 rank pairs with low no higher than high, pairs included.
  for (int32_t high = 2; high <= 14; ++high) {
    for (int32_t low = 2; low <= high; ++low) {
      const std::string name{kRankChars[high - 2], kRankChars[low - 2]};
      SCOPED_TRACE(name);
      int32_t expected = 0;
      // The expected row is the one whose name matches, searched over rows 1 to 53 so "Garbage" is
      // never a name match.
      for (int32_t i = 1; i <= 53; ++i) {
        if (udtStartingHands[i].strHandName == name) {
          expected = i;
        }
      }
      // No named row: ace hands A7 down to A2 expect "Ax" at 7, king hands K8 down to K2 expect
      // "Kx" at 12, and any other hand, such as Q7, expects 0.
      if (expected == 0 && high == 14) {
        expected = 7;
      } else if (expected == 0 && high == 13) {
        expected = 12;
      }
      EXPECT_EQ(FindStartingHandRow(PreflopValue(high, low)), expected);
    }
  }
}

TEST_F(StartingHandTableTest, LookupEdges) {
  const struct {
    double value;
    int32_t row;
  } cases[] = {
      {14.13, 1},  {14.08, 6}, {14.07, 7}, {14.02, 7},  {14.0, 7}, {13.08, 12},
      {13.02, 12}, {13.0, 12}, {12.07, 0}, {7.03, 0},   {0.0, 0},  {114.0, 41},
      {102.0, 53}, {3.02, 40}, {14.09, 5}, {13.09, 11},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FindStartingHandRow(c.value), c.row) << c.value;
  }
}

}  // namespace
}  // namespace velmora
