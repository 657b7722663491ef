// How many cards of each rank a set of cards holds, and the pairs, trips and quads in it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/evaluator_rank_sets.h"

namespace velmora {

// Ranks held at least once, twice, three and four times: adding a card is a few bit
// operations, and "counted exactly 2" is twice & ~thrice.
struct RankCounts {
  uint32_t once = 0;
  uint32_t twice = 0;
  uint32_t thrice = 0;
  uint32_t four = 0;

  void Add(int32_t rank) {
    const uint32_t bit = RankBit(rank);
    four |= thrice & bit;
    thrice |= twice & bit;
    twice |= once & bit;
    once |= bit;
  }
};

// The two highest pairs, the trips, the quads and the full-house ranks; 0 = none.
struct RankGroups {
  int32_t highPair = 0;
  int32_t lowPair = 0;
  int32_t trips = 0;
  int32_t quads = 0;
  int32_t fullHouseTrips = 0;
  int32_t fullHousePair = 0;
};

// The highest trips make the full house's trips part; its pair part is the highest pair or a
// second, lower trips, whichever ranks higher.
inline RankGroups GroupRanks(const RankCounts& counts) {
  RankGroups groups;
  uint32_t pairs = counts.twice & ~counts.thrice;
  uint32_t trips = counts.thrice & ~counts.four;
  groups.highPair = PopHighestRank(pairs);
  groups.lowPair = HighestRank(pairs);
  groups.trips = PopHighestRank(trips);
  groups.quads = HighestRank(counts.four);
  groups.fullHouseTrips = groups.trips;
  groups.fullHousePair = std::max(groups.highPair, HighestRank(trips));
  if (groups.fullHouseTrips == 0 || groups.fullHousePair == 0) {
    groups.fullHouseTrips = 0;
    groups.fullHousePair = 0;
  }
  return groups;
}

}  // namespace velmora
