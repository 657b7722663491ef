// Suit words shared by the card names and the suit-name table.
#pragma once

#include <array>

namespace velmora {

inline constexpr std::array<const char*, 5> kSuitWords = {"", "Club", "Diamond", "Heart", "Spade"};

}  // namespace velmora
