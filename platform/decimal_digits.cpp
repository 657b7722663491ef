/*
 * Turns a finite double into its 15 significant decimal digits, rounds those digits to a number of
 * decimals and turns them back into a double. ToDecimalDigits prints the value in scientific
 * notation and keeps the mantissa digits and the exponent. RoundToDecimals works on the digit
 * string in place. Every function ends with DropTrailingZeros, so each result keeps the form the
 * struct describes and its digit counts and pointPos can be compared between calls.
 */
#include "platform/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace velmora {

namespace {

constexpr int kSignificantDigits = 15;

// Zero has no digits, no sign and no place of its point.
void DropTrailingZeros(DecimalDigits& number) {
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  if (number.digits.empty()) {
    number.negative = false;
    number.pointPos = 0;
  }
}

}  // namespace

DecimalDigits ToDecimalDigits(double value) {
  DecimalDigits number;
  // Negative zero gets no sign, the same rule DropTrailingZeros keeps for zero.
  number.negative = std::signbit(value) && value != 0;
  // to_chars, unlike printf, ignores the locale the window system may have set.
  std::array<char, 40> text{};
  const auto result = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string scientific(text.data(), result.ptr);  // d.ddddddddddddddde[+-]xx
  const size_t e = scientific.find('e');
  // The mantissa's digits without its point: 2.675 prints as "2.67500000000000e+00", giving
  // "267500000000000" and pointPos 0 + 1 = 1, which DropTrailingZeros trims to "2675".
  number.digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
  number.pointPos = std::atoi(scientific.c_str() + e + 1) + 1;
  DropTrailingZeros(number);
  return number;
}

void RoundToDecimals(DecimalDigits& number, int32_t decimals, HalfRounding halves) {
  // The count of digits kept: "2675" with pointPos 1 and 2 decimals keeps 3, so digits[3], the
  // '5', decides the rounding.
  const int64_t keep = static_cast<int64_t>(number.pointPos) + decimals;
  if (keep >= static_cast<int64_t>(number.digits.size())) return;
  // The first digit lies more than one place past the last kept decimal, so the value rounds to
  // zero: 0.0004 is "4" with pointPos -3, and 0 decimals give keep -3.
  if (keep < 0) {
    number.digits.clear();
    DropTrailingZeros(number);
    return;
  }
  const char first = number.digits[keep];
  // A '5' with nothing after it is an exact half. With keep 0 no digit is kept, so it counts as
  // even and 0.5 rounds to even as 0.
  const bool exactHalf = first == '5' && keep + 1 == static_cast<int64_t>(number.digits.size());
  const bool lastKeptOdd = keep > 0 && (number.digits[keep - 1] - '0') % 2 == 1;
  // "2675" with keep 3 is an exact half after an odd '7', so both modes give "268". "2665" gives
  // "266" to even and "267" away from zero.
  const bool up =
      first > '5' ||
      (first == '5' && (!exactHalf || halves == HalfRounding::AwayFromZero || lastKeptOdd));
  number.digits.resize(keep);
  if (up) {
    // The carry runs left through nines: 9.995 to 2 decimals keeps "999", which becomes "000". A
    // '1' is then put in front and pointPos grows to 2, and the trim leaves "1" with pointPos 2,
    // that is 10.
    int64_t i = keep - 1;
    while (i >= 0 && number.digits[i] == '9') number.digits[i--] = '0';
    if (i >= 0) {
      ++number.digits[i];
    } else {
      number.digits.insert(number.digits.begin(), '1');
      ++number.pointPos;
    }
  }
  // Rounding down or carrying can leave trailing zeros, or no digits at all.
  DropTrailingZeros(number);
}

double ToDouble(const DecimalDigits& number) {
  if (number.digits.empty()) return 0;
  // Written as a fraction with an exponent: "2675" with pointPos 1 becomes "0.2675e1". from_chars
  // reads it without the locale.
  const std::string text = "0." + number.digits + "e" + std::to_string(number.pointPos);
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return number.negative ? -value : value;
}

char DigitAt(const DecimalDigits& number, int32_t position) {
  // With pointPos 1, position 0 is index 0 and position -1 is index 1. An index outside the string
  // gives '0', for zeros before the first digit or after the last one.
  const int64_t index = static_cast<int64_t>(number.pointPos) - 1 - position;
  if (index < 0 || index >= static_cast<int64_t>(number.digits.size())) return '0';
  return number.digits[index];
}

}  // namespace velmora
