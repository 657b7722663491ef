/*
 * Loads the blinds the current event will play and checks them before launch. A cash game takes
 * its blinds from the preferences, and after a message it resets them to the minimums of 1, 2 and
 * a 0 ante when they fall below. Every other type reads its named structure into the event's level
 * arrays, falling back to the default structure when that name is not stored. It then refuses the
 * launch with a message naming the first illegal level.
 */
#include <exception>

#include "core/blind_structures.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "lobby/event_launch/event_launch.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

const std::string kIllegalLevelAdvice =
    "The blinds for any type of event, cash game or tournament, must meet the" + vbCrLf +
    "minimum values allowed (for chip denominations). Antes may be valued at" + vbCrLf +
    "zero, but the SB and BB must be a minimum of 1 & 2 chips respectively." + vbCrLf +
    "For cash games, reset your preferences on the cash game screen. For all" + vbCrLf +
    "tournament style events try choosing a different blind structure. If all" + vbCrLf +
    "else fails, reinstall the application, and make every effort not to tamper" + vbCrLf +
    "with the application files outside the confines of the program (Note: If you" + vbCrLf +
    "have not tampered with the data files, and the problem persists, please send" + vbCrLf +
    "me an e-mail detailing the problem-thank you).";

// Names the first level the event cannot play.
std::string IllegalLevelText(int32_t level) {
  return "The level " + CStr(level) + " blinds for your current structure do not contain legal " +
         "values." + vbCrLf + kIllegalLevelAdvice;
}

const std::string kCashBlindsCorrupt =
    "The blind data for your Cash Game is corrupted. The blinds for any game must" + vbCrLf +
    "meet the minimum values allowed (for chip denominations). Antes may be valued" + vbCrLf +
    "at zero, but the SB/BB must be a minimum of 1 & 2 chips respectively. Your" + vbCrLf +
    "Cash Game blinds will now be reset to the minimums required to re-synchronize" + vbCrLf +
    "your software. If they don't meet your present requirements, simply return to" + vbCrLf +
    "the Cash Game screen and reset them to desired levels.";

// The profile's structure name and ID of the game type.
struct StructureChoice {
  // Pointers into udtPreferences, so writes through them change the profile itself.
  std::string* name;
  int32_t* id;
};

// Any type other than Tournament or Sit and Go, unknown texts included, gets the Survivor
// settings.
StructureChoice ChoiceFor(const std::string& gameType) {
  PreferencesRecord& p = udtPreferences;
  if (gameType == "Tournament") {
    return {&p.strTournamentBlindStructureName, &p.lngTournamentBlindStructureID};
  }
  if (gameType == "Sit and Go") {
    return {&p.strSitAndGoBlindStructureName, &p.lngSitAndGoBlindStructureID};
  }
  return {&p.strSurvivorBlindStructureName, &p.lngSurvivorBlindStructureID};
}

// Reads the structure of that exact name into the level arrays; false when there is none.
bool ReadStructureLevels(const std::string& name) {
  const auto stored = ReadBlindStructure(name);
  if (!stored) return false;
  // Levels run from 1 to kBlindLevels, and element 0 of each array is never copied.
  for (int32_t n = 1; n <= kBlindLevels; ++n) {
    const auto i = static_cast<size_t>(n);
    udtEvent.lngLevelAntes[i] = stored->levels.antes[i];
    udtEvent.lngLevelSmallBlinds[i] = stored->levels.smallBlinds[i];
    udtEvent.lngLevelBigBlinds[i] = stored->levels.bigBlinds[i];
  }
  return true;
}

}  // namespace

bool LoadEventBlinds() {
  PreferencesRecord& p = udtPreferences;
  if (p.strCurrentGameType == "Cash Game") {
    // For example, a small blind of 1 with a big blind of 1 trips the check, and all three values
    // are reset.
    if (p.lngCashGameBigBlindSize < 2 || p.lngCashGameSmallBlindSize < 1 ||
        p.lngCashGameAnteSize < 0) {
      MsgBox(kCashBlindsCorrupt, vbOKOnly, "Corrupt Blind Data");
      p.lngCashGameBigBlindSize = 2;
      p.lngCashGameSmallBlindSize = 1;
      p.lngCashGameAnteSize = 0;
    }
    // Cash games skip the structure check and always succeed, whether the values were reset or
    // not.
    return true;
  }
  const StructureChoice choice = ChoiceFor(p.strCurrentGameType);
  // The profile is pointed at the default structure, with ID 1, before that structure is loaded
  // and saved.
  if (!ReadStructureLevels(*choice.name)) {
    *choice.name = kDefaultBlindStructureName;
    *choice.id = 1;
    LoadDefaultBlindStructure();
    SaveBlindStructure(kDefaultBlindStructureName, kDefaultRecommendedChips,
                       kDefaultRecommendedHands);
  }
  const int32_t illegal = FirstIllegalBlindLevel(
      {udtEvent.lngLevelAntes, udtEvent.lngLevelSmallBlinds, udtEvent.lngLevelBigBlinds});
  // 0 means no level failed; the arrays keep the loaded values either way.
  if (illegal == 0) return true;
  MsgBox(IllegalLevelText(illegal), vbOKOnly, "Corrupt Structure Data");
  return false;
}

}  // namespace velmora
