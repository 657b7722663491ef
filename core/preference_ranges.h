// The values a profile can hold: what the main screen, the setup dialogs and the table's
// preference panel let the user store. A row changed outside the program may hold others,
// which would reach the next event unchecked.
#pragma once

#include "core/preferences_record.h"

namespace velmora {

// Every value of `record` that the screens could not have stored, alone or together with
// another, reads as its value in `defaults`; the rest of the record stays as read.
void KeepPreferencesInRange(PreferencesRecord& record, const PreferencesRecord& defaults);

}  // namespace velmora
