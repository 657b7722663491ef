// Player profiles in the game database: the last active profile and each profile's
// preferences.
#pragma once

#include <string>

namespace velmora {

// Start-up: makes the profile named in "GM Data" the active one. On a fresh "GM Data" the
// profile is "Hero": its row when there is one, else the defaults saved as "Hero". Makes the
// delivered database file first when there is none.
void LoadLastActiveProfile();
// Fills strProfileNames (from element 1) with the name of every profile.
void LoadProfileNames();
// Makes the profile of that name the active one. A missing profile comes back with the
// default preferences under its own name. After a failure the active profile is unchanged.
void LoadPlayerPreferences(const std::string& strName);
// Writes udtPreferences as the row of that name, adding the row when there is none.
void SavePlayerPreferences(const std::string& strName);
// Writes the active profile's name into "GM Data"; quiet on failure.
void SaveLastActivePlayerName();

}  // namespace velmora
