// How the setup dialogs' steppers move their values: fine steps that grow with the value
// and may go beyond the sliders' ranges.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "lobby/event_setup/setup_values.h"

namespace velmora {

inline constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();

// Joins two band tables into one, the first's bands before the second's.
template <size_t A, size_t B>
constexpr std::array<StepBand, A + B> JoinBands(const std::array<StepBand, A>& first,
                                                const std::array<StepBand, B>& second) {
  std::array<StepBand, A + B> joined{};
  for (size_t i = 0; i < A; ++i) joined[i] = first[i];
  for (size_t i = 0; i < B; ++i) joined[A + i] = second[i];
  return joined;
}

// Dollars 0, 1 ... 5, 10 ... 100, 110 ... 250, 300 ... 1,000, 1,100 ... 2,500, 3,000 ...
// 10,000; the entry fee then goes on by 1,000 to 25,000.
inline constexpr std::array<StepBand, 12> kDollarBands{{
    {4, 1, 1},
    {5, 1, 5},
    {99, 5, 5},
    {100, 5, 10},
    {249, 10, 10},
    {250, 10, 50},
    {999, 50, 50},
    {1000, 50, 100},
    {2499, 100, 100},
    {2500, 100, 500},
    {9999, 500, 500},
    {10000, 500, 1000},
}};
inline constexpr auto kEntryFeeBands =
    JoinBands(kDollarBands, std::array<StepBand, 1>{{{kLargest, 1000, 1000}}});
inline constexpr StepRule kEntryFeeSteps{0, 0, kEntryFeeBands, 25000};

// Chips 100 ... 250 by 10, ... 2,500 by 50, ... 25,000 by 100, then by 1,000 up to 50,000.
inline constexpr std::array<StepBand, 7> kStartingChipBands{{
    {249, 10, 10},
    {250, 10, 50},
    {2499, 50, 50},
    {2500, 50, 100},
    {24999, 100, 100},
    {25000, 100, 1000},
    {kLargest, 1000, 1000},
}};
inline constexpr StepRule kStartingChipSteps{100, 100, kStartingChipBands, 50000};

inline constexpr std::array<StepBand, 1> kOneByOne{{{kLargest, 1, 1}}};
inline constexpr StepRule kHandsPerLevelSteps{1, 1, kOneByOne, 240};
inline constexpr StepRule kTableSteps{2, 2, kOneByOne, 500};

// Cash buy-in: the dollar steps, then by 1,000 to 100,000 and by 10,000 to a million.
inline constexpr auto kBuyInBands = JoinBands(
    kDollarBands, std::array<StepBand, 3>{
                      {{99999, 1000, 1000}, {100000, 1000, 10000}, {kLargest, 10000, 10000}}});
inline constexpr StepRule kBuyInSteps{1, 1, kBuyInBands, 1000000};

// Cash ante and blinds: by 1 to 100, by 10 to 1,000, by 100 to 10,000, then by 1,000. The
// floors keep an ante of at least 0, a small blind of 1 and a big blind of 2.
inline constexpr std::array<StepBand, 7> kStakeBands{{
    {99, 1, 1},
    {100, 1, 10},
    {999, 10, 10},
    {1000, 10, 100},
    {9999, 100, 100},
    {10000, 100, 1000},
    {kLargest, 1000, 1000},
}};
inline constexpr StepRule kAnteSteps{0, 0, kStakeBands, 1000000};
inline constexpr StepRule kSmallBlindSteps{1, 1, kStakeBands, 5000000};
inline constexpr StepRule kBigBlindSteps{2, 2, kStakeBands, 10000000};

}  // namespace velmora
