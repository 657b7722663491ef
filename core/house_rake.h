// The house's cap on the rake of a cash-game hand, which is taken once, from the whole pot.
#pragma once

#include <cstdint>

namespace velmora {

inline constexpr int32_t kMostRakePerHand = 3;

}  // namespace velmora
