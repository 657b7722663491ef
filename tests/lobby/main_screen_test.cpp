/*
 * Tests of the main sign-up screen, run on the fixture's fresh database with scripted boxes. Each
 * fixture test opens the main screen in SetUp, changes udtPreferences or a control, and then
 * raises clicks, validations, key presses or mouse events. It then checks the stored preference
 * fields, the control values and captions, and the message boxes the scripted dialogs recorded.
 * Profile tests go through the database file, so ResetGameState followed by LoadLastActiveProfile
 * shows what was really saved. DeadMoneyText is tested as a plain function, with no window.
 */
#include "lobby/main_screen/main_screen.h"

#include <fstream>

#include "lobby/main_screen/main_screen_help.h"
#include "lobby/main_screen/main_screen_panel.h"
#include "lobby_fixture.h"

namespace velmora {
namespace {

class MainScreen : public LobbyTest {
 protected:
  // Every test starts with the stock "Hero" profile loaded and the main screen shown modeless, so
  // clicks reach live handlers.
  void SetUp() override {
    LobbyTest::SetUp();
    form_ = &OpenMainScreen();
  }
  // Writing the preference alone does not update the panel; RefreshMainScreen redraws it from
  // udtPreferences.
  void ShowGameType(const std::string& gameType) {
    udtPreferences.strCurrentGameType = gameType;
    RefreshMainScreen();
  }
  // Mimics the focus leaving the box. The text is set directly and then Validate is raised. The
  // handler must correct the value rather than set cancel, or the focus would be held.
  void Leave(TextBox& box, const std::string& text) {
    box.Text = text;
    bool cancel = false;
    box.RaiseValidate(cancel);
    EXPECT_FALSE(cancel);
  }
  MainSignUpForm& form() { return *form_; }
  MainSignUpForm* form_ = nullptr;
};

// Unloads the shown form first so that Load runs again on state changed beforehand. Load must free
// nickname 17, take the window position from udtEvent and list only "Hero". It must also hide and
// disable the four developer boxes while their frame stays visible.
TEST_F(MainScreen, LoadingListsProfilesFreesNamesHidesDeveloperBoxesAndTakesThePosition) {
  form_->Unload();
  udtNicknames[17].booInUse = true;
  udtEvent.lngWindowTop = 300;
  udtEvent.lngWindowLeft = 450;
  MainSignUpForm& fresh = *frmMainSignUp;
  fresh.Load();
  EXPECT_FALSE(udtNicknames[17].booInUse);
  EXPECT_EQ(fresh.Top, 300);
  EXPECT_EQ(fresh.Left, 450);
  EXPECT_EQ(fresh.cboHumanPlayerNames.List, std::vector<std::string>{"Hero"});
  for (CheckBox* box : {&fresh.chkGMModeOn, &fresh.chkUseAILogicForHumanPlay,
                        &fresh.chkDealAllCardsFaceup, &fresh.chkDeactivateHumanProfiling}) {
    EXPECT_FALSE(box->Visible);
    EXPECT_FALSE(box->Enabled);
  }
  EXPECT_TRUE(fresh.fraDeveloper.Visible);
}

TEST_F(MainScreen, AIDelayIsCorrectedWhenTheFocusLeaves) {
  struct Case {
    const char* typed;
    double stored;
    const char* shown;
    const char* title;
  };
  const Case cases[] = {{"abc", 0.1, ".1", "Player Advisement"},
                        {"1,5", 5.0, "5.0", "AI Maximum Limitations"},
                        {"-2", 2.0, "2.0", ""},
                        {".05", 0.1, ".1", ""},
                        {"4.9", 4.9, "4.9", ""}};
  for (const Case& c : cases) {
    // Counting boxes before each case keeps boxes shown by earlier cases from being matched.
    const size_t before = Boxes().size();
    Leave(form().txtAIDelay, c.typed);
    EXPECT_DOUBLE_EQ(udtPreferences.dblComputerAIDelay, c.stored) << c.typed;
    EXPECT_EQ(form().txtAIDelay.Text, c.shown) << c.typed;
    EXPECT_EQ(Boxes().size() > before ? Boxes().back().title : "", c.title) << c.typed;
  }
}

// Worked cases: an empty box becomes 10 with the minimum message. "9.5" becomes 95 with no
// message, and "+15" is read as 15. "999" and "181" both become 180 with the maximum message.
// "99999999999" stores 180 but keeps its text and shows no message.
TEST_F(MainScreen, DecisionTimerIsCorrectedWhenTheFocusLeaves) {
  struct Case {
    const char* typed;
    int32_t stored;
    const char* shown;
    const char* message;
  };
  const Case cases[] = {
      {"", 10, "10", "The minimum time-limit for the Decision Timer is 10 seconds."},
      {"9.5", 95, "95", ""},
      {"999", 180, "180",
       "The maximum time-limit for the Decision Timer is 180 seconds (3 minutes)."},
      {"+15", 15, "15", ""},
      {"180", 180, "180", ""},
      {"181", 180, "180",
       "The maximum time-limit for the Decision Timer is 180 seconds (3 minutes)."},
      {"99999999999", 180, "99999999999", ""}};
  for (const Case& c : cases) {
    const size_t before = Boxes().size();
    Leave(form().txtUserSetDecisionTimer, c.typed);
    EXPECT_EQ(udtPreferences.lngDecisionTimerValue, c.stored) << c.typed;
    EXPECT_EQ(form().txtUserSetDecisionTimer.Text, c.shown) << c.typed;
    EXPECT_EQ(Boxes().size() > before ? Boxes().back().prompt : "", c.message) << c.typed;
  }
}

// The percent is the share rounded to a whole number, but the word is chosen from the unrounded
// share and the game type. For example, 0.9 and 0.8999 under Survivor both show "90%" but read
// "Sissy" and "Merciful". The Cash Game scale differs: 0.9 is "Novice" and 0.91 is "Fish".
TEST(DeadMoneyText, ShareAndDifficultyWordByScale) {
  struct Case {
    double share;
    const char* gameType;
    const char* text;
  };
  const Case cases[] = {
      {0.35, "Tournament", "35%  (Tough)"},     {0.9, "Tournament", "90%  (Fish)"},
      {0.9, "Survivor", "90%  (Sissy)"},        {0.8999, "Sit and Go", "90%  (Easy)"},
      {0.8999, "Survivor", "90%  (Merciful)"},  {0.98, "Tournament", "98%  (Fish)"},
      {0.99, "Tournament", "99%  (Beginner)"},  {0.96, "Survivor", "96%  (Weenie)"},
      {0.1, "Survivor", "10%  (Walking Dead)"}, {0.0, "Tournament", "0%  (Sadistic)"},
      {0.9, "Cash Game", "90%  (Novice)"},      {0.91, "Cash Game", "91%  (Fish)"},
      {0.15, "Cash Game", "15%  (Pro)"}};
  for (const Case& c : cases) EXPECT_EQ(DeadMoneyText(c.share, c.gameType), c.text);
}

// Tournament: 10 tables of 10 seats show 100 players, and a fee of 0 shows "Freeroll". With rebuys
// allowed, the last rebuy hand shows 60. Once rebuys are off, that label and the add-on label both
// read "n/a", and a fee of 1500 is shown as "$1,500".
TEST_F(MainScreen, PanelShowsTheChosenGameTypesStructure) {
  PreferencesRecord& p = udtPreferences;
  p.lngTournamentEntryFee = 0;
  p.lngTournamentNumberOfTables = 10;
  p.lngTournamentMaxPlayersPerTable = 10;
  p.booTournamentRebuysAllowed = true;
  p.booTournamentAddonAllowed = false;
  ShowGameType("Tournament");
  EXPECT_EQ(Text(form().lblEntryFee.Caption), "Freeroll");
  EXPECT_EQ(Text(form().lblTotalPlayers.Caption), "100");
  EXPECT_EQ(Text(form().lblRebuysAllowed.Caption), "Yes");
  EXPECT_EQ(Text(form().lblLastHandToRebuy.Caption), "60");
  EXPECT_EQ(Text(form().lblAddOnAllowed.Caption), "No");
  EXPECT_TRUE(form().optGameType[0].Value());

  p.booTournamentRebuysAllowed = false;
  p.lngTournamentEntryFee = 1500;
  // The game type stays Tournament, so only a redraw is needed to show the changed fields.
  RefreshMainScreen();
  EXPECT_EQ(Text(form().lblEntryFee.Caption), "$1,500");
  EXPECT_EQ(Text(form().lblRebuysAllowed.Caption), "No");
  EXPECT_EQ(Text(form().lblLastHandToRebuy.Caption), "n/a");
  EXPECT_EQ(Text(form().lblAddOnAllowed.Caption), "n/a");

  // A Sit and Go has only the main table, so its total players is the seats per table.
  p.lngSitAndGoMaxPlayersPerTable = 6;
  ShowGameType("Sit and Go");
  EXPECT_EQ(Text(form().lblNumberOfTables.Caption), "Main only");
  EXPECT_EQ(Text(form().lblTotalPlayers.Caption), "6");
  EXPECT_EQ(Text(form().lblGameType.Caption), "Sit and Go");

  ShowGameType("Survivor");
  EXPECT_EQ(Text(form().lblEntryFee.Caption), "n/a");
  EXPECT_EQ(Text(form().lblStaticBlinds.Caption), "Never");

  // Cash Game blinds read ante/small/big, and a rake value of -1 shows "Yes".
  p.lngCashGameAnteSize = 0;
  p.lngCashGameSmallBlindSize = 1;
  p.lngCashGameBigBlindSize = 2;
  p.lngCashGameRakeThePot = -1;
  ShowGameType("Cash Game");
  EXPECT_EQ(Text(form().lblStaticBlinds.Caption), "0/1/2");
  EXPECT_EQ(Text(form().lblPotIsRaked.Caption), "Yes");
  EXPECT_EQ(Text(form().lblBlindStructureName.Caption), "n/a");
}

// Switching to Survivor clears Never Go Broke but keeps Turbo Blinds. Switching to Cash Game then
// clears Turbo Blinds and unchecks its box. Neither clear shows a message box.
TEST_F(MainScreen, ChoosingCashGameOrSurvivorClearsTheOptionsTheyCannotUse) {
  ShowGameType("Tournament");
  Click(form().chkNeverGoBroke);
  Click(form().chkTurboBlinds);
  ASSERT_TRUE(udtPreferences.booNeverGoBroke && udtPreferences.booTurboBlindsPref);
  Click(form().optGameType[2]);
  EXPECT_EQ(udtPreferences.strCurrentGameType, "Survivor");
  EXPECT_FALSE(udtPreferences.booNeverGoBroke);
  EXPECT_TRUE(udtPreferences.booTurboBlindsPref);
  Click(form().optGameType[3]);
  EXPECT_EQ(udtPreferences.strCurrentGameType, "Cash Game");
  EXPECT_FALSE(udtPreferences.booTurboBlindsPref);
  EXPECT_EQ(form().chkTurboBlinds.Value(), vbUnchecked);
  EXPECT_TRUE(Boxes().empty());
}

// Member pointers let one loop check each pair of checkbox and preference field under each game
// type. A refused box stays unchecked, leaves its field false and shows exactly one "Player
// Advisement" box.
TEST_F(MainScreen, GameTypesRefuseOptionsWithTheirMessage) {
  struct Case {
    const char* gameType;
    CheckBox MainSignUpForm::*box;
    bool PreferencesRecord::*field;
    const char* messageStart;  // "" when the box is accepted
  };
  using M = MainSignUpForm;
  using P = PreferencesRecord;
  const Case cases[] = {
      {"Tournament", &M::chkNeverGoBroke, &P::booNeverGoBroke, ""},
      {"Cash Game", &M::chkNeverGoBroke, &P::booNeverGoBroke, ""},
      {"Survivor", &M::chkNeverGoBroke, &P::booNeverGoBroke,
       "The currently active game is Survivor, and the purpose of this game is to last"},
      {"Survivor", &M::chkNeverIncreaseAntesBlinds, &P::booNeverIncreaseAntesBlinds,
       "The currently active game is Survivor, and the purpose of this game is to put you"},
      {"Cash Game", &M::chkNeverIncreaseAntesBlinds, &P::booNeverIncreaseAntesBlinds,
       "The currently active game type is 'Cash Game', which already has static blinds."},
      {"Sit and Go", &M::chkNeverIncreaseAntesBlinds, &P::booNeverIncreaseAntesBlinds, ""},
      {"Cash Game", &M::chkTurboBlinds, &P::booTurboBlindsPref,
       "The currently active game type is 'Cash Game', which has static blinds."},
      {"Survivor", &M::chkTurboBlinds, &P::booTurboBlindsPref, ""},
  };
  for (const Case& c : cases) {
    ShowGameType(c.gameType);
    CheckBox& box = form().*c.box;
    // Starting unchecked makes every click an attempt to check the box.
    box.SetValue(vbUnchecked);
    const size_t before = Boxes().size();
    Click(box);
    const bool refused = *c.messageStart != '\0';
    EXPECT_EQ(box.Value(), refused ? vbUnchecked : vbChecked) << c.gameType << " " << box.Name;
    EXPECT_EQ(udtPreferences.*c.field, !refused) << c.gameType << " " << box.Name;
    ASSERT_EQ(Boxes().size(), before + (refused ? 1 : 0));
    if (refused) {
      EXPECT_EQ(Boxes().back().title, "Player Advisement");
      // An rfind at position 0 returns 0 only when the prompt begins with the expected text.
      EXPECT_EQ(Boxes().back().prompt.rfind(c.messageStart, 0), 0u) << Boxes().back().prompt;
    }
  }
}

// Checking static blinds unchecks turbo, and checking turbo unchecks static blinds. Each time the
// label follows: "Yes" with static blinds, "No" with turbo.
TEST_F(MainScreen, StaticBlindsAndTurboExcludeEachOther) {
  ShowGameType("Tournament");
  Click(form().chkTurboBlinds);
  Click(form().chkNeverIncreaseAntesBlinds);
  EXPECT_EQ(form().chkTurboBlinds.Value(), vbUnchecked);
  EXPECT_FALSE(udtPreferences.booTurboBlindsPref);
  EXPECT_TRUE(udtPreferences.booNeverIncreaseAntesBlinds);
  EXPECT_EQ(Text(form().lblStaticBlinds.Caption), "Yes");

  ShowGameType("Sit and Go");
  Click(form().chkTurboBlinds);
  EXPECT_EQ(form().chkNeverIncreaseAntesBlinds.Value(), vbUnchecked);
  EXPECT_FALSE(udtPreferences.booNeverIncreaseAntesBlinds);
  EXPECT_TRUE(udtPreferences.booTurboBlindsPref);
  EXPECT_EQ(Text(form().lblStaticBlinds.Caption), "No");

  ShowGameType("Survivor");
  // "Never" is written first so that a redraw caused by the refused value would show up as a
  // changed caption.
  form().lblStaticBlinds.Caption = std::string("Never");
  form().chkNeverIncreaseAntesBlinds.SetValue(vbChecked);  // refused, cleared again
  EXPECT_EQ(Text(form().lblStaticBlinds.Caption), "Never");
}

// The chip-sound box and its field hold opposite senses: clicking leaves the box unchecked and
// stores true. Peeking and always-display exclude each other, and unchecking peeking does not
// bring always-display back. The decision-timer box enables or disables its text box but leaves
// the text as it was.
TEST_F(MainScreen, BoxesStoreTheirFieldsPersonalityBoxesExcludeAndTheTimerBoxGatesItsText) {
  Click(form().chkSoundTurnOffChipSounds);
  EXPECT_EQ(form().chkSoundTurnOffChipSounds.Value(), vbUnchecked);
  EXPECT_TRUE(udtPreferences.booSoundTurnOffChipSounds);
  Click(form().chkSoundTurnOffChipSounds);
  EXPECT_FALSE(udtPreferences.booSoundTurnOffChipSounds);

  form().chkAlwaysDisplayAIPersonalities.SetValue(vbChecked);
  Click(form().chkAllowAIPersonalityPeeking);
  EXPECT_EQ(form().chkAllowAIPersonalityPeeking.Value(), vbChecked);
  EXPECT_EQ(form().chkAlwaysDisplayAIPersonalities.Value(), vbUnchecked);
  EXPECT_FALSE(udtPreferences.booAlwaysDisplayAIPersonality);
  Click(form().chkAllowAIPersonalityPeeking);
  EXPECT_EQ(form().chkAlwaysDisplayAIPersonalities.Value(), vbUnchecked);

  form().chkUseDecisionTimerOnHand.SetValue(vbChecked);
  form().txtUserSetDecisionTimer.Text = "45";
  Click(form().chkUseDecisionTimerOnHand);
  EXPECT_FALSE(form().txtUserSetDecisionTimer.Enabled);
  EXPECT_EQ(form().txtUserSetDecisionTimer.Text, "45");
  Click(form().chkUseDecisionTimerOnHand);
  EXPECT_TRUE(form().txtUserSetDecisionTimer.Enabled);
}

// A right-button press on a control with a help entry shows picHelpTextBox at that entry's place
// and height. The control's value and field stay unchanged. Release hides and disables the box and
// empties the help text.
TEST_F(MainScreen, HelpBoxShowsWhileTheRightButtonIsHeld) {
  PictureBox& box = form().picHelpTextBox;
  const int32_t state = form().chkActivateBoardObserver.Value();
  const bool field = udtPreferences.booActivateBoardObserver;
  ASSERT_TRUE(MouseDown(form().chkActivateBoardObserver, vbRightButton));
  EXPECT_TRUE(box.Visible && box.Enabled);
  EXPECT_EQ(box.Top, 0);
  EXPECT_EQ(box.Height, 550);
  EXPECT_EQ(form().chkActivateBoardObserver.Value(), state);
  EXPECT_EQ(udtPreferences.booActivateBoardObserver, field);
  MouseUp(form().chkActivateBoardObserver, vbRightButton);
  EXPECT_FALSE(box.Visible || box.Enabled);
  EXPECT_TRUE(form().txtHelpText.Text.empty());

  MouseDown(form().optGameType[2], vbRightButton);
  EXPECT_EQ(box.Left, 220);
  EXPECT_EQ(box.Top, 100);
  EXPECT_EQ(box.Height, 262);
  EXPECT_EQ(form().txtHelpText.Text.rfind("Survivor is the same game you play", 0), 0u);
  MouseUp(form().optGameType[2], vbRightButton);

  // Left and middle buttons show no help, and neither do controls without an entry (frames, a
  // skill option, a combo, a text box, a label).
  MouseDown(form().chkStartingHandGuide, vbLeftButton);
  MouseDown(form().cmdPlayEvent, vbMiddleButton);
  EXPECT_FALSE(box.Visible);
  for (Control* quiet : std::initializer_list<Control*>{
           &form().fraDelayTimes, &form().fraCurrentGameStructure, &form().optPlayerSkillLevel[1],
           &form().cboCardRoomName, &form().txtAIDelay, &form().lblEntryFee}) {
    quiet->RaiseMouseDown(vbRightButton, 0, 0, 0);
    EXPECT_FALSE(box.Visible) << quiet->Name;
  }
}

// Each help entry must match a control by name and index that has a MouseDown handler. Otherwise
// its help could never be shown.
TEST_F(MainScreen, EveryHelpEntryNamesAControlOfTheWindow) {
  for (const MainScreenHelp& help : MainScreenHelpBoxes()) {
    bool found = false;
    for (Control* control : form().Controls()) {
      found = found || (control->Name == help.control && control->Index == help.index &&
                        control->MouseDown != nullptr);
    }
    EXPECT_TRUE(found) << help.control << " " << help.index;
  }
}

// The scripted input answers "Ann", so the new profile becomes current and is listed after "Hero".
TEST_F(MainScreen, UnsavedChangesAreLostOnSwitchingUnlessSaved) {
  dialogs_->AnswerInput("Ann");
  ASSERT_TRUE(Click(form().cmdAddPlayerProfile));
  EXPECT_EQ(udtPreferences.strHumanPlayerName, "Ann");
  EXPECT_EQ(form().cboHumanPlayerNames.List, (std::vector<std::string>{"Hero", "Ann"}));

  // The change is made in memory only. Switching away and back reloads Ann from the database, so
  // 77 is lost.
  udtPreferences.lngDecisionTimerValue = 77;
  PickItem(form().cboHumanPlayerNames, 0);
  EXPECT_EQ(udtPreferences.strHumanPlayerName, "Hero");
  PickItem(form().cboHumanPlayerNames, 1);
  EXPECT_NE(udtPreferences.lngDecisionTimerValue, 77);

  udtPreferences.lngDecisionTimerValue = 77;
  // After a save, the same switch keeps 77.
  Click(form().cmdSaveProfile);
  PickItem(form().cboHumanPlayerNames, 0);
  PickItem(form().cboHumanPlayerNames, 1);
  EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 77);
  EXPECT_EQ(Text(form().cboHumanPlayerNames.Text), "Ann");

  // The chosen profile is the one the next start loads.
  ResetGameState();
  LoadLastActiveProfile();
  EXPECT_EQ(udtPreferences.strHumanPlayerName, "Ann");
}

// The scripted answers are queued: the name for the add, then Yes to confirm the delete. Deleting
// Ann switches to "Hero". Deleting the last profile shows a "Cardroom Manager" box and leaves the
// list as it was.
TEST_F(MainScreen, DeletingAProfileSwitchesToAnotherButTheLastOneStays) {
  dialogs_->AnswerInput("Ann").Answer(vbYes);
  Click(form().cmdAddPlayerProfile);
  Click(form().cmdDeletePlayerProfile);
  EXPECT_EQ(udtPreferences.strHumanPlayerName, "Hero");
  EXPECT_EQ(form().cboHumanPlayerNames.List, std::vector<std::string>{"Hero"});
  Click(form().cmdDeletePlayerProfile);
  EXPECT_EQ(LastBoxTitle(), "Cardroom Manager");
  EXPECT_EQ(form().cboHumanPlayerNames.List, std::vector<std::string>{"Hero"});
}

// The database file is replaced by text that is not a database, so loading Hero fails. Exactly one
// "Corrupted Data" box is expected, and Ann stays current and selected.
TEST_F(MainScreen, AProfileThatFailsToLoadIsReportedOnceAndTheShownProfileStays) {
  dialogs_->AnswerInput("Ann");
  Click(form().cmdAddPlayerProfile);
  std::filesystem::resize_file(GameDatabasePath(), 0);
  std::ofstream(GameDatabasePath()) << "not a database";
  const size_t before = Boxes().size();
  PickItem(form().cboHumanPlayerNames, 0);
  ASSERT_EQ(Boxes().size(), before + 1);
  EXPECT_EQ(Boxes().back().title, "Corrupted Data");
  EXPECT_EQ(udtPreferences.strHumanPlayerName, "Ann");
  EXPECT_EQ(Text(form().cboHumanPlayerNames.Text), "Ann");
}

// The developer key needs both Ctrl and Shift; Ctrl alone does nothing. The AI-seat key works only
// once GM mode is on. Turning GM mode off clears all three developer flags and hides the developer
// boxes.
TEST_F(MainScreen, DeveloperKeysSwitchGMModeAndAISeatOne) {
  const int32_t both = vbCtrlMask | vbShiftMask;
  PressKey(form(), kAISeatOneKey, both);
  EXPECT_FALSE(booUseAILogicForHumanPlay);
  PressKey(form(), kDeveloperModeKey, vbCtrlMask);
  EXPECT_FALSE(booGMMode);

  PressKey(form(), kDeveloperModeKey, both);
  EXPECT_TRUE(booGMMode);
  EXPECT_TRUE(form().chkUseAILogicForHumanPlay.Visible && form().chkGMModeOn.Enabled);
  PressKey(form(), kAISeatOneKey, both);
  EXPECT_TRUE(booUseAILogicForHumanPlay);
  Click(form().chkDealAllCardsFaceup);
  EXPECT_TRUE(booDealAllCardsFaceup);

  PressKey(form(), kDeveloperModeKey, both);
  EXPECT_FALSE(booGMMode || booUseAILogicForHumanPlay || booDealAllCardsFaceup);
  EXPECT_FALSE(form().chkGMModeOn.Visible);
}

// Exit saves before ending: after unloading, a fresh load of the last profile still holds 66.
TEST_F(MainScreen, ExitSavesTheProfileAndEndsTheProgram) {
  udtPreferences.lngDecisionTimerValue = 66;
  Click(form().cmdExit);
  EXPECT_TRUE(ProgramEndRequested());
  EXPECT_TRUE(form().WasUnloaded());
  ResetGameState();
  LoadLastActiveProfile();
  EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 66);
}

// The hooks record which setup window opened. The cash hook also changes the big blind, as its
// dialog would.
TEST_F(MainScreen, ChangeStructureOpensTheChosenGameTypesDialogAndRedrawsAfter) {
  std::string opened;
  SetLobbyWindows({.tournamentSetup = [&] { opened = "Tournament"; },
                   .sitAndGoSetup = [&] { opened = "Sit and Go"; },
                   .survivorSetup = [&] { opened = "Survivor"; },
                   .cashGameSetup =
                       [&] {
                         opened = "Cash Game";
                         udtPreferences.lngCashGameBigBlindSize = 50;
                       },
                   .createNewStructure = nullptr,
                   .viewHistory = nullptr});
  // Indexes 0 to 3 choose Tournament, Sit and Go, Survivor and Cash Game. Each setup button must
  // open the window of the current game type.
  for (int32_t i = 0; i <= 3; ++i) {
    Click(form().optGameType[i]);
    Click(form().cmdSetupStructure);
    EXPECT_EQ(opened, udtPreferences.strCurrentGameType);
  }
  // The loop ends on Cash Game, so the redraw shows the cash blinds, which end in the hook's 50.
  RefreshMainScreen();
  EXPECT_EQ(
      Text(form().lblStaticBlinds.Caption).substr(Text(form().lblStaticBlinds.Caption).rfind('/')),
      "/50");
}

}  // namespace
}  // namespace velmora
