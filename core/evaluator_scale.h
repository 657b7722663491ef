// Values on the hand-value scale: a whole part (category x 100 + main rank) followed by up
// to four further ranks, two decimal places each.
#pragma once

#include <cstdint>

namespace velmora {

// The double nearest to the decimal whole.r2r3r4r5 (each rank two digits), which is exactly
// what writing the value with its category's decimals and reading the text back gives: the
// sum in doubles would miss it by a rounding error, so two equal hands could compare unequal.
// Ranks left out add nothing.
inline double ScaleValue(int32_t whole, int32_t r2 = 0, int32_t r3 = 0, int32_t r4 = 0,
                         int32_t r5 = 0) {
  const int64_t digits =
      (((static_cast<int64_t>(whole) * 100 + r2) * 100 + r3) * 100 + r4) * 100 + r5;
  return static_cast<double>(digits) / 1e8;
}

}  // namespace velmora
