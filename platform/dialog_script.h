// A stand-in for the message and input boxes in tests: answers them from a script and keeps
// every box shown, so a test can assert titles, texts and buttons. Installs itself while it
// lives and puts back the hooks it found. A box asked after the script ran out gets the
// headless answer (its first button; "" for an input box); AnswersLeft() tells whether the
// script was used up.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace velmora {

class ScriptedDialogs {
 public:
  ScriptedDialogs();
  ~ScriptedDialogs();
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  ScriptedDialogs& Answer(VbMsgBoxResult answer);
  ScriptedDialogs& AnswerInput(std::string text);

  const std::vector<MsgBoxCall>& Shown() const { return shown_; }
  const std::vector<InputBoxCall>& InputsShown() const { return inputsShown_; }
  int32_t Beeps() const { return beeps_; }
  size_t AnswersLeft() const { return answers_.size() + inputAnswers_.size(); }

 private:
  DialogHooks previous_;
  std::deque<VbMsgBoxResult> answers_;
  std::deque<std::string> inputAnswers_;
  std::vector<MsgBoxCall> shown_;
  std::vector<InputBoxCall> inputsShown_;
  int32_t beeps_ = 0;
};

}  // namespace velmora
