// Plays the named wave resources (":/sounds/<NAME>.wav") through Qt Multimedia.
#pragma once

namespace velmora {

// Call once the QApplication exists. A new sound cuts off the one playing; a sound that
// cannot be played is skipped: without a word when there is no such resource, with a warning
// when there is no audio device (which quiet_messages.h lets through once).
void InstallQtSoundSink();

}  // namespace velmora
