// One field's value as the record layer reads and writes it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime.h"

namespace velmora {

// Null, a whole number, a double, a text, a flag or a date. Values read from the database are
// Null, whole numbers, doubles or texts; the typed readers convert them the way the runtime
// converts a field into a variable, and reading Null as a value raises errInvalidUseOfNull.
class DbValue {
 public:
  DbValue() = default;
  DbValue(int32_t value) : value_(int64_t{value}) {}
  DbValue(int64_t value) : value_(value) {}
  DbValue(double value) : value_(value) {}
  DbValue(bool value) : value_(value) {}
  DbValue(const char* value) : value_(std::string(value)) {}
  DbValue(std::string value) : value_(std::move(value)) {}
  DbValue(const DateValue& value) : value_(value) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  int32_t AsLong() const;  // whole numbers checked for overflow, doubles rounded halves to even
  double AsDouble() const;
  std::string AsString() const;
  bool AsBool() const;  // any number other than 0 is true
  DateValue AsDate() const;

  using Storage = std::variant<std::monostate, int64_t, double, std::string, bool, DateValue>;
  const Storage& Raw() const { return value_; }

 private:
  Storage value_;
};

// Dates are stored as "YYYY-MM-DD HH:MM:SS" texts, which sort and read back exactly.
std::string DateText(const DateValue& date);
// Reads exactly "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; false for anything else.
bool ParseDateText(std::string_view text, DateValue& date);
// Whether the date is one the calendar holds, at a time of day the clock shows.
bool IsCalendarDate(const DateValue& date);

}  // namespace velmora
