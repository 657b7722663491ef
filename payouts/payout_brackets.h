// The fixed payout table: brackets of entrants, each with its places paid and the share of
// the prize pool that every paid place receives, held as runs of places with equal shares.
#pragma once

#include <cstdint>
#include <span>

namespace velmora {

struct PayoutShareRun {
  int32_t lngFirstPlace;
  int32_t lngLastPlace;
  double dblShare;
};

struct PayoutBracket {
  int32_t lngMaxEntrants;  // inclusive upper bound of the bracket
  int32_t lngPlacesPaid;
  std::span<const PayoutShareRun> runs;  // places 1 to lngPlacesPaid, in order
};

// The bracket whose upper bound is the first at least `entrants`; counts up to the first
// bound (0 and negative included) take the first bracket, counts above the last bound the last.
const PayoutBracket& PayoutBracketFor(int32_t entrants);

}  // namespace velmora
