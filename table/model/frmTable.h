// The table window as a form model: every control under its own name with the properties of
// the window's definition. Building a TableForm gives the window as it stands before loading;
// behaviour (loading, layout, pictures, commands) is attached by the layers above.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace velmora {

// Models the table window as plain fields, one per control, each built from the form and its own
// name. Single controls are direct members. Repeated ones are ControlArrays whose last two
// arguments are the lower and upper index bounds, 1 to 10 for most seat arrays. The constructor
// fills the seat chip lookup and then runs the Define steps that set every group's properties.
// Code that picks a seat's chip pictures by number goes through SeatChipGraphics. The two string
// fields keep Archive Hand state between calls for as long as this instance lives.
class TableForm : public Form {
 public:
  // Leaves the window in its defined, unloaded state: the seat lookup is filled first, then every
  // group is set up, from the window settings through to the timers.
  TableForm();

  // The chip-picture array of seat 1 to 10 (imgSeat1ChipGraphics .. imgSeat10ChipGraphics);
  // any other seat raises errSubscriptOutOfRange.
  ControlArray<Image>& SeatChipGraphics(int32_t seat);

  // ---- Seats: element s stands at chair s in the definition ----
  ControlArray<Image> imgFoldedCards{*this, "imgFoldedCards", 1, 10};
  // Has the same 1 to 10 bounds as imgFoldedCards above, so seat s's folded, dealt and face-up
  // card pictures all share index s.
  ControlArray<Image> imgDealtCards{*this, "imgDealtCards", 1, 10};
  ControlArray<Image> img1stFaceUpCard{*this, "img1stFaceUpCard", 1, 10};
  ControlArray<Image> img2ndFaceUpCard{*this, "img2ndFaceUpCard", 1, 10};
  ControlArray<Image> imgCheckmark{*this, "imgCheckmark", 1, 10};
  // Ten separate arrays, each defined with element 0 alone. Here the seat number picks the array,
  // not an element, so code that picks a seat by number should call SeatChipGraphics(s).
  ControlArray<Image> imgSeat1ChipGraphics{*this, "imgSeat1ChipGraphics", 0, 0};
  ControlArray<Image> imgSeat2ChipGraphics{*this, "imgSeat2ChipGraphics", 0, 0};
  ControlArray<Image> imgSeat3ChipGraphics{*this, "imgSeat3ChipGraphics", 0, 0};
  ControlArray<Image> imgSeat4ChipGraphics{*this, "imgSeat4ChipGraphics", 0, 0};
  ControlArray<Image> imgSeat5ChipGraphics{*this, "imgSeat5ChipGraphics", 0, 0};
  ControlArray<Image> imgSeat6ChipGraphics{*this, "imgSeat6ChipGraphics", 0, 0};
  ControlArray<Image> imgSeat7ChipGraphics{*this, "imgSeat7ChipGraphics", 0, 0};
  ControlArray<Image> imgSeat8ChipGraphics{*this, "imgSeat8ChipGraphics", 0, 0};
  ControlArray<Image> imgSeat9ChipGraphics{*this, "imgSeat9ChipGraphics", 0, 0};
  ControlArray<Image> imgSeat10ChipGraphics{*this, "imgSeat10ChipGraphics", 0, 0};
  ControlArray<Label> lblPlayerName{*this, "lblPlayerName", 1, 10};
  ControlArray<Label> lblStackSize{*this, "lblStackSize", 1, 10};
  // Lower bound 2: index 1 is outside this array, unlike its neighbours, so a loop over seats 1 to
  // 10 must skip it here.
  ControlArray<Label> lblPlayerPersonality{*this, "lblPlayerPersonality", 2, 10};

  // ---- Centre of the table ----
  ControlArray<Image> imgBoardCards{*this, "imgBoardCards", 1, 5};
  // Defined with element 0 alone, like the per-seat chip arrays.
  ControlArray<Image> imgPotChipGraphics{*this, "imgPotChipGraphics", 0, 0};
  Shape shpObserverPairedBoard{*this, "shpObserverPairedBoard"};
  Shape shpObserverFlushDanger{*this, "shpObserverFlushDanger"};
  Shape shpObserverStraightDanger{*this, "shpObserverStraightDanger"};
  Image imgBoardObsHelpBox{*this, "imgBoardObsHelpBox"};
  Image imgDealerButton{*this, "imgDealerButton"};
  ControlArray<Image> imgHumanCardsShown{*this, "imgHumanCardsShown", 1, 2};
  Image imgRabbitCamCard{*this, "imgRabbitCamCard"};
  Image imgStationaryDeckGraphic{*this, "imgStationaryDeckGraphic"};
  // Also defined with element 0 alone.
  ControlArray<Image> imgFlyingCardGraphic{*this, "imgFlyingCardGraphic", 0, 0};
  Label lblTextHandOutcome{*this, "lblTextHandOutcome"};
  Label lblTotalPot{*this, "lblTotalPot"};
  Label lblPotOdds{*this, "lblPotOdds"};
  Label lblRake{*this, "lblRake"};
  CommandButton cmdSidepotAcknowledge{*this, "cmdSidepotAcknowledge"};
  CommandButton cmdStartGame{*this, "cmdStartGame"};

  // ---- Command bar and what stands just above it ----
  CommandButton cmdShowGameOptions{*this, "cmdShowGameOptions"};
  CommandButton cmdZip{*this, "cmdZip"};
  CommandButton cmdDeal{*this, "cmdDeal"};
  CommandButton Command1{*this, "Command1"};
  CommandButton cmdFoldOrCheck{*this, "cmdFoldOrCheck"};
  CommandButton Command2{*this, "Command2"};
  CommandButton cmdBetOrCall{*this, "cmdBetOrCall"};
  CommandButton cmdRaiseMinimum{*this, "cmdRaiseMinimum"};
  CommandButton cmdBetPot{*this, "cmdBetPot"};
  CommandButton cmd8{*this, "cmd8"};
  CommandButton cmdAllIn{*this, "cmdAllIn"};
  CommandButton cmdReview{*this, "cmdReview"};
  CommandButton cmdOfficeMagician{*this, "cmdOfficeMagician"};
  CommandButton cmdRabbitCam{*this, "cmdRabbitCam"};
  Label lblDisplaySlideBettingBar{*this, "lblDisplaySlideBettingBar"};
  PictureBox picSliderBet{*this, "picSliderBet"};
  Slider sldSliderBet{*this, "sldSliderBet"};
  TextBox txtSliderBetAmount{*this, "txtSliderBetAmount"};
  UpDown updSliderUpDownBBTicks{*this, "updSliderUpDownBBTicks"};
  UpDown updSliderUpDownSmallTicks{*this, "updSliderUpDownSmallTicks"};
  UpDown updSliderUpDownSingleTicks{*this, "updSliderUpDownSingleTicks"};
  CommandButton cmdBetSliderBarAmount{*this, "cmdBetSliderBarAmount"};

  // ---- Information panel below the bar ----
  Frame fraLeaderboard{*this, "fraLeaderboard"};
  // The leaderboard comes in threes: a place caption, a name and a chip stack for each of 1st, 2nd
  // and 3rd.
  Label lblLeaderboard1st{*this, "lblLeaderboard1st"};
  Label lblLeaderboard2nd{*this, "lblLeaderboard2nd"};
  Label lblLeaderboard3rd{*this, "lblLeaderboard3rd"};
  Label lblFirstPlaceName{*this, "lblFirstPlaceName"};
  Label lblSecondPlaceName{*this, "lblSecondPlaceName"};
  Label lblThirdPlaceName{*this, "lblThirdPlaceName"};
  Label lblFirstPlaceChipstack{*this, "lblFirstPlaceChipstack"};
  Label lblSecondPlaceChipstack{*this, "lblSecondPlaceChipstack"};
  Label lblThirdPlaceChipstack{*this, "lblThirdPlaceChipstack"};
  ProgressBar prbDecisionTimer{*this, "prbDecisionTimer"};
  // The caption labels (label prefix) and their value labels (lbl prefix) are declared as separate
  // groups of four; pair them by the shared suffix, for example labelUserHandsPlayed with
  // lblUserHandsPlayed.
  Label labelUserHandsPlayed{*this, "labelUserHandsPlayed"};
  Label labelUserAggroPercentile{*this, "labelUserAggroPercentile"};
  Label labelUserLimpPercentile{*this, "labelUserLimpPercentile"};
  Label labelFoldedBestHand{*this, "labelFoldedBestHand"};
  Label lblUserHandsPlayed{*this, "lblUserHandsPlayed"};
  Label lblUserAggroPercentile{*this, "lblUserAggroPercentile"};
  Label lblUserLimpPercentile{*this, "lblUserLimpPercentile"};
  Label lblFoldedBestHand{*this, "lblFoldedBestHand"};
  Label labelTotalHands{*this, "labelTotalHands"};
  Label labelPlayersRemaining{*this, "labelPlayersRemaining"};
  Label labelCurrentStanding{*this, "labelCurrentStanding"};
  Label labelBlindLevelCountdown{*this, "labelBlindLevelCountdown"};
  Label lblTotalHands{*this, "lblTotalHands"};
  Label lblPlayersRemaining{*this, "lblPlayersRemaining"};
  Label lblCurrentStanding{*this, "lblCurrentStanding"};
  Label lblBlindLevelCountdown{*this, "lblBlindLevelCountdown"};
  Label lblTurboBlindsInUse{*this, "lblTurboBlindsInUse"};
  Grid flxResultSummaryDisplay{*this, "flxResultSummaryDisplay"};
  // These three labels share their suffixes with the windows frmDisplayPrizePool,
  // frmBlindStructureView and frmDisplayHandRankings.
  Label lblDisplayPrizePool{*this, "lblDisplayPrizePool"};
  Label lblStructureView{*this, "lblStructureView"};
  Label lblHandRankings{*this, "lblHandRankings"};

  // ---- Developer mode ----
  CommandButton cmdShowGMNotes{*this, "cmdShowGMNotes"};
  TextBox txtGMRunningNotes{*this, "txtGMRunningNotes"};
  // A Label despite its cmd prefix, so it offers Label members, not CommandButton ones.
  Label cmdFirstBetPercentileOfPot{*this, "cmdFirstBetPercentileOfPot"};
  Label lblTestingTotalPlayers{*this, "lblTestingTotalPlayers"};
  Label lblTestingTotalChips{*this, "lblTestingTotalChips"};

  // ---- Boxes kept outside the client area until shown ----
  CommandButton cmdAdviseUserBlindsGoingUp{*this, "cmdAdviseUserBlindsGoingUp"};
  TextBox txtLeaderboardData{*this, "txtLeaderboardData"};

  PictureBox picGameOptionsBox{*this, "picGameOptionsBox"};
  CommandButton cmdQuit{*this, "cmdQuit"};
  CommandButton cmdChangePreferences{*this, "cmdChangePreferences"};
  CommandButton cmdCashout{*this, "cmdCashout"};
  CommandButton cmdRebuy{*this, "cmdRebuy"};
  CommandButton cmdArchiveHand{*this, "cmdArchiveHand"};
  CommandButton cmdSaveSession{*this, "cmdSaveSession"};
  CommandButton cmdCancel{*this, "cmdCancel"};

  // The panel's controls follow in groups, each frame declared before its check boxes: general,
  // handicapping, game study, cash games, then delay times.
  Frame fraPreferencePanel{*this, "fraPreferencePanel"};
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
  CheckBox chkTurboBlinds{*this, "chkTurboBlinds"};
  Frame fraHandicappingOptions{*this, "fraHandicappingOptions"};
  CheckBox chkAllowAIPersonalityPeeking{*this, "chkAllowAIPersonalityPeeking"};
  CheckBox chkAlwaysDisplayAIPersonalities{*this, "chkAlwaysDisplayAIPersonalities"};
  CheckBox chkAllowPeekingAtAICards{*this, "chkAllowPeekingAtAICards"};
  CheckBox chkActivateRabbitCam{*this, "chkActivateRabbitCam"};
  CheckBox chkNeverIncreaseAntesBlinds{*this, "chkNeverIncreaseAntesBlinds"};
  CheckBox chkNeverGoBroke{*this, "chkNeverGoBroke"};
  Frame fraGameStudyOptions{*this, "fraGameStudyOptions"};
  CheckBox chkStartingHandGuide{*this, "chkStartingHandGuide"};
  CheckBox chkAllowReviewOfStartingHands{*this, "chkAllowReviewOfStartingHands"};
  CheckBox chkHideHumanCards{*this, "chkHideHumanCards"};
  CheckBox chkActivateBoardObserver{*this, "chkActivateBoardObserver"};
  CheckBox chkDisplayPotOdds{*this, "chkDisplayPotOdds"};
  CheckBox chkShowAllWinningHands{*this, "chkShowAllWinningHands"};
  CheckBox chkUseDecisionTimerOnHand{*this, "chkUseDecisionTimerOnHand"};
  CheckBox chkAIRealismDelay{*this, "chkAIRealismDelay"};
  Frame fraCashGames{*this, "fraCashGames"};
  CheckBox chkRakeThePot{*this, "chkRakeThePot"};
  Frame fraDelayTimes{*this, "fraDelayTimes"};
  // Each delay time is a caption label followed by a text box entry, the decision timer first and
  // the AI delay second.
  Label labelUserSetDecisionTimer{*this, "labelUserSetDecisionTimer"};
  TextBox txtUserSetDecisionTimer{*this, "txtUserSetDecisionTimer"};
  Label labelAIDelay{*this, "labelAIDelay"};
  TextBox txtAIDelay{*this, "txtAIDelay"};
  CommandButton cmdUpdatePreferenceChanges{*this, "cmdUpdatePreferenceChanges"};
  // Three more caption and value label pairs, again matched by suffix: DMPercentile, 2ndDataSlot
  // and 3rdDataSlot.
  Label labelDMPercentile{*this, "labelDMPercentile"};
  Label lblDMPercentile{*this, "lblDMPercentile"};
  Label label2ndDataSlot{*this, "label2ndDataSlot"};
  Label lbl2ndDataSlot{*this, "lbl2ndDataSlot"};
  Label label3rdDataSlot{*this, "label3rdDataSlot"};
  Label lbl3rdDataSlot{*this, "lbl3rdDataSlot"};

  PictureBox picGuideTextLogicDescription{*this, "picGuideTextLogicDescription"};
  Label lblGuideTextLogicDescription{*this, "lblGuideTextLogicDescription"};

  PictureBox picBoardObsHelpBox{*this, "picBoardObsHelpBox"};
  PictureBox picInteriorBoardObsHelpBox{*this, "picInteriorBoardObsHelpBox"};
  // Seven legend labels, indices 1 to 7.
  ControlArray<Label> lblBoardObsLegend{*this, "lblBoardObsLegend", 1, 7};

  // A PictureBox despite its txt prefix, so it has no TextBox members; lblMagnifiedPotData is the
  // separate label named to go with it.
  PictureBox txtMagnifiedPotData{*this, "txtMagnifiedPotData"};
  Label lblMagnifiedPotData{*this, "lblMagnifiedPotData"};

  // The help box is three separate members: this PictureBox, a background label and a TextBox.
  PictureBox picHelpTextBox{*this, "picHelpTextBox"};
  Label lblHelpTextBackground{*this, "lblHelpTextBackground"};
  TextBox txtHelpText{*this, "txtHelpText"};

  // ---- Timers ----
  ControlArray<TimerControl> timerSeat{*this, "timerSeat", 0, 0};
  // Two single timers, unlike the timerSeat array defined with element 0 alone.
  TimerControl timerHeroAndroidSittingIn{*this, "timerHeroAndroidSittingIn"};
  TimerControl timerNatureCalls{*this, "timerNatureCalls"};

  // ---- Form-level variables ----
  // The note of an Archive Hand the database refused, and the text it was to be stored in:
  // the next Archive Hand offers the note again while it would store that same text (the
  // same event's hand), so the note need not be typed again.
  std::string strRefusedArchiveNote;
  // Both are empty on every new TableForm, and frmTable builds a new one after an unload, so
  // unloading the window forgets a refused note.
  std::string strRefusedArchiveText;

 private:
  // The definition, one group of controls per function.
  void DefineWindow();
  // The constructor calls these in their declared order, right after DefineWindow.
  void DefineSeats();
  void DefineCentre();
  void DefineCommandBar();
  void DefineSliderBox();
  void DefineInformationPanel();
  void DefineDeveloperControls();
  void DefineOptionsMenu();
  void DefinePreferencePanel();
  void DefineStudyBoxes();
  void DefineTimers();

  // Eleven slots so that seat numbers index it directly: slot 0 is null and slots 1 to 10 point at
  // imgSeat1ChipGraphics through imgSeat10ChipGraphics. They point at this object's own members
  // and are set once in the constructor's initializer list, before any Define step runs.
  std::array<ControlArray<Image>*, 11> seatChipGraphics_;
};

// The one table window; built from its definition on first use and afresh after an unload.
// Reach a control as frmTable->cmdDeal.
inline FormInstance<TableForm> frmTable;

}  // namespace velmora
