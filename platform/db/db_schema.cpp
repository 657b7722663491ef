#include "platform/db/db_schema.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace velmora {

namespace {

// Each declared name gives the SQLite affinity that keeps the stored value as written.
constexpr std::array<std::pair<DbType, const char*>, 7> kDeclaredTypes{{
    {DbType::Long, "INTEGER"},
    {DbType::Integer, "SMALLINT"},
    {DbType::Double, "DOUBLE"},
    {DbType::Text, "TEXT"},
    {DbType::Memo, "LONGTEXT"},
    {DbType::Boolean, "BOOLEAN"},
    {DbType::Date, "DATETIME"},
}};

constexpr const char* kAutoNumberDeclaration = "INTEGER PRIMARY KEY AUTOINCREMENT";

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// A declaration this layer did not write is read by SQLite's own affinity rules.
DbType TypeByAffinity(const std::string& upper) {
  auto has = [&](const char* part) { return upper.find(part) != std::string::npos; };
  if (has("INT")) return DbType::Long;
  if (has("REAL") || has("FLOA") || has("DOUB")) return DbType::Double;
  return DbType::Text;
}

}  // namespace

std::string DeclaredType(const DbColumn& column) {
  if (column.autoNumber) return kAutoNumberDeclaration;
  // Every type has its row in the table.
  return std::find_if(kDeclaredTypes.begin(), kDeclaredTypes.end(),
                      [&](const auto& row) { return row.first == column.type; })
      ->second;
}

DbColumn ColumnFromDeclaration(const std::string& name, const std::string& declaredType,
                               bool primaryKey) {
  const std::string upper = Upper(declaredType);
  if (primaryKey && upper == "INTEGER") return {name, DbType::Long, true};
  for (const auto& [type, declared] : kDeclaredTypes) {
    if (upper == declared) return {name, type, false};
  }
  return {name, TypeByAffinity(upper), false};
}

}  // namespace velmora
