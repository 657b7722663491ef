// The one Qt application of a benchmark that runs the windows, on the offscreen platform unless
// the environment names another, with the program's filter on Qt's messages: a machine without
// a sound server would otherwise have a line on standard error for every sound of every hand.
#pragma once

#include <QApplication>

#include "platform/qt/quiet_messages.h"

namespace velmora {

inline QApplication& OffscreenApplication(const char* programName) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  InstallQuietMessages();
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(programName), nullptr};
  static auto* application = new QApplication(argc, argv);
  return *application;
}

}  // namespace velmora
