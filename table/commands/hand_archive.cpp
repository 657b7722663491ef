#include "table/commands/hand_archive.h"

#include <exception>
#include <string>

#include "core/database_messages.h"
#include "core/event_state.h"
#include "core/game_database.h"
#include "core/recorded_hands.h"
#include "engine/event_end/settle_before_command.h"
#include "platform/runtime.h"
#include "table/commands/command_steps.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

// Appends the text as a new row; the database numbers it.
void StoreArchivedHand(const std::string& text) {
  Database db = OpenGameDatabase();
  Recordset archive = db.OpenRecordset("Hand Archive");
  archive.AddNew();
  archive.SetField("HandDataText", text);
  archive.Update();
  archive.Close();
  db.Close();
}

// The note box's default: the note the database refused for this very hand, else none.
std::string NoteToOffer(const TableForm& form) {
  const bool sameHand = !form.strRefusedArchiveText.empty() &&
                        ArchivedHandText(form.strRefusedArchiveNote) == form.strRefusedArchiveText;
  return sameHand ? form.strRefusedArchiveNote : "(No notes)";
}

}  // namespace

std::string ArchivedHandText(const std::string& strNote) {
  return strSessionHeader + vbCrLf + "Hand Notes: " + strNote + vbCrLf + vbCrLf +
         udtHand.strActionReviewText + vbCrLf + std::string(42, '*') + vbCrLf;
}

void frmTable_cmdArchiveHand_Click() {
  TableForm& form = *frmTable;
  CloseOptionsMenu(form);
  ClosePreferencePanel(form);
  if (SettleBeforeCommand(form.cmdArchiveHand.Caption) != Settled::kGoAhead) return;
  std::string note;
  std::string text;
  try {
    note = InputBox(
        "If you wish to attach any relevant notes to this hand you may type them in below:",
        "Hand Notes", NoteToOffer(form));
    if (!note.empty()) {
      text = ArchivedHandText(note);
      StoreArchivedHand(text);
      form.strRefusedArchiveNote.clear();
      form.strRefusedArchiveText.clear();
    }
  } catch (const std::exception&) {
    // The refused note waits for the next Archive Hand of this hand.
    if (!text.empty()) {
      form.strRefusedArchiveNote = note;
      form.strRefusedArchiveText = text;
    }
    // A database the user can set right is told with this command to run again, not a
    // restart, which would leave the table.
    ShowFailure("Software Error",
                "There was an error when attempting to perform the desired action. If this "
                "problem persists, or the software fails to perform properly, you may need to "
                "reinstall the application.",
                "The hand was not archived.", RunAgain(form.cmdArchiveHand.Caption));
  }
  CloseOptionsMenu(form);
}

}  // namespace velmora
