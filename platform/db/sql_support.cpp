#include "platform/db/sql_support.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cctype>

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

void RaiseDatabaseError(const std::string& description, DbFailure cause) {
  throw DatabaseError(cause, description);
}

}  // namespace velmora
