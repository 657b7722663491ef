// The history screen as a form model: the game-type selector, one result grid per game type,
// eight title/value pairs of statistics, the delete and archive commands and the help box.
// The window's own variables (record counts and running totals) live on the form, so every
// opening, which builds a fresh form, starts them at 0.
#pragma once

#include <array>
#include <cstdint>

#include "platform/forms/forms.h"

namespace velmora {

class HistoryForm : public Form {
 public:
  HistoryForm();

  // A statistics pair by its number, 1 to 8.
  Label& BottomTitle(int32_t pair);
  Label& BottomDisplay(int32_t pair);

  Frame fraGameType{*this, "fraGameType"};
  ComboBox cboGameType{*this, "cboGameType"};
  Label lblActivePlayerNameHeader{*this, "lblActivePlayerNameHeader"};
  CommandButton cmdHandArchive{*this, "cmdHandArchive"};

  Grid flxTournament{*this, "flxTournament"};
  Grid flxSitAndGo{*this, "flxSitAndGo"};
  Grid flxSurvivor{*this, "flxSurvivor"};
  Grid flxCashGame{*this, "flxCashGame"};

  Frame Frame1{*this, "Frame1"};
  Label lblBottomTitle1{*this, "lblBottomTitle1"};
  Label lblBottomTitle2{*this, "lblBottomTitle2"};
  Label lblBottomTitle3{*this, "lblBottomTitle3"};
  Label lblBottomTitle4{*this, "lblBottomTitle4"};
  Label lblBottomTitle5{*this, "lblBottomTitle5"};
  Label lblBottomTitle6{*this, "lblBottomTitle6"};
  Label lblBottomTitle7{*this, "lblBottomTitle7"};
  Label lblBottomTitle8{*this, "lblBottomTitle8"};
  Label lblBottomDisplay1{*this, "lblBottomDisplay1"};
  Label lblBottomDisplay2{*this, "lblBottomDisplay2"};
  Label lblBottomDisplay3{*this, "lblBottomDisplay3"};
  Label lblBottomDisplay4{*this, "lblBottomDisplay4"};
  Label lblBottomDisplay5{*this, "lblBottomDisplay5"};
  Label lblBottomDisplay6{*this, "lblBottomDisplay6"};
  Label lblBottomDisplay7{*this, "lblBottomDisplay7"};
  Label lblBottomDisplay8{*this, "lblBottomDisplay8"};
  Image imgToggleInlineBrickMortar{*this, "imgToggleInlineBrickMortar"};
  CommandButton cmdDeleteEntry{*this, "cmdDeleteEntry"};
  CommandButton cmdDeleteAll{*this, "cmdDeleteAll"};
  CommandButton cmdExit{*this, "cmdExit"};
  Label Label1{*this, "Label1"};
  // How many rows of the shown view could not be read and are left out of the figures.
  Label lblUnreadableRecords{*this, "lblUnreadableRecords"};

  PictureBox picHelpTextBox{*this, "picHelpTextBox"};
  Label lblHelpTextBackground{*this, "lblHelpTextBackground"};
  TextBox txtHelpText{*this, "txtHelpText"};

  // ---- The window's variables ----
  // Each view's record count holds the rows that read, which its figures count; its unreadable
  // count the rows shown in red and left out.
  int32_t lngTournamentRecordCount = 0;
  int32_t lngTournamentUnreadableCount = 0;
  int32_t lngTournamentPlacedInMoney = 0;
  int32_t lngTournamentFinishTotal = 0;
  int32_t lngTournamentTitles = 0;
  int32_t lngTournamentPrizeMoney = 0;
  int32_t lngTournamentTotalExpenses = 0;

  int32_t lngSitAndGoRecordCount = 0;
  int32_t lngSitAndGoUnreadableCount = 0;
  int32_t lngSitAndGoPlacedInMoney = 0;
  int32_t lngSitAndGoFinishTotal = 0;
  int32_t lngSitAndGoWins = 0;
  int32_t lngSitAndGoPrizeMoney = 0;
  int32_t lngSitAndGoTotalExpenses = 0;

  int32_t lngSurvivorRecordCount = 0;
  int32_t lngSurvivorUnreadableCount = 0;
  int32_t lngSurvivorHandsSurvivedTotal = 0;
  int32_t lngSurvivorMostHandsSurvived = 0;
  int32_t lngSurvivorAIKillsTotal = 0;

  int32_t lngCashGameRecordCount = 0;
  int32_t lngCashGameUnreadableCount = 0;
  int32_t lngCashGameWinningSessions = 0;
  int32_t lngCashGameRunningBankroll = 0;
  int32_t lngCashGameTotalHands = 0;

  bool booDeletionNoticeShown = false;

 private:
  void DefineGrids();
  void DefineSummary();
  void DefineHelpBox();
};

inline FormInstance<HistoryForm> frmHistory;

}  // namespace velmora
