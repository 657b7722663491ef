// "Resume Saved Game": names the profile's saved game and, when the user agrees, opens the
// table window between hands as it was saved. A save that cannot be resumed is named, with
// the reason, and may be deleted; nothing else is touched.
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/database_messages.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/resumed_preferences.h"
#include "core/saved_session_store.h"
#include "core/sound_effects.h"
#include "engine/between_hands/end_of_hand_stats.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/hand/deal_driver.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/main_screen/main_screen.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/table_display.h"

namespace velmora {

namespace {

constexpr char kManager[] = "Cardroom Manager";
constexpr int32_t kRebuyPeriodHands = 60;

// A save that fails its checks is not described: its summary may name another game.
void OfferToDelete(const std::string& profile, const std::string& reason) {
  if (MsgBox("Your saved game cannot be resumed: " + reason + vbCrLf + vbCrLf +
                 "Would you like to delete this saved game? Nothing else is changed.",
             vbYesNo, kManager) != vbYes) {
    return;
  }
  try {
    DeleteSavedSession(profile);
  } catch (const std::exception& e) {
    ShowFailure(kManager, "The saved game could not be deleted." + vbCrLf + vbCrLf + e.what(),
                "Your saved game was not deleted.",
                RunAgain(frmMainSignUp->cmdResumeSavedGame.Caption));
  }
}

// After the window's own loading: the table between hands, ready for the next Deal. An
// event saved before its first hand still begins with the draw for the button. The last
// hand's board and winnings are not drawn again: after a Deal of several tables the hand
// record holds the last table dealt, not table 1, and the next Deal clears them anyway.
void ShowTableBetweenHands(TableForm& form) {
  if (udtEvent.lngHandsDealt < 1) return;
  form.cmdStartGame.Visible = false;
  form.cmdStartGame.Enabled = false;
  ClearTableForNewHand();
  const int32_t playing = udtEvent.lngCurrentTable;
  udtEvent.lngCurrentTable = 1;  // the button shown is table 1's
  PlaceDealerButton();
  udtEvent.lngCurrentTable = playing;
  form.imgDealerButton.Visible = true;
  ShowEventStandings();
  if (udtEvent.strGameType != "Cash Game" && udtEvent.lngHandsDealt > kRebuyPeriodHands) {
    form.cmdRebuy.Enabled = false;
  }
  UnlockCommands(form);
  if (booUseAILogicForHumanPlay) form.timerHeroAndroidSittingIn.Enabled = true;
}

void OpenSavedGame(CheckedSavedSession saved) {
  MainSignUpForm& form = *frmMainSignUp;
  const PreferencesRecord profile = udtPreferences;
  const SavedSessionSummary summary = saved.summary;
  RestoreSavedSession(std::move(saved));
  ForgetTableOneHand();
  PlayResumedEventWith(profile);
  ResumeHandHistoryFile(summary);
  form.Enabled = false;
  try {
    PlaySoundEffect("LETSPLAYGAMEBEEP");
    udtEvent.lngWindowTop = form.Top;
    udtEvent.lngWindowLeft = form.Left;
    frmTable->Show(vbModeless);
    ShowTableBetweenHands(*frmTable);
  } catch (const std::exception&) {
    if (frmTable.Exists() && frmTable->Loaded()) frmTable->Unload();
    GiveProfileItsSetupBack();
    form.Enabled = true;
    MsgBox("The saved game could not be opened at the table. It is kept as it was saved.", vbOKOnly,
           kManager);
    return;
  }
  form.Unload();
}

}  // namespace

void frmMainSignUp_cmdResumeSavedGame_Click() {
  const std::string profile = udtPreferences.strHumanPlayerName;
  std::optional<CheckedSavedSession> checked;
  try {
    const std::optional<SavedSessionSummary> saved = ReadSavedSessionSummary(profile);
    if (!saved) {
      MsgBox("There is no saved game to resume.", vbOKOnly, kManager);
      return;
    }
    // Checked before the question, so that the question names only a game that opens.
    checked.emplace(ReadAndCheckSavedSession(*saved));
  } catch (const SavedSessionRefused& refused) {
    OfferToDelete(profile, refused.what());
    return;
  } catch (const std::exception& e) {
    ShowFailure(kManager,
                "The saved games cannot be looked at just now." + vbCrLf + vbCrLf + e.what(), "",
                RunAgain(frmMainSignUp->cmdResumeSavedGame.Caption));
    return;
  }
  if (MsgBox("Would you like to resume your saved game?" + vbCrLf + vbCrLf +
                 SavedGameDescription(checked->summary),
             vbYesNo, kManager) != vbYes) {
    return;
  }
  OpenSavedGame(std::move(*checked));
}

}  // namespace velmora
