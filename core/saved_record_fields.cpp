/*
 * Builds, for each record type a saved game holds, the table that pairs a saved item name with the
 * record member it reads and writes. Each table is a function-local static, built on the first
 * call and then returned by reference, so every caller shares one vector. The session-state code
 * passes these tables to WriteRecord and ReadRecord with a prefix such as "Event.". An item's
 * saved name is therefore that prefix plus the member's own name, as SAVED stringizes it.
 * Preference fields instead take their names from the preference column list.
 */
#include "core/saved_record_fields.h"

#include <variant>

#include "core/preference_columns.h"

// One line per field: its name as saved, and the member it names.
#define SAVED(field) MakeSavedField(#field, &R::field)

namespace velmora {

// One field to a line, so that a field added is one line added.
// clang-format off
const std::vector<SavedField<EventRecord>>& EventRecordFields() {
  using R = EventRecord;
  // Renaming a member here renames its saved item. A save written under the old name then leaves
  // an item that no field takes out, and CheckSessionItems rejects it as one this program does not
  // save. Names listed in kAddedItems of the session-state code are refused in saves of layouts
  // earlier than the one given there.
  static const std::vector<SavedField<R>> fields{
      SAVED(strGameType),
      SAVED(strCardroomName),
      SAVED(strTableColor),
      SAVED(strDeckStyle),
      SAVED(booResumingSavedGame),
      SAVED(lngBuyIn),
      SAVED(lngStartingChips),
      SAVED(lngHandsPerBlindLevel),
      SAVED(lngHandsDealt),
      SAVED(lngHandsToNextBlindLevel),
      SAVED(lngNumTables),
      SAVED(lngCurrentTable),
      SAVED(lngSeatsPerTable),
      SAVED(dblDeadMoneyPercentile),
      SAVED(lngTotalPlayers),
      SAVED(lngPlayersRemaining),
      SAVED(lngAIKillsAtTable),
      SAVED(booRebalanceTables),
      SAVED(booRebuysAllowed),
      SAVED(booAddOnAllowed),
      SAVED(lngAIRebuys),
      SAVED(lngAIAddOns),
      SAVED(lngChipsPutInPlay),
      SAVED(strBlindStructureName),
      SAVED(lngBlindStructureID),
      SAVED(lngLevelAntes),
      SAVED(lngLevelSmallBlinds),
      SAVED(lngLevelBigBlinds),
      SAVED(booTurboBlinds),
      SAVED(lngBlindLevel),
      SAVED(lngAnte),
      SAVED(lngBigBlind),
      SAVED(lngSmallBlind),
      SAVED(lngSeatChairs),
      SAVED(lngPlacesPaid),
      SAVED(dblPayoutFractions),
      SAVED(lngHumanFinishPlace),
      SAVED(dblHumanPrizeMoney),
      SAVED(lngWindowTop),
      SAVED(lngWindowLeft),
      SAVED(booHandInProgress),
      SAVED(booLeaveTable),
      SAVED(strHandHistoryFile),
      SAVED(booHandHistoryFailureReported),
      SAVED(lngHandHistoryMissedFrom),
      SAVED(lngHandHistoryMissedTo),
      SAVED(lngHandHistoryMissedErrors),
      SAVED(booHandHistoryHeaderOwed),
      SAVED(booHandHistoryMissedLimitReached),
      SAVED(lngHandHistoryResumedAfter),
      SAVED(strHandHistoryResumedOn),
      SAVED(strHandHistoryContinuesFrom),
      SAVED(lngHandHistoryLengthAtSave),
  };
  return fields;
}

const std::vector<SavedField<TableRecord>>& TableRecordFields() {
  using R = TableRecord;
  // Written once for each entry of the tables vector, with the vector's length saved beside them
  // as Table.Count. On reading, kMostTables is passed as the bound for that count.
  static const std::vector<SavedField<R>> fields{
      SAVED(strPlayerNames),
      SAVED(strPersonalities),
      SAVED(lngStacks),
      SAVED(lngAggroGenes),
      SAVED(lngUnusedSeatValues),
      SAVED(lngButtonSeat),
  };
  return fields;
}

const std::vector<SavedField<HandRecord>>& HandRecordFields() {
  using R = HandRecord;
  // A single hand record under "Hand.". CheckState later vets what is read here through
  // SeatAndChipProblem and CheckSavedRanges before any of it is applied.
  static const std::vector<SavedField<R>> fields{
      SAVED(lngPot),
      SAVED(lngPotAtRoundStart),
      SAVED(lngActingSeat),
      SAVED(lngBigBlindSeat),
      SAVED(lngSmallBlindSeat),
      SAVED(lngBoardCards),
      SAVED(lngSortedBoardCards),
      SAVED(lngDrawnBoardCards),
      SAVED(dblBoardValue),
      SAVED(lngBoardMaxSuitCount),
      SAVED(lngBoardMaxSuit),
      SAVED(booBoardTwoSuitedPairs),
      SAVED(lngBoardLongestRun),
      SAVED(booBoardTwoHighCards),
      SAVED(booBoardThreeHighCards),
      SAVED(lngBoardGutshotRank),
      SAVED(lngBettingRound),
      SAVED(lngPlayersDealtIn),
      SAVED(lngPlayersInHand),
      SAVED(lngPlayersAllIn),
      SAVED(lngLastAggressorSeat),
      SAVED(booFlopCheckedAround),
      SAVED(booTurnCheckedAround),
      SAVED(lngPreflopSeatsToPass),
      SAVED(lngPlayersEntered),
      SAVED(lngRaisesThisRound),
      SAVED(lngLastRaiseSize),
      SAVED(lngCurrentBet),
      SAVED(lngUncalledBet),
      SAVED(lngDealAnimCardNo),
      SAVED(lngEarlyLimpers),
      SAVED(lngPreflopLimpers),
      SAVED(booRaiseFromEarly),
      SAVED(booRaiseFromMiddle),
      SAVED(booRaiseFromLate),
      SAVED(booRaiseFromBlinds),
      SAVED(lngFirstPreflopRaiserSeat),
      SAVED(strRaiserPositionClass),
      SAVED(lngPreflopRaiserPosition),
      SAVED(lngPreflopRaiseCallers),
      SAVED(lngPreflopRaises),
      SAVED(lngPostflopRaiserPosition),
      SAVED(lngPostflopRaiseCallers),
      SAVED(lngPostflopRaises),
      SAVED(dblFirstBetPotRatio),
      SAVED(lngHumanStartingHandClass),
      SAVED(booHumanPlayedHand),
      SAVED(lngGuideTextNo),
      SAVED(lngHumanPostflopCalls),
      SAVED(booHumanLimped),
      SAVED(booHumanAllIn),
      SAVED(booZipActive),
      SAVED(lngDealtFirstCards),
      SAVED(lngDealtSecondCards),
      SAVED(lngStartingStacks),
      SAVED(strStartingPlayerNames),
      SAVED(strActionReviewText),
  };
  return fields;
}

const std::vector<SavedField<SeatRecord>>& SeatRecordFields() {
  using R = SeatRecord;
  // The session's seats are a fixed array of 11, so all 11 records are written with no count and
  // read back into the same bounds.
  static const std::vector<SavedField<R>> fields{
      SAVED(lngHoleCards),
      SAVED(booSuited),
      SAVED(strStartingHandClass),
      SAVED(booInHand),
      SAVED(lngRoundBets),
      SAVED(lngHandTotalBet),
      SAVED(lngMaxWin),
      SAVED(strAIPlan),
      SAVED(lngPositionCode),
      SAVED(strBlindMarker),
      SAVED(booOpenedBetting),
      SAVED(booStealRaise),
      SAVED(booRaisedThisRound),
      SAVED(booEnteredPot),
      SAVED(dblHandValue),
      SAVED(dblOwnHandValue),
      SAVED(lngKickerRank),
      SAVED(lngHoleCardsUsed),
      SAVED(lngOvercards),
      SAVED(lngOuts),
      SAVED(booGoodStraightDraw),
      SAVED(booGutshotDraw),
      SAVED(lngTopRank),
      SAVED(lngDrawHoleCards),
      SAVED(booGoodFlushDraw),
      SAVED(lngFlushDrawRank),
      SAVED(lngFlushSuit),
  };
  return fields;
}

const std::vector<SavedField<HumanProfileRecord>>& HumanProfileRecordFields() {
  using R = HumanProfileRecord;
  // Written under "Human.". A layout-2 save's Human.lngHumanCreditedChips is not among these
  // fields and is taken out separately before the tables are read.
  static const std::vector<SavedField<R>> fields{
      SAVED(lngHumanHandsPlayed),
      SAVED(lngHumanLastHandPlayed),
      SAVED(lngHumanLimpChances),
      SAVED(lngHumanLimps),
      SAVED(lngHumanAggressionChances),
      SAVED(lngHumanPassiveCalls),
      SAVED(lngHumanPassiveChecks),
      SAVED(lngHumanAggressiveActions),
      SAVED(lngHumanFlopsSeen),
      SAVED(lngHumanFoldedBestHand),
      SAVED(lngHumanRebuys),
      SAVED(lngHumanAddOns),
      SAVED(booInTheMoneyNoticeShown),
      SAVED(dblHumanSmallestOpenRaiseBB),
      SAVED(dblHumanLargestOpenRaiseBB),
      SAVED(lngHumanOpenRaisesSized),
      SAVED(lngHumanOpenRaiseSizeSumBB),
      SAVED(dblHumanBestPreflopFold),
      SAVED(lngHumanOpenRaises),
      SAVED(lngHumanWeakOpenRaises),
      SAVED(lngHumanOversizedOpenRaises),
      SAVED(lngHumanOversizedOpenRaisesBelowKQ),
      SAVED(lngHumanReraises),
      SAVED(lngHumanReraisesBelowKQ),
      SAVED(lngHumanLimperRaiseChances),
      SAVED(lngHumanLimperRaises),
      SAVED(lngHumanLimperRaisesBelowA8),
      SAVED(lngComputerStealRaises),
      SAVED(lngHumanResteals),
      SAVED(lngHumanRestealsBelowK8),
      SAVED(lngHumanStealChances),
      SAVED(lngHumanStealsBelowK8),
      SAVED(lngHumanStabChances),
      SAVED(lngHumanStabs),
      SAVED(lngHumanBigBetsNoPair),
      SAVED(lngHumanBigRaisesNoPair),
      SAVED(lngHumanFlopBetsFaced),
      SAVED(lngHumanFlopRaisesNoPair),
      SAVED(lngHumanFlopCallsNoPair),
      SAVED(lngHumanBetsFacedBelowTopPair),
      SAVED(lngHumanRaisesBelowTopPair),
      SAVED(lngHumanPreflopAllInsBelowKQ),
      SAVED(lngHumanPreflopAllIns),
      SAVED(lngHumanBluffBarrelStreet),
  };
  return fields;
}

const std::vector<SavedField<NicknameRecord>>& NicknameRecordFields() {
  using R = NicknameRecord;
  // Only the in-use flag of each of the 301 roster entries is saved. CheckSessionItems starts from
  // the current state and does not reset the nicknames, so every other member of an entry keeps
  // what start-up built.
  static const std::vector<SavedField<R>> fields{
      SAVED(booInUse),
  };
  return fields;
}

const std::vector<SavedField<CardRecord>>& CardRecordFields() {
  using R = CardRecord;
  // Each of the 53 card records likewise saves only whether it is dealt. The card's other members
  // stay as start-up built.
  static const std::vector<SavedField<R>> fields{
      SAVED(booDealt),
  };
  return fields;
}

// clang-format on

const std::vector<SavedField<PreferencesRecord>>& PreferencesRecordFields() {
  // Built by a lambda that runs once, at the first call, because the names come from
  // PreferenceColumns at run time rather than from SAVED. Each field is saved under its column
  // name.
  static const std::vector<SavedField<PreferencesRecord>> fields = [] {
    std::vector<SavedField<PreferencesRecord>> built;
    for (const PreferenceColumn& column : PreferenceColumns()) {
      // The generic lambda is instantiated for each alternative of the column's field variant.
      // Members of different types therefore each get a SavedField of the matching kind, in the
      // order PreferenceColumns lists them.
      std::visit([&](auto member) { built.push_back(MakeSavedField(column.name, member)); },
                 column.field);
    }
    return built;
  }();
  return fields;
}

}  // namespace velmora
