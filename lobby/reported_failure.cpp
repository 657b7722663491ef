#include "lobby/reported_failure.h"

#include "platform/runtime.h"

namespace velmora {

bool ReportsDatabaseFailure(const std::function<void()>& procedure) {
  bool reported = false;
  DialogHooks previous = SetDialogHooks({});
  DialogHooks watching = previous;
  watching.msgBox = [&](const MsgBoxCall& call) {
    if (call.title == "Corrupted Data") reported = true;
    if (previous.msgBox) return previous.msgBox(call);
    // No box hook was installed: show it the headless way, with the hooks as they were.
    DialogHooks mine = SetDialogHooks(previous);
    const VbMsgBoxResult answer = MsgBox(call.prompt, call.buttons, call.title);
    SetDialogHooks(std::move(mine));
    return answer;
  };
  SetDialogHooks(std::move(watching));
  try {
    procedure();
  } catch (...) {
    SetDialogHooks(std::move(previous));
    throw;
  }
  SetDialogHooks(std::move(previous));
  return reported;
}

}  // namespace velmora
