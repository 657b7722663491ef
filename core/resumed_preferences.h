// A resumed event plays with the profile's preferences as they are now, except for the fields
// the event was set up with (its stakes, structure, entrants, rebuys and blind rules), which
// the save holds. The profile's own values of those fields are kept aside while the event
// runs and given back when the user leaves the table, so resuming never changes the profile.
#pragma once

#include <optional>
#include <vector>

#include "core/preference_columns.h"

namespace velmora {

struct EventSetupPreference {
  PreferenceField field;
  // Shown on the table's preference panel: "Accept Current Options" may keep it for the
  // profile. The other setup fields cannot be changed at the table.
  bool onTablePanel;
};

// The preference fields the running event depends on; every other field is the user's setting.
const std::vector<EventSetupPreference>& EventSetupPreferences();

// The profile's own values of the setup fields while a resumed event runs; empty otherwise.
inline std::optional<PreferencesRecord> optProfileBesideResumedEvent;

// After a save is restored (udtPreferences then holds the saved record): `profile`, with the
// saved setup fields, becomes the preferences in effect.
void PlayResumedEventWith(const PreferencesRecord& profile);

// What "Accept Current Options" writes to the profile: the preferences in effect, but at a
// resumed table the setup fields the panel does not show keep the profile's own values.
PreferencesRecord PreferencesToAccept();
// After the accepted record is written: it is the profile's own from now on.
void AcceptedForProfile(const PreferencesRecord& accepted);

// Leaving the table: the profile gets its own setup fields back.
void GiveProfileItsSetupBack();

}  // namespace velmora
