// Every field of a saved record has its line in the record's field table: a field added to a
// record without one would be lost by every save. The records' fields are counted by the
// compiler, as the number of values their brace initialisation takes.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "core/preference_columns.h"
#include "core/resumed_preferences.h"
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

// A game type's own preferences are what Play builds its event from, so a resumed event takes
// every one of them from the save; a column added for a game type joins the setup table.
TEST(SavedFieldTables, EveryGameTypesOwnPreferenceIsEventSetup) {
  const auto isSetup = [](const PreferenceField& field) {
    int found = 0;
    for (const EventSetupPreference& setup : EventSetupPreferences()) found += setup.field == field;
    return found;
  };
  for (const PreferenceColumn& column : PreferenceColumns()) {
    const std::string name = column.name;
    const bool ownOfAType = name.rfind("Tournament", 0) == 0 || name.rfind("SitAndGo", 0) == 0 ||
                            name.rfind("Survivor", 0) == 0 || name.rfind("CashGame", 0) == 0;
    if (ownOfAType) {
      EXPECT_EQ(isSetup(column.field), 1) << name;
    }
    EXPECT_LE(isSetup(column.field), 1) << name;
  }
}

}  // namespace
}  // namespace velmora
