// The one Qt application of a benchmark that runs the windows, on the offscreen platform unless
// the environment names another.
#pragma once

#include <QApplication>

namespace velmora {

inline QApplication& OffscreenApplication(const char* programName) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char* argv[] = {const_cast<char*>(programName), nullptr};
  static auto* application = new QApplication(argc, argv);
  return *application;
}

}  // namespace velmora
