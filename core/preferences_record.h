// The active player profile: one field per column of the "Player Preferences" table.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Columns map to fields by name, so the declaration order matters to nothing but layout.
// lngCashGameRakeThePot holds -1 (rake) or 0 as a number, not a flag.
struct PreferencesRecord {
  // Names the profile's row. Loading finds the row by this name, and a save writes its name
  // argument into that column rather than this field.
  std::string strHumanPlayerName;
  // KeepPreferencesInRange replaces any value outside 0 to 3 with the default.
  int32_t lngHumanPlayerSkillLevel = 0;
  // Only Tournament, Sit and Go, Survivor or Cash Game survive a load; any other text reads as the
  // default.
  std::string strCurrentGameType;
  std::string strCardroomNamePref;
  std::string strTableColorPref;
  std::string strDeckStylePref;
  // Outside 0.1 to 5.0 on load, it reads as the default.
  double dblComputerAIDelay = 0.0;
  bool booDisableAIRealismActions = false;
  bool booHideHumanCards = false;
  bool booUseDecisionTimer = false;
  // Kept from 10 to 180 on load.
  int32_t lngDecisionTimerValue = 0;
  bool booAllowAIPersonalityPeeking = false;
  bool booAlwaysDisplayAIPersonality = false;
  bool booAllowPeekingAtAICards = false;
  bool booActivateRabbitCam = false;
  bool booAllowReviewOfStartingHands = false;
  bool booRecordSessionHands = false;
  bool booShowPotOdds = false;
  // Reset on load when the game type is Survivor.
  bool booNeverGoBroke = false;
  bool booEnableStartingHandGuide = false;
  bool booActivateBoardObserver = false;
  bool booEnableOfficeMagician = false;
  bool booShowAllWinningHands = false;
  bool booShowAllSidepotAction = false;
  bool booZipToEndOfHandWhenFolded = false;
  bool booShowDealAnimation = false;
  bool booAdviseWhenSeatsFilled = false;
  bool booAdviseWhenBlindsIncrease = false;
  // Reset on load under Cash Game, or when set together with booNeverIncreaseAntesBlinds, which
  // then resets both.
  bool booTurboBlindsPref = false;
  bool booAdviseOnNPCChipPurchases = false;
  bool booDisableHistoryTracking = false;
  bool booNeverIncreaseAntesBlinds = false;
  bool booWarnOnZippingBigHands = false;
  bool booSoundTurnOffBoardCardsBeingDealt = false;
  bool booSoundTurnOffCardsBeingDealt = false;
  bool booSoundTurnOffChipSounds = false;
  bool booSoundTurnOffHandsBeingFolded = false;
  bool booSoundTurnOffRaiseAndReraise = false;
  bool booSoundTurnOffRisingBlindChimes = false;
  bool booSoundTurnOffBackgroundAmbienceSounds = false;
  int32_t lngTournamentEntryFee = 0;
  int32_t lngTournamentStartingChipStacks = 0;
  double dblTournamentDeadMoneyPercentile = 0.0;
  int32_t lngTournamentBlindStructureID = 0;
  std::string strTournamentBlindStructureName;
  int32_t lngTournamentHandsPerBlindLevel = 0;
  int32_t lngTournamentNumberOfTables = 0;
  int32_t lngTournamentMaxPlayersPerTable = 0;
  // With an entry fee of 0, having this on resets both it and the add-on flag on load.
  bool booTournamentRebuysAllowed = false;
  // Reset on load when set without rebuys.
  bool booTournamentAddonAllowed = false;
  int32_t lngSitAndGoEntryFee = 0;
  int32_t lngSitAndGoStartingChipStacks = 0;
  int32_t lngSitAndGoMaxPlayersPerTable = 0;
  double dblSitAndGoDeadMoneyPercentile = 0.0;
  int32_t lngSitAndGoBlindStructureID = 0;
  std::string strSitAndGoBlindStructureName;
  int32_t lngSitAndGoHandsPerBlindLevel = 0;
  int32_t lngSurvivorStartingChipStacks = 0;
  int32_t lngSurvivorMaxPlayersPerTable = 0;
  double dblSurvivorDeadMoneyPercentile = 0.0;
  int32_t lngSurvivorBlindStructureID = 0;
  std::string strSurvivorBlindStructureName;
  int32_t lngSurvivorHandsPerBlindLevel = 0;
  int32_t lngCashGameStartingChipStacks = 0;
  int32_t lngCashGameMaxPlayersPerTable = 0;
  double dblCashGameDeadMoneyPercentile = 0.0;
  int32_t lngCashGameAnteSize = 0;
  // On load, a big blind above the buy-in or a small blind not below the big one resets the
  // buy-in, the ante and both blinds together.
  int32_t lngCashGameBigBlindSize = 0;
  int32_t lngCashGameSmallBlindSize = 0;
  int32_t lngCashGameRakeThePot = 0;
};

}  // namespace velmora
