// The splash screen's behaviour: a random hint, the countdown that shows the main screen
// after about eight seconds, and pausing it to finish reading.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class SplashscreenForm;

// The program's own version, shown as "V1.0.1".
inline constexpr int32_t kVersionMajor = 1;
inline constexpr int32_t kVersionMinor = 0;
inline constexpr int32_t kVersionRevision = 1;
std::string VersionText();

void AttachSplashscreenHandlers(SplashscreenForm& form);

void frmSplashscreen_Form_Load();
void ChooseSplashHint();
void frmSplashscreen_Form_Click();
void frmSplashscreen_labelHelpfulHint_Click();
void frmSplashscreen_lblHelpfulHintText_Click();
void frmSplashscreen_lblLoadingAdvisement_Click();
void frmSplashscreen_timerSplashscreenSelfErase_Timer();
// Closing the splash by its window (a window-manager shortcut can) skips the rest of the
// countdown: the main screen comes at once, as it would have at the end.
void frmSplashscreen_Form_QueryUnload(bool& cancel, int32_t unloadMode);

}  // namespace velmora
