// Plays the named wave resources (":/sounds/<NAME>.wav") through Qt Multimedia.
#pragma once

namespace velmora {

// Call once the QApplication exists. A new sound cuts off the one playing; a sound that
// cannot be played (no such resource, no audio device) is skipped without a word.
void InstallQtSoundSink();

}  // namespace velmora
