// Exact comparisons for the decimal numbers the computer players' rules are written in.
//
// A double holds most decimals only approximately (0.29 x 100 is 28.999..., 5.1 x 100 is
// 509.999...), so a rule that compares a chip amount, a hand value, a dead-money share or pot
// odds with a decimal number goes through one of these functions and compares whole numbers.
// A plain quotient of two whole numbers compared with a decimal literal (raise / BB > 1.4)
// may stay a double: the division is correctly rounded, so the nominal answer holds.
#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "core/decimal_digits.h"

namespace velmora {

// A decimal number as written in a rule: `units` / `scale`, with scale a power of ten.
struct Decimal {
  int64_t units = 0;
  int64_t scale = 1;
};

// The exact value of a decimal literal written as text: Dec("5.1") is 51 / 10, Dec("0.85")
// is 85 / 100. Evaluated while compiling, so a malformed literal does not build.
consteval Decimal Dec(std::string_view text) {
  Decimal d;
  bool point = false;
  bool digits = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      d.units = d.units * 10 + (c - '0');
      if (point) d.scale *= 10;
      digits = true;
    } else {
      throw std::invalid_argument("not a decimal literal");
    }
  }
  if (!digits) throw std::invalid_argument("not a decimal literal");
  return d;
}

// ---- Chip multiples ----------------------------------------------------------------------
// Int(k x chips), rounded down: FloorTimes(Dec("0.85"), s) is 85s div 100.
int64_t FloorTimes(Decimal k, int64_t chips);
// Round(k x chips), halves to even: RoundTimes(Dec("0.85"), 13) is Round(11.05) = 11.
int64_t RoundTimes(Decimal k, int64_t chips);
// amount against k x base, exactly: CompareTimes(510, Dec("5.1"), 100) is equal, so 510 is
// not below 5.1 big blinds.
std::strong_ordering CompareTimes(int64_t amount, Decimal k, int64_t base);

// ---- Hundredths --------------------------------------------------------------------------
// numerator / denominator in whole hundredths, halves away from zero, as the two-decimal
// display masks render a ratio: pot odds, a stack in big blinds to two decimals. A
// denominator of 0 raises errDivisionByZero.
int64_t Hundredths(int64_t numerator, int64_t denominator);
// A ratio kept as a double (`dblFirstBetPotRatio`) as the two-decimal display shows it, in
// whole hundredths, halves away from zero: 1.155 -> 116, 0.645 -> 65.
int64_t RatioHundredths(double ratio);
// A threshold in hundredths: InHundredths(Dec("2.5")) is 250. At most two decimals.
consteval int64_t InHundredths(Decimal d) {
  if (d.scale > 100) throw std::invalid_argument("more than two decimals");
  return d.units * (100 / d.scale);
}

// ---- Hand and board values -----------------------------------------------------------------
// Round(value x 10^8) as a whole number: hand and board values and the literals they are
// compared with (110.09, 109.09) compare exactly through it. Their decimal digits are read
// with HandValueDecimals (core/decimal_digits.h): HandValueDecimals(211.1, 2) is 10, the
// second pair of jacks and tens.
int64_t ValueDigits(double value);
// The kicker of four of a kind: the first two decimals of its value (700 + rank + kicker /
// 100), since the evaluator leaves `lngKickerRank` at 0 for quads. 710.14 -> 14.
int32_t QuadsKicker(double handValue);
// A preflop two-card code by its key Round(code x 100): 14.13 -> 1413, 114 -> 11400.
int64_t PreflopKey(double handValue);

// ---- Shares --------------------------------------------------------------------------------
// A share of 0 to 1 as whole percent, Round(share x 100): 0.29 -> 29.
int32_t WholePercent(double share);
// The event's dead-money share as whole percent (DM%).
int32_t DeadMoneyPercent();

}  // namespace velmora
