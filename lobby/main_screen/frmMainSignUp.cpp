/*
 * Builds the main sign-up window's layout: captions, positions, containers and fixed list entries,
 * with the event handlers attached last. The constructor sets the window properties, then runs
 * four definition steps, each laying out one area through small helpers that set a control's
 * container and bounds in one call. Preference box captions come from the shared PreferenceBoxes
 * table, matched by member pointer, and developer box captions from DeveloperBoxes, so this file
 * fixes only where those boxes sit. Nothing here reads the player's preferences; showing their
 * values is left to the handlers in main_screen.cpp.
 */
#include "lobby/main_screen/frmMainSignUp.h"

#include <array>
#include <vector>

#include "lobby/main_screen/main_screen_boxes.h"
#include "table/model/help_box_definition.h"

namespace velmora {

namespace {

// Back colour of the hidden splash billboard in the developer frame.
constexpr int32_t kPaleYellow = RGB(255, 255, 192);

// Sets the container first and then the bounds. DefineFrame passes a null container for frames
// that sit directly on the window.
void PlaceIn(Control& child, Control* container, int32_t left, int32_t top, int32_t width,
             int32_t height) {
  child.Container = container;
  child.Move(left, top, width, height);
}

void DefineFrame(Frame& frame, const char* caption, int32_t left, int32_t top, int32_t width,
                 int32_t height) {
  frame.Caption = caption;
  PlaceIn(frame, nullptr, left, top, width, height);
}

void DefineLabel(Label& label, Control* container, const char* caption, int32_t left, int32_t top,
                 int32_t width, int32_t height) {
  label.Caption = caption;
  PlaceIn(label, container, left, top, width, height);
}

// Finds a box's caption by comparing member pointers against the PreferenceBoxes table, one linear
// scan per box. A box with no entry in the table gets an empty caption rather than an error.
const char* CaptionOf(CheckBox MainSignUpForm::*box) {
  for (const PreferenceBox& entry : PreferenceBoxes()) {
    if (entry.box == box) return entry.caption;
  }
  return "";
}

// A column of preference boxes, one row every 20 pixels from 20 below the frame's top.
void DefineColumn(MainSignUpForm& form, Frame& frame, int32_t left, int32_t width,
                  const std::vector<CheckBox MainSignUpForm::*>& boxes) {
  // Worked example: the nine Game Study boxes land at tops 20, 40 and so on up to 180. The last
  // one therefore ends at 196, inside the 206-high frame.
  int32_t top = 20;
  for (auto box : boxes) {
    // Resolves the member pointer against this form instance, so one list of pointers serves any
    // MainSignUpForm.
    CheckBox& control = form.*box;
    control.Caption = CaptionOf(box);
    PlaceIn(control, &frame, left, top, width, 16);
    top += 20;
  }
}

}  // namespace

// Sets up a fixed-size window of 794 by 568. The Define steps only set captions, positions and
// list items, and the handlers are attached after them, once every control has its layout.
MainSignUpForm::MainSignUpForm() : Form("frmMainSignUp") {
  Caption = "Main Sign-up Screen";
  BorderStyle = vbFormFixedSingle;
  ScaleWidth = 794;
  ScaleHeight = 568;
  // The developer keys reach the window whichever control has the focus.
  KeyPreview = true;
  DefineLeftColumn();
  DefineStructurePanel();
  DefinePreferenceBoxes();
  DefineHelpBox();
  AttachMainScreenHandlers(*this);
}

// The four frames here are stacked at left 25, with tops 15, 110, 280 and 450. Change Structure
// has no container, so it sits on the window itself, just below the Game type frame.
void MainSignUpForm::DefineLeftColumn() {
  DefineFrame(fraActivePlayerName, "Active Player Name", 25, 15, 176, 81);
  PlaceIn(cboHumanPlayerNames, &fraActivePlayerName, 10, 25, 157, 21);
  PlaceIn(cmdDeletePlayerProfile, &fraActivePlayerName, 100, 50, 21, 21);
  cmdDeletePlayerProfile.Style = 1;
  cmdDeletePlayerProfile.Picture = "Sign-up";
  PlaceIn(cmdAddPlayerProfile, &fraActivePlayerName, 125, 50, 39, 21);
  cmdAddPlayerProfile.Caption = "Add";

  DefineFrame(fraGameType, "Game type", 25, 110, 176, 126);
  static constexpr std::array<const char*, 4> kGameTypeCaptions = {
      "Multi-table Tournament ", "Sit and Go", "Survivor", "Cash Game"};
  // Each option sits 25 pixels below the previous one, at tops 25, 50, 75 and 100. Their order
  // must match kGameTypes in main_screen.cpp, because the handlers map an option's index to a game
  // type by position.
  for (int32_t i = 0; i <= 3; ++i) {
    optGameType[i].Caption = kGameTypeCaptions[static_cast<size_t>(i)];
    PlaceIn(optGameType[i], &fraGameType, 10, 25 + 25 * i, 151, 16);
  }
  PlaceIn(cmdSetupStructure, nullptr, 99, 235, 101, 21);
  cmdSetupStructure.Caption = "Change Structure";

  DefineFrame(fraCardroomLocation, "Cardroom Location", 25, 280, 176, 161);
  PlaceIn(cboCardRoomName, &fraCardroomLocation, 10, 20, 150, 21);
  DefineLabel(Label16, &fraCardroomLocation, "Table color:", 10, 50, 150, 16);
  PlaceIn(cboTableColor, &fraCardroomLocation, 10, 70, 150, 21);
  DefineLabel(Label15, &fraCardroomLocation, "Deck style:", 10, 100, 150, 16);
  PlaceIn(cboDeckStyle, &fraCardroomLocation, 10, 120, 150, 21);
  // The lists are filled once, here. RefreshMainScreen picks the saved preference by exact text,
  // so a stored name that is not in these lists sets only the combo's Text and changes no list
  // index.
  for (const char* room :
       {"Backroom", "18th Hole", "Seattle Home Game", "Gentlemen's Club", "Tahoe Home Game",
        "London Pub", "Marine World", "Naples Courtyard", "Jungle Veranda", "Vegas Hotel Suite",
        "Vegas Lounge", "The Dollhouse"}) {
    cboCardRoomName.AddItem(room);
  }
  for (const char* color : {"Jungle Green", "Sapphire Blue", "Red Velvet", "Charcoal Gray"}) {
    cboTableColor.AddItem(color);
  }
  for (const char* deck : {"Purple Haze", "Golden Sands", "Rose Red", "Misty Blue", "Island Bounty",
                           "Tiger Eye", "Rainbow Blitz"}) {
    cboDeckStyle.AddItem(deck);
  }
  // Dropdown-list style lets the user pick only from the entries above; free text cannot be typed.
  for (ComboBox* list : {&cboCardRoomName, &cboTableColor, &cboDeckStyle}) {
    list->Style = vbComboDropdownList;
  }

  DefineFrame(fraDelayTimes, "Delay Times", 25, 450, 176, 101);
  DefineLabel(labelUserSetDecisionTimer, &fraDelayTimes, "Player Decision Timer (in seconds):", 10,
              25, 111, 26);
  labelUserSetDecisionTimer.WordWrap = true;
  PlaceIn(txtUserSetDecisionTimer, &fraDelayTimes, 125, 30, 36, 21);
  DefineLabel(Label17, &fraDelayTimes, "AI Action Delay  (in seconds):", 10, 55, 110, 26);
  Label17.WordWrap = true;
  PlaceIn(txtAIDelay, &fraDelayTimes, 125, 60, 36, 21);
  // MaxLength 3 allows at most three characters, enough for the timer's 180 and the AI delay's
  // "5.0". The Validate handlers in main_screen.cpp do the range checks.
  for (TextBox* box : {&txtUserSetDecisionTimer, &txtAIDelay}) {
    box->Alignment = vbCenter;
    box->MaxLength = 3;
  }
}

// Builds sixteen caption/value label pairs in rows 16 pixels apart from top 20, so the last row
// sits at 260 inside the 286-high frame. kCaptions and rows are both indexed by i, so the two
// arrays must stay in the same order.
void MainSignUpForm::DefineStructurePanel() {
  DefineFrame(fraCurrentGameStructure, "Current Game Structure", 220, 15, 336, 286);
  const std::array<std::pair<Label*, Label*>, 16> rows{{
      {&Label11, &lblGameName},
      {&Label30, &lblGameType},
      {&Label7, &lblEntryFee},
      {&Label32, &lblStartingChipStacks},
      {&Label35, &lblNumberOfTables},
      {&Label36, &lblMaxPlayersPerTable},
      {&lblTotalPlayersLabel, &lblTotalPlayers},
      {&Label18, &lblDeadMoneyPlayerPercentile},
      {&Label29, &lblBlindStructureName},
      {&Label14, &lblBlindStructureID},
      {&Label33, &lblHandsPerBlindLevel},
      {&Label22, &lblStaticBlinds},
      {&Label20, &lblPotIsRaked},
      {&Label3, &lblRebuysAllowed},
      {&Label6, &lblLastHandToRebuy},
      {&Label5, &lblAddOnAllowed},
  }};
  static constexpr std::array<const char*, 16> kCaptions = {
      "Game name:",        "Game type:",          "Entry fee:",          "Starting chipstacks:",
      "Number of tables:", "Players per table:",  "Total players:",      "Dead Money %:",
      "Blind structure:",  "Blind structure ID:", "Hands per level:",    "Static ante/blinds:",
      "Rake the pot:",     "Rebuys allowed:",     "Last hand to rebuy:", "Add-on allowed:"};
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t top = 20 + 16 * static_cast<int32_t>(i);
    DefineLabel(*rows[i].first, &fraCurrentGameStructure, kCaptions[i], 9, top, 100, 16);
    PlaceIn(*rows[i].second, &fraCurrentGameStructure, 109, top, 140, 16);
  }

  const std::array<std::pair<CommandButton*, const char*>, 6> buttons{{
      {&cmdPlayEvent, "Play"},
      {&cmdResumeSavedGame, "Resume Saved Game"},
      {&cmdViewHistory, "View History"},
      {&cmdCreateNewStructure, "Create New Structure"},
      {&cmdSaveProfile, "Save Active Profile"},
      {&cmdExit, "Exit"},
  }};
  // Six buttons stand in a column at left 253, 40 pixels apart, at tops 15, 55 and on to 215. Each
  // is 36 high, so the last one ends at 251.
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i].first->Caption = buttons[i].second;
    PlaceIn(*buttons[i].first, &fraCurrentGameStructure, 253, 15 + 40 * static_cast<int32_t>(i), 76,
            36);
  }

  DefineFrame(fraUserSkillLevel, "User Skill Level", 220, 310, 336, 51);
  // All four options share top 25; each option's left edge is fixed in this table. Index order
  // matches lngHumanPlayerSkillLevel, which RefreshMainScreen uses directly to pick an option.
  static constexpr std::array<std::pair<const char*, int32_t>, 4> kSkills{
      {{"Newbie", 10}, {"Novice", 80}, {"Intermediate", 155}, {"Advanced", 245}}};
  for (int32_t i = 0; i <= 3; ++i) {
    const auto& [caption, left] = kSkills[static_cast<size_t>(i)];
    optPlayerSkillLevel[i].Caption = caption;
    // Widths by index: Newbie and Novice 68, Intermediate 88, Advanced 85.
    const int32_t width = i == 3 ? 85 : (i == 2 ? 88 : 68);
    PlaceIn(optPlayerSkillLevel[i], &fraUserSkillLevel, left, 25, width, 16);
  }

  // Label2 has no container, so it sits on the window itself at top 545, below the frames.
  DefineLabel(Label2, nullptr, "*** Right-click options to view Help ***", 290, 545, 186, 16);
}

// Each preference frame is filled by DefineColumn, and the order of each list fixes the
// top-to-bottom order on screen. For example, the seven Sound boxes reach top 140 and end at 156,
// inside a frame 167 high.
void MainSignUpForm::DefinePreferenceBoxes() {
  using M = MainSignUpForm;
  DefineFrame(fraGameStudyOptions, "Game Study Options", 575, 15, 186, 206);
  DefineColumn(*this, fraGameStudyOptions, 10, 170,
               {&M::chkStartingHandGuide, &M::chkAllowReviewOfStartingHands, &M::chkHideHumanCards,
                &M::chkActivateBoardObserver, &M::chkDisplayPotOdds, &M::chkShowAllWinningHands,
                &M::chkUseDecisionTimerOnHand, &M::chkAIRealismDelay, &M::chkRecordSessionHands});
  DefineFrame(fraHandicappingOptions, "Handicapping Options", 575, 230, 186, 146);
  DefineColumn(*this, fraHandicappingOptions, 10, 170,
               {&M::chkAllowAIPersonalityPeeking, &M::chkAlwaysDisplayAIPersonalities,
                &M::chkAllowPeekingAtAICards, &M::chkActivateRabbitCam,
                &M::chkNeverIncreaseAntesBlinds, &M::chkNeverGoBroke});
  DefineFrame(fraSoundControls, "Sound Controls", 575, 385, 186, 167);
  DefineColumn(*this, fraSoundControls, 10, 170,
               {&M::chkSoundTurnOffCardsBeingDealt, &M::chkSoundTurnOffBoardCardsBeingDealt,
                &M::chkSoundTurnOffHandsBeingFolded, &M::chkSoundTurnOffChipSounds,
                &M::chkSoundTurnOffRaiseAndReraise, &M::chkSoundTurnOffRisingBlindChimes,
                &M::chkSoundTurnOffBackgroundAmbienceSounds});
  DefineFrame(fraGeneralPreferences, "General Preferences", 220, 370, 336, 126);
  DefineColumn(
      *this, fraGeneralPreferences, 10, 175,
      {&M::chkZipToEndWhenFolded, &M::chkWarnOnZippingBigHands, &M::chkAdviseWhenEmptySeatsFilled,
       &M::chkAdviseWhenBlindsGoUp, &M::chkAdviseOnNPCChipPurchases});
  // General Preferences holds two columns of five boxes, at lefts 10 and 190, both starting from
  // top 20.
  DefineColumn(*this, fraGeneralPreferences, 190, 140,
               {&M::chkShowDealAnimation, &M::chkShowAllSidepotAction, &M::chkEnableOfficeMagician,
                &M::chkDisableHistoryTracking, &M::chkTurboBlinds});

  // The developer frame has no caption. Its boxes come from DeveloperBoxes and sit 80 pixels apart
  // from left 10, each 78 wide.
  DefineFrame(fraDeveloper, "", 220, 505, 336, 36);
  int32_t left = 10;
  for (const DeveloperBox& entry : DeveloperBoxes()) {
    CheckBox& box = this->*entry.box;
    box.Caption = entry.caption;
    PlaceIn(box, &fraDeveloper, left, 10, 78, 16);
    left += 80;
  }
  // The billboard covers the same strip as the developer boxes (left 4, width 327) but starts
  // hidden.
  DefineLabel(lblSplashBillboard, &fraDeveloper, "", 4, 10, 327, 21);
  lblSplashBillboard.Alignment = vbCenter;
  lblSplashBillboard.ForeColor = vbBlack;
  lblSplashBillboard.BackColor = kPaleYellow;
  lblSplashBillboard.Visible = false;
}

// Lays out the help box's three controls through the shared help-box definition.
void MainSignUpForm::DefineHelpBox() {
  DefineHelpTextBox(picHelpTextBox, lblHelpTextBackground, txtHelpText, 0, 0, 0);
}

}  // namespace velmora
