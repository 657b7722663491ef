/*
 * Checks that PlayNamedSound does nothing when no sink is installed, and that a SoundRecorder
 * records names in order and restores the previous sink when it is destroyed.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Sound, WithoutASinkNothingPlays) {
  // Without a sink installed, the call must return without effect or error.
  PlayNamedSound("SHUFFLEDECK");
}

TEST(Sound, RecorderKeepsTheNamesInOrderAndPutsBackTheSinkItFound) {
  SoundRecorder outer;
  {
    SoundRecorder inner;
    PlayNamedSound("SHUFFLEDECK");
    PlayNamedSound("CHIPSRAISE");
    EXPECT_EQ(inner.Played(), (std::vector<std::string>{"SHUFFLEDECK", "CHIPSRAISE"}));
  }
  PlayNamedSound("AMBIENCEBIRDS-1");
  EXPECT_EQ(outer.Played(), (std::vector<std::string>{"AMBIENCEBIRDS-1"}));
}

}  // namespace
}  // namespace velmora
