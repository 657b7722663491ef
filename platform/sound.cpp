/*
 * Holds the one installed sound sink; SoundRecorder swaps in a recording sink and puts back the
 * old one when it is destroyed.
 */
#include "platform/sound.h"

namespace velmora {

namespace {

SoundSink& Sink() {
  static SoundSink sink;
  return sink;
}

}  // namespace

void PlayNamedSound(const std::string& resourceName) {
  // A copy, so a sink that replaces the sink while it plays is not destroyed mid-call.
  const SoundSink sink = Sink();
  if (sink) sink(resourceName);
}

SoundSink SetSoundSink(SoundSink sink) {
  SoundSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

SoundRecorder::SoundRecorder()
    : previous_(SetSoundSink([this](const std::string& name) { played_.push_back(name); })) {}

SoundRecorder::~SoundRecorder() {
  SetSoundSink(std::move(previous_));
}

}  // namespace velmora
