/*
 * Runs whole-file operations on rows grouped by a shared key value: adding absent tables, reading
 * a key's rows, replacing them and deleting them. Each one goes through WithExclusiveConnection.
 * That helper first runs OpenDatabase's checks, then opens its own connection in exclusive locking
 * mode. It runs the work in one exclusive transaction and commits through CommitOrRaiseUnknown. An
 * exception from the work skips the commit, and SQLiteCpp's Transaction rolls back when it is
 * destroyed uncommitted, so each call keeps all of its changes or none.
 */
#include "platform/db/keyed_rows.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "platform/db/database.h"
#include "platform/db/sql_support.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// The checks of OpenDatabase (an existing file of the right kind, not held by another
// connection) come first; the connection used for the work is opened as it opens its own.
template <class Work>
void WithExclusiveConnection(const fs::path& path, const std::string& what, Work&& work) {
  // Opening and closing at once raises OpenDatabase's errors before any work starts: a missing
  // file, a file that is not a database, or a file another connection holds.
  OpenDatabase(path).Close();
  const std::string context = "The database file \"" + path.string() + "\": " + what;
  // The outer translation covers opening the connection, when there is not yet a connection to ask
  // what it last failed on.
  TranslateSqlErrors(context, [&] {
    SQLite::Database connection = OpenConnection(path, SQLite::OPEN_READWRITE);
    // Told apart while the connection is open: what its files last failed on.
    TranslateSqlErrors(context, &connection, [&] {
      // Exclusive locking mode keeps the locks the transaction takes until the connection closes.
      connection.exec("PRAGMA locking_mode = EXCLUSIVE");
      // EXCLUSIVE takes the write lock as the transaction begins, so no other connection can read
      // or write while the work runs.
      SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::EXCLUSIVE);
      work(connection);
      CommitOrRaiseUnknown(transaction, context, connection);
    });
  });
}

bool TableExists(SQLite::Database& connection, const std::string& table) {
  SQLite::Statement query(connection,
                          "SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                          "name = ? COLLATE NOCASE");
  query.bind(1, table);
  return query.executeStep();
}

std::string ColumnList(const std::vector<std::string>& columns) {
  std::string list;
  for (const std::string& column : columns) {
    // Joins the quoted names with ", "; an empty list gives an empty string.
    list += (list.empty() ? "" : ", ") + QuoteIdentifier(column);
  }
  return list;
}

}  // namespace

void AddMissingTables(const fs::path& path, const DbSchema& schema) {
  WithExclusiveConnection(path, "tables cannot be added", [&](SQLite::Database& connection) {
    for (const DbTable& table : schema) {
      // Only absent tables are created; a table already in the file is left as it is.
      if (!TableExists(connection, table.name)) connection.exec(CreateTableSql(table));
    }
  });
}

std::vector<DbRow> ReadKeyedRows(const fs::path& path, const std::string& table,
                                 const std::vector<std::string>& columns,
                                 const std::string& keyColumn, const std::string& key) {
  std::vector<DbRow> rows;
  WithExclusiveConnection(path, "rows cannot be read", [&](SQLite::Database& connection) {
    SQLite::Statement query(connection, "SELECT " + ColumnList(columns) + " FROM " +
                                            QuoteIdentifier(table) + " WHERE " +
                                            QuoteIdentifier(keyColumn) + " = ? ORDER BY rowid");
    query.bind(1, key);
    while (query.executeStep()) {
      DbRow row;
      for (size_t i = 0; i < columns.size(); ++i) {
        // Values are read by position, so row[i] belongs to columns[i].
        row.push_back(ReadColumnValue(query.getColumn(static_cast<int>(i))));
      }
      rows.push_back(std::move(row));
    }
  });
  return rows;
}

void ReplaceKeyedRows(const fs::path& path, const std::string& keyColumn, const std::string& key,
                      const std::vector<KeyedRows>& groups,
                      const std::function<void()>& beforeCommit) {
  WithExclusiveConnection(path, "rows cannot be written", [&](SQLite::Database& connection) {
    for (const KeyedRows& group : groups) {
      // Every row of the key is deleted before the inserts, so the group's rows replace them
      // entirely. A group with no rows just removes them.
      SQLite::Statement remove(connection, "DELETE FROM " + QuoteIdentifier(group.table) +
                                               " WHERE " + QuoteIdentifier(keyColumn) + " = ?");
      remove.bind(1, key);
      remove.exec();
      // One mark is for the key and one is for each column, so two columns give "?, ?, ?".
      std::string marks = "?";
      for (size_t i = 0; i < group.columns.size(); ++i) marks += ", ?";
      SQLite::Statement insert(connection, "INSERT INTO " + QuoteIdentifier(group.table) + " (" +
                                               QuoteIdentifier(keyColumn) + ", " +
                                               ColumnList(group.columns) + ") VALUES (" + marks +
                                               ")");
      for (const DbRow& row : group.rows) {
        // This raises inside the transaction, so nothing written earlier in the call is kept.
        if (row.size() != group.columns.size()) {
          RaiseDatabaseError("A row for the table \"" + group.table + "\" has " +
                             std::to_string(row.size()) + " values for " +
                             std::to_string(group.columns.size()) + " columns.");
        }
        // Parameter 1 is always the key, and the row's values follow from parameter 2.
        insert.bind(1, key);
        for (size_t i = 0; i < row.size(); ++i) BindValue(insert, static_cast<int>(i) + 2, row[i]);
        insert.exec();
        // Resetting lets the next row reuse the prepared insert.
        insert.reset();
      }
    }
    // beforeCommit runs after every write but before the commit, so an exception from it also
    // leaves the file unchanged.
    if (beforeCommit) beforeCommit();
  });
}

void DeleteKeyedRows(const fs::path& path, const std::vector<std::string>& tables,
                     const std::string& keyColumn, const std::string& key) {
  std::vector<KeyedTable> keyed;
  // Every table is paired with the same key column and handed to the overload below.
  for (const std::string& table : tables) keyed.push_back({table, keyColumn});
  DeleteKeyedRows(path, keyed, key);
}

void DeleteKeyedRows(const fs::path& path, const std::vector<KeyedTable>& tables,
                     const std::string& key) {
  WithExclusiveConnection(path, "rows cannot be deleted", [&](SQLite::Database& connection) {
    for (const KeyedTable& keyed : tables) {
      // A table the file lacks is skipped rather than raising, so the list may name tables not yet
      // created.
      if (!TableExists(connection, keyed.table)) continue;
      SQLite::Statement remove(connection, "DELETE FROM " + QuoteIdentifier(keyed.table) +
                                               " WHERE " + QuoteIdentifier(keyed.keyColumn) +
                                               " = ?");
      remove.bind(1, key);
      remove.exec();
    }
  });
}

}  // namespace velmora
