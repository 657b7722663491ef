// Reading the ranks and fractions that a hand or board value carries after its point.
#pragma once

#include <cstdint>

namespace velmora {

// The first `places` (0 to 8) decimal digits of a hand or board value, read as a whole
// number. A value carries its further ranks two digits each after the point (213.0509 is
// kings and fives with a nine), and a double holds most such decimals only approximately:
// 606.08 is stored as 606.0799999..., so (value - Int(value)) x 100 gives 7.99... and a
// comparison with 8 fails. Every test on those digits goes through this function and
// compares whole numbers instead:
//   HandValueDecimals(606.08, 2) == 8        HandValueDecimals(212.1007, 2) == 10
//   HandValueDecimals(305.0802, 4) == 802    HandValueDecimals(305.0802, 2) == 8
// The value is first rounded at the eighth decimal, the finest place the scale uses, so the
// digits are those of the value as written, never rounded up from the places beyond.
int32_t HandValueDecimals(double value, int32_t places);

}  // namespace velmora
