// Player profiles in the game database: the last active profile and each profile's
// preferences.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/preferences_record.h"

namespace velmora {

// Preferences the store could not read: it never writes them back. `booActiveUnread` is on
// while udtPreferences holds no profile read whole (start-up failed before one was);
// `strNames` are the profiles whose last load failed, held back until one succeeds.
struct UnreadProfilesRecord {
  bool booActiveUnread = false;
  std::set<std::string> strNames;
};
inline UnreadProfilesRecord udtUnreadProfiles;

// True when saving udtPreferences under that name could put values that were never read over
// the user's own.
bool ProfileSaveWithheld(const std::string& strName);

// Start-up: makes the profile named in "GM Data" the active one. On a fresh "GM Data", or one
// whose name is Null, the profile is "Hero": its row when there is one, else the defaults saved
// as "Hero". Makes the delivered database file first when there is none.
void LoadLastActiveProfile();
// Fills strProfileNames (from element 1) with the name of every profile; a row whose name is
// Null is passed over.
void LoadProfileNames();
// Makes the profile of that name the active one. A missing profile comes back with the
// default preferences under its own name. After a failure the active profile is unchanged.
void LoadPlayerPreferences(const std::string& strName);
// Writes udtPreferences as the row of that name, adding the row when there is none. A save
// that ProfileSaveWithheld holds back writes nothing and tells the user why.
void SavePlayerPreferences(const std::string& strName);
// The same for the given record; true when it was written. `instead` is what the failure box
// advises in place of a restart (ShowCorruptedData's), for a caller that knows where the user is;
// `undone`, what the box says was not done, where that is more than the preferences.
bool SavePlayerPreferences(const std::string& strName, const PreferencesRecord& record,
                           std::string_view instead = "", std::string_view undone = "");
// Deletes the profile's row and its saved game in one transaction; raises when it cannot.
void DeletePlayerProfile(const std::string& strName);
// Writes the active profile's name into "GM Data"; quiet on failure, and quietly left out
// while that profile's save is withheld.
void SaveLastActivePlayerName();

}  // namespace velmora
