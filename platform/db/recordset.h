// One table opened as a recordset: rows in key order, fields by name, and the edit verbs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

  SQLite::Database& Connection() const;
  size_t ColumnIndex(const std::string& name) const;
  int64_t CurrentKey() const;
  const std::vector<DbValue>& CurrentRow() const;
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
  std::optional<int64_t> lastModified_;
};

}  // namespace velmora
