// The main screen's list of player profiles: filling it, and adding and deleting profiles.
#pragma once

#include <string>

namespace velmora {

class ComboBox;

// Replaces the list's entries by strProfileNames elements 1 onwards, in order.
void FillProfileList(ComboBox& list);
// A typed name without blanks at either end.
std::string TrimmedProfileName(const std::string& typed);
bool ProfileNameExists(const std::string& name);
// Deletes the profile's row from "Player Preferences"; on a database failure shows the
// "Corrupted Data" box and returns false.
bool DeleteProfile(const std::string& name);

}  // namespace velmora
