/*
 * Gathers helpers the database code shares: quoting and case-blind matching of names, binding and
 * reading values in the file's stored forms, and working out the errno behind a failure.
 * OuterTransaction records its state under its connection handle in a process-wide list.
 * WriteTransaction looks the handle up and either begins an exclusive transaction of its own or
 * joins the open outer one. A joined write that ends without Commit, or finds SQLite back in
 * autocommit, marks the outer one broken, and every later write refuses to begin.
 */
#include "platform/db/sql_support.h"

#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <type_traits>
#include <vector>

#include "platform/db/write_limit_vfs.h"

namespace velmora {

std::string QuoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    // Each embedded quote is doubled: a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

bool SameName(std::string_view a, std::string_view b) {
  // Different lengths compare unequal; the unsigned char cast keeps bytes above 127 valid
  // arguments for tolower.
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
  // The table name is a bound parameter, so it needs no quoting; an unknown table yields no rows
  // and an empty list.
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
          // True is stored as -1, as StoredValue also does.
          statement.bind(index, v ? -1 : 0);
        } else if constexpr (std::is_same_v<T, DateValue>) {
          statement.bind(index, DateText(v));
        } else {
          // Every other alternative binds SQL NULL.
          statement.bind(index);
        }
      },
      value.Raw());
}

DbValue ReadColumnValue(const SQLite::Column& column) {
  // Read by storage class, not declared type: a date comes back as its text, a flag as the whole
  // number -1 or 0.
  if (column.isNull()) return DbValue();
  if (column.isInteger()) return DbValue(column.getInt64());
  if (column.isFloat()) return DbValue(column.getDouble());
  return DbValue(column.getString());
}

void RaiseDatabaseError(const std::string& description, DbFailure cause) {
  throw DatabaseError(cause, description);
}

SQLite::Database OpenConnection(const std::filesystem::path& path, int flags) {
  // Every connection opens through the write-limit layer by its registered name.
  return SQLite::Database(path.string(), flags, 0, WriteLimitVfs());
}

void CommitOrRaiseUnknown(SQLite::Transaction& transaction, const std::string& context,
                          const SQLite::Database& connection) {
  try {
    transaction.commit();
  } catch (const SQLite::Exception& e) {
    // A commit that fails may still have reached the file, so this is told apart from other
    // database errors.
    throw CommitOutcomeUnknown(FailureOfSqlite(e.getErrorCode(), SystemErrorOf(connection)),
                               context + ": " + e.what());
  }
}

int SystemErrorOf(const SQLite::Database& connection) {
  sqlite3* const handle = connection.getHandle();
  if (handle == nullptr) return 0;
  // Order: the errno SQLite kept for the last failed call, then the database file's last errno,
  // then the journal's; 0 for a null handle or no journal.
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

namespace {

// The transactions of several writes open now, by connection. The program is single-threaded
// in its use of the database, but a lock costs nothing next to a write.
struct OpenOuter {
  // Points into a live OuterTransaction; its destructor removes the entry before the state goes.
  sqlite3* handle;
  OuterTransactionState* state;
};

std::mutex& OuterLock() {
  static std::mutex lock;
  return lock;
}

std::vector<OpenOuter>& OpenOuters() {
  static std::vector<OpenOuter> open;
  return open;
}

// With two entries for one handle, the earlier one is found.
OuterTransactionState* OuterOf(sqlite3* handle) {
  const std::lock_guard<std::mutex> hold(OuterLock());
  for (const OpenOuter& outer : OpenOuters()) {
    if (outer.handle == handle) return outer.state;
  }
  return nullptr;
}

// The failure as the connection tells it now: right after the failed statement, its code and
// the errno of the file operation behind it.
void NoteBroken(OuterTransactionState& state, const SQLite::Database& connection) {
  // The first failure's code and errno are kept; later ones do not overwrite them.
  if (state.broken) return;
  state.broken = true;
  state.code = sqlite3_extended_errcode(connection.getHandle());
  state.systemError = SystemErrorOf(connection);
}

}  // namespace

OuterTransaction::OuterTransaction(SQLite::Database& connection) : connection_(connection) {
  const std::lock_guard<std::mutex> hold(OuterLock());
  OpenOuters().push_back({connection.getHandle(), &state_});
}

OuterTransaction::~OuterTransaction() {
  const std::lock_guard<std::mutex> hold(OuterLock());
  // Matched by state address, so another entry for the same handle is left alone.
  std::erase_if(OpenOuters(), [this](const OpenOuter& outer) { return outer.state == &state_; });
}

bool OuterTransaction::Broken() {
  // Autocommit on means SQLite holds no transaction, so it ended the outer one itself.
  if (sqlite3_get_autocommit(connection_.getHandle()) != 0) NoteBroken(state_, connection_);
  return state_.broken;
}

void OuterTransaction::RaiseBroken(const std::string& context) const {
  RaiseDatabaseError(context + ": a write failed, so the transaction cannot be committed whole.",
                     FailureOfSqlite(state_.code, state_.systemError));
}

WriteTransaction::WriteTransaction(SQLite::Database& connection) : connection_(connection) {
  outer_ = OuterOf(connection.getHandle());
  if (outer_ == nullptr) {
    // Where a transaction is already open outside OuterTransaction, nothing is begun and Commit
    // commits nothing.
    if (sqlite3_get_autocommit(connection.getHandle()) != 0) {
      own_.emplace(connection, SQLite::TransactionBehavior::EXCLUSIVE);
    }
    return;
  }
  // Begun on its own, this write would be committed without the writes before it.
  if (sqlite3_get_autocommit(connection.getHandle()) != 0) NoteBroken(*outer_, connection);
  if (outer_->broken) {
    RaiseDatabaseError("A write failed earlier in this transaction, so it cannot be kept whole.",
                       FailureOfSqlite(outer_->code, outer_->systemError));
  }
}

WriteTransaction::~WriteTransaction() {
  // A write of a larger transaction that did not reach its end failed: whatever the caller
  // does about it, the larger one cannot be kept whole.
  if (outer_ != nullptr && !committed_) NoteBroken(*outer_, connection_);
}

void WriteTransaction::Commit() {
  // When joined to an outer transaction this commits nothing; the outer one is committed by its
  // own caller.
  if (own_) own_->commit();
  committed_ = true;
}

}  // namespace velmora
