/*
 * Opening first checks, outside SQLite, that the path is a regular file that starts with the
 * SQLite header. It then takes a write lock that lasts as long as the connection. Creating refuses
 * a path that exists or an empty schema, and removes a file it made halfway. A Database holds the
 * path and a shared connection. Each query goes through Connection, which raises once Close has
 * run, and through TranslateSqlErrors, which labels SQLite failures with the file's name. Table
 * lookups match names without regard to case, skip SQLite's own tables and then use the spelling
 * stored in the file.
 */
#include "platform/db/database.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/db/sql_support.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

std::string FileName(const fs::path& path) {
  return "The database file \"" + path.string() + "\"";
}

// Checked before SQLite sees the file, so a file of another kind is only ever read.
void RequireDatabaseFile(const fs::path& path) {
  // The error_code form never throws, so a path whose status cannot be read is reported as not
  // existing.
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (!fs::exists(status)) RaiseDatabaseError(FileName(path) + " does not exist.");
  if (!fs::is_regular_file(status)) RaiseDatabaseError(FileName(path) + " is not a database.");
  std::ifstream file(path, std::ios::binary);
  if (!file) RaiseDatabaseError(FileName(path) + " cannot be read.", DbFailure::NoAccess);
  // All 16 bytes are compared, the closing zero included, so a header that only begins with these
  // letters is refused.
  static constexpr char kHeader[] = "SQLite format 3";  // 16 bytes with its closing zero
  std::array<char, sizeof kHeader> header{};
  file.read(header.data(), header.size());
  // A file shorter than the header, an empty one included, is refused as not a database.
  if (file.gcount() != static_cast<std::streamsize>(header.size()) ||
      std::memcmp(header.data(), kHeader, header.size()) != 0) {
    RaiseDatabaseError(FileName(path) + " is not a database.");
  }
}

// `systemError` as SystemErrorOf tells it for the connection, 0 when there is none.
[[noreturn]] void RaiseOpenError(const fs::path& path, const SQLite::Exception& e,
                                 int systemError) {
  const DbFailure cause = FailureOfSqlite(e.getErrorCode(), systemError);
  // The low byte of an extended code is SQLite's primary code. Busy and locked files report "in
  // use", while files that are not a database or are corrupt report "not valid" with no cause
  // passed.
  switch (e.getErrorCode() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      RaiseDatabaseError(FileName(path) + " is in use by another program or connection.", cause);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      RaiseDatabaseError(FileName(path) + " is not a valid database: " + e.what());
    default:
      RaiseDatabaseError(FileName(path) + " cannot be opened: " + e.what(), cause);
  }
}

}  // namespace

Database OpenDatabase(const fs::path& path) {
  RequireDatabaseFile(path);
  std::shared_ptr<SQLite::Database> connection;
  try {
    connection = std::make_shared<SQLite::Database>(OpenConnection(path, SQLite::OPEN_READWRITE));
    // In exclusive locking mode the write lock taken here is kept until the connection closes,
    // which is what keeps a second opener out.
    connection->exec("PRAGMA locking_mode = EXCLUSIVE");
    // BEGIN EXCLUSIVE takes the lock now rather than at the first write. The read below makes
    // SQLite parse the schema, so a damaged file fails here and not at a later query.
    SQLite::Transaction lock(*connection, SQLite::TransactionBehavior::EXCLUSIVE);
    SQLite::Statement(*connection, "SELECT count(*) FROM sqlite_master").executeStep();
    lock.commit();
    return Database(path, std::move(connection));
  } catch (const SQLite::Exception& e) {
    // If the constructor itself threw, there is no connection to ask, and the system error is 0.
    RaiseOpenError(path, e, connection ? SystemErrorOf(*connection) : 0);
  }
}

void CreateDatabase(const fs::path& path, const DbSchema& schema) {
  std::error_code error;
  // A failure to check the path refuses it as well, so a file that might exist is never
  // overwritten.
  if (fs::exists(path, error) || error) {
    RaiseDatabaseError(FileName(path) + " already exists.");
  }
  // A file without a table would be empty, and an empty file is not taken for a database.
  if (schema.empty()) RaiseDatabaseError("A new database needs at least one table.");
  std::optional<SQLite::Database> connection;
  try {
    connection.emplace(OpenConnection(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE));
    SQLite::Transaction transaction(*connection, SQLite::TransactionBehavior::EXCLUSIVE);
    for (const DbTable& table : schema) connection->exec(CreateTableSql(table));
    transaction.commit();
  } catch (const SQLite::Exception& e) {
    // The system error is read before the connection closes. The connection is closed before the
    // file is removed, and both removals report into `error`, so a failed cleanup does not hide
    // the SQLite error raised next.
    const int systemError = connection ? SystemErrorOf(*connection) : 0;
    connection.reset();
    fs::remove(path, error);
    fs::remove(fs::path(path.string() + "-journal"), error);
    RaiseDatabaseError(FileName(path) + " cannot be created: " + e.what(),
                       FailureOfSqlite(e.getErrorCode(), systemError));
  }
}

Database::Database(fs::path path, std::shared_ptr<SQLite::Database> connection)
    : path_(std::move(path)), connection_(std::move(connection)) {}

SQLite::Database& Database::Connection() {
  if (!connection_) RaiseDatabaseError(FileName(path_) + " is closed.");
  return *connection_;
}

// Returns the table's name as the file spells it; e.g. asking for "players" when the file holds
// "Players" returns "Players". Any name starting with "sqlite_", in any case, is never returned.
std::optional<std::string> Database::TableInFile(const std::string& table) {
  return TranslateSqlErrors(FileName(path_), [&]() -> std::optional<std::string> {
    SQLite::Statement query(Connection(),
                            "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                            "name = ? COLLATE NOCASE AND lower(substr(name, 1, 7)) <> 'sqlite_'");
    query.bind(1, table);
    if (!query.executeStep()) return std::nullopt;
    return query.getColumn(0).getString();
  });
}

bool Database::HasTable(const std::string& table) {
  return TableInFile(table).has_value();
}

// The recordset is opened on the file's own spelling of the name, not on the spelling asked for.
Recordset Database::OpenRecordset(const std::string& table) {
  const std::optional<std::string> inFile = TableInFile(table);
  if (!inFile) {
    RaiseDatabaseError(FileName(path_) + " has no table \"" + table + "\".");
  }
  return TranslateSqlErrors(FileName(path_), [&] { return Recordset(connection_, *inFile); });
}

// Gathers every missing table and column into one error rather than stopping at the first; e.g.
// "lacks table \"A\", column \"x\" of table \"B\"." The columns of a missing table are not listed.
void Database::VerifySchema(const DbSchema& schema) {
  std::string missing;
  auto note = [&](const std::string& item) { missing += (missing.empty() ? "" : ", ") + item; };
  for (const DbTable& table : schema) {
    const std::optional<std::string> inFile = TableInFile(table.name);
    if (!inFile) {
      note("table \"" + table.name + "\"");
      continue;
    }
    const std::vector<DbColumn> columns =
        TranslateSqlErrors(FileName(path_), [&] { return ColumnsInFile(Connection(), *inFile); });
    for (const DbColumn& column : table.columns) {
      bool found = false;
      for (const DbColumn& present : columns) found = found || SameName(present.name, column.name);
      if (!found) note("column \"" + column.name + "\" of table \"" + table.name + "\"");
    }
  }
  if (!missing.empty()) RaiseDatabaseError(FileName(path_) + " lacks " + missing + ".");
}

// quick_check yields a single "ok" row for a sound file. Any other rows are joined with "; " into
// the damage report.
void Database::VerifyIntegrity() {
  const std::string findings = TranslateSqlErrors(FileName(path_), [&] {
    SQLite::Statement check(Connection(), "PRAGMA quick_check");
    std::string found;
    while (check.executeStep()) {
      const std::string line = check.getColumn(0).getString();
      if (line != "ok") found += (found.empty() ? "" : "; ") + line;
    }
    return found;
  });
  if (!findings.empty()) RaiseDatabaseError(FileName(path_) + " is damaged: " + findings);
}

// The work runs inside one exclusive transaction. If the work throws, the transaction is never
// committed, and SQLiteCpp's Transaction rolls it back when it is destroyed.
void Database::InOneTransaction(const std::function<void()>& work) {
  SQLite::Database& connection = Connection();
  const std::string context = FileName(path_);
  std::optional<SQLite::Transaction> transaction;
  TranslateSqlErrors(context, connection_.get(), [&] {
    transaction.emplace(connection, SQLite::TransactionBehavior::EXCLUSIVE);
  });
  OuterTransaction outer(connection);
  work();
  // A write that failed, even one the work caught, or SQLite's own end of the transaction (a
  // full disk, an I/O error) means the writes cannot all be kept: none is.
  if (outer.Broken()) outer.RaiseBroken(context);
  CommitOrRaiseUnknown(*transaction, context, connection);
}

// Later calls through Connection raise "is closed"; Close may be called again without harm.
void Database::Close() {
  connection_.reset();
}

}  // namespace velmora
