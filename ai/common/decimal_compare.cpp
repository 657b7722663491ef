/*
 * Does whole-number arithmetic for rules written with decimal literals. A Decimal's units are
 * multiplied by a chip count and divided by its scale, rounded down or half to even. Comparisons
 * use cross-multiplication. Quotients, hand values and shares are turned into whole hundredths or
 * fixed-point keys.
 */
#include "ai/common/decimal_compare.h"

#include <cmath>

#include "core/event_state.h"
#include "platform/decimal_digits.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr double kValueScale = 1e8;

// C++ division truncates toward zero, so the quotient steps down when the signs differ and a
// remainder is left: -7 by 2 gives -4, not -3.
int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

}  // namespace

int64_t FloorTimes(Decimal k, int64_t chips) {
  return FloorDiv(k.units * chips, k.scale);
}

int64_t RoundTimes(Decimal k, int64_t chips) {
  const int64_t scaled = k.units * chips;
  const int64_t down = FloorDiv(scaled, k.scale);
  // Twice the remainder is compared with the scale. With k 0.85 and 13 chips: scaled 1105, down
  // 11, twice the rest 10 < 100, so 11. An exact half rounds up only from an odd `down`.
  const int64_t twiceRest = 2 * (scaled - down * k.scale);
  if (twiceRest > k.scale || (twiceRest == k.scale && down % 2 != 0)) return down + 1;
  return down;
}

std::strong_ordering CompareTimes(int64_t amount, Decimal k, int64_t base) {
  // Cross-multiplying avoids division: 510 x 10 against 51 x 100 is equal.
  return amount * k.scale <=> k.units * base;
}

int64_t Hundredths(int64_t numerator, int64_t denominator) {
  if (denominator == 0) throw RuntimeError(errDivisionByZero, "Division by zero.");
  const bool negative = (numerator < 0) != (denominator < 0);
  const int64_t n = numerator < 0 ? -numerator : numerator;
  const int64_t d = denominator < 0 ? -denominator : denominator;
  // Adding d before dividing by 2d rounds the magnitude's half up: 1 / 8 gives (200 + 8) / 16 =
  // 13, so 0.125 becomes 13.
  const int64_t magnitude = (200 * n + d) / (2 * d);  // halves away from zero
  return negative ? -magnitude : magnitude;
}

int64_t RatioHundredths(double ratio) {
  DecimalDigits number = ToDecimalDigits(ratio);
  RoundToDecimals(number, 2, HalfRounding::AwayFromZero);
  // The product by 100 may miss a whole number slightly, so llround brings it back to the exact
  // hundredths.
  return std::llround(ToDouble(number) * 100);
}

int64_t ValueDigits(double value) {
  return std::llround(value * kValueScale);
}

int32_t QuadsKicker(double handValue) {
  return HandValueDecimals(handValue, 2);
}

int64_t PreflopKey(double handValue) {
  return static_cast<int64_t>(Round(handValue * 100));
}

int32_t WholePercent(double share) {
  return static_cast<int32_t>(Round(share * 100));
}

int32_t DeadMoneyPercent() {
  return WholePercent(udtEvent.dblDeadMoneyPercentile);
}

}  // namespace velmora
