/*
 * Describes each preference check box of the main screen as a row of a fixed table and converts
 * between the state a box shows and the boolean profile field it stands for. The screen walks
 * PreferenceBoxes() in table order: it reads each field through the row's member pointer with
 * BoxStateFor when it redraws, and writes the field back with FieldValueFor when a box changes. A
 * row's sound flag reverses the meaning, so sound rows, whose fields say "turn off", show checked
 * while the sound plays. DeveloperBoxes() pairs four more boxes with global flags instead of
 * profile fields.
 */
#include "lobby/main_screen/main_screen_boxes.h"

#include <array>

#include "core/developer_flags.h"
#include "core/preferences_record.h"

namespace velmora {

namespace {

using M = MainSignUpForm;
using P = PreferencesRecord;

// Row order is the order in which the boxes are set from the profile, so moving a row changes that
// order. Only the last seven rows, the sound group, carry true. Every other field is stored
// exactly as its box shows it, including chkAIRealismDelay: checking it stores true in
// booDisableAIRealismActions.
const auto kBoxes = std::to_array<PreferenceBox>({
    {&M::chkDisplayPotOdds, "Display pot size/pot odds", &P::booShowPotOdds, false},
    {&M::chkAllowAIPersonalityPeeking, "Allow AI personality peeking",
     &P::booAllowAIPersonalityPeeking, false},
    {&M::chkAlwaysDisplayAIPersonalities, "Always display AI personalities",
     &P::booAlwaysDisplayAIPersonality, false},
    {&M::chkShowAllWinningHands, "Show all winning hands", &P::booShowAllWinningHands, false},
    {&M::chkAllowPeekingAtAICards, "Allow peeking at AI cards", &P::booAllowPeekingAtAICards,
     false},
    {&M::chkActivateRabbitCam, "Activate Rabbit Camera", &P::booActivateRabbitCam, false},
    {&M::chkNeverGoBroke, "Never go broke", &P::booNeverGoBroke, false},
    {&M::chkNeverIncreaseAntesBlinds, "Never increase blinds", &P::booNeverIncreaseAntesBlinds,
     false},
    {&M::chkAllowReviewOfStartingHands, "Enable review of initial hands",
     &P::booAllowReviewOfStartingHands, false},
    {&M::chkStartingHandGuide, "Enable Starting Hand Guide", &P::booEnableStartingHandGuide, false},
    {&M::chkActivateBoardObserver, "Activate Board Observer", &P::booActivateBoardObserver, false},
    {&M::chkHideHumanCards, "Deal my cards face down", &P::booHideHumanCards, false},
    {&M::chkUseDecisionTimerOnHand, "Use player decision timer", &P::booUseDecisionTimer, false},
    {&M::chkRecordSessionHands, "Record every hand I play", &P::booRecordSessionHands, false},
    {&M::chkShowDealAnimation, "Show cards being dealt", &P::booShowDealAnimation, false},
    {&M::chkWarnOnZippingBigHands, "Warn on 'Zipping' big hands", &P::booWarnOnZippingBigHands,
     false},
    {&M::chkAdviseWhenEmptySeatsFilled, "Advise when empty seats filled",
     &P::booAdviseWhenSeatsFilled, false},
    {&M::chkAdviseWhenBlindsGoUp, "Advise when antes/blinds rise", &P::booAdviseWhenBlindsIncrease,
     false},
    {&M::chkTurboBlinds, "Turbo blinds (50% faster)", &P::booTurboBlindsPref, false},
    {&M::chkAdviseOnNPCChipPurchases, "Advise on AI chip purchases",
     &P::booAdviseOnNPCChipPurchases, false},
    {&M::chkZipToEndWhenFolded, "Zip when my hand is folded", &P::booZipToEndOfHandWhenFolded,
     false},
    {&M::chkShowAllSidepotAction, "Show all sidepot action", &P::booShowAllSidepotAction, false},
    {&M::chkAIRealismDelay, "Turn off AI realism delays", &P::booDisableAIRealismActions, false},
    {&M::chkEnableOfficeMagician, "Activate Office Magician", &P::booEnableOfficeMagician, false},
    {&M::chkDisableHistoryTracking, "Disable history tracking", &P::booDisableHistoryTracking,
     false},
    {&M::chkSoundTurnOffCardsBeingDealt, "Hands being dealt", &P::booSoundTurnOffCardsBeingDealt,
     true},
    {&M::chkSoundTurnOffBoardCardsBeingDealt, "Board cards being dealt",
     &P::booSoundTurnOffBoardCardsBeingDealt, true},
    {&M::chkSoundTurnOffChipSounds, "Chip sounds", &P::booSoundTurnOffChipSounds, true},
    {&M::chkSoundTurnOffHandsBeingFolded, "Hands being folded", &P::booSoundTurnOffHandsBeingFolded,
     true},
    {&M::chkSoundTurnOffRaiseAndReraise, "Verbalize Raises/All-ins",
     &P::booSoundTurnOffRaiseAndReraise, true},
    {&M::chkSoundTurnOffRisingBlindChimes, "Rising Blind Chimes",
     &P::booSoundTurnOffRisingBlindChimes, true},
    {&M::chkSoundTurnOffBackgroundAmbienceSounds, "Background Ambience",
     &P::booSoundTurnOffBackgroundAmbienceSounds, true},
});

// Each row holds the address of a global bool, so reading or writing a developer box touches that
// flag directly. No PreferencesRecord field is involved, and the profile table above does not
// cover these boxes.
const std::array<DeveloperBox, 4> kDeveloperBoxes{{
    {&M::chkGMModeOn, "GM Mode", &booGMMode},
    {&M::chkUseAILogicForHumanPlay, "AI Seat 1", &booUseAILogicForHumanPlay},
    {&M::chkDealAllCardsFaceup, "Cards up", &booDealAllCardsFaceup},
    {&M::chkDeactivateHumanProfiling, "Profiler off", &booDeactivateHumanProfiling},
}};

}  // namespace

// The span views the static table, so a caller may keep it for the life of the program.
std::span<const PreferenceBox> PreferenceBoxes() {
  return kBoxes;
}

// The result is the field XOR the sound flag. A plain row whose field is true shows vbChecked. For
// a sound row, booSoundTurnOffChipSounds true (sound off) gives true != true, which is false, so
// the box shows vbUnchecked; with the field false the box shows vbChecked.
int32_t BoxStateFor(const PreferenceBox& entry, const PreferencesRecord& preferences) {
  const bool on = preferences.*entry.field;
  return on != entry.sound ? vbChecked : vbUnchecked;
}

// This is the inverse of BoxStateFor, so storing a state read back from a box restores the field
// it came from. Any state other than vbChecked, such as a grayed box, counts as cleared: a plain
// row then stores false, and a sound row stores true, which silences that sound.
bool FieldValueFor(const PreferenceBox& entry, int32_t boxState) {
  const bool checked = boxState == vbChecked;
  return checked != entry.sound;
}

// Like PreferenceBoxes, this returns a view of static storage, here the four-row developer table.
std::span<const DeveloperBox> DeveloperBoxes() {
  return kDeveloperBoxes;
}

}  // namespace velmora
