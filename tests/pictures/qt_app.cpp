/*
 * Creates one QGuiApplication for the test process, on Qt's offscreen platform unless
 * QT_QPA_PLATFORM is already set, and does nothing if an application already exists.
 */
#include "tests/pictures/qt_app.h"

#include <QGuiApplication>
#include <cstdlib>

namespace velmora {

void EnsurePictureApplication() {
  if (QGuiApplication::instance() != nullptr) {
    return;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "test_pictures";
  static char* argv[] = {name, nullptr};
  // Qt requires argc and argv to stay valid for as long as the application lives, so they are
  // static like the application itself.
  static QGuiApplication app(argc, argv);
}

}  // namespace velmora
