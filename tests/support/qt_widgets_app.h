// Tests that show windows need one QApplication for the whole test program.
#pragma once

#include <QApplication>

namespace velmora {

inline void EnsureWidgetsApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "velmora_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives as long as the test program
}

}  // namespace velmora
