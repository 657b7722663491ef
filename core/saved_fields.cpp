/*
 * Turns saved item text back into values, strictly: every number must use its whole text, flags
 * are only "-1" or "0", and doubles must be finite. Any other text throws SavedItemError naming
 * the item. Take and TakeCount remove each item from the map as it is used, so the items left over
 * are the unknown ones.
 */
#include "core/saved_fields.h"

#include <cmath>
#include <limits>

namespace velmora::saved_values {

namespace {

// Only the first 40 characters are quoted, so a long damaged value still gives a short message.
[[noreturn]] void Unreadable(const std::string& item, const std::string& text) {
  throw SavedItemError("The item " + item + " holds \"" + text.substr(0, 40) +
                       "\", which is not a value it can hold.");
}

template <class Number>
void ReadNumber(const std::string& item, const std::string& text, Number& value) {
  // Parsing into a local means `value` is set only on full success; "12x" stops at 'x', so stop !=
  // end and it throws.
  Number read{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, read);
  if (error != std::errc() || stop != end) Unreadable(item, text);
  value = read;
}

}  // namespace

// The shortest text that reads back as the very same double.
std::string Text(double value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

void Read(const std::string&, const std::string& text, std::string& value) {
  value = text;
}

void Read(const std::string& item, const std::string& text, int32_t& value) {
  ReadNumber(item, text, value);
}

void Read(const std::string& item, const std::string& text, int64_t& value) {
  ReadNumber(item, text, value);
}

void Read(const std::string& item, const std::string& text, bool& value) {
  if (text != "-1" && text != "0") Unreadable(item, text);
  value = text == "-1";
}

void Read(const std::string& item, const std::string& text, double& value) {
  double read = 0;
  ReadNumber(item, text, read);
  // from_chars accepts "inf" and "nan", so they are turned away here.
  if (!std::isfinite(read)) Unreadable(item, text);
  value = read;
}

bool Take(SavedItemMap& items, const std::string& name, std::string& text) {
  const auto found = items.find(name);
  if (found == items.end()) return false;
  text = std::move(found->second);
  items.erase(found);
  return true;
}

size_t TakeCount(SavedItemMap& items, const std::string& name, size_t most) {
  std::string text;
  int32_t count = 0;
  // A missing count leaves 0, so the list reads as empty; "-3", or a count above `most`, throws.
  if (Take(items, name, text)) Read(name, text, count);
  if (count < 0 || static_cast<size_t>(count) > most) Unreadable(name, text);
  return static_cast<size_t>(count);
}

}  // namespace velmora::saved_values
