// What the database and recordset code share: quoting of names and the translation of
// SQLite failures into run-time errors.
#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/db_failure.h"
#include "platform/db/db_schema.h"
#include "platform/db/db_value.h"
#include "platform/runtime.h"

namespace velmora {

// Table and column names are always written as quoted identifiers, so blanks, dashes and
// quotes in them can never end up as SQL.
std::string QuoteIdentifier(std::string_view name);

// Case-blind for ASCII letters, as SQLite matches table and column names.
bool SameName(std::string_view a, std::string_view b);

// The statement that makes `table` with its columns as described.
std::string CreateTableSql(const DbTable& table);

// The columns of a table as the file declares them, in their order in the table.
std::vector<DbColumn> ColumnsInFile(SQLite::Database& connection, const std::string& table);

// Binds a value as the file stores it: flags as -1 or 0, dates as their text, Null as Null.
void BindValue(SQLite::Statement& statement, int index, const DbValue& value);

// A column of a row read: a whole number, a double, a text or Null.
DbValue ReadColumnValue(const SQLite::Column& column);

[[noreturn]] void RaiseDatabaseError(const std::string& description,
                                     DbFailure cause = DbFailure::Other);

// Commits `transaction`; a failure raises CommitOutcomeUnknown with `context` in front, since a
// commit that fails may still have reached the file.
void CommitOrRaiseUnknown(SQLite::Transaction& transaction, const std::string& context,
                          const SQLite::Database& connection);

// A connection to the file at `path` with SQLite's `flags`, through the program's file layer
// (see write_limit_vfs.h).
SQLite::Database OpenConnection(const std::filesystem::path& path, int flags);

// The errno of the file operation behind the connection's last I/O error; 0 when none is
// known. SQLite records it for a statement that fails, but not for a commit that fails (as of
// SQLite 3.40), so the last errno of the database file, then of its journal, stands in.
int SystemErrorOf(const SQLite::Database& connection);

// What a transaction of several writes (Database::InOneTransaction) has come to: whether one
// of its writes failed, or SQLite ended it by itself, and the failure's cause as SQLite and the
// file told it.
struct OuterTransactionState {
  bool broken = false;
  int code = 0;
  int systemError = 0;
};

// Marks the connection as inside a transaction of several writes while it lives, so that each
// write joins that transaction rather than begin one of its own. Once a write in it has failed,
// or SQLite has ended it, it can no longer be kept whole: every later write is refused, even
// where the failure was caught, and the caller does not commit.
class OuterTransaction {
 public:
  explicit OuterTransaction(SQLite::Database& connection);
  ~OuterTransaction();
  OuterTransaction(const OuterTransaction&) = delete;
  OuterTransaction& operator=(const OuterTransaction&) = delete;

  // Whether the writes made in it can no longer be committed together; notes SQLite's own end
  // of the transaction as such.
  bool Broken();
  // Raises errDatabase with the cause of the failure that broke it.
  [[noreturn]] void RaiseBroken(const std::string& context) const;

 private:
  SQLite::Database& connection_;
  OuterTransactionState state_;
};

// The transaction of one write: begun where the connection has none open, and left to the open
// one otherwise, so that writes made inside Database::InOneTransaction are kept or dropped
// together with the rest of it. Inside one that is broken, the write is refused before it
// begins.
class WriteTransaction {
 public:
  explicit WriteTransaction(SQLite::Database& connection);
  ~WriteTransaction();
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;
  void Commit();

 private:
  SQLite::Database& connection_;
  std::optional<SQLite::Transaction> own_;
  OuterTransactionState* outer_ = nullptr;
  bool committed_ = false;
};

// Runs `work`, turning an SQLite failure into errDatabase with `context` in front and its
// cause told apart. `connection` is the one `work` writes through, or null: with it, an I/O
// error that is a write refused by the file-size limit is told apart from a failing disk.
template <class Work>
decltype(auto) TranslateSqlErrors(const std::string& context, const SQLite::Database* connection,
                                  Work&& work) {
  try {
    return std::forward<Work>(work)();
  } catch (const SQLite::Exception& e) {
    RaiseDatabaseError(
        context + ": " + e.what(),
        FailureOfSqlite(e.getErrorCode(), connection ? SystemErrorOf(*connection) : 0));
  }
}

template <class Work>
decltype(auto) TranslateSqlErrors(const std::string& context, Work&& work) {
  return TranslateSqlErrors(context, nullptr, std::forward<Work>(work));
}

}  // namespace velmora
