// The helpful hints of the splash screen: a table of slots, some of them empty.
#pragma once

#include <array>
#include <string_view>

namespace velmora {

inline constexpr int32_t kSplashHintSlots = 110;

// Slot n (1 to 110) is element n - 1; an empty slot holds "".
const std::array<std::string_view, kSplashHintSlots>& SplashHints();

}  // namespace velmora
