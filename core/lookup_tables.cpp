#include "core/lookup_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "core/card_words.h"
#include "core/chip_and_word_tables.h"
#include "core/lookup_state.h"
#include "core/starting_hand_table.h"

namespace velmora {

namespace {

// Declaration order of the record, not the order of strength: an overpair is called
// further than top pair, and two pair with top pair further than other two pair.
constexpr ToleranceRecord kTolerances = {
    8,    // lngToleranceBelowTopPair
    20,   // lngToleranceOverpair
    14,   // lngToleranceTopPair
    35,   // lngToleranceTwoPairWithTopPair
    28,   // lngToleranceTwoPair
    60,   // lngToleranceSet
    80,   // lngToleranceStraight
    100,  // lngToleranceFlush
    300,  // lngToleranceFullHouse
    500,  // lngToleranceQuads
    500,  // lngToleranceStraightFlush
};

// Indexed by hand category, Int(hand value / 100).
constexpr std::array<const char*, 9> kHandCategoryNames = {
    "High Card", "a Pair",      "Two-Pair", "a Set",           "a Straight",
    "a Flush",   "a Fullhouse", "Quads",    "a Straight Flush"};

// Indexed by rank; the advice texts say "Deuce" and "Trey" where card names say "Two".
constexpr std::array<const char*, 15> kRankWords = {"",     "",     "Deuce", "Trey",  "Four",
                                                    "Five", "Six",  "Seven", "Eight", "Nine",
                                                    "Ten",  "Jack", "Queen", "King",  "Ace"};

constexpr std::array<const char*, 15> kRankPluralNames = {
    "",       "",      "Deuces", "Treys", "Fours",  "Fives", "Sixes", "Sevens",
    "Eights", "Nines", "Tens",   "Jacks", "Queens", "Kings", "Aces"};

// Largest first, as the chip-stack drawings split an amount; element 0 holds no chip.
constexpr std::array<int32_t, 19> kChipValues = {
    0,     100000000, 50000000, 10000000, 5000000, 1000000, 500000, 100000, 50000, 25000,
    10000, 5000,      1000,     500,      100,     25,      10,     5,      1};

template <std::size_t N>
void CopyWords(std::array<std::string, N>& target, const std::array<const char*, N>& words) {
  for (std::size_t i = 0; i < N; ++i) {
    target[i] = words[i];
  }
}

}  // namespace

void InitLookupTables() {
  // A failure leaves the remaining tables unset and is not reported.
  try {
    udtTolerances = kTolerances;
    CopyWords(strSuitNames, kSuitWords);
    CopyWords(strHandCategoryNames, kHandCategoryNames);
    CopyWords(strRankWords, kRankWords);
    CopyWords(strRankPluralNames, kRankPluralNames);
    for (std::size_t i = 1; i < kChipValues.size(); ++i) {
      udtChipDenominations[i].lngAmount = kChipValues[i];
    }
    FillStartingHandTable();
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
