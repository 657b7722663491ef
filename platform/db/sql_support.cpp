#include "platform/db/sql_support.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "platform/db/write_limit_vfs.h"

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

SQLite::Database OpenConnection(const std::filesystem::path& path, int flags) {
  return SQLite::Database(path.string(), flags, 0, WriteLimitVfs());
}

int SystemErrorOf(const SQLite::Database& connection) {
  sqlite3* const handle = connection.getHandle();
  if (handle == nullptr) return 0;
  if (const int error = sqlite3_system_errno(handle); error != 0) return error;
  int error = 0;
  if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK &&
      error != 0) {
    return error;
  }
  sqlite3_file* journal = nullptr;
  if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) != SQLITE_OK ||
      journal == nullptr || journal->pMethods == nullptr) {
    return 0;
  }
  error = 0;
  journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &error);
  return error;
}

WriteTransaction::WriteTransaction(SQLite::Database& connection) {
  if (sqlite3_get_autocommit(connection.getHandle()) != 0) {
    own_.emplace(connection, SQLite::TransactionBehavior::EXCLUSIVE);
  }
}

void WriteTransaction::Commit() {
  if (own_) own_->commit();
}

}  // namespace velmora
