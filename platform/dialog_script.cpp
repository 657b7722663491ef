/*
 * Installs hooks for the object's lifetime that record each box and beep. Message boxes and input
 * boxes are answered from two separate queues in the order the test filled them, with the headless
 * answer once a queue is empty.
 */
#include "platform/dialog_script.h"

namespace velmora {

ScriptedDialogs::ScriptedDialogs() {
  DialogHooks hooks;
  hooks.msgBox = [this](const MsgBoxCall& call) {
    shown_.push_back(call);
    if (answers_.empty()) return FirstButtonOf(call.buttons);
    const VbMsgBoxResult answer = answers_.front();
    answers_.pop_front();
    return answer;
  };
  hooks.inputBox = [this](const InputBoxCall& call) {
    inputsShown_.push_back(call);
    if (inputAnswers_.empty()) return std::string();
    std::string answer = std::move(inputAnswers_.front());
    inputAnswers_.pop_front();
    return answer;
  };
  hooks.beep = [this] { ++beeps_; };
  // SetDialogHooks returns the hooks in force, which the destructor puts back, so nested instances
  // unwind in order.
  previous_ = SetDialogHooks(std::move(hooks));
}

ScriptedDialogs::~ScriptedDialogs() {
  SetDialogHooks(std::move(previous_));
}

ScriptedDialogs& ScriptedDialogs::Answer(VbMsgBoxResult answer) {
  answers_.push_back(answer);
  return *this;
}

ScriptedDialogs& ScriptedDialogs::AnswerInput(std::string text) {
  inputAnswers_.push_back(std::move(text));
  return *this;
}

}  // namespace velmora
