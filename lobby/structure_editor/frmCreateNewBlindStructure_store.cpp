// The editor's stored structures: the list and the active structure at opening, loading a
// choice into the grid, the two modes, Update/Save with its checks and Delete with the
// repair of the profile's preferred structures.
#include <array>
#include <exception>

#include "core/blind_structures.h"
#include "core/database_messages.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/profile_store.h"
#include "lobby/event_setup/setup_texts.h"
#include "lobby/event_setup/setup_values.h"
#include "lobby/event_setup/structure_list.h"
#include "lobby/main_screen/main_screen.h"
#include "lobby/structure_editor/frmCreateNewBlindStructure.h"
#include "platform/forms/text_case.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

using F = CreateNewBlindStructureForm;

// The mark for an unused grid box: AmountBox writes it for a stored 0, and PassOverGrid writes it
// into the rows it blanks.
constexpr char kNone[] = "-";
// The name box's colour while it is locked in update mode; create mode puts vbWhite back.
constexpr int32_t kGrey = RGB(128, 128, 128);

// Every handler here reads and writes the single editor form through this pointer.
F& Editor() {
  return *frmCreateNewBlindStructure;
}

// Puts vbCrLf between lines, with none before the first or after the last; e.g. {"a", "b"} gives
// "a", vbCrLf, "b", and an empty list gives "".
std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += (text.empty() ? "" : vbCrLf) + line;
  return text;
}

// The ending shared by every store-failure message. Each caller's first line stops at "possibly
// resulting in", and this text goes on with "corrupted data."
const std::string kViewFailureTail =
    Lines({"corrupted data. It is recommended you back out of this screen, then come back to it",
           "in order to resync all variables. If the problem persists, reboot your computer, and",
           "restart Velmora."});

// `undone`: what the failed command did not do, for a box that tells the database's trouble;
// `instead` as for ShowFailure.
void ShowStoreFailure(const char* firstLine, const char* undone, std::string_view instead = "") {
  // The caller's line and the shared ending are joined by a line break. "Corrupted Data" is the
  // box's title.
  ShowFailure("Corrupted Data", std::string(firstLine) + vbCrLf + kViewFailureTail, undone,
              instead);
}

// A stored 0 shows as the unused mark, and any other amount as plain digits; e.g. 2500 gives
// "2500".
std::string AmountBox(int32_t amount) {
  return amount != 0 ? Format(amount, "#########") : kNone;
}

// Read afresh at each use, so Save acts on the option as it stands when the button is pressed.
bool UpdateMode() {
  return Editor().optUpdateActiveStructure.Value();
}

// Shown both by the update option and by Save; neither changes anything after showing it.
void ShowNoActiveStructure() {
  MsgBox(Lines({"In order to update a blind structure with new values you must first",
                "make that structure the active one (click the down-arrow)."}),
         vbOKOnly, "No Active Structure");
}

// The refusal still returns when the focus cannot be moved.
void FocusNameBox() {
  try {
    Editor().txtNewOrUpdatedStructureName.SetFocus();
  } catch (const std::exception&) {
    // A window not on the screen takes no focus.
  }
}

// Refuses a new name with `message` under `title`; false when the name may be used.
bool RefuseName(const std::string& message, const char* title) {
  // Always returns false, so a check can end with `return RefuseName(...)`.
  MsgBox(message, vbOKOnly, title);
  FocusNameBox();
  return false;
}

// The checks of a new structure's name; trims it in the box on the way.
bool NewNameAccepted() {
  // The checks run in order, and the first one that fails stops the rest: empty, then begins with
  // a number, then shorter than 3, then already listed.
  F& form = Editor();
  TextBox& box = form.txtNewOrUpdatedStructureName;
  // An empty box is unlocked and filled with a sample name before it is refused.
  if (box.Text.empty()) {
    MsgBox("You must type in a name for your new structure.", vbOKOnly, "New Structure Name");
    box.Locked = false;
    box.Text = "New Structure Name";
    FocusNameBox();
    return false;
  }
  // Only spaces at the two ends are trimmed; e.g. "  Deep Stack  " becomes "Deep Stack". A name of
  // spaces alone becomes "" and then fails the length check.
  const size_t first = box.Text.find_first_not_of(' ');
  box.Text = first == std::string::npos
                 ? ""
                 : box.Text.substr(first, box.Text.find_last_not_of(' ') - first + 1);
  // Refuses a name whose leading number is above zero, such as "5 Max".
  if (Val(box.Text) > 0) {
    return RefuseName("Please use a structure name that does not begin with a numeral.",
                      "New Structure Name");
  }
  if (box.Text.size() < 3) {
    return RefuseName("The new stucture's name must be at least 3 characters in length.",
                      "New Structure Name");
  }
  // The comparison ignores case, so "turbo" matches a listed "Turbo". The box shows the listed
  // spelling while the message is up and is then emptied.
  for (const std::string& listed : form.cboStructuresList.List) {
    if (LowerCase(listed) != LowerCase(box.Text)) continue;
    box.Text = listed;
    MsgBox("There is already a structure by that name in your archive. Please try another name.",
           vbOKOnly, "Duplicate Structure Name");
    box.Text.clear();
    FocusNameBox();
    return false;
  }
  return true;
}

// From the last level down: blank every row after the last legal one and lift the blinds of
// the rows before it to the minimums. Returns the last legal level (0: none) and whether
// anything had to be lifted.
std::pair<int32_t, bool> PassOverGrid() {
  // Rows are read from 50 down to 1, so the first legal row met is the last level of the
  // structure.
  F& form = Editor();
  int32_t last = 0;
  bool clean = true;
  for (int32_t n = 50; n >= 1; --n) {
    TextBox& smallBlind = form.txtSmallBlindRoundIncrease[n];
    TextBox& bigBlind = form.txtBigBlindRoundIncrease[n];
    // A row is legal on its minimums alone; a small blind at or above the big blind still counts
    // as legal here.
    const bool legal = Val(smallBlind.Text) >= 1 && Val(bigBlind.Text) >= 2;
    if (last == 0 && legal) {
      last = n;
    } else if (last == 0) {
      // Rows after the last legal one are blanked, Ante included, so no stray ante outlives its
      // blinds.
      form.txtAnteIncreaseByRound[n].Text = kNone;
      smallBlind.Text = kNone;
      bigBlind.Text = kNone;
    } else if (!legal) {
      // Only the blind that is short is lifted, and the Ante is left alone. E.g. rows 1 "10/20", 2
      // "0/40", 3 "50/100" give last 3, row 2's SB becomes "1", and clean becomes false.
      if (Val(bigBlind.Text) < 2) bigBlind.Text = "2";
      if (Val(smallBlind.Text) < 1) smallBlind.Text = "1";
      clean = false;
    }
  }
  return {last, clean};
}

// The grid into the event's level arrays, the transfer area of SaveBlindStructure.
void CopyGridToLevels() {
  // Rows 1 to 50 go to the same index of each array, and element 0 is never written. This must run
  // before SaveBlindStructure, which reads these arrays.
  F& form = Editor();
  for (int32_t n = 1; n <= 50; ++n) {
    const auto i = static_cast<size_t>(n);
    udtEvent.lngLevelAntes[i] = CLng(Val(form.txtAnteIncreaseByRound[n].Text));
    udtEvent.lngLevelSmallBlinds[i] = CLng(Val(form.txtSmallBlindRoundIncrease[n].Text));
    udtEvent.lngLevelBigBlinds[i] = CLng(Val(form.txtBigBlindRoundIncrease[n].Text));
  }
}

// Checks the box being edited before the grid is read, so a half-typed value is never stored
// as it stands.
void CheckBoxBeingEdited() {
  // When Save is clicked, the box last typed into may not have run its check yet. Raising its
  // Validate here applies the same corrections as leaving it would. The cancel flag is ignored,
  // and a focus on no control or on a control that is not a text box does nothing.
  Control* active = Editor().ActiveControl();
  if (!active || active->Kind() != ControlKind::TextBox) return;
  bool cancel = false;
  active->RaiseValidate(cancel);
}

// The order matters. The zero hands-per-level question comes first, so Cancel there leaves the
// grid untouched. PassOverGrid then rewrites the grid, and its changes stay even when the
// structure is refused, so the user sees the lifted values.
bool GridAccepted() {
  if (Val(Editor().txtRecommendedHandsPerLevel.Text) == 0 &&
      MsgBox(Lines({"The 'recommended hands-per-level' for this structure is set at zero, meaning "
                    "there",
                    "will be no reminder for you in the future when using the structure. While "
                    "this only",
                    "acts as a reminder for a structure (you may still set it at whatever you "
                    "wish under",
                    "your personal preferences), others using your computer may not know at what "
                    "value to",
                    "set there own preferences to get maximum gain from the structure. Click "
                    "'Cancel' to",
                    "set a recommended H.P.L. value, or click 'Okay' to save the structure as it "
                    "is now."}),
             vbOKCancel, "Missing Data") == vbCancel) {
    return false;
  }
  const auto [last, clean] = PassOverGrid();
  // Zero means not one row met SB 1 / BB 2, and every row has now been blanked.
  if (last == 0) {
    MsgBox(
        Lines({"Your structure must possess at least 1 legal line of values (SB/BB) in order to",
               "function properly. If for some reason you wish to set just one level of blinds,",
               "then use legal minimums for the Small Blind and Big Blind (the Ante may be zero)",
               "in the first row, then click 'Save' again to accept the new structure."}),
        vbOKOnly, "Structure Data Incomplete");
    return false;
  }
  // A clean grid skips the question; otherwise only Cancel refuses, leaving the lifted values in
  // the grid to edit.
  return clean ||
         MsgBox(Lines({"Your structure possessed illegal values in either of the SB/BB grid "
                       "squares, which",
                       "must meet the minimum required values (SB=1, BB=2). These minimum values "
                       "have been",
                       "inserted where necessary, but may have unsatisfactorily altered your "
                       "structure. Click",
                       "'Cancel' to make further adjustments, or 'Okay' to accept the structure as "
                       "it is now."}),
                vbOKCancel, "Corrupt Data") != vbCancel;
}

// The game types whose preferred structure is `name`, in the order they are repaired, with
// the box each shows.
struct Repair {
  // The game type that PreferredStructureOf is asked about.
  const char* gameType;
  // Null means the game type is repaired without a message.
  const char* notice;
};
// The index of each entry matches the flags that Delete builds and passes to RepairPreferences.
constexpr std::array<Repair, 3> kRepairs{{
    {"Tournament", nullptr},
    {"Sit and Go",
     "The deleted structure was your currently preferred structure for 'Sit and Go's'.\r\n"
     "Velmora has auto replaced it with 'Velmora Default' until you have a chance to set a new\r\n"
     "preferred 'Sit and Go' structure."},
    {"Survivor",
     "The deleted structure was your currently preferred structure for 'Survivor'. Velmora\r\n"
     "has auto replaced it with 'Velmora Default' until you have a chance to set a new\r\n"
     "preferred 'Survivor' structure."},
}};

// Runs after the list has selected the default, and writes the id of that selected entry. It does
// nothing unless the selection really is the default name with an id. Each flagged game type gets
// the default's name and id written through the choice PreferredStructureOf returns. The
// preferences are saved once, and only if at least one was changed.
void RepairPreferences(const std::array<bool, 3>& preferred) {
  const std::optional<int32_t> id = SelectedStructureID(Editor().cboStructuresList);
  if (!id || Editor().cboStructuresList.Text != kDefaultBlindStructureName) return;
  bool repaired = false;
  for (size_t i = 0; i < kRepairs.size(); ++i) {
    if (!preferred[i]) continue;
    const StructureChoice choice = *PreferredStructureOf(kRepairs[i].gameType);
    *choice.name = kDefaultBlindStructureName;
    *choice.id = *id;
    if (kRepairs[i].notice) MsgBox(kRepairs[i].notice, vbOKOnly, "Personal Preference Update");
    repaired = true;
  }
  if (repaired) {
    SavePlayerPreferences(udtPreferences.strHumanPlayerName, udtPreferences,
                          SaveActiveProfileLater());
  }
}

}  // namespace

void ShowCreateNewBlindStructure() {
  frmCreateNewBlindStructure->Show(vbModal);
}

// The form is placed at the main screen first. The list is then filled knowing the Tournament
// structure and the structure of the current game type. Any failure goes to the general setup
// error box.
void frmCreateNewBlindStructure_Form_Load() {
  F& form = Editor();
  try {
    PlaceAtMainScreen(form);
    FillStructureList(form.cboStructuresList, PreferredStructureOf("Tournament"),
                      PreferredStructureOf(udtPreferences.strCurrentGameType));
  } catch (const std::exception&) {
    ShowSetupSoftwareError(false);
  }
}

// A name the store does not find leaves the grid as it was. Every stored level fills rows 1 to 50,
// each zero showing as "-".
void frmCreateNewBlindStructure_cboStructuresList_Click() {
  F& form = Editor();
  try {
    if (const auto stored = ReadBlindStructure(form.cboStructuresList.Text)) {
      form.txtStructureID.Text = Format(stored->id, "##0");
      form.txtRecommendedHandsPerLevel.Text = Format(stored->recommendedHands, "##0");
      form.txtRecommendedStartingChipstack.Text = Format(stored->recommendedChips, "########");
      for (int32_t n = 1; n <= 50; ++n) {
        const auto i = static_cast<size_t>(n);
        form.txtAnteIncreaseByRound[n].Text = AmountBox(stored->levels.antes[i]);
        form.txtSmallBlindRoundIncrease[n].Text = AmountBox(stored->levels.smallBlinds[i]);
        form.txtBigBlindRoundIncrease[n].Text = AmountBox(stored->levels.bigBlinds[i]);
      }
    }
  } catch (const std::exception&) {
    ShowStoreFailure(
        "There was an error when you attempted to view your structures, possibly resulting in", "");
  }
  // Outside the try, so every choice ends in create mode, even one whose read failed.
  form.optCreateANewStructure.SetValue(true);
}

// Clears and unlocks the name box for a new name.
void frmCreateNewBlindStructure_optCreateANewStructure_Click() {
  TextBox& name = Editor().txtNewOrUpdatedStructureName;
  name.Text.clear();
  name.Locked = false;
  name.BackColor = vbWhite;
}

// Without an active structure it only explains and changes nothing. Otherwise the name box is
// locked and greyed, because in update mode Save uses the list's text as the name.
void frmCreateNewBlindStructure_optUpdateActiveStructure_Click() {
  F& form = Editor();
  if (form.cboStructuresList.Text.empty()) {
    ShowNoActiveStructure();
    return;
  }
  TextBox& name = form.txtNewOrUpdatedStructureName;
  name.Locked = true;
  name.Text.clear();
  name.BackColor = kGrey;
}

// The order matters. The box being edited is checked first, so the grid is read corrected. The
// mode-specific refusals follow, then the name checks (create mode only), then the grid checks
// that may rewrite it. Only then is the grid copied for the store.
void frmCreateNewBlindStructure_cmdSaveNewBlindStructure_Click() {
  F& form = Editor();
  CheckBoxBeingEdited();
  const std::string active = form.cboStructuresList.Text;
  // The default structure is refused in update mode alone; creating a new structure from its
  // values is allowed.
  if (UpdateMode() && active == kDefaultBlindStructureName) {
    MsgBox(Lines({"For your own protection (the integrity of your software), the Velmora Default",
                  "blind structure may not be altered in any way. If you wish to use it as",
                  "the basis for a new blind structure, then customize the blind values as",
                  "desired, clear the 'Update' checkbox, check the option to 'Create a New",
                  "Structure', and enter a name for your new structure. Once completed, click",
                  "the 'Update/Save' button again."}),
           vbOKOnly, "Software Integrity Protection");
    return;
  }
  if (UpdateMode() && active.empty()) {
    ShowNoActiveStructure();
    return;
  }
  if (!UpdateMode() && !NewNameAccepted()) return;
  if (!GridAccepted()) return;
  try {
    CopyGridToLevels();
    // Update mode stores under the active structure's name, and create mode under the checked name
    // from the box.
    const std::string name = UpdateMode() ? active : form.txtNewOrUpdatedStructureName.Text;
    // Refused, the grid and the name stay for the button to be pressed again.
    if (!SaveBlindStructure(name, CLng(Val(form.txtRecommendedStartingChipstack.Text)),
                            CLng(Val(form.txtRecommendedHandsPerLevel.Text)),
                            RunAgain(form.cmdSaveNewBlindStructure.Caption))) {
      return;
    }
    if (UpdateMode()) {
      MsgBox("The '" + active + "' blind structure has been successfully updated.", vbOKOnly,
             "Update Current Structure");
    } else {
      // The new entry's id is looked up by name after saving, so the list holds the id the store
      // gave it.
      AddStructureEntry(form.cboStructuresList, name, FindBlindStructureID(name));
      SelectStructureEntry(form.cboStructuresList, name);
      MsgBox("The '" + name + "' blind structure has been successfully created.", vbOKOnly,
             "New Structure Creation");
    }
    // Cleared after either success, so a second press in create mode has to type a name again.
    form.txtNewOrUpdatedStructureName.Text.clear();
  } catch (const std::exception&) {
    ShowSetupSoftwareError(false);
  }
}

// The default is refused first. Only Yes goes ahead, and No and Cancel both stop. The flags of
// which game types preferred the deleted name are taken before anything is repaired.
void frmCreateNewBlindStructure_cmdDeleteStructure_Click() {
  F& form = Editor();
  const std::string name = form.cboStructuresList.Text;
  if (name == kDefaultBlindStructureName) {
    MsgBox(Lines({"For your protection, 'Velmora Default' cannot be deleted from your structure "
                  "list.",
                  "The reason is three-fold: 1) To make sure you always have a 'reasonable' "
                  "template",
                  "from which to work when developing new structures, 2) To make sure those games",
                  "that require a blind structure always have one available, 3) To have a default",
                  "blind structure adequate for all game types to fall back on in case you delete",
                  "your currently preferred structure for any given game type."}),
           vbOKOnly, "Software Integrity");
    return;
  }
  if (MsgBox("Delete '" + name + "' from your structure archives?", vbYesNoCancel,
             "Confirm Deletion of Structure") != vbYes) {
    return;
  }
  bool deleted = false;
  try {
    // False means the store held no record by this name, and nothing else is changed.
    deleted = DeleteBlindStructure(name);
    if (!deleted) {
      MsgBox(Lines({"There is no matching record in your archives. Recommend re-starting Velmora",
                    "to synchronize the software (problem is probably due to a record being",
                    "manually deleted from the DB). If that doesn't work software may have",
                    "to be re-installed."}),
             vbOKOnly, "DB Out of Sync Error");
      return;
    }
    std::array<bool, 3> preferred{};
    for (size_t i = 0; i < kRepairs.size(); ++i) {
      // Compared by exact name against each game type's preferred structure, in the order of
      // kRepairs.
      preferred[i] = *PreferredStructureOf(kRepairs[i].gameType)->name == name;
    }
    MsgBox("Structure deleted.", vbOKOnly, "Deletion Confirmed");
    // The list is refilled from the store, then the default is selected, so RepairPreferences can
    // read the default's id from the selection.
    ListStoredStructures(form.cboStructuresList);
    // If the default cannot be listed, the deletion stands, but no preference is repaired.
    if (!EnsureDefaultListed(form.cboStructuresList)) return;
    SelectStructureEntry(form.cboStructuresList, kDefaultBlindStructureName);
    RepairPreferences(preferred);
  } catch (const std::exception&) {
    // Once deleted, it is only the list that failed to refresh.
    ShowStoreFailure(
        "There was an error when you attempted to delete a structure, possibly resulting in",
        deleted ? "" : "The structure was not deleted.",
        deleted ? "" : RunAgain(form.cmdDeleteStructure.Caption));
  }
}

void frmCreateNewBlindStructure_cmdCancel_Click() {
  Editor().Unload();
}

// Ties every editor event to its handler here or in the grid code; it must run before the form is
// loaded.
void AttachBlindEditorHandlers(F& form) {
  form.Form_Load = frmCreateNewBlindStructure_Form_Load;
  form.cboStructuresList.Click = frmCreateNewBlindStructure_cboStructuresList_Click;
  form.optCreateANewStructure.Click = frmCreateNewBlindStructure_optCreateANewStructure_Click;
  form.optUpdateActiveStructure.Click = frmCreateNewBlindStructure_optUpdateActiveStructure_Click;
  form.cmdSaveNewBlindStructure.Click = frmCreateNewBlindStructure_cmdSaveNewBlindStructure_Click;
  form.cmdDeleteStructure.Click = frmCreateNewBlindStructure_cmdDeleteStructure_Click;
  form.cmdCancel.Click = frmCreateNewBlindStructure_cmdCancel_Click;
  form.cmdEraseGrid.Click = frmCreateNewBlindStructure_cmdEraseGrid_Click;
  form.txtRecommendedHandsPerLevel.Validate =
      frmCreateNewBlindStructure_txtRecommendedHandsPerLevel_Validate;
  form.txtRecommendedStartingChipstack.Validate =
      frmCreateNewBlindStructure_txtRecommendedStartingChipstack_Validate;
  form.txtAnteIncreaseByRound.Validate = frmCreateNewBlindStructure_txtAnteIncreaseByRound_Validate;
  form.txtSmallBlindRoundIncrease.Validate =
      frmCreateNewBlindStructure_txtSmallBlindRoundIncrease_Validate;
  form.txtBigBlindRoundIncrease.Validate =
      frmCreateNewBlindStructure_txtBigBlindRoundIncrease_Validate;
  for (auto* column : {&form.txtAnteIncreaseByRound, &form.txtSmallBlindRoundIncrease,
                       &form.txtBigBlindRoundIncrease}) {
    // The lambda captures the column's address, so each index reaches its own column's box, and it
    // stays valid only while the form lives.
    column->GotFocus = [column](int32_t index) {
      frmCreateNewBlindStructure_GridBox_GotFocus((*column)[index]);
    };
  }
}

}  // namespace velmora
