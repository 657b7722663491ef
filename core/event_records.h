// The running event and the hand in progress at the table being played.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Set up at event launch; changed between hands and by the table loop.
struct EventRecord {
  std::string strGameType;
  std::string strCardroomName;
  std::string strTableColor;
  std::string strDeckStyle;
  bool booResumingSavedGame = false;
  int32_t lngBuyIn = 0;
  int32_t lngStartingChips = 0;
  int32_t lngHandsPerBlindLevel = 0;
  int32_t lngHandsDealt = 0;
  int32_t lngHandsToNextBlindLevel = 0;
  int32_t lngNumTables = 0;
  int32_t lngCurrentTable = 0;
  int32_t lngSeatsPerTable = 0;
  double dblDeadMoneyPercentile = 0.0;
  int32_t lngTotalPlayers = 0;
  int32_t lngPlayersRemaining = 0;
  int32_t lngAIKillsAtTable = 0;
  bool booRebalanceTables = false;
  bool booRebuysAllowed = false;
  bool booAddOnAllowed = false;
  int32_t lngAIRebuys = 0;
  int32_t lngAIAddOns = 0;
  // The chips put into play so far (core/chips_in_play.h); 64 bits, as many tables of large
  // stacks pass a Long. It only grows: chips that leave a cash game or Survivor are not taken
  // off, so only a prize event's tables always hold exactly this.
  int64_t lngChipsPutInPlay = 0;
  std::string strBlindStructureName;
  int32_t lngBlindStructureID = 0;
  // Blind levels 1 to 50; elements 0 and 51 hold 0.
  std::array<int32_t, 52> lngLevelAntes{};
  std::array<int32_t, 52> lngLevelSmallBlinds{};
  std::array<int32_t, 52> lngLevelBigBlinds{};
  bool booTurboBlinds = false;
  int32_t lngBlindLevel = 0;
  int32_t lngAnte = 0;
  int32_t lngBigBlind = 0;
  int32_t lngSmallBlind = 0;
  std::array<int32_t, 11> lngSeatChairs{};
  int32_t lngPlacesPaid = 0;
  std::vector<double> dblPayoutFractions;  // elements 0 to the places paid
  int32_t lngHumanFinishPlace = 0;
  double dblHumanPrizeMoney = 0.0;
  int32_t lngWindowTop = 0;
  int32_t lngWindowLeft = 0;
  bool booHandInProgress = false;
  bool booLeaveTable = false;
  // "Record every hand I play": the event's hand-history file (its name in the "Hand
  // Histories" folder, given at launch by its start and game type, or a continuation's), and
  // whether a failure to write it has been reported.
  std::string strHandHistoryFile;
  bool booHandHistoryFailureReported = false;
  // The hands that could not be recorded in it and are not yet named there: runs of hand
  // numbers, ascending, each with the error that kept it out; named, then cleared, with the
  // next text that reaches the file.
  std::vector<int32_t> lngHandHistoryMissedFrom;
  std::vector<int32_t> lngHandHistoryMissedTo;
  std::vector<int32_t> lngHandHistoryMissedErrors;
  // For each run, whether the file-size limit kept it out with the file already at the limit
  // (else the hands would have taken it past); false for every other cause.
  std::vector<bool> booHandHistoryMissedLimitReached;
  // The file's header reached it only in part (its first write stopped inside it), so the
  // next text gives it again whole.
  bool booHandHistoryHeaderOwed = false;
  // The "Resumed:" lines not yet in the file, oldest first, each written before the next text
  // that reaches it: the hand its save was made after, and when that was ("2026-12-13
  // 08:51:07"). Kept with a save, so that no resume goes untold however full the disk.
  std::vector<int32_t> lngHandHistoryResumedAfter;
  std::vector<std::string> strHandHistoryResumedOn;
  // The file a continuation goes on from, which its header names; empty for a file the event
  // began in.
  std::string strHandHistoryContinuesFrom;
  // How long the event's file was when the game was saved: at a resume, what the file holds past
  // it was written since, and an owed line found whole there is not given again. 0 where there
  // was no file; -1 where it could not be told (a link, a file of two names, a save of a layout
  // that did not keep it): the game database's record of the save alone tells what was written.
  int64_t lngHandHistoryLengthAtSave = -1;
};

// The hand in progress at the current table; reset for each table's hand.
struct HandRecord {
  int32_t lngPot = 0;
  int32_t lngPotAtRoundStart = 0;
  int32_t lngActingSeat = 0;
  int32_t lngBigBlindSeat = 0;
  int32_t lngSmallBlindSeat = 0;
  // Board cards 1 to 3 the flop, 4 the turn, 5 the river.
  std::array<int32_t, 6> lngBoardCards{};
  std::array<int32_t, 6> lngSortedBoardCards{};
  std::array<int32_t, 6> lngDrawnBoardCards{};
  double dblBoardValue = 0.0;
  int32_t lngBoardMaxSuitCount = 0;
  int32_t lngBoardMaxSuit = 0;
  bool booBoardTwoSuitedPairs = false;
  int32_t lngBoardLongestRun = 0;
  bool booBoardTwoHighCards = false;
  bool booBoardThreeHighCards = false;
  int32_t lngBoardGutshotRank = 0;
  int32_t lngBettingRound = 0;
  int32_t lngPlayersDealtIn = 0;
  int32_t lngPlayersInHand = 0;
  int32_t lngPlayersAllIn = 0;
  int32_t lngLastAggressorSeat = 0;
  bool booFlopCheckedAround = false;
  bool booTurnCheckedAround = false;
  int32_t lngPreflopSeatsToPass = 0;
  int32_t lngPlayersEntered = 0;
  int32_t lngRaisesThisRound = 0;
  int32_t lngLastRaiseSize = 0;
  int32_t lngCurrentBet = 0;
  int32_t lngUncalledBet = 0;
  int32_t lngDealAnimCardNo = 0;
  int32_t lngEarlyLimpers = 0;
  int32_t lngPreflopLimpers = 0;
  bool booRaiseFromEarly = false;
  bool booRaiseFromMiddle = false;
  bool booRaiseFromLate = false;
  bool booRaiseFromBlinds = false;
  int32_t lngFirstPreflopRaiserSeat = 0;
  std::string strRaiserPositionClass;
  int32_t lngPreflopRaiserPosition = 0;
  int32_t lngPreflopRaiseCallers = 0;
  int32_t lngPreflopRaises = 0;
  int32_t lngPostflopRaiserPosition = 0;
  int32_t lngPostflopRaiseCallers = 0;
  int32_t lngPostflopRaises = 0;
  double dblFirstBetPotRatio = 0.0;
  int32_t lngHumanStartingHandClass = 0;
  bool booHumanPlayedHand = false;
  int32_t lngGuideTextNo = 0;
  int32_t lngHumanPostflopCalls = 0;
  bool booHumanLimped = false;
  bool booHumanAllIn = false;
  bool booZipActive = false;
  // Deal-time copies by seat.
  std::array<int32_t, 11> lngDealtFirstCards{};
  std::array<int32_t, 11> lngDealtSecondCards{};
  std::array<int32_t, 11> lngStartingStacks{};
  std::array<std::string, 11> strStartingPlayerNames{};
  std::string strActionReviewText;
};

}  // namespace velmora
