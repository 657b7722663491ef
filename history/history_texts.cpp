/*
 * Formats the cell texts and figures of the result views and reads stored prize texts into
 * numbers.
 */
#include "history/history_texts.h"

#include <charconv>

#include "platform/runtime.h"

namespace velmora {

std::string PlainNumber(int32_t value) {
  // CStr already puts the minus on a negative value, so only the others get the leading blank.
  return value < 0 ? CStr(value) : " " + CStr(value);
}

std::string HandsAndHours(int32_t hands) {
  return "Hands:" + Format(hands, "###,##0") + " / " + Format(hands / 60.0, "###.0#") + " hrs.";
}

std::string HandsPlayedShare(int32_t played, int32_t dealt) {
  // This test comes before any division, so zero played hands never reach Quotient. For example, 1
  // played of 4 dealt gives 0.25, shown as 25.0%.
  if (played <= 0) return "Zero";
  if (played == dealt) return "100%";
  return Format(Quotient(played, dealt), "##0.0%");
}

std::string TableSeats(int32_t seats) {
  return Format(seats, "##") + " seat";
}

std::string DeadMoneyShare(double share) {
  return Format(share, "##0%");
}

double Quotient(double a, double b) {
  if (b == 0) throw RuntimeError(errDivisionByZero, "Division by zero");
  return a / b;
}

double PrizeMoneyValue(const std::string& text) {
  // The writer groups thousands with "," and marks the decimals with ".", on every machine.
  std::string digits;
  for (char c : text) {
    // Commas are dropped wherever they stand and a minus is kept only as the first character. A
    // second dot leaves from_chars short of the end, which raises.
    if (c == ',') continue;
    const bool sign = c == '-' && digits.empty();
    if (!sign && c != '.' && (c < '0' || c > '9'))
      throw RuntimeError(errTypeMismatch, "Type mismatch");
    digits += c;
  }
  double value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::fixed);
  if (digits.empty() || error != std::errc() || stop != end) {
    throw RuntimeError(errTypeMismatch, "Type mismatch");
  }
  return value;
}

}  // namespace velmora
