/*
 * Lays out the borderless 800 x 600 splash window over the "Backroom" picture: hint title, hint
 * panel, loading line, version and a self-erase timer that starts off. AttachSplashscreenHandlers
 * then wires its events.
 */
#include "lobby/startup/frmSplashscreen.h"

#include "lobby/startup/splash_screen.h"

namespace velmora {

namespace {

constexpr int32_t kGrey = RGB(192, 192, 192);
constexpr int32_t kPaleYellow = RGB(255, 255, 192);
constexpr int32_t kHintPanel = RGB(24, 40, 32);

void Place(Control& control, int32_t left, int32_t top, int32_t width, int32_t height) {
  control.Move(left, top, width, height);
}

}  // namespace

SplashscreenForm::SplashscreenForm() : Form("frmSplashscreen") {
  BorderStyle = vbFormNone;
  ControlBox = false;
  ScaleWidth = 800;
  ScaleHeight = 600;
  Picture = "Backroom";

  // Hint title, hint panel and loading line share left 182; the 436-wide ones end at 618, leaving
  // 182 on each side of the 800-wide window.
  Place(labelHelpfulHint, 182, 52, 200, 24);
  labelHelpfulHint.Caption = "Helpful Hint:";
  labelHelpfulHint.ForeColor = kGrey;
  labelHelpfulHint.BackStyle = vbTransparent;
  labelHelpfulHint.Font.Size = 14;
  labelHelpfulHint.Font.Bold = true;

  Place(lblHelpfulHintText, 182, 82, 436, 405);
  lblHelpfulHintText.WordWrap = true;
  lblHelpfulHintText.ForeColor = kPaleYellow;
  lblHelpfulHintText.BackColor = kHintPanel;
  lblHelpfulHintText.Font.Size = 12;
  lblHelpfulHintText.Font.Bold = true;

  Place(lblLoadingAdvisement, 182, 500, 436, 24);
  lblLoadingAdvisement.ForeColor = kPaleYellow;
  lblLoadingAdvisement.BackStyle = vbTransparent;
  lblLoadingAdvisement.Font.Size = 12;
  lblLoadingAdvisement.Font.Bold = true;

  Place(lblVersion, 690, 570, 100, 20);
  lblVersion.Alignment = vbRightJustify;
  lblVersion.ForeColor = kPaleYellow;
  lblVersion.BackStyle = vbTransparent;
  lblVersion.Font.Bold = true;

  // Two-second ticks; the timer stays off until something enables it.
  timerSplashscreenSelfErase.Interval = 2000;
  timerSplashscreenSelfErase.Enabled = false;

  // Called last, after every control is placed and styled.
  AttachSplashscreenHandlers(*this);
}

}  // namespace velmora
