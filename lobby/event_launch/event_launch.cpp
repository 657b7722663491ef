#include "lobby/event_launch/event_launch.h"

#include <array>
#include <exception>

#include "core/chips_in_play.h"
#include "core/database_messages.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/pauses.h"
#include "core/preferences_state.h"
#include "core/profile_store.h"
#include "core/recorded_hands.h"
#include "core/saved_session_state.h"
#include "core/sound_effects.h"
#include "core/table_state.h"
#include "core/unsettled_outcomes.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/hand/deal_driver.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/main_screen/main_screen.h"
#include "platform/runtime.h"
#include "table/commands/profile_save_at_table.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

const std::string kLaunchFailed =
    "There was an error when you attempted to begin a new game, possibly resulting in" + vbCrLf +
    "corrupted data. It is recommended you close down the program and reboot your computer," +
    vbCrLf + "then restart Velmora in order to resync all variables.";

const std::string kStartingRebuy =
    "Would you like to purchase a Rebuy to begin the tournament? For record keeping" + vbCrLf +
    "any additional cost will be added to your original entry fee.";

std::string BillboardText(const std::string& gameType) {
  if (gameType == "Tournament") return "Summoning players to their tables ...";
  if (gameType == "Sit and Go") return "Calling players to their seats ...";
  if (gameType == "Survivor") return "Seating your opponents now ...";
  if (gameType == "Cash Game") return "Gathering players to open a new table ...";
  return "";
}

void OfferStartingRebuy() {
  if (udtEvent.strGameType != "Tournament" || !udtEvent.booRebuysAllowed) return;
  if (MsgBox(kStartingRebuy, vbYesNo, "Cashier Rebuy") != vbYes) return;
  int32_t& stack = udtTables.at(1).lngStacks[1];
  stack = AddL(stack, udtEvent.lngStartingChips);
  udtHumanProfile.lngHumanRebuys = AddL(udtHumanProfile.lngHumanRebuys, 1);
  PutChipsInPlay(udtEvent.lngStartingChips);
}

std::array<bool, 301> NamesInUse() {
  std::array<bool, 301> inUse{};
  for (size_t i = 0; i < udtNicknames.size(); ++i) inUse[i] = udtNicknames[i].booInUse;
  return inUse;
}

// After a failed launch: the names it gave out go back to the roster, and a table window
// that it began to build is taken down again.
void UndoLaunch(const std::array<bool, 301>& inUseBefore) {
  for (size_t i = 0; i < udtNicknames.size(); ++i) udtNicknames[i].booInUse = inUseBefore[i];
  if (!frmTable.Exists() || !frmTable->Loaded()) return;
  try {
    frmTable->Unload();
  } catch (const std::exception&) {
    frmTable.Reset();
  }
}

}  // namespace

void frmMainSignUp_cmdPlayEvent_Click() {
  // After a start-up that read no profile the settings are blank: their blinds and the rest
  // would each be refused in turn, when what failed was reading the profile.
  if (udtUnreadProfiles.booActiveUnread) {
    MsgBox(std::string(kNoProfileToPlayText), vbOKOnly, "Cardroom Manager");
    return;
  }
  MainSignUpForm& form = *frmMainSignUp;
  form.Enabled = false;
  const std::array<bool, 301> inUseBefore = NamesInUse();
  try {
    PlaySoundEffect("LETSPLAYGAMEBEEP");
    form.lblSplashBillboard.Caption = BillboardText(udtPreferences.strCurrentGameType);
    form.lblSplashBillboard.Visible = true;
    PauseSeconds(1.0);

    udtHumanProfile = {};
    udtHumanProfile.dblHumanSmallestOpenRaiseBB = 5.0;
    strRecordedHands.assign(201, "");
    lngRecordedHandCount = 0;
    strSessionHeader = SessionHeader();
    strSavedEventKey.clear();
    ForgetUnsettledOutcomes();
    lngSavedEventHand = 0;
    ForgetTableOneHand();

    if (!LoadEventBlinds()) {
      form.Enabled = true;
      return;
    }
    SetUpEventRecord(form.Top, form.Left);
    StartHandHistoryFile();
    SeatEventTables();
    SeatUserAtTableOne();
    OfferStartingRebuy();
    // The event starts whether or not the profile is saved, so its boxes say what can be
    // done at the table.
    SaveProfileAtTable(udtPreferences, AcceptAtTheTable());
    frmTable->Show(vbModeless);
  } catch (const std::exception&) {
    UndoLaunch(inUseBefore);
    form.Enabled = true;
    ShowFailure("Corrupted Data", kLaunchFailed, "The event was not started.");
    return;
  }
  form.Unload();
}

}  // namespace velmora
