// Groups of rows that belong to one key (a profile's name) across several tables, read,
// replaced or deleted together. Each call opens the file exclusively, does its work in one
// exclusive transaction and closes it, so a crash leaves either the old rows or the new ones.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/db_schema.h"
#include "platform/db/db_value.h"

namespace velmora {

using DbRow = std::vector<DbValue>;  // values in the order of the columns asked for

struct KeyedRows {
  std::string table;
  std::vector<std::string> columns;  // the key column is filled in by the layer, not listed
  std::vector<DbRow> rows;
};

// Adds to an existing file, in one transaction, every table of `schema` that it lacks; the
// tables it has are left as they are.
void AddMissingTables(const std::filesystem::path& path, const DbSchema& schema);

// The rows of `table` whose `keyColumn` equals `key`, in the order they were written.
std::vector<DbRow> ReadKeyedRows(const std::filesystem::path& path, const std::string& table,
                                 const std::vector<std::string>& columns,
                                 const std::string& keyColumn, const std::string& key);

// Replaces the key's rows in every table of `groups` by the given ones, in one transaction.
// `beforeCommit`, when set, runs inside the transaction after the last row is written (tests
// stop a writer there).
void ReplaceKeyedRows(const std::filesystem::path& path, const std::string& keyColumn,
                      const std::string& key, const std::vector<KeyedRows>& groups,
                      const std::function<void()>& beforeCommit = {});

// Deletes the key's rows from every table of `tables` that the file holds, in one transaction.
void DeleteKeyedRows(const std::filesystem::path& path, const std::vector<std::string>& tables,
                     const std::string& keyColumn, const std::string& key);

// A table and the column that holds its key, where the tables name the key differently.
struct KeyedTable {
  std::string table;
  std::string keyColumn;
};
void DeleteKeyedRows(const std::filesystem::path& path, const std::vector<KeyedTable>& tables,
                     const std::string& key);

}  // namespace velmora
