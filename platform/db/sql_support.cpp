#include "platform/db/sql_support.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cctype>
#include <type_traits>

namespace velmora {

std::string QuoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

std::string CreateTableSql(const DbTable& table) {
  std::string sql = "CREATE TABLE " + QuoteIdentifier(table.name) + " (";
  for (size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += QuoteIdentifier(table.columns[i].name) + " " + DeclaredType(table.columns[i]);
  }
  return sql + ")";
}

std::vector<DbColumn> ColumnsInFile(SQLite::Database& connection, const std::string& table) {
  SQLite::Statement query(connection, "SELECT name, type, pk FROM pragma_table_info(?)");
  query.bind(1, table);
  std::vector<DbColumn> columns;
  while (query.executeStep()) {
    columns.push_back(ColumnFromDeclaration(query.getColumn(0).getString(),
                                            query.getColumn(1).getString(),
                                            query.getColumn(2).getInt() != 0));
  }
  return columns;
}

void BindValue(SQLite::Statement& statement, int index, const DbValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double> ||
                      std::is_same_v<T, std::string>) {
          statement.bind(index, v);
        } else if constexpr (std::is_same_v<T, bool>) {
          statement.bind(index, v ? -1 : 0);
        } else if constexpr (std::is_same_v<T, DateValue>) {
          statement.bind(index, DateText(v));
        } else {
          statement.bind(index);
        }
      },
      value.Raw());
}

DbValue ReadColumnValue(const SQLite::Column& column) {
  if (column.isNull()) return DbValue();
  if (column.isInteger()) return DbValue(column.getInt64());
  if (column.isFloat()) return DbValue(column.getDouble());
  return DbValue(column.getString());
}

void RaiseDatabaseError(const std::string& description, DbFailure cause) {
  throw DatabaseError(cause, description);
}

}  // namespace velmora
