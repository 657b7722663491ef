// A test of what the Qt renderer draws: one application for the program, the Qt seams in
// place and the runtime reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "tests/support/qt_widgets_app.h"

namespace velmora {

// Runs `look` on the box that opens next, once it is on the screen, then closes the box.
inline void LookAtTheNextBox(const std::function<void(QDialog&)>& look) {
  QTimer::singleShot(0, [look] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    look(*box);
    box->reject();
  });
}

class QtSeamsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureWidgetsApplication(); }
  void SetUp() override {
    ResetRuntime();
    InstallQtSeams();
  }
  void TearDown() override { ResetRuntime(); }
};

}  // namespace velmora
