// Velmora's entry point: the Qt application, the platform seams, then the start-up sequence;
// from there the windows drive the program until the last one closes.
#include <QApplication>

#include "history/history_screen.h"
#include "lobby/main_screen/lobby_services.h"
#include "lobby/startup/startup_main.h"
#include "platform/process_start.h"
#include "platform/qt/picture_provider.h"
#include "platform/qt/pictures/pictures.h"
#include "platform/qt/qt_seams.h"
#include "platform/qt/qt_sound_sink.h"
#include "platform/qt/quiet_messages.h"

int main(int argc, char** argv) {
  // First, before Qt or a library starts a thread: a write past the file-size limit fails
  // where it is made instead of ending the program.
  velmora::IgnoreFileSizeSignal();
  velmora::InstallQuietMessages();
  QApplication app(argc, argv);
  QApplication::setApplicationName("Velmora");
  velmora::InstallQtSeams();
  velmora::InstallQtSoundSink();
  velmora::AddPictureProvider(velmora::PicturePixmap);
  velmora::SetProgramEndHook([] { QApplication::quit(); });
  velmora::InstallHistoryScreen();
  velmora::Main();
  if (velmora::ProgramEndRequested()) return 0;
  return QApplication::exec();
}
