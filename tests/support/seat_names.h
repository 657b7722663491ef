// Test helper shared by the test programs: the names test fixtures give their players.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace velmora {

// The parts one after another ("P", 3 -> "P3"; "T", 2, "-", 5 -> "T2-5"). Built by appending
// to a fresh string: g++ 12 at -O3 warns falsely (-Wrestrict) where a literal is put in front
// of a std::string or assigned over one, and -Werror makes that a failed build.
template <class... Parts>
std::string SeatName(const Parts&... parts) {
  std::string name;
  const auto append = [&name](const auto& part) {
    if constexpr (std::is_integral_v<std::decay_t<decltype(part)>>) {
      name += std::to_string(part);
    } else {
      name += std::string_view(part);
    }
  };
  (append(parts), ...);
  return name;
}

}  // namespace velmora
