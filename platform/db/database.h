// The game database file: opened exclusively for one operation, then closed.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/db/db_schema.h"
#include "platform/db/recordset.h"

namespace SQLite {
class Database;
}

namespace velmora {

// An open database file. While it is open no other connection, in this program or another,
// can read or write the file: the connection runs in SQLite's exclusive locking mode and takes
// the write lock as it opens, holding it until Close (or destruction). Every failure raises
// RuntimeError (errDatabase) with a description.
class Database {
 public:
  Database(Database&&) noexcept = default;
  Database& operator=(Database&&) noexcept = default;
  ~Database() = default;

  // One table as a recordset, positioned on its first row.
  Recordset OpenRecordset(const std::string& table);
  bool HasTable(const std::string& table);
  // Raises errDatabase naming every table and column of `schema` that the file lacks; reads
  // only.
  void VerifySchema(const DbSchema& schema);
  // Raises errDatabase with SQLite's findings when its quick check finds the file damaged in
  // any table, read or not; reads only.
  void VerifyIntegrity();
  // Releases the file. Recordsets of this database can no longer be used.
  void Close();

  const std::filesystem::path& Path() const { return path_; }

 private:
  friend Database OpenDatabase(const std::filesystem::path& path);
  Database(std::filesystem::path path, std::shared_ptr<SQLite::Database> connection);
  SQLite::Database& Connection();
  std::optional<std::string> TableInFile(const std::string& table);

  std::filesystem::path path_;
  std::shared_ptr<SQLite::Database> connection_;
};

// Opens an existing file. A missing file is not created; a file that is not a database is
// neither changed nor removed; a file another connection holds open fails.
Database OpenDatabase(const std::filesystem::path& path);

// Writes a new file holding every table of `schema`, with no rows. Refuses a path that already
// exists, and leaves no file behind when it fails.
void CreateDatabase(const std::filesystem::path& path, const DbSchema& schema);

}  // namespace velmora
