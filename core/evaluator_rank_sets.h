// Facts about a set of card ranks that the evaluator, the draws and the board analysis read.
// A rank set has bit r for each rank r (2 to 14) held, whatever the number of cards of that
// rank; every fact below depends on the set alone, so each is looked up from a table built
// once from all 8192 sets instead of walking the cards for every seat.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace velmora {

constexpr int32_t kAce = 14;

constexpr uint32_t RankBit(int32_t rank) {
  return rank >= 2 && rank <= kAce ? 1u << rank : 0u;
}

// Highest rank of a set, 0 for the empty set.
constexpr int32_t HighestRank(uint32_t ranks) {
  return ranks == 0 ? 0 : std::bit_width(ranks) - 1;
}

// Takes the highest rank out of `ranks` and returns it (0 once the set is empty).
constexpr int32_t PopHighestRank(uint32_t& ranks) {
  const int32_t rank = HighestRank(ranks);
  ranks &= ~RankBit(rank);
  return rank;
}

// The longest stretch of consecutive ranks, walking down from the ace, and the top rank of
// the first stretch of that length; A-2-3-4-5 counts as five with top 5 only where the rest
// of the set leaves the stretch 5-4-3-2 as the longest.
struct RunFacts {
  uint8_t length = 0;
  uint8_t top = 0;
};

namespace rank_set_tables {
extern const std::array<RunFacts, 8192> kLongestRun;
extern const std::array<uint8_t, 8192> kStraightFlushTop;
extern const std::array<uint8_t, 8192> kInsideDrawTop;
}  // namespace rank_set_tables

inline RunFacts LongestRun(uint32_t ranks) {
  return rank_set_tables::kLongestRun[(ranks >> 2) & 0x1FFF];
}

// Top rank of the highest five consecutive ranks, the ace also standing below the deuce;
// 0 when the set holds no five in a row. Applied to the ranks of one suit.
inline int32_t StraightFlushTop(uint32_t ranks) {
  return rank_set_tables::kStraightFlushTop[(ranks >> 2) & 0x1FFF];
}

// Top of the first five-rank window, from the ace down to the five, whose top is held and
// that holds four of its five ranks with the one missing inside it; 0 = none.
inline int32_t InsideDrawTop(uint32_t ranks) {
  return rank_set_tables::kInsideDrawTop[(ranks >> 2) & 0x1FFF];
}

}  // namespace velmora
