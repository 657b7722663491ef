/*
 * Implements the runtime's numeric conversions. Int floors, and Round rounds halves to even: to an
 * integer through nearbyint, to decimals through the decimal-digit representation. The Long
 * helpers compute in 64 bits or in double and raise errOverflow when the result leaves the int32_t
 * range.
 */
#include <cmath>
#include <limits>

#include "platform/decimal_digits.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

[[noreturn]] void RaiseOverflow() {
  throw RuntimeError(errOverflow, "Overflow");
}

}  // namespace

// Floors rather than truncating, so Int(-2.5) is -3, not -2.
double Int(double x) {
  return std::floor(x);
}

// nearbyint under the default rounding mode takes halves to the even neighbour.
double Round(double x) {
  return std::nearbyint(x);
}

double Round(double x, int32_t digits) {
  if (digits < 0) {
    throw RuntimeError(errInvalidProcedureCall, "Round takes no negative number of digits.");
  }
  // Zero digits, NaN and infinities skip the decimal conversion and go through plain Round.
  if (digits == 0 || !std::isfinite(x)) return Round(x);
  DecimalDigits number = ToDecimalDigits(x);
  RoundToDecimals(number, digits, HalfRounding::ToEven);
  return ToDouble(number);
}

int32_t CLng(double x) {
  const double rounded = Round(x);
  // The range test is negated so that a NaN, which fails every comparison, also raises Overflow.
  if (!(rounded >= std::numeric_limits<int32_t>::min() &&
        rounded <= std::numeric_limits<int32_t>::max())) {
    RaiseOverflow();
  }
  return static_cast<int32_t>(rounded);
}

int32_t ToLong(int64_t x) {
  if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) {
    RaiseOverflow();
  }
  return static_cast<int32_t>(x);
}

int32_t AddL(int32_t a, int32_t b) {
  return ToLong(static_cast<int64_t>(a) + b);
}
int32_t SubL(int32_t a, int32_t b) {
  return ToLong(static_cast<int64_t>(a) - b);
}
// The 64-bit product of two int32_t values always fits, so only the narrowing can fail: 70000 *
// 70000 = 4900000000 raises Overflow.
int32_t MulL(int32_t a, int32_t b) {
  return ToLong(static_cast<int64_t>(a) * b);
}

}  // namespace velmora
