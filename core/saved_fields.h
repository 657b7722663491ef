// Saving a record as named items: a field table lists each field once (its name and member),
// and the same table writes the record out and reads it back. A field added to a record is
// one line in its table.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime.h"

namespace velmora {

// A saved item that cannot be taken back: not a number where one belongs, out of range, or
// a list with a gap. The text says which item.
class SavedItemError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Items as they are written: name and value text, in order.
using SavedItems = std::vector<std::pair<std::string, std::string>>;

// Items as they are read back; each one is taken out as it is used, so whatever is left at
// the end was written by a layout this program does not know.
using SavedItemMap = std::map<std::string, std::string>;

namespace saved_values {

inline std::string Text(const std::string& value) {
  return value;
}
inline std::string Text(int32_t value) {
  return std::to_string(value);
}
inline std::string Text(int64_t value) {
  return std::to_string(value);
}
inline std::string Text(bool value) {
  return value ? "-1" : "0";
}
std::string Text(double value);

void Read(const std::string& item, const std::string& text, std::string& value);
void Read(const std::string& item, const std::string& text, int32_t& value);
void Read(const std::string& item, const std::string& text, int64_t& value);
void Read(const std::string& item, const std::string& text, bool& value);
void Read(const std::string& item, const std::string& text, double& value);

template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

inline std::string Element(const std::string& name, size_t index) {
  return name + "(" + std::to_string(index) + ")";
}

// Arrays keep their bounds: one item per element. Lists carry their length.
template <class T>
void Write(SavedItems& items, const std::string& name, const T& value) {
  if constexpr (IsArray<T>::value || IsVector<T>::value) {
    if constexpr (IsVector<T>::value)
      items.emplace_back(name + ".Count", Text(int32_t(value.size())));
    for (size_t i = 0; i < value.size(); ++i) items.emplace_back(Element(name, i), Text(value[i]));
  } else {
    items.emplace_back(name, Text(value));
  }
}

inline constexpr size_t kMostListElements = 1000000;

bool Take(SavedItemMap& items, const std::string& name, std::string& text);
// The length of a saved list, checked against `most` elements.
size_t TakeCount(SavedItemMap& items, const std::string& name, size_t most);

// An item the saved layout does not have keeps the value the record had.
template <class T>
void Read(SavedItemMap& items, const std::string& name, T& value) {
  std::string text;
  if constexpr (IsArray<T>::value || IsVector<T>::value) {
    if constexpr (IsVector<T>::value) {
      if (!items.count(name + ".Count")) return;
      value.assign(TakeCount(items, name + ".Count", kMostListElements), {});
    }
    for (size_t i = 0; i < value.size(); ++i) {
      if (!Take(items, Element(name, i), text)) continue;
      // Read through a copy: a list of flags has no element to take a bool&.
      typename T::value_type element{};
      Read(Element(name, i), text, element);
      value[i] = std::move(element);
    }
  } else if (Take(items, name, text)) {
    Read(name, text, value);
  }
}

}  // namespace saved_values

template <class Record>
struct SavedField {
  const char* name;
  std::function<void(SavedItems&, const std::string&, const Record&)> write;
  std::function<void(SavedItemMap&, const std::string&, Record&)> read;
};

template <class Record, class T>
SavedField<Record> MakeSavedField(const char* name, T Record::*member) {
  return {name,
          [name, member](SavedItems& items, const std::string& prefix, const Record& record) {
            saved_values::Write(items, prefix + name, record.*member);
          },
          [name, member](SavedItemMap& items, const std::string& prefix, Record& record) {
            saved_values::Read(items, prefix + name, record.*member);
          }};
}

template <class Record>
void WriteRecord(SavedItems& items, const std::string& prefix, const Record& record,
                 const std::vector<SavedField<Record>>& fields) {
  for (const SavedField<Record>& field : fields) field.write(items, prefix, record);
}

template <class Record>
void ReadRecord(SavedItemMap& items, const std::string& prefix, Record& record,
                const std::vector<SavedField<Record>>& fields) {
  for (const SavedField<Record>& field : fields) field.read(items, prefix, record);
}

}  // namespace velmora
