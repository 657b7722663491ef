/*
 * Maps each sound request to the wave it plays, the preference flag that silences it and the pause
 * after it. PlaySoundEffect scans the table for the matching request. When the active profile has
 * that kind turned off, it returns with no sound and no pause; otherwise it plays the named wave,
 * or an ambience pick, then pauses. Any std::exception from playing or pausing is swallowed.
 */
#include "core/sound_effects.h"

#include <array>
#include <exception>

#include "core/pauses.h"
#include "core/preferences_state.h"
#include "platform/runtime.h"
#include "platform/sound.h"

namespace velmora {

namespace {

using P = PreferencesRecord;

// The request is what callers pass and the resource is the wave played, so requests can share a
// wave; USERFOLDING plays the AIFOLDING wave.
struct SoundEffect {
  const char* request;
  bool P::*silencedBy;   // nullptr: never silenced
  const char* resource;  // nullptr: chosen at random among the ambience sounds
  double pauseAfter;     // 0: no pause
};

// The declared size must equal the number of entries. Each request appears once, so the scan stops
// at its only match.
const std::array<SoundEffect, 21> kSoundEffects{{
    {"SHUFFLEDECK", &P::booSoundTurnOffCardsBeingDealt, "SHUFFLEDECK", 1.0},
    {"PLAYERCARDSBEINGDEALT", &P::booSoundTurnOffCardsBeingDealt, "PLAYERCARDSBEINGDEALT", 0.1},
    {"BOARDCARDSBEINGDEALT", &P::booSoundTurnOffBoardCardsBeingDealt, "BOARDCARDSBEINGDEALT", 0.05},
    {"USERFOLDING", &P::booSoundTurnOffHandsBeingFolded, "AIFOLDING", 0.1},
    {"AIFOLDING", &P::booSoundTurnOffHandsBeingFolded, "AIFOLDING", 0.1},
    {"CHECKMARK", &P::booSoundTurnOffChipSounds, "CHECKMARK", 0.1},
    {"CHIPSBETORCALL", &P::booSoundTurnOffChipSounds, "CHIPSBETORCALL", 0.1},
    {"CHIPSRAISE", &P::booSoundTurnOffChipSounds, "CHIPSRAISE", 0.12},
    {"CHIPSRERAISE", &P::booSoundTurnOffChipSounds, "CHIPSRERAISE", 0.24},
    {"CHIPSGATHERINTOPOT", &P::booSoundTurnOffChipSounds, "CHIPSGATHERINTOPOT", 0.37},
    {"CHIPSPAIDOUT", &P::booSoundTurnOffChipSounds, "CHIPSPAIDOUT", 0.41},
    {"VOICEADVISEOFRAISE", &P::booSoundTurnOffRaiseAndReraise, "VOICEADVISEOFRAISE", 0.7},
    {"VOICEADVISEOFRERAISE", &P::booSoundTurnOffRaiseAndReraise, "VOICEADVISEOFRERAISE", 0.7},
    {"VOICEADVISEOFALLIN", &P::booSoundTurnOffRaiseAndReraise, "VOICEADVISEOFALLIN", 1.1},
    {"VOICEADVISEOFCALLALLIN", &P::booSoundTurnOffRaiseAndReraise, "VOICEADVISEOFCALLALLIN", 1.6},
    {"VOICEADVISEOFRAISEALLIN", &P::booSoundTurnOffRaiseAndReraise, "VOICEADVISEOFRAISEALLIN", 1.5},
    {"VOICEADVISEOFRERAISEALLIN", &P::booSoundTurnOffRaiseAndReraise, "VOICEADVISEOFRERAISEALLIN",
     1.6},
    {"DECISIONTIMERWARNING", nullptr, "DECISIONTIMERWARNING", 0.2},
    {"BLINDSRISINGCHIMES", &P::booSoundTurnOffRisingBlindChimes, "BLINDSRISINGCHIMES", 0.9},
    {"LETSPLAYGAMEBEEP", nullptr, "LETSPLAYGAMEBEEP", 0.14},
    {"AMBIENCEBIRDS", &P::booSoundTurnOffBackgroundAmbienceSounds, nullptr, 0},
}};

// One roll in ten plays a call that fits the cardroom instead of a songbird.
std::string AmbienceResource() {
  // Taking Rnd as below 1, the roll runs 1 to 10. For example, Rnd 0.37 gives Int(4.7) = 4, which
  // plays "AMBIENCEBIRDS-4"; only a roll of 10 reaches the cardroom calls.
  const int32_t roll = static_cast<int32_t>(Int(Rnd() * 10 + 1));
  if (roll <= 9) return "AMBIENCEBIRDS-" + std::to_string(roll);
  const std::string& cardroom = udtPreferences.strCardroomNamePref;
  if (cardroom == "Tahoe Home Game") {
    static constexpr std::array<const char*, 4> kTahoe{
        "AMBIENCESPECIFIC-OWL1", "AMBIENCESPECIFIC-OWL2", "AMBIENCESPECIFIC-CROW",
        "AMBIENCESPECIFIC-WOODPECKER"};
    // Int(Rnd * 4 + 1) gives 1 to 4, and the minus one makes it an index from 0 to 3.
    return kTahoe[static_cast<size_t>(Int(Rnd() * 4 + 1)) - 1];
  }
  if (cardroom == "Jungle Veranda") {
    static constexpr std::array<const char*, 3> kJungle{
        "AMBIENCESPECIFIC-PARROT", "AMBIENCESPECIFIC-CIQUADABIRD", "AMBIENCESPECIFIC-WOODPECKER"};
    return kJungle[static_cast<size_t>(Int(Rnd() * 3 + 1)) - 1];
  }
  // Any other cardroom gets the crow on the tenth roll.
  return "AMBIENCESPECIFIC-CROW";
}

}  // namespace

void PlaySoundEffect(const std::string& strSoundName) {
  try {
    for (const SoundEffect& effect : kSoundEffects) {
      if (strSoundName != effect.request) continue;
      // The flag is read from udtPreferences at every call, so a changed preference applies from
      // the next sound on.
      if (effect.silencedBy != nullptr && udtPreferences.*effect.silencedBy) return;
      PlayNamedSound(effect.resource != nullptr ? effect.resource : AmbienceResource());
      // The ambience entry has a pause of 0, so it never holds the game up.
      if (effect.pauseAfter > 0) PauseSeconds(effect.pauseAfter);
      return;
    }
  } catch (const std::exception&) {
    // A sound is never worth stopping the game for.
  }
}

}  // namespace velmora
