#pragma once

#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace velmora {

// Every test starts from the headless start-up state and leaves none of its seams behind.
class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override { ResetRuntime(); }
};

// Runs `action` and returns the number of the RuntimeError it raised, 0 when none.
template <typename Action>
int32_t ErrorNumberOf(Action action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    return error.Number();
  }
  return 0;
}

}  // namespace velmora
