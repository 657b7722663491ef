/*
 * Implements Val, Left and Right over byte strings. Val drops every blank first, then scans an
 * optional sign, digits and one point. Only if a digit was seen does it take that prefix, add an
 * exponent when digits follow the letter, and hand the result to from_chars.
 */
#include <algorithm>
#include <charconv>
#include <string>

#include "platform/runtime.h"

namespace velmora {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The characters of a text with the blanks that Val skips taken out.
std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (!IsBlank(c)) kept += c;
  }
  return kept;
}

size_t SkipDigits(const std::string& text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

size_t CheckedLength(int32_t length) {
  if (length < 0) {
    throw RuntimeError(errInvalidProcedureCall, "A text length cannot be negative.");
  }
  return static_cast<size_t>(length);
}

}  // namespace

double Val(std::string_view text) {
  // Blanks are dropped everywhere, so "1 2 3" reads as 123.
  const std::string s = WithoutBlanks(text);
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const size_t wholeStart = i;
  i = SkipDigits(s, i);
  bool anyDigit = i > wholeStart;
  if (i < s.size() && s[i] == '.') {
    const size_t fractionStart = i + 1;
    i = SkipDigits(s, fractionStart);
    anyDigit = anyDigit || i > fractionStart;
  }
  // A lone sign or point, or text such as "abc", reads as 0.
  if (!anyDigit) return 0;
  std::string number = s.substr(0, i);
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const size_t end = SkipDigits(s, j);
    // The letter becomes 'e', since from_chars reads no 'D': "1.5D2" becomes "1.5e2", which is
    // 150. A letter with no digits after it, as in "3E", is left off and gives 3.
    if (end > j) number += 'e' + s.substr(i + 1, end - i - 1);
  }
  // from_chars reads no leading '+' and ignores the locale the window system may have set.
  const size_t start = number[0] == '+' ? 1 : 0;
  double value = 0;
  std::from_chars(number.data() + start, number.data() + number.size(), value);
  return value;
}

std::string Left(std::string_view text, int32_t length) {
  // substr stops at the end of the text, so Left("ab", 5) gives "ab".
  return std::string(text.substr(0, CheckedLength(length)));
}

std::string Right(std::string_view text, int32_t length) {
  // Clamping n keeps text.size() - n from wrapping; Right("abc", 2) starts at 1 and gives "bc".
  const size_t n = std::min(CheckedLength(length), text.size());
  return std::string(text.substr(text.size() - n));
}

}  // namespace velmora
