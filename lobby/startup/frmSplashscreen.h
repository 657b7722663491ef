// The splash screen shown while the program starts: a helpful hint, the loading line and
// the version, over a cardroom picture.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"

namespace velmora {

class SplashscreenForm : public Form {
 public:
  SplashscreenForm();

  Label labelHelpfulHint{*this, "labelHelpfulHint"};
  Label lblHelpfulHintText{*this, "lblHelpfulHintText"};
  Label lblLoadingAdvisement{*this, "lblLoadingAdvisement"};
  Label lblVersion{*this, "lblVersion"};
  TimerControl timerSplashscreenSelfErase{*this, "timerSplashscreenSelfErase"};

  // The countdown: it starts at lngCountdownStart and falls by 2 at every tick.
  int32_t lngCountdownStart = 0;
  int32_t lngCountdown = 0;
};

// The one splash screen; reach a control as frmSplashscreen->lblVersion.
inline FormInstance<SplashscreenForm> frmSplashscreen;

}  // namespace velmora
