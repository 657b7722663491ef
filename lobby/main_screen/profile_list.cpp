#include "lobby/main_screen/profile_list.h"

#include <exception>

#include "core/database_messages.h"
#include "core/game_database.h"
#include "core/profile_names.h"
#include "core/profile_store.h"
#include "platform/forms/controls.h"

namespace velmora {

void FillProfileList(ComboBox& list) {
  const std::string shown = list.Text;
  list.Clear();
  for (size_t i = 1; i < strProfileNames.size(); ++i) list.AddItem(strProfileNames[i]);
  // Clearing the entries empties the text part; the active name stays shown.
  list.Text = shown;
}

std::string TrimmedProfileName(const std::string& typed) {
  const auto first = typed.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = typed.find_last_not_of(" \t");
  return typed.substr(first, last - first + 1);
}

bool ProfileNameExists(const std::string& name) {
  for (size_t i = 1; i < strProfileNames.size(); ++i) {
    if (strProfileNames[i] == name) return true;
  }
  return false;
}

bool DeleteProfile(const std::string& name) {
  try {
    DeletePlayerProfile(name);
    return true;
  } catch (const std::exception&) {
    // The button has no caption to name it by.
    ShowCorruptedData(kDatabaseAccessErrorText, "delete the profile again.");
    return false;
  }
}

}  // namespace velmora
