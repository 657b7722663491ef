// The active profile's preferences.
#pragma once

#include "core/preferences_record.h"

namespace velmora {

inline PreferencesRecord udtPreferences;

}  // namespace velmora
