// The preferences a new or lost profile starts with.
#pragma once

#include "core/preferences_record.h"

namespace velmora {

// The developer defaults while booGMMode is on, else the normal ones.
const PreferencesRecord& DefaultPreferences();

// Fills every field of udtPreferences with the normal defaults, or with the developer
// defaults while booGMMode is on; both name the profile "Hero".
void SetDefaultPreferences();

}  // namespace velmora
