// Windows the main screen opens that live in other parts of the program (the setup dialogs,
// the blind-structure editor, the history window), and the end of the program. The app
// installs them; each opener shows its window modally and returns when it closes. An opener
// that is not installed opens nothing, but for the setup dialogs and the blind-structure
// editor, which the lobby opens itself unless an opener stands in for them.
#pragma once

#include <functional>

namespace velmora {

struct LobbyWindows {
  std::function<void()> tournamentSetup;
  std::function<void()> sitAndGoSetup;
  std::function<void()> survivorSetup;
  std::function<void()> cashGameSetup;
  std::function<void()> createNewStructure;
  std::function<void()> viewHistory;
};
void SetLobbyWindows(LobbyWindows windows);
const LobbyWindows& InstalledLobbyWindows();

// Ends the program: every wait ends, then the installed hook quits the event loop.
// Headless, only the request is recorded.
void SetProgramEndHook(std::function<void()> hook);
void EndProgram();
bool ProgramEndRequested();
// Forgets a request (tests, and a program that starts afresh).
void ResetProgramEnd();

}  // namespace velmora
