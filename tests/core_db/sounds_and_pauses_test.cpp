/*
 * Checks how PlaySoundEffect turns each request name into one recorded wave and a pause on a fake
 * clock, how preference flags mute groups of sounds, how the ambience request picks a wave from
 * scripted random rolls by cardroom, and how PauseSeconds waits, yields and stops at midnight.
 * kSoundCases is the shared table of request, muting flag, expected wave and expected pause that
 * most tests walk. Tests create a FakeClock, and usually a SoundRecorder, before the call so the
 * clock's advance and the recorded waves can be read afterwards. The fixture resets runtime and
 * game state so preferences set in one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/game_state.h"
#include "core/pauses.h"
#include "core/sound_effects.h"
#include "platform/fake_clock.h"
#include "platform/runtime.h"
#include "platform/sound.h"

namespace velmora {
namespace {

class SoundsAndPauses : public ::testing::Test {
 protected:
  // Resets game state as well as runtime, so every preference flag starts false; the silencing
  // test calls this again per case for the same reason.
  void SetUp() override {
    ResetRuntime();
    ResetGameState();
  }
  void TearDown() override { ResetRuntime(); }

  // Sets all seven flags; sounds whose table entry has no flag (the timer warning and the start
  // beep) stay audible.
  void SilenceEverything() {
    for (bool PreferencesRecord::*flag : kSoundFlags) udtPreferences.*flag = true;
  }

  static constexpr std::array<bool PreferencesRecord::*, 7> kSoundFlags{
      &PreferencesRecord::booSoundTurnOffCardsBeingDealt,
      &PreferencesRecord::booSoundTurnOffBoardCardsBeingDealt,
      &PreferencesRecord::booSoundTurnOffChipSounds,
      &PreferencesRecord::booSoundTurnOffHandsBeingFolded,
      &PreferencesRecord::booSoundTurnOffRaiseAndReraise,
      &PreferencesRecord::booSoundTurnOffRisingBlindChimes,
      &PreferencesRecord::booSoundTurnOffBackgroundAmbienceSounds};
};

// request is the name passed in, silencedBy the flag that mutes it or nullptr when nothing does,
// played the wave expected, pause the seconds the clock must advance.
struct SoundCase {
  const char* request;
  bool PreferencesRecord::*silencedBy;
  const char* played;
  double pause;
};

using P = PreferencesRecord;
// USERFOLDING plays the AIFOLDING wave, so the table names 19 distinct waves for 20 requests; the
// two unflagged pauses, 0.2 and 0.14, sum to the 0.34 checked later.
const std::vector<SoundCase> kSoundCases{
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
};

TEST_F(SoundsAndPauses, EachSoundPlaysItsWaveThenPausesForItsTime) {
  for (const SoundCase& c : kSoundCases) {
    SCOPED_TRACE(c.request);
    // A fresh clock at 1000 per case makes Now() minus 1000 the pause of this one sound.
    FakeClock clock(1000);
    SoundRecorder recorder;
    PlaySoundEffect(c.request);
    EXPECT_EQ(recorder.Played(), std::vector<std::string>{c.played});
    // The pause is added as a double, so the check allows 1e-9 rather than exact equality.
    EXPECT_NEAR(clock.Now(), 1000 + c.pause, 1e-9);
  }
}

TEST_F(SoundsAndPauses, ASilencedSoundReturnsAtOnceWhileOthersStillPlay) {
  for (const SoundCase& c : kSoundCases) {
    SCOPED_TRACE(c.request);
    // Clears the flag set in the previous iteration; without it the muted kinds would pile up and
    // the inner loop would find other sounds silent.
    SetUp();
    if (c.silencedBy != nullptr) udtPreferences.*c.silencedBy = true;
    FakeClock clock(1000);
    SoundRecorder recorder;
    PlaySoundEffect(c.request);
    if (c.silencedBy != nullptr) {
      EXPECT_TRUE(recorder.Played().empty());
      // A muted sound returns before pausing, so the clock stays exactly at 1000.
      EXPECT_EQ(clock.Now(), 1000);
    }
    // Only the sounds sharing the silenced kind go quiet.
    for (const SoundCase& other : kSoundCases) {
      // Skips every sound muted by the same flag; for an unflagged case this skips the other
      // unflagged sound too. The clock moves in this loop but is not checked.
      if (other.silencedBy == c.silencedBy) continue;
      recorder.Clear();
      PlaySoundEffect(other.request);
      EXPECT_EQ(recorder.Played(), std::vector<std::string>{other.played}) << other.request;
    }
  }
}

TEST_F(SoundsAndPauses, TimerWarningAndStartBeepSoundWhenEverythingElseIsOff) {
  SilenceEverything();
  FakeClock clock(0);
  SoundRecorder recorder;
  // The ambience request is muted by the background ambience flag, so the call after this loop
  // records nothing.
  for (const SoundCase& c : kSoundCases) PlaySoundEffect(c.request);
  PlaySoundEffect("AMBIENCEBIRDS");
  EXPECT_EQ(recorder.Played(),
            (std::vector<std::string>{"DECISIONTIMERWARNING", "LETSPLAYGAMEBEEP"}));
  // Only the timer warning (0.2) and the start beep (0.14) paused: 0.34 in all.
  EXPECT_NEAR(clock.Now(), 0.34, 1e-9);
}

TEST_F(SoundsAndPauses, UnknownRequestsDoNothing) {
  FakeClock clock(5);
  SoundRecorder recorder;
  // Lower case, a suffix and a trailing space are all unknown: a request must match a name
  // exactly.
  for (const char* request : {"", "shuffledeck", "AMBIENCEBIRDS-1", "CHIPSRAISE "}) {
    PlaySoundEffect(request);
  }
  EXPECT_TRUE(recorder.Played().empty());
  // An unknown request neither plays nor pauses, so the clock stays at 5.
  EXPECT_EQ(clock.Now(), 5);
}

TEST_F(SoundsAndPauses, AmbiencePicksASongbirdOrACallOfTheCardroomAndNeverPauses) {
  struct Case {
    const char* cardroom;
    std::vector<double> rolls;
    const char* played;
  };
  // The first roll picks a numbered bird below 0.9 (the rows fit number floor(roll × 10) + 1: 0.55
  // gives 6) or a room's own call at 0.9 and above; a second roll then picks among Tahoe's four
  // calls or the Veranda's three, while Backroom and London Pub take the crow on one roll.
  const std::vector<Case> cases{
      {"Backroom", {0.0}, "AMBIENCEBIRDS-1"},
      {"Backroom", {0.55}, "AMBIENCEBIRDS-6"},
      {"Backroom", {0.8999}, "AMBIENCEBIRDS-9"},
      {"Backroom", {0.9}, "AMBIENCESPECIFIC-CROW"},
      {"Jungle Veranda", {0.5}, "AMBIENCEBIRDS-6"},
      {"Tahoe Home Game", {0.95, 0.0}, "AMBIENCESPECIFIC-OWL1"},
      {"Tahoe Home Game", {0.95, 0.25}, "AMBIENCESPECIFIC-OWL2"},
      {"Tahoe Home Game", {0.95, 0.5}, "AMBIENCESPECIFIC-CROW"},
      {"Tahoe Home Game", {0.95, 0.99}, "AMBIENCESPECIFIC-WOODPECKER"},
      {"Jungle Veranda", {0.99, 0.0}, "AMBIENCESPECIFIC-PARROT"},
      {"Jungle Veranda", {0.99, 0.34}, "AMBIENCESPECIFIC-CIQUADABIRD"},
      {"Jungle Veranda", {0.99, 0.67}, "AMBIENCESPECIFIC-WOODPECKER"},
      {"London Pub", {0.99}, "AMBIENCESPECIFIC-CROW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cardroom) + " " + c.played);
    udtPreferences.strCardroomNamePref = c.cardroom;
    ScriptRnd(c.rolls);
    FakeClock clock(10);
    SoundRecorder recorder;
    PlaySoundEffect("AMBIENCEBIRDS");
    EXPECT_EQ(recorder.Played(), std::vector<std::string>{c.played});
    // No roll is left over, so each case used exactly the rolls scripted for it: one for a bird or
    // a one-call room, two for a room with several calls.
    EXPECT_EQ(ScriptedRndLeft(), 0u);
    // Ambience never pauses.
    EXPECT_EQ(clock.Now(), 10);
  }
}

// Zero and negative seconds leave the clock where it was, yet the wait still yields once.
TEST_F(SoundsAndPauses, PausesWaitTheirTimeAndAlwaysYieldAtLeastOnce) {
  struct Case {
    double start, seconds, end;
  };
  for (const Case& c :
       {Case{100, 0.5, 100.5}, Case{100, 0, 100}, Case{100, -3, 100}, Case{0, 2.25, 2.25}}) {
    SCOPED_TRACE(c.seconds);
    FakeClock clock(c.start);
    int32_t yields = 0;
    // The first hook counts yields without moving the clock, so the advance from 100 to 100.5
    // comes from the wait itself.
    SetWaitHooks({[&] { ++yields; }, nullptr});
    PauseSeconds(c.seconds);
    EXPECT_EQ(clock.Now(), c.end);
    EXPECT_GE(yields, 1);
  }
}

// Every wave a request can play is one of the program's sound files, and every file is played.
TEST_F(SoundsAndPauses, EveryWavePlayedIsASoundFileAndEveryFileIsPlayed) {
  FakeClock clock(0);
  SoundRecorder recorder;
  // Plays every table request once; the ambience loops below add the rest.
  for (const SoundCase& c : kSoundCases) PlaySoundEffect(c.request);
  struct Ambience {
    const char* cardroom;
    int32_t choices;
  };
  for (const Ambience a :
       {Ambience{"Backroom", 1}, Ambience{"Tahoe Home Game", 4}, Ambience{"Jungle Veranda", 3}}) {
    udtPreferences.strCardroomNamePref = a.cardroom;
    for (int32_t roll = 0; roll < 10; ++roll) {
      for (int32_t choice = 0; choice < a.choices; ++choice) {
        // The first roll, roll / 10 + 0.01, runs 0.01 to 0.91 and hits each bird band and, at
        // 0.91, the room's own call; the second, (choice + 0.5) / choices, lands mid-band, for
        // four choices at 0.125, 0.375, 0.625 and 0.875.
        ScriptRnd({roll / 10.0 + 0.01, (choice + 0.5) / a.choices});
        PlaySoundEffect("AMBIENCEBIRDS");
        // A bird roll leaves the second scripted roll unused, so the script is dropped before the
        // next pair.
        ClearRndScript();
      }
    }
  }
  // The set drops repeats such as AIFOLDING and the crow.
  const std::set<std::string> played(recorder.Played().begin(), recorder.Played().end());
  std::set<std::string> files;
  const auto folder = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources" / "sounds";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // Stores the file name without extension, matching the request names recorded.
    if (entry.path().extension() == ".wav") files.insert(entry.path().stem().string());
  }
  // The cardrooms' own bird calls are filed apart and built in as "AMBIENCESPECIFIC-<call>".
  for (const auto& entry : std::filesystem::directory_iterator(folder / "ambience-calls")) {
    if (entry.path().extension() == ".wav") {
      files.insert("AMBIENCESPECIFIC-" + entry.path().stem().string());
    }
  }
  // 19 distinct table waves, 9 numbered birds and 6 room calls (crow, two owls, woodpecker,
  // parrot, ciquadabird) make 34.
  EXPECT_EQ(played.size(), 34u);
  // Comparing both ways catches a wave with no file and a file never played.
  EXPECT_EQ(played, files);
}

// Window events run during the pause: here each yield moves the clock a quarter second, and
// the clock goes back to 0 at midnight.
TEST_F(SoundsAndPauses, APauseThatMeetsMidnightEndsThere) {
  struct Case {
    double start, seconds, end;
    int32_t yields;
  };
  // From 86399.5 for 1.0: one yield reaches 86399.75, the next wraps to 0 and the wait ends there
  // after 2 yields; from 86399.0 for 0.5 two yields reach 86399.5; from 86399.75 one yield wraps
  // to 0 and ends a 10-second wait.
  for (const Case& c :
       {Case{86399.5, 1.0, 0.0, 2}, Case{86399.0, 0.5, 86399.5, 2}, Case{86399.75, 10.0, 0.0, 1}}) {
    SCOPED_TRACE(c.start);
    FakeClock clock(c.start);
    int32_t yields = 0;
    SetWaitHooks({[&] {
                    ++yields;
                    // Wraps at 86400, the seconds in a day.
                    clock.Set(clock.Now() + 0.25 >= 86400 ? clock.Now() + 0.25 - 86400
                                                          : clock.Now() + 0.25);
                  },
                  nullptr});
    PauseSeconds(c.seconds);
    EXPECT_EQ(clock.Now(), c.end);
    EXPECT_EQ(yields, c.yields);
  }
}

// A clock that nothing moves but the wait itself stops at midnight rather than waiting on.
TEST_F(SoundsAndPauses, APauseReachingPastMidnightOnAStillClockStopsAtMidnight) {
  FakeClock clock(86399.5);
  PauseSeconds(1);
  // With no hook moving it, the wait advances the clock to exactly 86400 and stops, rather than
  // wrapping or reaching 86400.5.
  EXPECT_EQ(clock.Now(), 86400);
}

}  // namespace
}  // namespace velmora
