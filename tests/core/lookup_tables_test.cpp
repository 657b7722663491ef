/*
 * Pins the fixed tables that ResetGameState builds. These are the call tolerances per made hand,
 * the four word tables, and the chip denominations with their empty names. The word tables are
 * compared whole against std::array values, so a wrong text, order or length at any index fails.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/game_state.h"

namespace velmora {
namespace {

class LookupTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
};

TEST_F(LookupTablesTest, CallTolerancesInBigBlinds) {
  // Tolerances rise with hand strength from below top pair (8) to quads (500); straight flush
  // equals quads at 500, and an overpair (20) sits above top pair (14).
  EXPECT_EQ(udtTolerances.lngToleranceBelowTopPair, 8);
  EXPECT_EQ(udtTolerances.lngToleranceOverpair, 20);
  EXPECT_EQ(udtTolerances.lngToleranceTopPair, 14);
  EXPECT_EQ(udtTolerances.lngToleranceTwoPairWithTopPair, 35);
  EXPECT_EQ(udtTolerances.lngToleranceTwoPair, 28);
  EXPECT_EQ(udtTolerances.lngToleranceSet, 60);
  EXPECT_EQ(udtTolerances.lngToleranceStraight, 80);
  EXPECT_EQ(udtTolerances.lngToleranceFlush, 100);
  EXPECT_EQ(udtTolerances.lngToleranceFullHouse, 300);
  EXPECT_EQ(udtTolerances.lngToleranceQuads, 500);
  EXPECT_EQ(udtTolerances.lngToleranceStraightFlush, 500);
}

TEST_F(LookupTablesTest, WordTablesHoldTheirTextsAtTheirIndexes) {
  // Suit names start at index 1, matching the deck's suit numbers 1 to 4, with slot 0 empty.
  const std::array<std::string, 5> suits = {"", "Club", "Diamond", "Heart", "Spade"};
  // Hand categories are numbered from 0, High Card, up to 8, a Straight Flush.
  const std::array<std::string, 9> categories = {"High Card",   "a Pair",     "Two-Pair",
                                                 "a Set",       "a Straight", "a Flush",
                                                 "a Fullhouse", "Quads",      "a Straight Flush"};
  // Plurals and words are indexed by rank 2 to 14, so slots 0 and 1 are empty and strRankWords[14]
  // is "Ace".
  const std::array<std::string, 15> plurals = {"",      "",      "Deuces", "Treys",  "Fours",
                                               "Fives", "Sixes", "Sevens", "Eights", "Nines",
                                               "Tens",  "Jacks", "Queens", "Kings",  "Aces"};
  const std::array<std::string, 15> words = {"",     "",     "Deuce", "Trey",  "Four",
                                             "Five", "Six",  "Seven", "Eight", "Nine",
                                             "Ten",  "Jack", "Queen", "King",  "Ace"};
  EXPECT_EQ(strSuitNames, suits);
  EXPECT_EQ(strHandCategoryNames, categories);
  EXPECT_EQ(strRankPluralNames, plurals);
  EXPECT_EQ(strRankWords, words);
}

TEST_F(LookupTablesTest, ChipDenominationsLargestFirst) {
  // Slot 0 holds 0 and slots 1 to 18 descend from the largest amount down to 1, so a walk upward
  // from slot 1 meets the largest chip first.
  const std::array<int32_t, 19> values = {
      0,     100000000, 50000000, 10000000, 5000000, 1000000, 500000, 100000, 50000, 25000,
      10000, 5000,      1000,     500,      100,     25,      10,     5,      1};
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(udtChipDenominations[i].lngAmount, values[i]) << i;
    // No denomination carries a name after a reset.
    EXPECT_EQ(udtChipDenominations[i].strName, "") << i;
  }
}

}  // namespace
}  // namespace velmora
