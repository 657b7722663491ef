// The main sign-up screen as a form model: profile, game type, cardroom, delay times, the
// "Current Game Structure" panel with its commands, the preference boxes and the help box.
#pragma once

#include <array>
#include <cstdint>

#include "platform/forms/forms.h"

namespace velmora {

// Each control is a member built from this form and its name string. Its caption, container and
// bounds come only from the constructor in frmMainSignUp.cpp, so a member added here gets no
// layout until it is placed there.
class MainSignUpForm : public Form {
 public:
  // Builds the whole layout and then attaches the handlers through AttachMainScreenHandlers, so
  // the form is ready to show once it is constructed.
  MainSignUpForm();

  // ---- "Active Player Name" ----
  Frame fraActivePlayerName{*this, "fraActivePlayerName"};
  ComboBox cboHumanPlayerNames{*this, "cboHumanPlayerNames"};
  CommandButton cmdDeletePlayerProfile{*this, "cmdDeletePlayerProfile"};
  CommandButton cmdAddPlayerProfile{*this, "cmdAddPlayerProfile"};

  // ---- "Game type" ----
  Frame fraGameType{*this, "fraGameType"};
  // Indexed 0 to 3 in the order Tournament, Sit and Go, Survivor, Cash Game, which is the same
  // order main_screen.cpp uses for kGameTypes and the setup openers.
  ControlArray<OptionButton> optGameType{*this, "optGameType", 0, 3};
  // Opens the setup dialog of whichever game-type option is set; nothing opens if none is set.
  CommandButton cmdSetupStructure{*this, "cmdSetupStructure"};

  // ---- "Cardroom Location" ----
  Frame fraCardroomLocation{*this, "fraCardroomLocation"};
  // Filled in DefineLeftColumn and limited to its list. Picking an entry stores its text as the
  // cardroom preference.
  ComboBox cboCardRoomName{*this, "cboCardRoomName"};
  Label Label16{*this, "Label16"};
  ComboBox cboTableColor{*this, "cboTableColor"};
  Label Label15{*this, "Label15"};
  ComboBox cboDeckStyle{*this, "cboDeckStyle"};

  // ---- "Delay Times" ----
  Frame fraDelayTimes{*this, "fraDelayTimes"};
  Label labelUserSetDecisionTimer{*this, "labelUserSetDecisionTimer"};
  // Decision timer in seconds. Its Validate handler clamps the value to 10 through 180, and
  // RefreshMainScreen disables the box when the profile does not use the timer.
  TextBox txtUserSetDecisionTimer{*this, "txtUserSetDecisionTimer"};
  Label Label17{*this, "Label17"};
  // AI delay in seconds, clamped to 0.1 through 5.0 by its Validate handler.
  TextBox txtAIDelay{*this, "txtAIDelay"};

  // ---- "Current Game Structure" ----
  Frame fraCurrentGameStructure{*this, "fraCurrentGameStructure"};
  // Each panel row is a caption label followed by its value label; DefineStructurePanel pairs them
  // in exactly this order.
  Label Label11{*this, "Label11"};
  // Set by RefreshMainScreen itself. GameType, the next value label, is set there too; the
  // remaining value labels come from ShowPanel.
  Label lblGameName{*this, "lblGameName"};
  Label Label30{*this, "Label30"};
  Label lblGameType{*this, "lblGameType"};
  Label Label7{*this, "Label7"};
  Label lblEntryFee{*this, "lblEntryFee"};
  Label Label32{*this, "Label32"};
  Label lblStartingChipStacks{*this, "lblStartingChipStacks"};
  Label Label35{*this, "Label35"};
  Label lblNumberOfTables{*this, "lblNumberOfTables"};
  Label Label36{*this, "Label36"};
  Label lblMaxPlayersPerTable{*this, "lblMaxPlayersPerTable"};
  // Despite the lbl prefix, this is the caption of its pair, and lblTotalPlayers holds the value.
  Label lblTotalPlayersLabel{*this, "lblTotalPlayersLabel"};
  Label lblTotalPlayers{*this, "lblTotalPlayers"};
  Label Label18{*this, "Label18"};
  Label lblDeadMoneyPlayerPercentile{*this, "lblDeadMoneyPlayerPercentile"};
  Label Label29{*this, "Label29"};
  Label lblBlindStructureName{*this, "lblBlindStructureName"};
  Label Label14{*this, "Label14"};
  Label lblBlindStructureID{*this, "lblBlindStructureID"};
  Label Label33{*this, "Label33"};
  Label lblHandsPerBlindLevel{*this, "lblHandsPerBlindLevel"};
  Label Label22{*this, "Label22"};
  Label lblStaticBlinds{*this, "lblStaticBlinds"};
  Label Label20{*this, "Label20"};
  Label lblPotIsRaked{*this, "lblPotIsRaked"};
  Label Label3{*this, "Label3"};
  Label lblRebuysAllowed{*this, "lblRebuysAllowed"};
  Label Label6{*this, "Label6"};
  Label lblLastHandToRebuy{*this, "lblLastHandToRebuy"};
  Label Label5{*this, "Label5"};
  Label lblAddOnAllowed{*this, "lblAddOnAllowed"};
  CommandButton cmdPlayEvent{*this, "cmdPlayEvent"};
  CommandButton cmdResumeSavedGame{*this, "cmdResumeSavedGame"};
  CommandButton cmdViewHistory{*this, "cmdViewHistory"};
  // Opens the blind-structure editor, or the opener installed in LobbyWindows if there is one.
  CommandButton cmdCreateNewStructure{*this, "cmdCreateNewStructure"};
  // Its caption is read at run time by SaveActiveProfileLater and by the save handler, so renaming
  // the button changes that text too.
  CommandButton cmdSaveProfile{*this, "cmdSaveProfile"};
  CommandButton cmdExit{*this, "cmdExit"};

  // ---- "User Skill Level" ----
  Frame fraUserSkillLevel{*this, "fraUserSkillLevel"};
  // The option index equals the stored skill level, 0 to 3.
  ControlArray<OptionButton> optPlayerSkillLevel{*this, "optPlayerSkillLevel", 0, 3};

  // ---- "General Preferences" ----
  Frame fraGeneralPreferences{*this, "fraGeneralPreferences"};
  CheckBox chkZipToEndWhenFolded{*this, "chkZipToEndWhenFolded"};
  CheckBox chkWarnOnZippingBigHands{*this, "chkWarnOnZippingBigHands"};
  CheckBox chkAdviseWhenEmptySeatsFilled{*this, "chkAdviseWhenEmptySeatsFilled"};
  CheckBox chkAdviseWhenBlindsGoUp{*this, "chkAdviseWhenBlindsGoUp"};
  CheckBox chkAdviseOnNPCChipPurchases{*this, "chkAdviseOnNPCChipPurchases"};
  CheckBox chkShowDealAnimation{*this, "chkShowDealAnimation"};
  CheckBox chkShowAllSidepotAction{*this, "chkShowAllSidepotAction"};
  CheckBox chkEnableOfficeMagician{*this, "chkEnableOfficeMagician"};
  CheckBox chkDisableHistoryTracking{*this, "chkDisableHistoryTracking"};
  // Unchecked, and turned off in the profile, whenever Cash Game is chosen.
  CheckBox chkTurboBlinds{*this, "chkTurboBlinds"};

  // ---- The developer frame ----
  Frame fraDeveloper{*this, "fraDeveloper"};
  // Developer boxes are hidden and disabled on load unless GM mode is on. Turning developer mode
  // off by key unchecks every DeveloperBoxes entry.
  CheckBox chkGMModeOn{*this, "chkGMModeOn"};
  CheckBox chkUseAILogicForHumanPlay{*this, "chkUseAILogicForHumanPlay"};
  CheckBox chkDealAllCardsFaceup{*this, "chkDealAllCardsFaceup"};
  CheckBox chkDeactivateHumanProfiling{*this, "chkDeactivateHumanProfiling"};
  // Starts hidden and shares the developer strip with the boxes.
  Label lblSplashBillboard{*this, "lblSplashBillboard"};

  // ---- "Game Study Options" ----
  Frame fraGameStudyOptions{*this, "fraGameStudyOptions"};
  // Captions come from PreferenceBoxes; RefreshMainScreen sets each box's state from the profile
  // through BoxStateFor.
  CheckBox chkStartingHandGuide{*this, "chkStartingHandGuide"};
  CheckBox chkAllowReviewOfStartingHands{*this, "chkAllowReviewOfStartingHands"};
  CheckBox chkHideHumanCards{*this, "chkHideHumanCards"};
  CheckBox chkActivateBoardObserver{*this, "chkActivateBoardObserver"};
  CheckBox chkDisplayPotOdds{*this, "chkDisplayPotOdds"};
  CheckBox chkShowAllWinningHands{*this, "chkShowAllWinningHands"};
  CheckBox chkUseDecisionTimerOnHand{*this, "chkUseDecisionTimerOnHand"};
  CheckBox chkAIRealismDelay{*this, "chkAIRealismDelay"};
  CheckBox chkRecordSessionHands{*this, "chkRecordSessionHands"};

  // ---- "Handicapping Options" ----
  Frame fraHandicappingOptions{*this, "fraHandicappingOptions"};
  CheckBox chkAllowAIPersonalityPeeking{*this, "chkAllowAIPersonalityPeeking"};
  CheckBox chkAlwaysDisplayAIPersonalities{*this, "chkAlwaysDisplayAIPersonalities"};
  CheckBox chkAllowPeekingAtAICards{*this, "chkAllowPeekingAtAICards"};
  CheckBox chkActivateRabbitCam{*this, "chkActivateRabbitCam"};
  // This box and chkNeverGoBroke are unchecked, and turned off in the profile, when Survivor or
  // Cash Game is chosen.
  CheckBox chkNeverIncreaseAntesBlinds{*this, "chkNeverIncreaseAntesBlinds"};
  CheckBox chkNeverGoBroke{*this, "chkNeverGoBroke"};

  // ---- "Sound Controls" ----
  Frame fraSoundControls{*this, "fraSoundControls"};
  CheckBox chkSoundTurnOffCardsBeingDealt{*this, "chkSoundTurnOffCardsBeingDealt"};
  CheckBox chkSoundTurnOffBoardCardsBeingDealt{*this, "chkSoundTurnOffBoardCardsBeingDealt"};
  CheckBox chkSoundTurnOffHandsBeingFolded{*this, "chkSoundTurnOffHandsBeingFolded"};
  CheckBox chkSoundTurnOffChipSounds{*this, "chkSoundTurnOffChipSounds"};
  CheckBox chkSoundTurnOffRaiseAndReraise{*this, "chkSoundTurnOffRaiseAndReraise"};
  CheckBox chkSoundTurnOffRisingBlindChimes{*this, "chkSoundTurnOffRisingBlindChimes"};
  CheckBox chkSoundTurnOffBackgroundAmbienceSounds{*this,
                                                   "chkSoundTurnOffBackgroundAmbienceSounds"};

  // The hint line placed on the window below the frames.
  Label Label2{*this, "Label2"};

  // ---- The help box, over everything ----
  PictureBox picHelpTextBox{*this, "picHelpTextBox"};
  Label lblHelpTextBackground{*this, "lblHelpTextBackground"};
  TextBox txtHelpText{*this, "txtHelpText"};

 private:
  // The constructor runs each step once, in the order they are declared.
  void DefineLeftColumn();
  void DefineStructurePanel();
  void DefinePreferenceBoxes();
  void DefineHelpBox();
};

// The one main screen; built afresh on the first use after an unload.
inline FormInstance<MainSignUpForm> frmMainSignUp;

// Attaches the handlers of every control (main_screen_wiring.cpp).
void AttachMainScreenHandlers(MainSignUpForm& form);

}  // namespace velmora
