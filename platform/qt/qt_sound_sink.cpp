#include "platform/qt/qt_sound_sink.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/sound.h"

namespace velmora {

void InstallQtSoundSink() {
  // One effect for every sound, owned by the application: giving it a new source stops the
  // one playing, and the guard keeps a late call after shutdown harmless.
  QPointer<QSoundEffect> effect = new QSoundEffect(QCoreApplication::instance());
  SetSoundSink([effect](const std::string& name) {
    if (!effect) return;
    const QString path =
        QStringLiteral(":/sounds/") + QString::fromStdString(name) + QStringLiteral(".wav");
    effect->stop();
    // Without an output Qt Multimedia would load the wave and make a sink for it, only to
    // give up; the sound is skipped here instead, and said once (see quiet_messages.h).
    if (QMediaDevices::defaultAudioOutput().isNull()) {
      qWarning("No audio device detected");
      return;
    }
    if (!QFile::exists(path)) return;
    effect->setSource(QUrl(QStringLiteral("qrc") + path));
    effect->play();
  });
}

}  // namespace velmora
