// The program run headless for a benchmark, as a user would start it: every box answered with
// its first button, the deal animation's timers ticked and side pots acknowledged at once, on
// an 800 x 600 screen (which the program does not advise changing); and everything put back
// afterwards, so the next benchmark starts the program afresh.
#pragma once

#include "bench/first_button_answers.h"
#include "core/game_state.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/startup/frmSplashscreen.h"
#include "lobby/startup/single_instance.h"
#include "lobby/startup/startup_main.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

// Start-up to the main screen; whether it shows.
inline bool StartProgramToMainScreen() {
  AnswerEveryBoxWithItsFirstButton();
  SetWaitHooks({.doEvents =
                    [] {
                      if (!frmTable.Exists() || !frmTable->Loaded()) return;
                      for (TimerControl* timer : frmTable->timerSeat.Elements()) Tick(*timer);
                      Click(frmTable->cmdSidepotAcknowledge);
                    },
                .waitUntil = nullptr});
  Screen.Width = 800 * Screen.TwipsPerPixelX;
  Screen.Height = 600 * Screen.TwipsPerPixelY;
  Main();
  while (Tick(frmSplashscreen->timerSplashscreenSelfErase)) {
  }
  return frmMainSignUp->Visible();
}

inline void EndHeadlessProgram() {
  frmTable.Reset();
  frmMainSignUp.Reset();
  frmSplashscreen.Reset();
  ReleaseInstanceLock();
  ResetGameState();
  SetWaitHooks({});
  SetDialogHooks({});
}

}  // namespace velmora
