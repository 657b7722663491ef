// "Save Game" of the options menu: the running event becomes the profile's saved game, and
// the user chooses to play on or to leave the table.
#include <exception>
#include <optional>
#include <string>

#include "core/database_messages.h"
#include "core/preferences_state.h"
#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/event_end/settle_before_command.h"
#include "engine/event_end/unsettled_outcome_texts.h"
#include "platform/db/db_failure.h"
#include "platform/runtime.h"
#include "table/commands/command_steps.h"
#include "table/commands/options_menu.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

constexpr char kManager[] = "Cardroom Manager";

// Another event's saved game is replaced only when the user says so; one that cannot be
// resumed too, named by its reason rather than by a summary that may not be its own.
bool MayReplaceSavedGame(const std::string& profile) {
  std::string question;
  try {
    const std::optional<SavedSessionSummary> saved = ReadSavedSessionSummary(profile);
    if (!saved || (!strSavedEventKey.empty() && saved->strEventKey == strSavedEventKey)) {
      return true;
    }
    ReadAndCheckSavedSession(*saved);
    question = "You already have a saved game:" + vbCrLf + vbCrLf + SavedGameDescription(*saved) +
               vbCrLf + vbCrLf + "Replace it with the game you are playing now?";
  } catch (const SavedSessionRefused& refused) {
    question = "Your saved game cannot be resumed: " + std::string(refused.what()) + vbCrLf +
               vbCrLf + "Replace it with the game you are playing now?";
  }
  return MsgBox(question, vbYesNo, kManager) == vbYes;
}

void LeaveTableAfterSaving(TableForm& form) {
  HandPositionToMainScreen(form);
  ShowMainScreenAndUnloadTable();
}

}  // namespace

void frmTable_cmdSaveSession_Click() {
  TableForm& form = *frmTable;
  CloseOptionsMenu(form);
  ClosePreferencePanel(form);
  const std::string profile = udtPreferences.strHumanPlayerName;
  if (SettleBeforeCommand(form.cmdSaveSession.Caption, Replaces::kSave) != Settled::kGoAhead) {
    return;
  }
  try {
    if (!MayReplaceSavedGame(profile)) return;
    KeepHandHistoryLengthWithSave();
    WriteSavedSession(profile);
  } catch (const SavedSessionRefused& refused) {
    // Saved, it could not be resumed: the user hears why instead of being told it is saved.
    MsgBox(
        "Your game could not be saved, as it could not be resumed: " + std::string(refused.what()) +
            vbCrLf + vbCrLf + "A game saved before is kept as it was.",
        vbOKOnly, kManager);
    return;
  } catch (const CommitOutcomeUnknown& e) {
    // The save may be in the file: neither "saved" nor "not saved" would be true, and the table
    // waits for a look at it.
    MsgBox(CommandWaitsText(e.Cause(), form.cmdSaveSession.Caption, form.cmdQuit.Caption), vbOKOnly,
           kManager);
    return;
  } catch (const std::exception& e) {
    // A database the user can set right (read-only, a full disk, held by another program) is
    // named as every other database box names it, with what to do: Save Game again, not a
    // restart, which would leave the table and lose every hand since the last save.
    ShowFailure(kManager,
                "Your game could not be saved; a game saved before is kept as it was." + vbCrLf +
                    vbCrLf + e.what(),
                "Your game was not saved.", RunAgain(form.cmdSaveSession.Caption));
    return;
  }
  if (MsgBox("Your game has been saved. You may finish it later with \"Resume Saved Game\" on "
             "the main screen." +
                 vbCrLf + vbCrLf + "Would you like to keep playing now?",
             vbYesNo, kManager) == vbNo) {
    LeaveTableAfterSaving(form);
  }
}

}  // namespace velmora
