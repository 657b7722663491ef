/*
 * Routes MsgBox, InputBox and Beep through hooks kept in one process-wide state. With no hook
 * installed, each box is recorded in a headless list and given a fixed answer, and a beep does
 * nothing. SetDialogHooks swaps the hooks and hands back the old ones, and ResetDialogs clears the
 * hooks and both lists at once.
 */
#include <array>

#include "platform/runtime.h"
#include "platform/runtime_state.h"

namespace velmora {

namespace {

struct DialogState {
  DialogHooks hooks;
  std::vector<MsgBoxCall> headlessMsgBoxes;
  std::vector<InputBoxCall> headlessInputBoxes;
};

DialogState& State() {
  static DialogState state;
  return state;
}

}  // namespace

VbMsgBoxResult FirstButtonOf(int32_t buttons) {
  // By the button group in the low three bits: OK, OK/Cancel, Abort/Retry/Ignore,
  // Yes/No/Cancel, Yes/No, Retry/Cancel.
  static constexpr std::array<VbMsgBoxResult, 6> kFirst = {vbOK,  vbOK,  vbAbort,
                                                           vbYes, vbYes, vbRetry};
  // Only bits 0 to 2 choose the group, so higher bits added to buttons don't change the answer;
  // groups 6 and 7 fall back to vbOK. Buttons 4 gives vbYes.
  const size_t group = static_cast<size_t>(buttons & 7);
  return group < kFirst.size() ? kFirst[group] : vbOK;
}

VbMsgBoxResult MsgBox(const std::string& prompt, int32_t buttons, const std::string& title) {
  const MsgBoxCall call{prompt, buttons, title};
  // The hook is copied before the call, so a hook that replaces the hooks while it runs doesn't
  // destroy the function being run.
  const auto hook = State().hooks.msgBox;
  if (hook) return hook(call);
  State().headlessMsgBoxes.push_back(call);
  return FirstButtonOf(buttons);
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
  const InputBoxCall call{prompt, title, defaultText};
  const auto hook = State().hooks.inputBox;
  if (hook) return hook(call);
  State().headlessInputBoxes.push_back(call);
  return "";
}

void Beep() {
  const auto hook = State().hooks.beep;
  if (hook) hook();
}

DialogHooks SetDialogHooks(DialogHooks hooks) {
  DialogHooks previous = std::move(State().hooks);
  State().hooks = std::move(hooks);
  return previous;
}

const std::vector<MsgBoxCall>& HeadlessMsgBoxes() {
  return State().headlessMsgBoxes;
}
const std::vector<InputBoxCall>& HeadlessInputBoxes() {
  return State().headlessInputBoxes;
}

void ResetDialogs() {
  State() = DialogState{};
}

}  // namespace velmora
