// The columns of "Player Preferences" and the field of the preference record each one holds,
// in the order they are written and read.
#pragma once

#include <span>
#include <string>
#include <variant>

#include "core/preferences_record.h"
#include "platform/db/db_schema.h"
#include "platform/db/db_value.h"

namespace velmora {

using PreferenceField = std::variant<std::string PreferencesRecord::*, int32_t PreferencesRecord::*,
                                     double PreferencesRecord::*, bool PreferencesRecord::*>;

struct PreferenceColumn {
  const char* name;
  PreferenceField field;
};

std::span<const PreferenceColumn> PreferenceColumns();

// The column's storage type, from the type of its field.
DbType PreferenceColumnType(const PreferenceColumn& column);
DbValue PreferenceValue(const PreferencesRecord& record, const PreferenceColumn& column);
// Converts the value to the field's type; Null and values that do not fit raise, leaving the
// field as it was.
void SetPreferenceValue(PreferencesRecord& record, const PreferenceColumn& column,
                        const DbValue& value);

}  // namespace velmora
