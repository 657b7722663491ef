// Saving the profile at the table, or on the way there (Play): what its boxes advise is what
// can be done at the table, where the profile cannot be chosen again, nor Velmora restarted,
// without leaving the game.
#pragma once

#include <string>
#include <string_view>

#include "core/preferences_record.h"

namespace velmora {

// Writes `record` as the profile of its name; true when it was written. A profile that was
// never read is not saved over, and the box says to keep the game with Save Game until the
// profile is chosen on the main screen; a database that refuses the write is told with
// `instead` in place of a restart.
bool SaveProfileAtTable(const PreferencesRecord& record, std::string_view instead);

// `instead` for a save on the way to the table: there, Accept Current Options in the
// preference panel saves the profile.
std::string AcceptAtTheTable();

}  // namespace velmora
