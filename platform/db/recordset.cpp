/*
 * Gives a recordset over one SQLite table. The constructor reads every rowid once into keys_, and
 * position_ indexes that list, so moving never queries. Field reads go through CurrentRow, which
 * caches the current row and takes it from a block read ahead by BlockFor. A block is dropped
 * whenever the connection's total change count moves. AddNew or Edit gathers values in changes_,
 * Update writes them through Insert or Rewrite inside a WriteTransaction, and Leave then clears
 * them.
 */
#include "platform/db/recordset.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "platform/db/sql_support.h"

namespace velmora {

namespace {

// Blocks of this many rows make a long scan spend its time reading rows, not preparing queries.
constexpr int64_t kLargestBlockRows = 256;

std::string TableName(const std::string& table) {
  return "The table \"" + table + "\"";
}

// The value as the column stores it: whole numbers for Long, Integer and Boolean (-1 or 0),
// a double, a text, or a date text.
DbValue StoredValue(const DbColumn& column, const DbValue& value) {
  // Null passes through unchanged for every column type.
  if (value.IsNull()) return value;
  switch (column.type) {
    case DbType::Long:
      return value.AsLong();
    case DbType::Integer: {
      const int32_t n = value.AsLong();
      // Integer columns hold the 16-bit range: 40000 raises errOverflow here, and SetField adds
      // the field and table to the message.
      if (n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max()) {
        throw RuntimeError(errOverflow, "Overflow");
      }
      return n;
    }
    case DbType::Double:
      return value.AsDouble();
    case DbType::Boolean:
      return value.AsBool() ? -1 : 0;
    case DbType::Date:
      return DateText(value.AsDate());
    case DbType::Text:
    case DbType::Memo:
      break;
  }
  // Text and Memo arrive here and are stored in the value's string form.
  return value.AsString();
}

}  // namespace

Recordset::Recordset(std::weak_ptr<SQLite::Database> connection, std::string table)
    : connection_(std::move(connection)), table_(std::move(table)) {
  // keys_ changes afterwards only through this recordset's Insert and Delete; changes_ gets one
  // slot per column, so one index from ColumnIndex addresses both lists.
  columns_ = ColumnsInFile(Connection(), table_);
  SQLite::Statement query(Connection(),
                          "SELECT rowid FROM " + QuoteIdentifier(table_) + " ORDER BY rowid");
  while (query.executeStep()) keys_.push_back(query.getColumn(0).getInt64());
  changes_.resize(columns_.size());
}

SQLite::Database& Recordset::Connection() const {
  // Verbs call this first for its checks alone: a closed recordset raises, then one whose database
  // has gone.
  if (closed_) RaiseDatabaseError(TableName(table_) + " is closed.");
  const std::shared_ptr<SQLite::Database> connection = connection_.lock();
  // The Database object owns the connection; it outlives this call.
  if (!connection) RaiseDatabaseError(TableName(table_) + " belongs to a closed database.");
  return *connection;
}

size_t Recordset::ColumnIndex(const std::string& name) const {
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (SameName(columns_[i].name, name)) return i;
  }
  // RaiseDatabaseError never returns, so no value follows the loop.
  RaiseDatabaseError(TableName(table_) + " has no field \"" + name + "\".");
}

int64_t Recordset::CurrentKey() const {
  Connection();
  // Raises after Delete until the next move, and at the end of the rows.
  if (currentDeleted_ || Eof()) RaiseDatabaseError("No current record.");
  return keys_[position_];
}

const Recordset::RowBlock& Recordset::BlockFor(int64_t key) const {
  SQLite::Database& connection = Connection();
  const int64_t changes = sqlite3_total_changes64(connection.getHandle());
  // Any row change through the connection, this recordset's own Update and Delete included, moves
  // the count and makes the block stale.
  const bool current = block_ && block_->changes == changes;
  // An empty `last` means the query returned fewer rows than asked, so the block reaches the
  // table's end and covers every key from `from` on.
  if (current && key >= block_->from && (!block_->last || key <= *block_->last)) return *block_;
  // A scan that passed its block reads twice as many rows next; after a change, or at the start,
  // one row, as a recordset read for a row or two or changed at every row needs no more.
  const int64_t limit = current ? std::min(block_->limit * 2, kLargestBlockRows) : 1;
  block_.reset();
  std::string sql = "SELECT rowid";
  for (const DbColumn& column : columns_) sql += ", " + QuoteIdentifier(column.name);
  SQLite::Statement query(connection, sql + " FROM " + QuoteIdentifier(table_) +
                                          " WHERE rowid >= ? ORDER BY rowid LIMIT ?");
  query.bind(1, key);
  query.bind(2, limit);
  RowBlock block{key, std::nullopt, limit, changes, {}};
  block.rows.reserve(static_cast<size_t>(limit));
  while (query.executeStep()) {
    std::vector<DbValue> row;
    row.reserve(columns_.size());
    for (size_t i = 0; i < columns_.size(); ++i) {
      row.push_back(ReadColumnValue(query.getColumn(static_cast<int>(i + 1))));
    }
    block.rows.emplace_back(query.getColumn(0).getInt64(), std::move(row));
  }
  // Only a full block can stop short of the table's end, so only it records its last rowid.
  if (static_cast<int64_t>(block.rows.size()) == limit) block.last = block.rows.back().first;
  // The reference stays valid until the next BlockFor or Close replaces block_.
  return block_.emplace(std::move(block));
}

const std::vector<DbValue>& Recordset::CurrentRow() const {
  const int64_t key = CurrentKey();
  // Kept until Leave clears it, so repeated Field calls on one row read no block.
  if (!currentRow_) {
    TranslateSqlErrors(TableName(table_), [&] {
      const RowBlock& block = BlockFor(key);
      // Block rows are in rowid order, so a binary search finds the key.
      const auto row = std::lower_bound(block.rows.begin(), block.rows.end(), key,
                                        [](const auto& held, int64_t k) { return held.first < k; });
      // The key is in keys_, but the row is gone from the file.
      if (row == block.rows.end() || row->first != key) RaiseDatabaseError("No current record.");
      currentRow_ = row->second;
    });
  }
  return *currentRow_;
}

bool Recordset::Eof() const {
  return position_ >= keys_.size();
}

int32_t Recordset::RecordCount() const {
  return static_cast<int32_t>(keys_.size());
}

void Recordset::Leave() {
  Connection();
  mode_ = Mode::Browse;
  std::fill(changes_.begin(), changes_.end(), std::nullopt);
  currentRow_.reset();
}

void Recordset::MoveFirst() {
  Leave();
  // An empty table raises here rather than leaving the recordset at its end.
  if (keys_.empty()) RaiseDatabaseError("No current record.");
  position_ = 0;
  currentDeleted_ = false;
}

void Recordset::MoveNext() {
  Leave();
  if (currentDeleted_) {
    // Delete already left the position on the following row.
    currentDeleted_ = false;
    return;
  }
  if (Eof()) RaiseDatabaseError("No current record.");
  ++position_;
}

DbValue Recordset::Field(const std::string& name) const {
  const size_t index = ColumnIndex(name);
  Connection();
  // During Edit a field not set falls through to the stored row; during AddNew it reads as Null.
  if (mode_ != Mode::Browse && changes_[index]) return *changes_[index];
  if (mode_ == Mode::AddNew) return DbValue();
  return CurrentRow()[index];
}

void Recordset::SetField(const std::string& name, const DbValue& value) {
  const size_t index = ColumnIndex(name);
  Connection();
  if (mode_ == Mode::Browse) RaiseDatabaseError("Update or CancelUpdate without AddNew or Edit.");
  const DbColumn& column = columns_[index];
  if (column.autoNumber) {
    RaiseDatabaseError("The field \"" + column.name + "\" is numbered by the database.");
  }
  try {
    // Converted when set, so Field during an edit returns the stored form: a Boolean set to true
    // reads back as -1.
    changes_[index] = StoredValue(column, value);
  } catch (const RuntimeError& e) {
    throw RuntimeError(e.Number(), std::string(e.what()) + " in the field \"" + column.name +
                                       "\" of the table \"" + table_ + "\".");
  }
}

void Recordset::AddNew() {
  Leave();
  mode_ = Mode::AddNew;
}

void Recordset::Edit() {
  Leave();
  // Edit with no current row raises here, leaving Browse mode as Leave set it.
  CurrentKey();
  mode_ = Mode::Edit;
}

void Recordset::Update() {
  Connection();
  if (mode_ == Mode::Browse) RaiseDatabaseError("Update or CancelUpdate without AddNew or Edit.");
  // With the connection passed, a write refused by the file-size limit is told apart from a
  // failing disk.
  TranslateSqlErrors(TableName(table_), connection_.lock().get(),
                     [&] { mode_ == Mode::AddNew ? Insert() : Rewrite(); });
  // Reached only on success; a failed write leaves the mode and the values set so far as they
  // were.
  Leave();
}

void Recordset::Insert() {
  std::string names;
  std::string values;
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (!changes_[i]) continue;
    names += (names.empty() ? "" : ", ") + QuoteIdentifier(columns_[i].name);
    values += values.empty() ? "?" : ", ?";
  }
  const std::string sql =
      "INSERT INTO " + QuoteIdentifier(table_) +
      (names.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + values + ")");
  WriteTransaction transaction(Connection());
  SQLite::Statement insert(Connection(), sql);
  int parameter = 0;
  for (const auto& change : changes_) {
    // Parameters follow column order, as the names list does.
    if (change) BindValue(insert, ++parameter, *change);
  }
  insert.exec();
  const int64_t key = Connection().getLastInsertRowid();
  transaction.Commit();
  // The current row stays current, as it does after AddNew; at the end it stays at the end.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key);
  if (static_cast<size_t>(at - keys_.begin()) <= position_) ++position_;
  keys_.insert(at, key);
  lastModified_ = key;
}

void Recordset::Rewrite() {
  const int64_t key = CurrentKey();
  std::string assignments;
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (changes_[i]) {
      assignments += (assignments.empty() ? "" : ", ") + QuoteIdentifier(columns_[i].name) + " = ?";
    }
  }
  // With nothing set no statement runs, yet the row still counts as the last one modified.
  if (!assignments.empty()) {
    WriteTransaction transaction(Connection());
    SQLite::Statement update(Connection(), "UPDATE " + QuoteIdentifier(table_) + " SET " +
                                               assignments + " WHERE rowid = ?");
    int parameter = 0;
    for (const auto& change : changes_) {
      if (change) BindValue(update, ++parameter, *change);
    }
    // The rowid binds last, after the SET values.
    update.bind(++parameter, key);
    update.exec();
    transaction.Commit();
  }
  lastModified_ = key;
}

void Recordset::Delete() {
  // Any unsaved change is dropped before the delete.
  Leave();
  const int64_t key = CurrentKey();
  TranslateSqlErrors(TableName(table_), connection_.lock().get(), [&] {
    WriteTransaction transaction(Connection());
    SQLite::Statement remove(Connection(),
                             "DELETE FROM " + QuoteIdentifier(table_) + " WHERE rowid = ?");
    remove.bind(1, key);
    remove.exec();
    transaction.Commit();
  });
  // Only after the commit succeeded; position_ now indexes the following row.
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(position_));
  currentDeleted_ = true;
}

void Recordset::Close() {
  closed_ = true;
  mode_ = Mode::Browse;
  currentRow_.reset();
  // Every verb that calls Connection raises from now on.
  block_.reset();
}

int32_t Recordset::LastModified() const {
  // Set only by Update; Delete leaves it as it was.
  if (!lastModified_) RaiseDatabaseError("No record has been added or changed.");
  return ToLong(*lastModified_);
}

}  // namespace velmora
