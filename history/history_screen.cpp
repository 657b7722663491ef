/*
 * Opens and wires the history screen: InstallHistoryScreen puts ShowHistoryScreen into the lobby's
 * window table, and AttachHistoryHandlers binds the click handlers and right-button help of a
 * freshly built form. On load the form sits over the main screen, carries the active player's
 * name, and selects the current game type, which shows that type's view. The help texts come from
 * one table, matched to controls by their names.
 */
#include "history/history_screen.h"

#include <array>
#include <exception>

#include "core/preferences_state.h"
#include "history/frmHandArchiveReview.h"
#include "history/frmHistory.h"
#include "history/history_deletion.h"
#include "history/history_views.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/main_screen/lobby_services.h"
#include "table/view/help_text_box.h"

namespace velmora {

namespace {

// One help entry: the name of its control, the height of the text area and the box's left and top,
// in the order ShowHistoryHelpText takes them.
struct HistoryHelp {
  const char* control;
  int32_t textHeight, left, top;
  const char* text;
};

// An entry whose name matches no control of the form attaches nothing; the cmdDeleteAll and
// imgToggleInlineBrickMortar boxes open at the same place, 380 by 330.
const std::array<HistoryHelp, 7> kHelp{{
    {"cmdDeleteEntry", 117, 290, 280,
     "Deletes all HIGHLIGHTED records from the visible history grid. Will delete a single "
     "highlighted line if you have designated one, or will delete the first record in the grid if "
     "you have not. Click any record to highlight the line for deletion (assuming you have at "
     "least one record displayed in the grid), or hold down your left mouse button to highlight "
     "multiple lines."},
    {"cmdDeleteAll", 42, 380, 330,
     "Deletes ALL visible records in the display grid for the designated game type. This process "
     "cannot be reversed."},
    {"cmdExit", 32, 455, 350,
     "Exits the history screen and returns you to the Main Sign-up screen."},
    {"cmdHandArchive", 83, 345, 10,
     "Contains a text summary of all individual hands saved during game play. This includes the "
     "hands saved by all player profiles on this computer. Each archived hand contains the name of "
     "the specific player who saved it at the top of the hand summary."},
    {"fraGameType", 97, 50, 65,
     "Displays the game 'type' for the user history you are currently viewing. To view the "
     "archived records for a different game 'type' click the arrow to reveal the drop-down list of "
     "alternate game types. Records for completed games are automatically archived for all game "
     "types."},
    {"imgToggleInlineBrickMortar", 110, 380, 330,
     "Toggles between displaying total hours played 'online', or total hours played in a live game "
     "(brick and mortar). Many more hands can be played online, with a computer dealer, in the "
     "same amount of time. This must be taken into account if you are to accurately gauge your "
     "predicted hourly income according to which type of medium you most often play."},
    {"lblActivePlayerNameHeader", 32, 260, 65,
     "The name of the user (human player) whose history archive is currently being viewed."},
}};

void AttachHelp(HistoryForm& form) {
  for (const HistoryHelp& help : kHelp) {
    for (Control* control : form.Controls()) {
      if (control->Name != help.control) continue;
      // The lambda captures the entry by reference; kHelp is a namespace-scope array, so the entry
      // still exists at every later right-click.
      AttachRightButtonHelp(
          *control,
          [&help] { ShowHistoryHelpText(help.textHeight, help.left, help.top, help.text); },
          HideHistoryHelpText);
    }
  }
}

// Puts the game type into the selector; picking its entry runs the selector's click, which
// shows the type's view. A type outside the list shows no view.
void ChooseGameType(ComboBox& selector, const std::string& gameType) {
  for (int32_t i = 0; i < selector.ListCount(); ++i) {
    if (selector.List[static_cast<size_t>(i)] == gameType) {
      selector.SetListIndex(i);
      return;
    }
  }
  // With no matching entry, the text is set directly and the click handler is called here, since
  // no list index was picked.
  selector.Text = gameType;
  frmHistory_cboGameType_Click();
}

}  // namespace

void ShowHistoryScreen() {
  frmHistory->Show(vbModal);
}

void InstallHistoryScreen() {
  LobbyWindows windows = InstalledLobbyWindows();
  windows.viewHistory = ShowHistoryScreen;
  SetLobbyWindows(std::move(windows));
}

void frmHistory_Form_Load() {
  HistoryForm& form = *frmHistory;
  // An exception skips only the steps after it; the window still opens.
  try {
    // Over the main screen's top left corner.
    if (frmMainSignUp.Exists()) {
      // The position is copied only when the main screen is loaded; otherwise the form keeps its
      // own position.
      form.Top = frmMainSignUp->Top;
      form.Left = frmMainSignUp->Left;
    }
    const std::string& name = udtPreferences.strHumanPlayerName;
    form.Caption = "Archived history for '" + name + "'";
    form.lblActivePlayerNameHeader.Caption = name;
    // Runs after the captions, since picking the type runs the selector's click and shows a view.
    ChooseGameType(form.cboGameType, udtPreferences.strCurrentGameType);
  } catch (const std::exception&) {
    // The window opens with whatever was set up.
  }
}

void frmHistory_cmdExit_Click() {
  frmHistory->Unload();
}

void frmHistory_cmdHandArchive_Click() {
  try {
    frmHandArchiveReview->Show(vbModal);
  } catch (const std::exception&) {
    // If the modal browser throws, the browser is unloaded when it is still loaded.
    if (frmHandArchiveReview.Exists()) frmHandArchiveReview->Unload();
  }
}

// Every help entry draws into the same picture box, label and text box.
void ShowHistoryHelpText(int32_t textHeight, int32_t left, int32_t top, const std::string& text) {
  HistoryForm& form = *frmHistory;
  ShowHelpTextBox(form.picHelpTextBox, form.lblHelpTextBackground, form.txtHelpText, textHeight,
                  left, top, text);
}

void HideHistoryHelpText() {
  HistoryForm& form = *frmHistory;
  HideHelpTextBox(form.picHelpTextBox, form.txtHelpText);
}

// Form_Load is set here as well, so this must run before the form is shown for the load to place
// and caption it.
void AttachHistoryHandlers(HistoryForm& form) {
  form.Form_Load = frmHistory_Form_Load;
  form.cboGameType.Click = frmHistory_cboGameType_Click;
  form.cmdExit.Click = frmHistory_cmdExit_Click;
  form.cmdHandArchive.Click = frmHistory_cmdHandArchive_Click;
  form.cmdDeleteAll.Click = frmHistory_cmdDeleteAll_Click;
  form.cmdDeleteEntry.Click = frmHistory_cmdDeleteEntry_Click;
  form.imgToggleInlineBrickMortar.Click = frmHistory_imgToggleInlineBrickMortar_Click;
  AttachHelp(form);
}

}  // namespace velmora
