// Test helper shared by the test programs: a cell written straight into a database file,
// past the record layer that would refuse the value, as another program or damage leaves it.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/db/db_value.h"

namespace velmora {

// Sets `column` of the first row of `table` to any value but a date, whatever the column's
// type.
inline void SetFirstCell(const std::filesystem::path& file, const std::string& table,
                         const std::string& column, const DbValue& value) {
  SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
  SQLite::Statement update(db, "UPDATE \"" + table + "\" SET \"" + column +
                                   "\" = ? WHERE rowid = (SELECT min(rowid) FROM \"" + table +
                                   "\")");
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double> ||
                      std::is_same_v<T, std::string>) {
          update.bind(1, v);
        } else if constexpr (std::is_same_v<T, bool>) {
          update.bind(1, v ? -1 : 0);  // flags as the record layer stores them
        } else if constexpr (std::is_same_v<T, std::monostate>) {
          update.bind(1);
        } else {
          ADD_FAILURE() << "no raw form for this value";
        }
      },
      value.Raw());
  EXPECT_EQ(update.exec(), 1);
}

// The same in the first row of "Player Preferences".
inline void SetFirstProfileCell(const std::filesystem::path& file, const std::string& column,
                                const DbValue& value) {
  SetFirstCell(file, "Player Preferences", column, value);
}

}  // namespace velmora
