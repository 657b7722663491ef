// The preferences a new or lost profile starts with.
#pragma once

namespace velmora {

// Fills every field of udtPreferences with the normal defaults, or with the developer
// defaults while booGMMode is on; both name the profile "Hero".
void SetDefaultPreferences();

}  // namespace velmora
