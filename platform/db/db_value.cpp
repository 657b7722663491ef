/*
 * Turns a stored DbValue into the typed form a caller asks for. Null raises errInvalidUseOfNull,
 * and any value with no conversion raises errTypeMismatch. Dates are stored as fixed-width texts:
 * DateText writes them, and ParseDateText reads them back for AsDate. IsCalendarDate checks the
 * parts against the real calendar.
 */
#include "platform/db/db_value.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace velmora {

namespace {

[[noreturn]] void RaiseNull() {
  throw RuntimeError(errInvalidUseOfNull, "Invalid use of Null");
}
[[noreturn]] void RaiseMismatch() {
  throw RuntimeError(errTypeMismatch, "Type mismatch");
}

// True is the integer -1, so AsLong and AsDouble read a true flag as -1, as the stored Booleans
// are.
constexpr int64_t kTrue = -1;

bool ReadNumber(std::string_view text, size_t at, size_t length, int32_t& out) {
  const char* first = text.data() + at;
  const char* last = first + length;
  auto [end, error] = std::from_chars(first, last, out);
  // The whole slice must be digits of one number, so a slice such as "1a" is refused rather than
  // read as 1.
  return error == std::errc{} && end == last;
}

}  // namespace

int32_t DbValue::AsLong() const {
  if (IsNull()) RaiseNull();
  if (auto* n = std::get_if<int64_t>(&value_)) return ToLong(*n);
  if (auto* d = std::get_if<double>(&value_)) return CLng(*d);
  if (auto* b = std::get_if<bool>(&value_)) return *b ? kTrue : 0;
  // A text, even one such as "12", and a date raise errTypeMismatch, because texts are never
  // parsed as numbers.
  RaiseMismatch();
}

double DbValue::AsDouble() const {
  if (IsNull()) RaiseNull();
  if (auto* n = std::get_if<int64_t>(&value_)) return static_cast<double>(*n);
  if (auto* d = std::get_if<double>(&value_)) return *d;
  if (auto* b = std::get_if<bool>(&value_)) return *b ? kTrue : 0;
  RaiseMismatch();
}

std::string DbValue::AsString() const {
  if (IsNull()) RaiseNull();
  // Only a stored text reads as a string; numbers are not turned into text.
  if (auto* s = std::get_if<std::string>(&value_)) return *s;
  RaiseMismatch();
}

bool DbValue::AsBool() const {
  if (IsNull()) RaiseNull();
  if (auto* n = std::get_if<int64_t>(&value_)) return *n != 0;
  if (auto* d = std::get_if<double>(&value_)) return *d != 0;
  if (auto* b = std::get_if<bool>(&value_)) return *b;
  RaiseMismatch();
}

DateValue DbValue::AsDate() const {
  if (IsNull()) RaiseNull();
  if (auto* d = std::get_if<DateValue>(&value_)) return *d;
  DateValue date;
  // A date read from the file arrives as text, so a text of either accepted form is parsed. Any
  // other text is a mismatch.
  if (auto* s = std::get_if<std::string>(&value_); s && ParseDateText(*s, date)) return date;
  RaiseMismatch();
}

std::string DateText(const DateValue& date) {
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day,
                date.hour, date.minute, date.second);
  return text;
}

bool ParseDateText(std::string_view text, DateValue& date) {
  // Only the two exact lengths pass, which also keeps every index below inside the text.
  if (text.size() != 10 && text.size() != 19) return false;
  if (text[4] != '-' || text[7] != '-') return false;
  // Resetting first means a date-only text leaves the time parts at DateValue's defaults, not at
  // leftover values.
  date = DateValue{};
  if (!ReadNumber(text, 0, 4, date.year) || !ReadNumber(text, 5, 2, date.month) ||
      !ReadNumber(text, 8, 2, date.day)) {
    return false;
  }
  if (text.size() == 10) return true;
  return text[10] == ' ' && text[13] == ':' && text[16] == ':' &&
         ReadNumber(text, 11, 2, date.hour) && ReadNumber(text, 14, 2, date.minute) &&
         ReadNumber(text, 17, 2, date.second);
}

bool IsCalendarDate(const DateValue& date) {
  using namespace std::chrono;
  // The calendar types keep a byte or two of each part, so the parts are bounded first.
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > 31 || date.hour < 0 || date.hour > 23 || date.minute < 0 || date.minute > 59 ||
      date.second < 0 || date.second > 59) {
    return false;
  }
  // year_month_day::ok checks the day against the month's length, leap years included, so day 31
  // of a 30-day month fails.
  return year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                        std::chrono::day{static_cast<unsigned>(date.day)}}
      .ok();
}

}  // namespace velmora
