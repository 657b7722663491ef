/*
 * Saves the player's profile from the table: a profile marked as withheld is refused with a box
 * that names the Save Game button; otherwise the write goes to SavePlayerPreferences with the
 * caller's retry text.
 */
#include "table/commands/profile_save_at_table.h"

#include "core/database_messages.h"
#include "core/profile_store.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

// The withheld check comes before any write, so a refused profile is never touched and the caller
// gets false.
bool SaveProfileAtTable(const PreferencesRecord& record, std::string_view instead) {
  const std::string& name = record.strHumanPlayerName;
  if (ProfileSaveWithheld(name)) {
    MsgBox(ProfileNotSavedAtTableText(name, frmTable->cmdSaveSession.Caption), vbOKOnly,
           "Cardroom Manager");
    return false;
  }
  return SavePlayerPreferences(name, record, instead);
}

// Built from the two buttons' current captions, so the text matches whatever the table shows.
std::string AcceptAtTheTable() {
  TableForm& form = *frmTable;
  return "at the table use " + form.cmdChangePreferences.Caption + " and " +
         form.cmdUpdatePreferenceChanges.Caption + ".";
}

}  // namespace velmora
