// A double read as the runtime reads it for rounding and display: its 15 significant decimal
// digits. Rounding on these digits makes 2.675 a true half, as a person writing it means.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

struct DecimalDigits {
  bool negative = false;
  std::string digits;    // significant digits without trailing zeros; empty for zero
  int32_t pointPos = 0;  // digits before the decimal point (may be <= 0 or past the end)
};

enum class HalfRounding { ToEven, AwayFromZero };

// `value` must be finite.
DecimalDigits ToDecimalDigits(double value);
void RoundToDecimals(DecimalDigits& number, int32_t decimals, HalfRounding halves);
double ToDouble(const DecimalDigits& number);
// The digit at a decimal position: 0 is the first digit before the point, -1 the first after.
char DigitAt(const DecimalDigits& number, int32_t position);

}  // namespace velmora
