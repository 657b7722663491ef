// The preference check boxes of the main screen as data: each box, its caption, the profile
// field it writes and whether it is a sound box (checked means the sound plays, so its
// "turn off" field stores false).
#pragma once

#include <span>

#include "core/preferences_record.h"
#include "lobby/main_screen/frmMainSignUp.h"

namespace velmora {

struct PreferenceBox {
  CheckBox MainSignUpForm::*box;
  const char* caption;
  bool PreferencesRecord::*field;
  bool sound;
};

// In the order the main screen sets them from the profile.
std::span<const PreferenceBox> PreferenceBoxes();

// The state a box shows for its field, and the field a box's state stores.
int32_t BoxStateFor(const PreferenceBox& entry, const PreferencesRecord& preferences);
bool FieldValueFor(const PreferenceBox& entry, int32_t boxState);

// The four developer boxes, left to right, with their module flags.
struct DeveloperBox {
  CheckBox MainSignUpForm::*box;
  const char* caption;
  bool* flag;
};
std::span<const DeveloperBox> DeveloperBoxes();

}  // namespace velmora
