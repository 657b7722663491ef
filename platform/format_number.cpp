/*
 * Formats a double through a number pattern. ParsePattern reads the pattern's literal text and its
 * one run of '#', '0', ',' and '.'. The value is taken as decimal digits, scaled for a percent
 * sign and rounded to the pattern's decimals. WholePart and DecimalPart then read the digits back
 * by position, padding and trimming them to the counts the pattern requires.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/decimal_digits.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

bool IsDigitPlaceholder(char c) {
  return c == '#' || c == '0';
}
bool IsNumberChar(char c) {
  return IsDigitPlaceholder(c) || c == ',' || c == '.';
}

// A pattern split into its literal text around one run of number characters.
struct NumberPattern {
  std::string_view prefix, suffix;
  int32_t minIntegerDigits = 0;  // placeholders from the first '0' of the whole part on
  bool grouping = false;
  bool hasPoint = false;
  int32_t maxDecimals = 0;
  int32_t minDecimals = 0;  // up to the last '0' after the point
  bool percent = false;
};

NumberPattern ParsePattern(std::string_view pattern) {
  NumberPattern parsed;
  size_t first = 0;
  while (first < pattern.size() && !IsNumberChar(pattern[first])) ++first;
  size_t last = first;
  while (last < pattern.size() && IsNumberChar(pattern[last])) ++last;
  parsed.prefix = pattern.substr(0, first);
  parsed.suffix = pattern.substr(last);
  // A '%' anywhere, in the prefix or the suffix, multiplies the value by 100.
  parsed.percent = pattern.find('%') != std::string_view::npos;

  const std::string_view number = pattern.substr(first, last - first);
  const size_t point = number.find('.');
  parsed.hasPoint = point != std::string_view::npos;
  const std::string_view whole = number.substr(0, point);
  const std::string_view decimals = parsed.hasPoint ? number.substr(point + 1) : "";

  bool required = false;
  for (char c : whole) {
    if (c == ',') parsed.grouping = true;
    if (c == '0') required = true;
    // "#,#00" sets grouping and counts two required digits from its first '0'; "0.##" counts one.
    if (required && IsDigitPlaceholder(c)) ++parsed.minIntegerDigits;
  }
  for (char c : decimals) {
    if (!IsDigitPlaceholder(c)) continue;
    ++parsed.maxDecimals;
    // ".0#0" gives minDecimals 3 and maxDecimals 3; ".0##" gives 1 and 3.
    if (c == '0') parsed.minDecimals = parsed.maxDecimals;
  }
  return parsed;
}

std::string WholePart(const DecimalDigits& number, int32_t minDigits, bool grouping) {
  std::string digits;
  // Leading zeros come from DigitAt past the digit string: 0.25 (pointPos 0) with one required
  // digit loops once and gives "0"; with none required, the whole part is empty.
  for (int32_t position = std::max(number.pointPos, minDigits) - 1; position >= 0; --position) {
    digits += DigitAt(number, position);
  }
  if (!grouping) return digits;
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before each digit that has a multiple of three digits after it: "1234567"
    // becomes "1,234,567".
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string DecimalPart(const DecimalDigits& number, int32_t minDecimals, int32_t maxDecimals) {
  std::string digits;
  for (int32_t i = 1; i <= maxDecimals; ++i) digits += DigitAt(number, -i);
  // Only optional zeros are trimmed: 1.5 with "0.0#" reads "50" and keeps "5", while "0.00" keeps
  // "50".
  while (static_cast<int32_t>(digits.size()) > minDecimals && digits.back() == '0') {
    digits.pop_back();
  }
  return digits;
}

}  // namespace

// Format rounds halves away from zero (2.5 with "#0" shows "3"), unlike Round and CLng, which
// take halves to the even neighbour: the runtime rounds differently for display.
std::string Format(double value, std::string_view pattern) {
  if (!std::isfinite(value)) throw RuntimeError(errOverflow, "Overflow");
  const NumberPattern parsed = ParsePattern(pattern);
  DecimalDigits number = ToDecimalDigits(value);
  // Moving the point by two multiplies by 100 exactly in decimal. Zero is skipped so that its
  // pointPos stays 0.
  if (parsed.percent && !number.digits.empty()) number.pointPos += 2;
  RoundToDecimals(number, parsed.maxDecimals, HalfRounding::AwayFromZero);

  // The sign is read after rounding, since a value that rounds to zero loses it: -0.004 with
  // "0.00" shows "0.00". It goes before the prefix.
  std::string text = number.negative ? "-" : "";
  text += parsed.prefix;
  text += WholePart(number, parsed.minIntegerDigits, parsed.grouping);
  if (parsed.hasPoint) text += '.' + DecimalPart(number, parsed.minDecimals, parsed.maxDecimals);
  text += parsed.suffix;
  return text;
}

}  // namespace velmora
