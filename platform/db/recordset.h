// One table opened as a recordset: rows in key order, fields by name, and the edit verbs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/db_schema.h"
#include "platform/db/db_value.h"

namespace SQLite {
class Database;
}

namespace velmora {

// A recordset sees the table's rows in the order of their keys (the row numbers SQLite gives
// them, which are the AutoNumber keys where a table has one). AddNew or Edit starts a change,
// SetField fills it, Update stores it as one transaction; moving or closing drops an unsaved
// change. Failures raise RuntimeError: errDatabase for the database and for misuse (no current
// record, an unknown field, Update without AddNew or Edit), errInvalidUseOfNull, errTypeMismatch
// and errOverflow for values.
class Recordset {
 public:
  bool Eof() const;
  void MoveFirst();
  void MoveNext();
  int32_t RecordCount() const;

  // The current row's value; during AddNew or Edit, the value set so far (Null for a field
  // of a new row not set yet).
  DbValue Field(const std::string& name) const;
  void SetField(const std::string& name, const DbValue& value);

  void AddNew();
  void Edit();
  void Update();
  // Deletes the current row; the next MoveNext goes to the row after it.
  void Delete();
  void Close();

  // The key of the row stored by the last Update (for a new row, its AutoNumber key).
  int32_t LastModified() const;

 private:
  friend class Database;
  Recordset(std::weak_ptr<SQLite::Database> connection, std::string table);

  enum class Mode { Browse, Edit, AddNew };

  // Rows read ahead of the current one, so that a scan runs one query per block of rows rather
  // than one per row. A block holds the rows from key `from` on in key order; when the query
  // stopped at its `limit` of rows it holds nothing past `last`. It stands for the file only while
  // the connection has changed no row since it was read (the connection is the file's only writer).
  struct RowBlock {
    int64_t from = 0;
    std::optional<int64_t> last;
    int64_t limit = 0;
    int64_t changes = 0;
    std::vector<std::pair<int64_t, std::vector<DbValue>>> rows;
  };

  SQLite::Database& Connection() const;
  size_t ColumnIndex(const std::string& name) const;
  int64_t CurrentKey() const;
  const std::vector<DbValue>& CurrentRow() const;
  // The block that holds the row of `key`, if that row still exists; read afresh when the block
  // at hand does not reach the key or is out of date.
  const RowBlock& BlockFor(int64_t key) const;
  void Leave();
  void Insert();
  void Rewrite();

  std::weak_ptr<SQLite::Database> connection_;
  std::string table_;
  std::vector<DbColumn> columns_;
  std::vector<int64_t> keys_;
  size_t position_ = 0;
  bool currentDeleted_ = false;
  bool closed_ = false;
  Mode mode_ = Mode::Browse;
  std::vector<std::optional<DbValue>> changes_;
  mutable std::optional<std::vector<DbValue>> currentRow_;
  mutable std::optional<RowBlock> block_;
  std::optional<int64_t> lastModified_;
};

}  // namespace velmora
