// Tables described once as data: the layer creates them in a new file and checks that an
// existing file holds them.
#pragma once

#include <string>
#include <vector>

namespace velmora {

enum class DbType { Long, Integer, Double, Text, Memo, Boolean, Date };

struct DbColumn {
  std::string name;
  DbType type = DbType::Long;
  // Numbered by the database for each new row and never written by the program; a Long.
  bool autoNumber = false;
};

struct DbTable {
  std::string name;
  std::vector<DbColumn> columns;
};

using DbSchema = std::vector<DbTable>;

// The column declaration written into a new file, and the type read back from one. Booleans
// are stored as the integers -1 (true) and 0 (false), the values the game's flags have always
// had in the file; dates as texts (see DateText).
std::string DeclaredType(const DbColumn& column);
DbColumn ColumnFromDeclaration(const std::string& name, const std::string& declaredType,
                               bool primaryKey);

}  // namespace velmora
