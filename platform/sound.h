// The seam that plays a named wave resource: the app installs a player, tests a recorder,
// and with no sink installed nothing sounds.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

using SoundSink = std::function<void(const std::string& resourceName)>;

void PlayNamedSound(const std::string& resourceName);
// Returns the sink installed before.
SoundSink SetSoundSink(SoundSink sink);

// Records the names played while it lives, in order; puts back the sink it found.
class SoundRecorder {
 public:
  SoundRecorder();
  ~SoundRecorder();
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  const std::vector<std::string>& Played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  SoundSink previous_;
  std::vector<std::string> played_;
};

}  // namespace velmora
