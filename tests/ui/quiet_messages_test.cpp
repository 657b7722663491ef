// Standard error keeps what a user can act on: a machine without a sound server or session
// folder gets no lines about them from Qt, and a missing audio device is told once however
// many sounds the table plays.
#include "platform/qt/quiet_messages.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <mutex>
#include <string>
#include <vector>

#include "platform/qt/qt_sound_sink.h"
#include "platform/sound.h"
#include "tests/support/qt_widgets_app.h"

namespace velmora {
namespace {

std::mutex seenLock;
std::vector<std::string> seen;

// Stands for Qt's own handler, which writes to standard error.
void StandardError(QtMsgType, const QMessageLogContext&, const QString& message) {
  const std::lock_guard<std::mutex> hold(seenLock);
  seen.push_back(message.toStdString());
}

TEST(QuietMessages, StandardErrorKeepsWhatAUserCanActOn) {
  const QtMessageHandler qtDefault = qInstallMessageHandler(StandardError);
  InstallQuietMessages();
  EnsureWidgetsApplication();
  qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
  qWarning("PulseAudioService: pa_context_connect() failed");
  // A cash session's worth of sounds on a machine without audio: Qt's own warning for each
  // one, and the sink's when it skips them.
  for (int sound = 0; sound < 767; ++sound) qWarning("No audio device detected");
  const bool audio = !QMediaDevices::audioOutputs().isEmpty();
  if (!audio) {
    InstallQtSoundSink();
    for (const char* name : {"CARDDEALING", "CHIPSTACKING", "LETSPLAYGAMEBEEP"}) {
      PlayNamedSound(name);
    }
    QCoreApplication::processEvents();
    SetSoundSink(nullptr);
  }
  qWarning("Velmora cannot lock its game database");
  qInstallMessageHandler(qtDefault);
  EXPECT_EQ(seen, (std::vector<std::string>{"No audio device detected",
                                            "Velmora cannot lock its game database"}));
}

}  // namespace
}  // namespace velmora
