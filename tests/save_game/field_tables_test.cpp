// Every field of a saved record has its line in the record's field table: a field added to a
// record without one would be lost by every save. The records' fields are counted by the
// compiler, as the number of values their brace initialisation takes.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "core/preference_columns.h"
#include "core/saved_record_fields.h"

namespace velmora {
namespace {

// Stands in for a value of any field's type; only ever looked at by the compiler.
struct AnyValue {
  template <class T>
  operator T() const;
};

template <class Record, class... Values>
constexpr size_t FieldCount() {
  if constexpr (requires { Record{Values{}..., AnyValue{}}; }) {
    return FieldCount<Record, Values..., AnyValue>();
  } else {
    return sizeof...(Values);
  }
}

TEST(SavedFieldTables, NameEveryFieldOfTheirRecord) {
  EXPECT_EQ(EventRecordFields().size(), FieldCount<EventRecord>());
  EXPECT_EQ(TableRecordFields().size(), FieldCount<TableRecord>());
  EXPECT_EQ(HandRecordFields().size(), FieldCount<HandRecord>());
  EXPECT_EQ(SeatRecordFields().size(), FieldCount<SeatRecord>());
  EXPECT_EQ(HumanProfileRecordFields().size(), FieldCount<HumanProfileRecord>());
  EXPECT_EQ(PreferencesRecordFields().size(), FieldCount<PreferencesRecord>());
}

TEST(SavedFieldTables, NameEachFieldOnce) {
  auto expectUnique = [](const auto& fields) {
    std::set<std::string> names;
    for (const auto& field : fields) EXPECT_TRUE(names.insert(field.name).second) << field.name;
  };
  expectUnique(EventRecordFields());
  expectUnique(TableRecordFields());
  expectUnique(HandRecordFields());
  expectUnique(SeatRecordFields());
  expectUnique(HumanProfileRecordFields());
  expectUnique(PreferencesRecordFields());
}

}  // namespace
}  // namespace velmora
