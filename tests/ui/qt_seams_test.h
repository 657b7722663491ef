// A test of what the Qt renderer draws: one application for the program, the Qt seams in
// place and the runtime reset around each test.
#pragma once

#include <gtest/gtest.h>

#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "tests/support/qt_widgets_app.h"

namespace velmora {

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
