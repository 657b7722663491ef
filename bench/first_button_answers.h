// Benchmarks that play through the program's boxes answer each with its first button (Yes to
// a buy-back) and keep only the last one shown, to say why a table did not open.
#pragma once

#include <string>

#include "platform/runtime.h"

namespace velmora {

inline std::string& LastBoxShown() {
  static std::string last;
  return last;
}

inline void AnswerEveryBoxWithItsFirstButton() {
  SetDialogHooks({.msgBox =
                      [](const MsgBoxCall& box) {
                        LastBoxShown() = box.title + ": " + box.prompt;
                        return FirstButtonOf(box.buttons);
                      },
                  .inputBox = [](const InputBoxCall&) { return std::string(); },
                  .beep = [] {}});
}

}  // namespace velmora
