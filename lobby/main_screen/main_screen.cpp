/*
 * Handles the main sign-up screen's events, keeping the form and the active profile in
 * udtPreferences in step. Most handlers write the changed control's value into udtPreferences.
 * RefreshMainScreen goes the other way, redrawing the controls and the structure panel from
 * udtPreferences, and runs after anything that replaces or reshapes the profile: activation,
 * loading, a game type change, adding or deleting a profile. Game types are matched by position:
 * option i, kGameTypes[i] and the i-th setup opener all stand for the same type. Windows opened
 * from here go through the installed LobbyWindows openers first, and otherwise the lobby's own
 * Show functions.
 */
#include "lobby/main_screen/main_screen.h"

#include <exception>
#include <string>

#include "core/database_messages.h"
#include "core/default_preferences.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/lookup_state.h"
#include "core/preferences_state.h"
#include "core/profile_names.h"
#include "core/profile_store.h"
#include "lobby/event_setup/frmCashGameSetup.h"
#include "lobby/event_setup/frmSitAndGoSetup.h"
#include "lobby/event_setup/frmSurvivorSetup.h"
#include "lobby/event_setup/frmTournamentSetup.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/main_screen/lobby_services.h"
#include "lobby/main_screen/main_screen_boxes.h"
#include "lobby/main_screen/main_screen_panel.h"
#include "lobby/main_screen/profile_list.h"
#include "lobby/startup/reported_failure.h"
#include "lobby/structure_editor/frmCreateNewBlindStructure.h"
#include "platform/runtime.h"
#include "table/commands/preference_advice.h"

namespace velmora {

namespace {

// Stored game-type names, indexed like optGameType. Eleven characters fit "Tournament" plus its
// terminator. Changing a name here changes what is stored in the profile and what GameTypeIndex
// matches.
constexpr char kGameTypes[4][11] = {"Tournament", "Sit and Go", "Survivor", "Cash Game"};

// std::erase removes every occurrence. The text is taken by value, so the caller's string is left
// unchanged.
std::string RemoveAll(std::string text, char unwanted) {
  std::erase(text, unwanted);
  return text;
}

// Shows a fixed-list combo's entry; the entry's own click handler stores the same text again.
void ShowListEntry(ComboBox& list, const std::string& text) {
  // Linear scan for an exact match. With no match the list index stays as it was and only Text is
  // set.
  for (int32_t i = 0; i < list.ListCount(); ++i) {
    if (list.List[static_cast<size_t>(i)] == text) {
      list.SetListIndex(i);
      break;
    }
  }
  list.Text = text;
}

// Copies fourteen panel strings into their labels. Game name and game type are not among them;
// RefreshMainScreen sets those itself.
void ShowPanel(MainSignUpForm& form, const GameStructurePanel& panel) {
  form.lblEntryFee.Caption = panel.entryFee;
  form.lblStartingChipStacks.Caption = panel.startingChipStacks;
  form.lblNumberOfTables.Caption = panel.numberOfTables;
  form.lblMaxPlayersPerTable.Caption = panel.maxPlayersPerTable;
  form.lblTotalPlayers.Caption = panel.totalPlayers;
  form.lblDeadMoneyPlayerPercentile.Caption = panel.deadMoney;
  form.lblBlindStructureName.Caption = panel.blindStructureName;
  form.lblBlindStructureID.Caption = panel.blindStructureID;
  form.lblHandsPerBlindLevel.Caption = panel.handsPerBlindLevel;
  form.lblStaticBlinds.Caption = panel.staticBlinds;
  form.lblPotIsRaked.Caption = panel.potIsRaked;
  form.lblRebuysAllowed.Caption = panel.rebuysAllowed;
  form.lblLastHandToRebuy.Caption = panel.lastHandToRebuy;
  form.lblAddOnAllowed.Caption = panel.addOnAllowed;
}

// Gives 0 to 3 for an exact, case-sensitive match and -1 otherwise; for example "Survivor" gives 2
// and "survivor" gives -1.
int32_t GameTypeIndex(const std::string& gameType) {
  for (int32_t i = 0; i < 4; ++i) {
    if (gameType == kGameTypes[i]) return i;
  }
  return -1;
}

void ShowDeveloperBoxes(MainSignUpForm& form, bool shown) {
  for (const DeveloperBox& entry : DeveloperBoxes()) {
    CheckBox& box = form.*entry.box;
    box.Enabled = shown;
    box.Visible = shown;
  }
}

void ToggleDeveloperMode(MainSignUpForm& form) {
  // The new state is the opposite of booGMMode. This function writes only the box, never booGMMode
  // itself.
  const bool on = !booGMMode;
  form.chkGMModeOn.SetValue(on ? vbChecked : vbUnchecked);
  if (!on) {
    // No developer option outlives the developer mode.
    for (const DeveloperBox& entry : DeveloperBoxes()) (form.*entry.box).SetValue(vbUnchecked);
  }
  ShowDeveloperBoxes(form, on);
}

// Does nothing when no opener is installed.
void OpenIfInstalled(const std::function<void()>& opener) {
  if (opener) opener();
}

// An opener installed in the lobby's place (a test's), else the lobby's own window.
void OpenEither(const std::function<void()>& installed, void (*own)()) {
  if (installed) {
    installed();
  } else if (own) {
    own();
  }
}

}  // namespace

// Hides and disables the developer boxes unless GM mode is on, restores the window position saved
// in udtEvent and fills the profile list. Nicknames from index 1 up are marked not in use; entry 0
// keeps its flag.
void frmMainSignUp_Form_Load() {
  MainSignUpForm& form = *frmMainSignUp;
  if (!booGMMode) {
    for (const DeveloperBox& entry : DeveloperBoxes()) (form.*entry.box).Enabled = false;
    for (const DeveloperBox& entry : DeveloperBoxes()) (form.*entry.box).Visible = false;
  }
  form.Top = udtEvent.lngWindowTop;
  form.Left = udtEvent.lngWindowLeft;
  FillProfileList(form.cboHumanPlayerNames);
  for (size_t i = 1; i < udtNicknames.size(); ++i) udtNicknames[i].booInUse = false;
}

// Each activation redraws from udtPreferences, so changes made in modal dialogs show when they
// close.
void frmMainSignUp_Form_Activate() {
  RefreshMainScreen();
}

void frmMainSignUp_Form_KeyDown(int32_t& keyCode, int32_t shift) {
  // Shift must equal exactly Ctrl plus Shift, so Ctrl+Shift+Alt is ignored. Setting keyCode to 0
  // consumes the key, so the focused control never sees it.
  if (shift != (vbCtrlMask | vbShiftMask)) return;
  MainSignUpForm& form = *frmMainSignUp;
  if (keyCode == kDeveloperModeKey) {
    ToggleDeveloperMode(form);
    keyCode = 0;
  } else if (keyCode == kAISeatOneKey && booGMMode) {
    CheckBox& box = form.chkUseAILogicForHumanPlay;
    box.SetValue(box.Value() == vbChecked ? vbUnchecked : vbChecked);
    keyCode = 0;
  }
}

void RefreshMainScreen() {
  MainSignUpForm& form = *frmMainSignUp;
  const PreferencesRecord& p = udtPreferences;
  form.cboHumanPlayerNames.Text = p.strHumanPlayerName;
  // An out-of-range level leaves the options as they were instead of indexing past the array.
  if (p.lngHumanPlayerSkillLevel >= 0 && p.lngHumanPlayerSkillLevel <= 3) {
    form.optPlayerSkillLevel[p.lngHumanPlayerSkillLevel].SetValue(true);
  }
  form.lblGameName.Caption = std::string("No-limit Hold'em");
  form.lblGameType.Caption = p.strCurrentGameType;
  ShowListEntry(form.cboCardRoomName, p.strCardroomNamePref);
  ShowListEntry(form.cboTableColor, p.strTableColorPref);
  ShowListEntry(form.cboDeckStyle, p.strDeckStylePref);
  form.txtAIDelay.Text = Format(p.dblComputerAIDelay, "##.0");
  // The timer box is editable only while the profile uses the decision timer.
  form.txtUserSetDecisionTimer.Enabled = p.booUseDecisionTimer;
  form.txtUserSetDecisionTimer.Text = Format(p.lngDecisionTimerValue, "###");

  const int32_t chosen = GameTypeIndex(p.strCurrentGameType);
  // An unknown game type leaves both the options and the panel untouched, and so does an empty
  // result from GameStructurePanelFor.
  if (chosen >= 0) {
    for (int32_t i = 0; i <= 3; ++i) form.optGameType[i].SetValue(i == chosen);
    // The options' handler may have redrawn the screen from a changed profile meanwhile.
    if (auto panel = GameStructurePanelFor(udtPreferences)) ShowPanel(form, *panel);
  }

  // Every preference box is set from the profile, and every developer box from its global flag.
  for (const PreferenceBox& entry : PreferenceBoxes()) {
    (form.*entry.box).SetValue(BoxStateFor(entry, udtPreferences));
  }
  for (const DeveloperBox& entry : DeveloperBoxes()) {
    (form.*entry.box).SetValue(*entry.flag ? vbChecked : vbUnchecked);
  }
}

void frmMainSignUp_cboHumanPlayerNames_Click() {
  // The previous name is kept so that a failed load can restore it. After a successful load the
  // new name is saved as the last active one.
  const std::string previousName = udtPreferences.strHumanPlayerName;
  try {
    const std::string chosen = frmMainSignUp->cboHumanPlayerNames.Text;
    udtPreferences.strHumanPlayerName = chosen;
    if (ReportsDatabaseFailure([&] { LoadPlayerPreferences(chosen); })) {
      // The store has told the user; the profile shown before stays the active one.
      udtPreferences.strHumanPlayerName = previousName;
      RefreshMainScreen();
      return;
    }
    RefreshMainScreen();
    SaveLastActivePlayerName();
  } catch (const std::exception&) {
    MsgBox(
        "The data on this screen has somehow become corrupted. It is recommended you close "
        "down" +
            vbCrLf +
            "Velmora and reboot your computer, then restart Velmora in order to resync all "
            "variables.",
        vbOKOnly, "Corrupted Data");
  }
}

// The index argument is not used; the set option is found by scanning. Survivor (2) and Cash Game
// (3) clear the no-increase and never-broke settings, and Cash Game also clears turbo blinds. Box
// and profile are both written, because RefreshMainScreen resets the boxes from the profile.
void frmMainSignUp_optGameType_Click(int32_t) {
  MainSignUpForm& form = *frmMainSignUp;
  int32_t chosen = -1;
  for (int32_t i = 0; i <= 3 && chosen < 0; ++i) {
    if (form.optGameType[i].Value()) chosen = i;
  }
  if (chosen < 0) return;
  udtPreferences.strCurrentGameType = kGameTypes[chosen];
  if (chosen >= 2) {
    form.chkNeverIncreaseAntesBlinds.SetValue(vbUnchecked);
    form.chkNeverGoBroke.SetValue(vbUnchecked);
    udtPreferences.booNeverIncreaseAntesBlinds = false;
    udtPreferences.booNeverGoBroke = false;
  }
  if (chosen == 3) {
    form.chkTurboBlinds.SetValue(vbUnchecked);
    udtPreferences.booTurboBlindsPref = false;
  }
  RefreshMainScreen();
}

void frmMainSignUp_optPlayerSkillLevel_Click(int32_t index) {
  udtPreferences.lngHumanPlayerSkillLevel = index;
}

void frmMainSignUp_cboCardRoomName_Click() {
  udtPreferences.strCardroomNamePref = frmMainSignUp->cboCardRoomName.Text;
}

void frmMainSignUp_cboTableColor_Click() {
  udtPreferences.strTableColorPref = frmMainSignUp->cboTableColor.Text;
}

void frmMainSignUp_cboDeckStyle_Click() {
  udtPreferences.strDeckStylePref = frmMainSignUp->cboDeckStyle.Text;
}

// Worked example: "-2,5" loses its minus sign and comma to become "25", formats to 25.0, is above
// 5 and so becomes 5.0 with the maximum message. Values between 0.1 and 5 are kept, shown with one
// decimal place.
void frmMainSignUp_txtAIDelay_Validate(bool&) {
  TextBox& box = frmMainSignUp->txtAIDelay;
  try {
    box.Text = RemoveAll(RemoveAll(box.Text, '-'), ',');
    box.Text = Format(Val(box.Text), "#.0");
    const double v = Val(box.Text);
    if (v < 0.1) {
      udtPreferences.dblComputerAIDelay = 0.1;
      box.Text = ".1";
      MsgBox(
          "The minimum AI Delay time allowed is .1, or about 1/10 second. This should be fast "
          "enough" +
              vbCrLf + "to satisfy even the power-players among you.",
          vbOKOnly, "Player Advisement");
    } else if (v > 5) {
      udtPreferences.dblComputerAIDelay = 5.0;
      box.Text = "5.0";
      MsgBox(kAIDelayMaximumAdvice, vbOKOnly, "AI Maximum Limitations");
    } else {
      udtPreferences.dblComputerAIDelay = v;
      box.Text = Format(v, "##.0");
    }
  } catch (const std::exception&) {
    // The check ends here; the field keeps its last good value.
  }
}

// Signs, commas and dots are all stripped, so "1.5" becomes 15 and stays, being within 10 to 180.
// "200" becomes 180 and shows the maximum message.
void frmMainSignUp_txtUserSetDecisionTimer_Validate(bool&) {
  TextBox& box = frmMainSignUp->txtUserSetDecisionTimer;
  try {
    std::string text = box.Text;
    for (char unwanted : {'-', '+', ',', '.'}) text = RemoveAll(text, unwanted);
    box.Text = Format(Int(Val(text)), "###");
    const int32_t v = CLng(Val(box.Text));
    if (v < 10) {
      udtPreferences.lngDecisionTimerValue = 10;
      box.Text = "10";
      MsgBox("The minimum time-limit for the Decision Timer is 10 seconds.", vbOKOnly,
             "Player Advisement");
    } else if (v <= 180) {
      udtPreferences.lngDecisionTimerValue = v;
      box.Text = Format(v, "###");
    } else {
      udtPreferences.lngDecisionTimerValue = 180;
      box.Text = "180";
      MsgBox("The maximum time-limit for the Decision Timer is 180 seconds (3 minutes).", vbOKOnly,
             "Player Advisement");
    }
  } catch (const std::exception&) {
    // A number beyond 32 bits: the field keeps its value and the text stays as it is.
  }
}

void frmMainSignUp_cmdSaveProfile_Click() {
  SavePlayerPreferences(udtPreferences.strHumanPlayerName, udtPreferences,
                        RunAgain(frmMainSignUp->cmdSaveProfile.Caption));
}

std::string SaveActiveProfileLater() {
  // Example: with the caption "Save Active Profile" this returns "Save Active Profile on the main
  // screen."
  return frmMainSignUp->cmdSaveProfile.Caption + " on the main screen.";
}

// Failures while saving or unloading are swallowed, so EndProgram runs in every case.
void frmMainSignUp_cmdExit_Click() {
  try {
    SavePlayerPreferences(udtPreferences.strHumanPlayerName);
    SaveLastActivePlayerName();
    frmMainSignUp->Unload();
  } catch (const std::exception&) {
    // Leaving goes ahead whatever happened on the way.
  }
  EndProgram();
}

void frmMainSignUp_Form_QueryUnload(bool& cancel, int32_t unloadMode) {
  // Only a close from the window's control menu is redirected: that unload is cancelled and Exit
  // runs, saving and unloading the window itself. Other unload modes pass through.
  if (unloadMode != vbFormControlMenu) return;
  // Exit unloads the window itself; this unload gives way to it.
  cancel = true;
  frmMainSignUp_cmdExit_Click();
}

void frmMainSignUp_cmdSetupStructure_Click() {
  MainSignUpForm& form = *frmMainSignUp;
  const LobbyWindows& windows = InstalledLobbyWindows();
  const std::function<void()>* openers[4] = {&windows.tournamentSetup, &windows.sitAndGoSetup,
                                             &windows.survivorSetup, &windows.cashGameSetup};
  void (*const own[4])() = {ShowTournamentSetup, ShowSitAndGoSetup, ShowSurvivorSetup,
                            ShowCashGameSetup};
  // Opens the setup dialog for the first option that is set; if none is set, nothing opens.
  for (int32_t i = 0; i <= 3; ++i) {
    if (form.optGameType[i].Value()) {
      OpenEither(*openers[i], own[i]);
      return;
    }
  }
}

void frmMainSignUp_cmdCreateNewStructure_Click() {
  OpenEither(InstalledLobbyWindows().createNewStructure, ShowCreateNewBlindStructure);
}

void frmMainSignUp_cmdViewHistory_Click() {
  OpenIfInstalled(InstalledLobbyWindows().viewHistory);
}

void frmMainSignUp_cmdAddPlayerProfile_Click() {
  const std::string name = TrimmedProfileName(
      InputBox("Enter the screen name of the new player:", "Add Player Profile"));
  // An input that is empty after trimming, such as a cancelled box, adds nothing, and a name that
  // already has a profile is refused.
  if (name.empty()) return;
  if (ProfileNameExists(name)) {
    MsgBox("A player named '" + name + "' already has a profile.", vbOKOnly, "Cardroom Manager");
    return;
  }
  // The active profile and its unread flag are copied before SetDefaultPreferences overwrites
  // udtPreferences, so a refused save can restore both. On success the new profile, built from the
  // defaults, becomes the active one.
  const PreferencesRecord active = udtPreferences;
  const bool activeUnread = udtUnreadProfiles.booActiveUnread;
  SetDefaultPreferences();
  udtPreferences.strHumanPlayerName = name;
  // Refused, the name is still free: Add takes it again once the file can be written, and the
  // main screen goes on with the profile that is there.
  if (!SavePlayerPreferences(name, udtPreferences,
                             RunAgain(frmMainSignUp->cmdAddPlayerProfile.Caption),
                             "The profile '" + name + "' was not added.")) {
    udtPreferences = active;
    udtUnreadProfiles.booActiveUnread = activeUnread;
    return;
  }
  SaveLastActivePlayerName();
  LoadProfileNames();
  FillProfileList(frmMainSignUp->cboHumanPlayerNames);
  RefreshMainScreen();
}

void frmMainSignUp_cmdDeletePlayerProfile_Click() {
  const std::string name = udtPreferences.strHumanPlayerName;
  // Names are read from index 1 onward, so a size of 2 means only one profile is left.
  if (strProfileNames.size() <= 2) {
    MsgBox("The last player profile can not be deleted.", vbOKOnly, "Cardroom Manager");
    return;
  }
  if (MsgBox("Delete the player profile '" + name + "' and all of its preferences?", vbYesNo,
             "Cardroom Manager") != vbYes) {
    return;
  }
  if (!DeleteProfile(name)) return;
  LoadProfileNames();
  FillProfileList(frmMainSignUp->cboHumanPlayerNames);
  // The first remaining profile becomes active, or "Hero" if the list holds none.
  const std::string next = strProfileNames.size() > 1 ? strProfileNames[1] : "Hero";
  udtPreferences.strHumanPlayerName = next;
  LoadPlayerPreferences(next);
  SaveLastActivePlayerName();
  RefreshMainScreen();
}

}  // namespace velmora
