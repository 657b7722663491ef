// Deleting many rows of a table at once: one transaction for the lot, each row found by its key
// or by a text column rather than by walking the table.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>

#include "platform/db/database.h"
#include "platform/db/sql_support.h"

namespace velmora {

namespace {

// The WHERE clause of a text match on `columns` (as the file spells them), the texts bound in
// order. Binary collation: equal texts only, whatever collation the file gives a column.
std::string WhereHolding(std::vector<std::string>::const_iterator column,
                         std::vector<std::string>::const_iterator end) {
  // Each column adds a type test and a binary equality test, joined by " WHERE " first and " AND "
  // after. The type test keeps a number or Null in the column from ever matching. An empty range
  // gives an empty string, so the statement then has no condition at all.
  std::string where;
  for (; column != end; ++column) {
    const std::string quoted = QuoteIdentifier(*column);
    where += std::string(where.empty() ? " WHERE " : " AND ") + "typeof(" + quoted +
             ") = 'text' AND " + quoted + " = ? COLLATE BINARY";
  }
  return where;
}

std::vector<std::string> ColumnsOf(const Database::TextMatch& texts) {
  std::vector<std::string> columns;
  // The columns keep the order of `texts`, so the names in the file line up with the parameters
  // that BindTexts binds in that same order.
  for (const auto& [column, text] : texts) columns.push_back(column);
  return columns;
}

void BindTexts(SQLite::Statement& statement, const Database::TextMatch& texts) {
  int parameter = 0;
  // SQLite numbers its parameters from 1, hence the pre-increment. Text n goes to the nth "?" that
  // WhereHolding wrote.
  for (const auto& [column, text] : texts) statement.bind(++parameter, text);
}

}  // namespace

std::vector<std::string> Database::NamesInFile(const std::string& table,
                                               const std::vector<std::string>& columns) {
  // The table is looked up first so that a missing table is reported by name before any column is
  // checked.
  const std::optional<std::string> inFile = TableInFile(table);
  if (!inFile) RaiseDatabaseError("The table \"" + table + "\" does not exist.");
  const std::vector<DbColumn> present =
      TranslateSqlErrors(table, [&] { return ColumnsInFile(Connection(), *inFile); });
  // The result always starts with the table. Callers read names[0] as the table and names[1]
  // onward as the requested columns, in the order they asked for them.
  std::vector<std::string> names{*inFile};
  for (const std::string& column : columns) {
    // A quoted name that matches no column would be read by SQLite as a text, so every name is
    // checked before it is written into a statement.
    const auto found = std::find_if(present.begin(), present.end(),
                                    [&](const DbColumn& c) { return SameName(c.name, column); });
    if (found == present.end()) {
      RaiseDatabaseError("The table \"" + table + "\" has no field \"" + column + "\".");
    }
    // The file's spelling is kept, not the caller's, so the statement names the column exactly as
    // the file stores it.
    names.push_back(found->name);
  }
  return names;
}

std::vector<int64_t> Database::DeleteRowsByKey(const std::string& table,
                                               const std::string& keyColumn,
                                               const std::vector<int64_t>& keys) {
  // Here names[0] is the table and names[1] the key column.
  const std::vector<std::string> names = NamesInFile(table, {keyColumn});
  return TranslateSqlErrors("The table \"" + table + "\"", connection_.get(), [&] {
    SQLite::Database& connection = Connection();
    // Commit is reached only after every key has been tried, so an exception from any deletion
    // leaves nothing deleted.
    WriteTransaction transaction(connection);
    SQLite::Statement remove(connection, "DELETE FROM " + QuoteIdentifier(names[0]) + " WHERE " +
                                             QuoteIdentifier(names[1]) + " = ?");
    std::vector<int64_t> deleted;
    for (const int64_t key : keys) {
      remove.bind(1, key);
      // exec returns the number of rows it changed. A key with no row changes 0 rows and is not
      // reported. A repeated key finds nothing the second time, so keys {3, 7, 3} with only row 3
      // present return {3}.
      if (remove.exec() > 0) deleted.push_back(key);
      // Resetting lets the same prepared statement be bound and run again for the next key.
      remove.reset();
    }
    transaction.Commit();
    return deleted;
  });
}

std::vector<int64_t> Database::DeleteRowsWithText(const std::string& table,
                                                  const std::string& keyColumn,
                                                  const std::string& column,
                                                  const std::string& value) {
  // Here names is [table, key column, text column], so the WHERE clause starts at names[2] and
  // tests only the text column.
  const std::vector<std::string> names = NamesInFile(table, {keyColumn, column});
  const std::string matching =
      " FROM " + QuoteIdentifier(names[0]) + WhereHolding(names.begin() + 2, names.end());
  return TranslateSqlErrors("The table \"" + table + "\"", connection_.get(), [&] {
    SQLite::Database& connection = Connection();
    WriteTransaction transaction(connection);
    // The keys are read inside the same transaction and with the same WHERE clause as the delete,
    // so the returned keys are exactly the rows it removes.
    SQLite::Statement select(connection, "SELECT " + QuoteIdentifier(names[1]) + matching);
    select.bind(1, value);
    std::vector<int64_t> deleted;
    while (select.executeStep()) deleted.push_back(select.getColumn(0).getInt64());
    SQLite::Statement remove(connection, "DELETE" + matching);
    remove.bind(1, value);
    // The count from exec is not needed, because the keys selected above already name the deleted
    // rows.
    remove.exec();
    transaction.Commit();
    return deleted;
  });
}

bool Database::HasRowHolding(const std::string& table, const TextMatch& texts) {
  const std::vector<std::string> names = NamesInFile(table, ColumnsOf(texts));
  return TranslateSqlErrors("The table \"" + table + "\"", connection_.get(), [&] {
    // LIMIT 1 stops at the first matching row, since only whether one exists is asked.
    SQLite::Statement query(Connection(), "SELECT 1 FROM " + QuoteIdentifier(names[0]) +
                                              WhereHolding(names.begin() + 1, names.end()) +
                                              " LIMIT 1");
    BindTexts(query, texts);
    return query.executeStep();
  });
}

bool Database::HasRowNumbered(const std::string& table, int64_t key) {
  // With no columns, NamesInFile only checks that the table exists and returns its spelling.
  const std::vector<std::string> names = NamesInFile(table, {});
  return TranslateSqlErrors("The table \"" + table + "\"", connection_.get(), [&] {
    SQLite::Statement query(Connection(),
                            "SELECT 1 FROM " + QuoteIdentifier(names[0]) + " WHERE rowid = ?");
    query.bind(1, key);
    return query.executeStep();
  });
}

int64_t Database::DeleteRowsHolding(const std::string& table, const TextMatch& texts) {
  const std::vector<std::string> names = NamesInFile(table, ColumnsOf(texts));
  return TranslateSqlErrors("The table \"" + table + "\"", connection_.get(), [&] {
    SQLite::Database& connection = Connection();
    WriteTransaction transaction(connection);
    SQLite::Statement remove(connection, "DELETE FROM " + QuoteIdentifier(names[0]) +
                                             WhereHolding(names.begin() + 1, names.end()));
    BindTexts(remove, texts);
    // exec's count of changed rows is the result.
    const int64_t deleted = remove.exec();
    transaction.Commit();
    return deleted;
  });
}

}  // namespace velmora
