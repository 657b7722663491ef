/*
 * Lays out the blind-structure editor. The constructor builds the dialog window, then the left
 * frame with the structure list, its ID, delete, the update-or-create choice, the new name, save
 * and the two recommended values. Next it builds the right frame's grid of 50 levels, set as two
 * side-by-side blocks of 25 rows, followed by the bottom buttons and the instruction image. Help
 * entries and event handlers are attached last, once every control exists. The Column constants
 * place both the block headers and the grid boxes, which keeps each header over its column in both
 * blocks.
 */
#include "lobby/structure_editor/frmCreateNewBlindStructure.h"

#include <array>

#include "lobby/event_setup/setup_layout.h"

namespace velmora {

namespace {

// This is the row pitch of the grid. A box is 19 high and a level number 18, which leaves a gap
// below each row.
constexpr int32_t kRowSpacing = 20;
// A level's block is (level - 1) / 25 and its row is (level - 1) % 25. Level 26 goes to block 1,
// row 0, and level 50 to block 1, row 24.
constexpr int32_t kLevelsPerBlock = 25;

// Left, width and the most characters of each column of a block.
struct Column {
  // left is measured from the left edge of a block, so the same column serves both blocks once the
  // block offset is added. maxLength becomes the box's character limit.
  int32_t left, width, maxLength;
};
constexpr Column kLevelColumn{8, 30, 0};
constexpr Column kAnteColumn{42, 62, 7};
constexpr Column kSmallBlindColumn{108, 62, 7};
constexpr Column kBigBlindColumn{174, 62, 8};
// This is the horizontal offset of the second block. The big-blind column ends at 174 + 62 = 236,
// inside 245. In block 1 that column ends at 245 + 236 = 481, within the 500-wide frame.
constexpr int32_t kBlockWidth = 245;

// There are fifteen entries, each keyed by a control name, with three numbers and a text.
// AttachHelpEntries hands them to the show and hide functions passed with them in the constructor.
const std::array<HelpEntry, 15> kHelp{{
    {"cmdCancel", 54, 175, 435,
     "Click this button to 'Exit' this screen without any further updates/changes. All existing "
     "input/changes will be lost (if they haven't already been saved)."},
    {"cmdDeleteStructure", 45, 295, 20,
     "Permanently DELETES the currently displayed blind structure. The structure 'Velmora "
     "Default' can not be deleted from your list of structures."},
    {"cmdEraseGrid", 35, 450, 30,
     "This button will clear all current values from the structure grid below."},
    {"cmdSaveNewBlindStructure", 97, 290, 395,
     "Once you have made all adjustments to the active blind structure (Update), or have entered "
     "all desired values for a new blind structure (Save), click this button to preserve your "
     "work. Once archived, both new and updated structures will be available to all tournament "
     "style events."},
    {"fraActiveStructureName", 287, 300, 5,
     "This area displays the name of the currently active blind structure (in the drop-down "
     "box), and other info pertinent to that structure such as the 'recommended' starting "
     "chipstack and hands-per-level values. It also contains a box for entering the name of a new "
     "structure when you desire to create a custom structure on your own. Custom structures will "
     "be added to your list of options on all tournament style events. To the right is a grid "
     "holding all Ante/Blind values for the currently active structure. These values can be "
     "altered for all structures except the 'Velmora Default' structure.\r\n\r\nClick the "
     "down-arrow in the active structure name box to view a drop-down list of other existing "
     "structure options (if present). These existing structures may be used to form the basis "
     "for any new custom structure, possibly saving you some time entering your new structure "
     "values."},
    {"imgNewStructureCreationInstructions", 490, 290, 20,
     "Begin creating a new blind structure by using an existing format, or clear the entire grid "
     "by clicking the 'Clear Grid' button in the upper right hand corner of screen. Blind values "
     "normally begin low and rise with each passing round, gradually putting more pressure on "
     "players to get involved. It is recommended to start your entries in the Small Blind "
     "column, which automatically doubles the entered value in the parallel Big Blind column. If "
     "you wish to enter alternate BB values you may override them manually. You don't need to "
     "use all 50 rounds, just as many as you feel necessary. When finished, go back and enter "
     "your desired Ante values. Antes will typically range approximately 10-15% of the active BB "
     "value.\r\n\r\nFinally, on the left side of the screen, check the option to 'Create a new "
     "structure', enter a new structure name, a recommended starting chipstack (if desired), and "
     "a recommended hands-per-level value that future players may reference. A standard value "
     "would typically be around 10-18 hands per blind level. Use a value of 1 hand per minute of "
     "actual level time to simulate online play, and perhaps 1 hand per 1.5-2 minutes of level "
     "time in brick and mortar simulations. For example, if the blinds in your weekly home "
     "tournament rise every 30 minutes real-time, you can simulate this very closely in Velmora "
     "by entering a value of around 15-18 hands per level.\r\n\r\nOnce completed, click the "
     "'Update/Save New Structure' button. Your new structure will then become a permanent option "
     "on all tournament style events."},
    {"Label2", 40, 290, 130,
     "This is where you will input the name of any new custom structure you create."},
    {"Label3", 135, 290, 320,
     "When creating a custom blind structure you have the option of entering a recommended "
     "'hands-per-level' value as a reference to players in the future. This is a recommendation "
     "only, and future players will not be obliged to use your recommendation. When a structure "
     "has a 'recommended' hands-per-level value, it can be viewed by passing your mouse cursor "
     "over the starting hands-per-level input box on any tournament screen."},
    {"Label4", 135, 290, 270,
     "When creating a custom blind structure you have the option of entering a recommended "
     "starting chipstack value as a reference to players in the future. This is a recommendation "
     "only, and future players will not be obliged to use your recommendation. When a structure "
     "has a 'recommended' starting chipstack value, it can be viewed by passing your mouse cursor "
     "over the starting chipstack input box on any tournament screen."},
    {"lblAnte", 70, 340, 70,
     "Antes must be put in the pot at the start of each hand by ALL players. In No-limit Hold'em "
     "antes are typically reserved for tournament play (to drive the action), and don't normally "
     "kick in until well into the tournament."},
    {"lblBigBlind", 45, 340, 70,
     "The Big Blind is a forced bet made by the second seat to the left of the dealer button. It "
     "is usually twice the size of the Small Blind."},
    {"lblLevel", 123, 340, 70,
     "The LEVELS or rounds at which the antes/blinds will increase in your chosen game. The game "
     "moves from level to level based on the value in your 'Hands-per-level' preference, which "
     "acts as a sort of clock, but one which doesn't continue counting down when you're away "
     "from the computer. The display grid shows how high the antes/blinds will rise as each new "
     "level is reached."},
    {"lblSmallBlind", 45, 340, 70,
     "The Small Blind is a forced bet made by the first seat to the left of the dealer button. It "
     "is typically half the size of the Big Blind."},
    {"optCreateANewStructure", 175, 290, 80,
     "You have two options when using this screen: 1) To update an existing blind structure, or "
     "2) To create a new custom structure using your own values. Click this option button to "
     "CREATE A NEW STRUCTURE. Once this option is chosen you may ignore the active structure name "
     "above, and begin entering your custom values into the grid. Once the values are "
     "acceptable, enter a structure name below, and 'recommended' starting chipstack and "
     "hands-per-level values (if desired), then click the 'Update/Save' button to preserve your "
     "new structure."},
    {"optUpdateActiveStructure", 175, 290, 190,
     "You have two options when using this screen: 1) To update an existing blind structure, or "
     "2) To create a new custom structure using your own values. Check this option to UPDATE the "
     "currently active blind structure listed above. You may then alter any existing values in "
     "the grid to the right, as well as the 'recommended' starting chipstack and hands-per-level "
     "values. Once happy with your changes, click the Update/Save button to preserve your work. "
     "The 'Velmora Default' structure may never be customized, but all other prepackaged blind "
     "structures are fully customizable."},
}};

// The box is 19 high, one less than the row pitch. It starts out showing "-". The caller chooses
// the tab index, which sets its place in the tab order across the whole grid.
void DefineGridBox(TextBox& box, Control& container, const Column& column, int32_t top,
                   int32_t tabIndex) {
  PlaceIn(box, container, {column.left, top, column.width, kRowSpacing - 1});
  box.Alignment = vbCenter;
  box.MaxLength = column.maxLength;
  box.Text = "-";
  box.TabIndex = tabIndex;
}

}  // namespace

// The order matters: every control is placed and captioned before AttachHelpEntries and
// AttachBlindEditorHandlers run at the end.
CreateNewBlindStructureForm::CreateNewBlindStructureForm() : Form("frmCreateNewBlindStructure") {
  DefineDialogWindow(*this, "Create New Blind Structure");
  DefineActiveStructureData();
  DefineLevelGrid();
  cmdEraseGrid.Caption = "Clear Grid";
  // At left 690 and top 4, the button sits above the grid frame, which starts at top 28, and
  // inside the frame's span of 290 to 790.
  Place(cmdEraseGrid, {690, 4, 95, 22});
  cmdCancel.Caption = "Done Here";
  Place(cmdCancel, {10, 500, 100, 26});
  // The note ends at 255 and the image starts at 258, so the image sits just right of the note
  // that asks for a right-click.
  DefineNote(Label59, "Right-click here for info on creating new structures.", {115, 500, 140, 30});
  Place(imgNewStructureCreationInstructions, {258, 502, 20, 20});
  imgNewStructureCreationInstructions.Stretch = true;
  imgNewStructureCreationInstructions.BorderStyle = vbFixedSingle;
  AttachHelpEntries(*this, kHelp, ShowBlindEditorHelpText, HideBlindEditorHelpText);
  AttachBlindEditorHandlers(*this);
}

void CreateNewBlindStructureForm::DefineActiveStructureData() {
  fraActiveStructureName.Caption = "Active Structure Data";
  Place(fraActiveStructureName, {10, 10, 270, 480});
  PlaceIn(cboStructuresList, fraActiveStructureName, {10, 22, 250, 21});
  cboStructuresList.Style = vbComboDropdownList;
  Label1.Caption = std::string("Structure ID:");
  PlaceIn(Label1, fraActiveStructureName, {10, 55, 80, 16});
  PlaceIn(txtStructureID, fraActiveStructureName, {90, 52, 50, 21});
  // The ID box is locked, so it is display only; it holds at most 4 characters.
  txtStructureID.Locked = true;
  txtStructureID.MaxLength = 4;
  PlaceIn(cmdDeleteStructure, fraActiveStructureName, {150, 50, 60, 25});
  cmdDeleteStructure.Caption = "Delete";
  cmdDeleteStructure.ToolTipText = "Delete this structure.";
  optUpdateActiveStructure.Caption =
      "UPDATE THE ACTIVE STRUCTURE named above with the current values in the grid (including "
      "starting chipstacks and recommended HPL below)..";
  PlaceIn(optUpdateActiveStructure, fraActiveStructureName, {10, 85, 250, 60});
  optCreateANewStructure.Caption =
      "CREATE A NEW BLIND STRUCTURE using the current values in the grid and the new structure "
      "name below.";
  PlaceIn(optCreateANewStructure, fraActiveStructureName, {10, 150, 250, 50});
  // The editor opens in create mode. This default is set before the handlers are attached at the
  // end of the constructor.
  optCreateANewStructure.SetValue(true);
  Label2.Caption = std::string("New Structure Name:");
  PlaceIn(Label2, fraActiveStructureName, {10, 210, 250, 16});
  PlaceIn(txtNewOrUpdatedStructureName, fraActiveStructureName, {10, 228, 250, 21});
  // The new structure name is limited to 20 characters.
  txtNewOrUpdatedStructureName.MaxLength = 20;
  txtNewOrUpdatedStructureName.BackColor = vbWhite;
  cmdSaveNewBlindStructure.Caption = "Update/Save  New Structure";
  cmdSaveNewBlindStructure.ToolTipText = "Update/Save blind structure.";
  PlaceIn(cmdSaveNewBlindStructure, fraActiveStructureName, {10, 260, 250, 36});
  Label3.Caption = std::string("Recommended 'Hands Per Level':");
  PlaceIn(Label3, fraActiveStructureName, {10, 315, 190, 16});
  PlaceIn(txtRecommendedHandsPerLevel, fraActiveStructureName, {205, 312, 55, 21});
  // A three-character limit caps a numeric entry at 999.
  txtRecommendedHandsPerLevel.MaxLength = 3;
  txtRecommendedHandsPerLevel.Alignment = vbCenter;
  Label4.Caption = std::string("Recommended Starting Chipstack:");
  PlaceIn(Label4, fraActiveStructureName, {10, 345, 190, 16});
  PlaceIn(txtRecommendedStartingChipstack, fraActiveStructureName, {205, 342, 55, 21});
  // A five-character limit caps a numeric entry at 99999.
  txtRecommendedStartingChipstack.MaxLength = 5;
  DefineNote(Label5,
             "*** These two values are recommendations only and will be adjustable by future "
             "players.",
             {10, 380, 250, 45});
  // DefineNote takes no container, so the note is moved into the frame afterwards. Its rectangle
  // uses the same frame-relative coordinates as its siblings.
  Label5.Container = &fraActiveStructureName;
}

void CreateNewBlindStructureForm::DefineLevelGrid() {
  // The frame is 535 high. The last row, level 50, has its top at 30 + 20 * 24 = 510, and its
  // boxes end at 529.
  Place(fraStructureBreakdown, {290, 28, 500, 535});
  // Both blocks get the same four headers at top 10, the second block shifted right by 245.
  for (int32_t block = 0; block <= 1; ++block) {
    const int32_t left = block * kBlockWidth;
    const std::array<std::pair<Label*, std::pair<const char*, Column>>, 4> headers{{
        {&lblLevel[block], {"Lvl", kLevelColumn}},
        {&lblAnte[block], {"Ante", kAnteColumn}},
        {&lblSmallBlind[block], {"Small Blind", kSmallBlindColumn}},
        {&lblBigBlind[block], {"Big Blind", kBigBlindColumn}},
    }};
    // header points at the label. text pairs the caption with the column that gives its left edge
    // and width.
    for (const auto& [header, text] : headers) {
      header->Caption = std::string(text.first);
      header->Alignment = vbCenter;
      PlaceIn(*header, fraStructureBreakdown, {left + text.second.left, 10, text.second.width, 16});
    }
  }
  // Each level gets its number label and three boxes, placed by block and row. Level 27, for
  // example, goes to block 1 at left 245 and top 30 + 20 * 1 = 50.
  for (int32_t level = 1; level <= 50; ++level) {
    const int32_t block = (level - 1) / kLevelsPerBlock;
    const int32_t left = block * kBlockWidth;
    const int32_t top = 30 + kRowSpacing * ((level - 1) % kLevelsPerBlock);
    Label& number = lblLevelNumber[level];
    number.Caption = std::to_string(level) + ".";
    number.Alignment = vbRightJustify;
    // The number sits 2 below the row top and is 18 high. It is right-justified, so "9." and "10."
    // line up at their dots.
    PlaceIn(number, fraStructureBreakdown,
            {left + kLevelColumn.left, top + 2, kLevelColumn.width, kRowSpacing - 2});
    // The shared constants are copied and shifted by the block offset, so the constants themselves
    // stay unchanged.
    Column ante = kAnteColumn, small = kSmallBlindColumn, big = kBigBlindColumn;
    ante.left += left;
    small.left += left;
    big.left += left;
    // The tab indexes are ante 1 to 50, small blind 51 to 100 and big blind 101 to 150. Tab
    // therefore runs down a whole column, through both blocks, before it reaches the next column.
    DefineGridBox(txtAnteIncreaseByRound[level], fraStructureBreakdown, ante, top, level);
    DefineGridBox(txtSmallBlindRoundIncrease[level], fraStructureBreakdown, small, top, 50 + level);
    DefineGridBox(txtBigBlindRoundIncrease[level], fraStructureBreakdown, big, top, 100 + level);
  }
}

}  // namespace velmora
