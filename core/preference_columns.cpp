/*
 * Maps each column of the "Player Preferences" table to a member pointer of PreferencesRecord, and
 * moves values between the two by visiting that pointer's type. kColumns is the single list.
 * PreferenceColumns hands it out, and the profile store walks it in order to write every column on
 * save and to fill a record on load. A field left out of the list is never saved or read, so it
 * keeps its default on load. Type lookup, reading and writing all choose their branch from the
 * variant's alternative, never from the column name.
 */
#include "core/preference_columns.h"

#include <array>

namespace velmora {

namespace {

using P = PreferencesRecord;

// std::to_array takes the element count from the initializer, so adding a row needs no size
// change. Each name is a string literal with static storage, so its const char* stays valid. A
// column is tied to its field by the member pointer, not by position, so this order may differ
// from the struct's, as it does for the two dealt-card sound flags and the blinds.
// GeneralHumanPlayerName is read into the record on load, but on save the store writes its name
// argument there instead.
const auto kColumns = std::to_array<PreferenceColumn>({
    {"GeneralHumanPlayerName", &P::strHumanPlayerName},
    {"GeneralHumanPlayerSkillLevel", &P::lngHumanPlayerSkillLevel},
    {"GeneralCurrentGameType", &P::strCurrentGameType},
    {"GeneralCardroomName", &P::strCardroomNamePref},
    {"GeneralTableColor", &P::strTableColorPref},
    {"GeneralDeckStyle", &P::strDeckStylePref},
    {"GeneralComputerAIDelay", &P::dblComputerAIDelay},
    {"GeneralDisableAIRealismActions", &P::booDisableAIRealismActions},
    {"GeneralHideHumanCards", &P::booHideHumanCards},
    {"GeneralUseDecisionTimer", &P::booUseDecisionTimer},
    {"GeneralUseThisDecisionTimerValue", &P::lngDecisionTimerValue},
    {"GeneralAllowAIPersonalityPeeking", &P::booAllowAIPersonalityPeeking},
    {"GeneralAlwaysDisplayAIPersonality", &P::booAlwaysDisplayAIPersonality},
    {"GeneralAllowPeekingAtAICards", &P::booAllowPeekingAtAICards},
    {"GeneralActivateRabbitCam", &P::booActivateRabbitCam},
    {"GeneralAllowReviewOfStartingHands", &P::booAllowReviewOfStartingHands},
    {"GeneralRecordSessionHands", &P::booRecordSessionHands},
    {"GeneralShowPotOdds", &P::booShowPotOdds},
    {"GeneralNeverGoBroke", &P::booNeverGoBroke},
    {"GeneralEnableStartingHandGuide", &P::booEnableStartingHandGuide},
    {"GeneralActivateBoardObserver", &P::booActivateBoardObserver},
    {"GeneralEnableOfficeMagician", &P::booEnableOfficeMagician},
    {"GeneralShowAllWinningHands", &P::booShowAllWinningHands},
    {"GeneralShowAllSidepotAction", &P::booShowAllSidepotAction},
    {"GeneralZipToEndOfHandWhenFolded", &P::booZipToEndOfHandWhenFolded},
    {"GeneralShowDealAnimation", &P::booShowDealAnimation},
    {"GeneralAdviseWhenSeatsFilled", &P::booAdviseWhenSeatsFilled},
    {"GeneralAdviseWhenBlindsIncrease", &P::booAdviseWhenBlindsIncrease},
    {"GeneralTurboBlinds", &P::booTurboBlindsPref},
    {"GeneralAdviseOnNPCChipPurchases", &P::booAdviseOnNPCChipPurchases},
    {"GeneralDisableHistoryTracking", &P::booDisableHistoryTracking},
    {"GeneralNeverIncreaseAntesBlinds", &P::booNeverIncreaseAntesBlinds},
    {"GeneralWarnOnZippingBigHands", &P::booWarnOnZippingBigHands},
    {"GeneralSoundTurnOffCardsBeingDealt", &P::booSoundTurnOffCardsBeingDealt},
    {"GeneralSoundTurnOffBoardCardsBeingDealt", &P::booSoundTurnOffBoardCardsBeingDealt},
    {"GeneralSoundTurnOffChipSounds", &P::booSoundTurnOffChipSounds},
    {"GeneralSoundTurnOffHandsBeingFolded", &P::booSoundTurnOffHandsBeingFolded},
    {"GeneralSoundTurnOffRaiseAndReraise", &P::booSoundTurnOffRaiseAndReraise},
    {"GeneralSoundTurnOffRisingBlindChimes", &P::booSoundTurnOffRisingBlindChimes},
    {"GeneralSoundTurnOffBackgroundAmbienceSounds", &P::booSoundTurnOffBackgroundAmbienceSounds},
    {"TournamentEntryFee", &P::lngTournamentEntryFee},
    {"TournamentStartingChipStacks", &P::lngTournamentStartingChipStacks},
    {"TournamentDeadMoneyPercentile", &P::dblTournamentDeadMoneyPercentile},
    {"TournamentBlindStructureID", &P::lngTournamentBlindStructureID},
    {"TournamentBlindStructureName", &P::strTournamentBlindStructureName},
    {"TournamentHandsPerBlindLevel", &P::lngTournamentHandsPerBlindLevel},
    {"TournamentNumberOfTables", &P::lngTournamentNumberOfTables},
    {"TournamentMaxPlayersPerTable", &P::lngTournamentMaxPlayersPerTable},
    {"TournamentRebuysAllowed", &P::booTournamentRebuysAllowed},
    {"TournamentAddonAllowed", &P::booTournamentAddonAllowed},
    {"SitAndGoEntryFee", &P::lngSitAndGoEntryFee},
    {"SitAndGoStartingChipStacks", &P::lngSitAndGoStartingChipStacks},
    {"SitAndGoMaxPlayersPerTable", &P::lngSitAndGoMaxPlayersPerTable},
    {"SitAndGoDeadMoneyPercentile", &P::dblSitAndGoDeadMoneyPercentile},
    {"SitAndGoBlindStructureID", &P::lngSitAndGoBlindStructureID},
    {"SitAndGoBlindStructureName", &P::strSitAndGoBlindStructureName},
    {"SitAndGoHandsPerBlindLevel", &P::lngSitAndGoHandsPerBlindLevel},
    {"SurvivorStartingChipStacks", &P::lngSurvivorStartingChipStacks},
    {"SurvivorMaxPlayersPerTable", &P::lngSurvivorMaxPlayersPerTable},
    {"SurvivorDeadMoneyPercentile", &P::dblSurvivorDeadMoneyPercentile},
    {"SurvivorBlindStructureID", &P::lngSurvivorBlindStructureID},
    {"SurvivorBlindStructureName", &P::strSurvivorBlindStructureName},
    {"SurvivorHandsPerBlindLevel", &P::lngSurvivorHandsPerBlindLevel},
    {"CashGameStartingChipStacks", &P::lngCashGameStartingChipStacks},
    {"CashGameMaxPlayersPerTable", &P::lngCashGameMaxPlayersPerTable},
    {"CashGameDeadMoneyPercentile", &P::dblCashGameDeadMoneyPercentile},
    {"CashGameAnteSize", &P::lngCashGameAnteSize},
    {"CashGameSmallBlindSize", &P::lngCashGameSmallBlindSize},
    {"CashGameBigBlindSize", &P::lngCashGameBigBlindSize},
    {"CashGameRakeThePot", &P::lngCashGameRakeThePot},
});

// Merges one lambda per member type into a single visitor, with C++20 aggregate deduction
// supplying F. std::visit demands a callable for every alternative, so a fifth type added to
// PreferenceField stops both uses below from compiling until each gets a lambda.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

std::span<const PreferenceColumn> PreferenceColumns() {
  return kColumns;
}

// Example: the GeneralComputerAIDelay column holds a double member pointer, so the double lambda
// is chosen and the result is DbType::Double.
DbType PreferenceColumnType(const PreferenceColumn& column) {
  return std::visit(Overloaded{[](std::string P::*) { return DbType::Text; },
                               [](int32_t P::*) { return DbType::Long; },
                               [](double P::*) { return DbType::Double; },
                               [](bool P::*) { return DbType::Boolean; }},
                    column.field);
}

// The generic lambda reads whichever member the column holds and wraps that value in a DbValue.
// This compiles only while DbValue can be built from each of the four field types.
DbValue PreferenceValue(const PreferencesRecord& record, const PreferenceColumn& column) {
  return std::visit([&](auto member) { return DbValue(record.*member); }, column.field);
}

void SetPreferenceValue(PreferencesRecord& record, const PreferenceColumn& column,
                        const DbValue& value) {
  // Each alternative calls the matching converter, for example AsLong for an int32_t member. The
  // conversion finishes before the assignment, which ReadProfile relies on when it catches the
  // error and keeps the default.
  std::visit(Overloaded{[&](std::string P::*m) { record.*m = value.AsString(); },
                        [&](int32_t P::*m) { record.*m = value.AsLong(); },
                        [&](double P::*m) { record.*m = value.AsDouble(); },
                        [&](bool P::*m) { record.*m = value.AsBool(); }},
             column.field);
}

}  // namespace velmora
