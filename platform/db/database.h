// The game database file: opened exclusively for one operation, then closed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  // Deletes, in one transaction, the rows whose `keyColumn` holds one of `keys`, and returns the
  // keys it found. Each key is looked up directly, so the work does not grow with the table.
  // Nothing is deleted when any deletion fails.
  std::vector<int64_t> DeleteRowsByKey(const std::string& table, const std::string& keyColumn,
                                       const std::vector<int64_t>& keys);
  // Deletes, in one transaction, every row whose `column` holds exactly the text `value` (letter
  // case counts), and returns their keys (`keyColumn`). Rows holding Null or another kind of
  // value there are left alone.
  std::vector<int64_t> DeleteRowsWithText(const std::string& table, const std::string& keyColumn,
                                          const std::string& column, const std::string& value);
  // Rows by the texts they hold: each column named holds exactly its text (letter case counts);
  // rows holding Null or another kind of value there do not match.
  using TextMatch = std::vector<std::pair<std::string, std::string>>;
  bool HasRowHolding(const std::string& table, const TextMatch& texts);
  // Whether the table holds the row numbered `key` (its AutoNumber key, as Recordset's
  // LastModified gives it).
  bool HasRowNumbered(const std::string& table, int64_t key);
  // Deletes, in one transaction, the rows that hold `texts`; returns how many.
  int64_t DeleteRowsHolding(const std::string& table, const TextMatch& texts);
  // Runs `work` as one exclusive transaction: every change it makes through this database, its
  // recordsets and deletions included, is kept only when all of it is. A failure of `work`
  // leaves the file as it was and is raised again; a commit that fails raises
  // CommitOutcomeUnknown (an errDatabase), as it may have reached the file.
  void InOneTransaction(const std::function<void()>& work);
  // Releases the file. Recordsets of this database can no longer be used.
  void Close();

  const std::filesystem::path& Path() const { return path_; }

 private:
  friend Database OpenDatabase(const std::filesystem::path& path);
  Database(std::filesystem::path path, std::shared_ptr<SQLite::Database> connection);
  SQLite::Database& Connection();
  std::optional<std::string> TableInFile(const std::string& table);
  // The table's name and the names of the columns, as the file spells them; raises errDatabase
  // for a table or column it lacks.
  std::vector<std::string> NamesInFile(const std::string& table,
                                       const std::vector<std::string>& columns);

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
