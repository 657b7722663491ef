/*
 * Form_Load puts the splash at the screen's top-left corner, shows a random hint and the version,
 * and starts a countdown of 8 kept on the form. Each timer tick takes 2 off the count and adds a
 * dot to the loading caption. Once the count drops below 1, the tick stops the timer, shows the
 * main sign-up screen and unloads the splash. Clicking the form or the hint heading pauses or
 * resumes the timer, and clicking the hint text draws a new hint. None of this is called until
 * AttachSplashscreenHandlers has run on the form.
 */
#include "lobby/startup/splash_screen.h"

#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/startup/frmSplashscreen.h"
#include "lobby/startup/splash_hints.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr int32_t kHintGrey = RGB(192, 192, 192);
constexpr int32_t kHintYellow = RGB(255, 255, 0);
constexpr char kLoadingRunning[] = "Loading Velmora ...";
constexpr char kLoadingPaused[] = "Loading paused ...";

// One dot for every tick so far.
std::string DotsSoFar(const SplashscreenForm& form) {
  // The dots equal the ticks so far: after two ticks the count is 4, and (8 - 4) / 2 gives 2 dots.
  // The clamp keeps a count above its start from giving a negative length.
  const auto ticks = static_cast<int32_t>(Int((form.lngCountdownStart - form.lngCountdown) / 2.0));
  return std::string(static_cast<size_t>(ticks > 0 ? ticks : 0), '.');
}

// The timer's Enabled flag is the only pause state. Either way the caption is rebuilt from the
// ticks so far, so its dots stay equal to the ticks after a pause.
void PauseOrResume() {
  SplashscreenForm& form = *frmSplashscreen;
  TimerControl& timer = form.timerSplashscreenSelfErase;
  if (timer.Enabled) {
    form.labelHelpfulHint.ForeColor = kHintYellow;
    form.lblLoadingAdvisement.Caption = kLoadingPaused + DotsSoFar(form);
    timer.Enabled = false;
  } else {
    form.labelHelpfulHint.ForeColor = kHintGrey;
    form.lblLoadingAdvisement.Caption = kLoadingRunning + DotsSoFar(form);
    timer.Enabled = true;
  }
}

}  // namespace

std::string VersionText() {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "V" + std::string.
  std::string text = "V";
  text += Format(kVersionMajor, "#0");
  text += ".";
  text += Format(kVersionMinor, "#0");
  text += ".";
  text += Format(kVersionRevision, "#0");
  return text;
}

void AttachSplashscreenHandlers(SplashscreenForm& form) {
  form.Form_Load = frmSplashscreen_Form_Load;
  form.Form_Click = frmSplashscreen_Form_Click;
  form.labelHelpfulHint.Click = frmSplashscreen_labelHelpfulHint_Click;
  form.lblHelpfulHintText.Click = frmSplashscreen_lblHelpfulHintText_Click;
  form.lblLoadingAdvisement.Click = frmSplashscreen_lblLoadingAdvisement_Click;
  form.timerSplashscreenSelfErase.Timer = frmSplashscreen_timerSplashscreenSelfErase_Timer;
  form.Form_QueryUnload = frmSplashscreen_Form_QueryUnload;
}

void frmSplashscreen_Form_Load() {
  SplashscreenForm& form = *frmSplashscreen;
  form.Top = 0;
  form.Left = 0;
  form.labelHelpfulHint.ForeColor = kHintGrey;
  form.lblLoadingAdvisement.Caption = kLoadingRunning;
  ChooseSplashHint();
  form.lblVersion.Caption = VersionText();
  // Both fields start at 8, so DotsSoFar begins at zero. At 2 a tick the count runs 6, 4, 2, 0,
  // and the fourth tick ends the splash.
  form.lngCountdownStart = 8;
  form.lngCountdown = 8;
  form.timerSplashscreenSelfErase.Enabled = true;
}

void ChooseSplashHint() {
  std::string_view hint;
  while (hint.empty()) {
    // An empty slot is drawn again, so the caption only ever gets a non-empty hint.
    const auto slot = static_cast<size_t>(Int(Rnd() * kSplashHintSlots));
    hint = SplashHints()[slot];
  }
  frmSplashscreen->lblHelpfulHintText.Caption = std::string(hint);
}

void frmSplashscreen_Form_Click() {
  PauseOrResume();
}

void frmSplashscreen_labelHelpfulHint_Click() {
  PauseOrResume();
}

void frmSplashscreen_lblHelpfulHintText_Click() {
  ChooseSplashHint();
}

void frmSplashscreen_lblLoadingAdvisement_Click() {}

void frmSplashscreen_timerSplashscreenSelfErase_Timer() {
  SplashscreenForm& form = *frmSplashscreen;
  form.lngCountdown -= 2;
  // The dot goes onto whatever caption is showing, including one that PauseOrResume rebuilt.
  form.lblLoadingAdvisement.Caption = std::string(form.lblLoadingAdvisement.Caption) + ".";
  if (form.lngCountdown < 1) {
    form.timerSplashscreenSelfErase.Enabled = false;
    frmMainSignUp->Show(vbModeless);
    form.Unload();
  }
}

void frmSplashscreen_Form_QueryUnload(bool&, int32_t unloadMode) {
  // Other unload modes return here, so this path does not show the main screen a second time after
  // the timer's own Unload.
  if (unloadMode != vbFormControlMenu) return;
  frmSplashscreen->timerSplashscreenSelfErase.Enabled = false;
  frmMainSignUp->Show(vbModeless);
}

}  // namespace velmora
