#include "core/database_messages.h"

#include "platform/runtime.h"

namespace velmora {

std::string ProfileNotSavedText(const std::string& name) {
  const std::string which =
      name.empty() ? std::string("no player profile") : "the profile '" + name + "'";
  return "Your preferences were not saved: " + which + " could not be read from the database," +
         vbCrLf +
         "and saving now would overwrite the stored preferences with ones that were never" +
         vbCrLf + "loaded. Choose the profile again once the database can be read, or close and" +
         vbCrLf + "restart Velmora.";
}

void ShowCorruptedData(std::string_view text) {
  MsgBox(std::string(text), vbOKOnly, "Corrupted Data");
}

}  // namespace velmora
