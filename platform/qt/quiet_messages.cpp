#include "platform/qt/quiet_messages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <atomic>

namespace velmora {

namespace {

// Nothing a user can do at the table about these: Qt makes a private runtime folder of its
// own, and a missing sound server is told as the missing audio device below.
constexpr const char* kUnheeded[] = {
    "QStandardPaths: XDG_RUNTIME_DIR not set",
    "PulseAudioService: pa_context_connect() failed",
};
constexpr const char* kNoAudioDevice = "No audio device detected";

QtMessageHandler previous = nullptr;
// Sounds are played, and Qt Multimedia speaks, from more than one thread.
std::atomic<bool> noAudioDeviceTold{false};

void PassOnWhatMatters(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QByteArray text = message.toUtf8();
  for (const char* unheeded : kUnheeded) {
    if (text.startsWith(unheeded)) return;
  }
  if (text.startsWith(kNoAudioDevice) && noAudioDeviceTold.exchange(true)) return;
  previous(type, context, message);
}

}  // namespace

void InstallQuietMessages() {
  if (previous) return;  // a second filter would pass each line on to itself
  previous = qInstallMessageHandler(PassOnWhatMatters);
}

}  // namespace velmora
