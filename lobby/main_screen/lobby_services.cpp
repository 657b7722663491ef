/*
 * Keeps the installed lobby window openers, the end-of-program hook and the end request together
 * in one static made on first use.
 */
#include "lobby/main_screen/lobby_services.h"

#include "platform/runtime.h"

namespace velmora {

namespace {

struct Services {
  LobbyWindows windows;
  std::function<void()> endHook;
  bool endRequested = false;
};

Services& State() {
  static Services services;
  return services;
}

}  // namespace

void SetLobbyWindows(LobbyWindows windows) {
  State().windows = std::move(windows);
}

const LobbyWindows& InstalledLobbyWindows() {
  return State().windows;
}

void SetProgramEndHook(std::function<void()> hook) {
  State().endHook = std::move(hook);
}

void EndProgram() {
  State().endRequested = true;
  // The request is recorded first, before waits are cancelled and the hook runs.
  CancelWaits();
  if (State().endHook) State().endHook();
}

bool ProgramEndRequested() {
  return State().endRequested;
}

void ResetProgramEnd() {
  State().endRequested = false;
}

}  // namespace velmora
