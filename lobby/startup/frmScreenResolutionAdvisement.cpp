/*
 * Builds the advice window in code: a title, a word-wrapped advice panel and an Exit button over
 * the "VegasLounge" picture. The constructor places and styles each control, then hooks two free
 * functions to the load and click events.
 */
#include "lobby/startup/frmScreenResolutionAdvisement.h"

#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr int32_t kPaleYellow = RGB(255, 255, 192);
// Dark fill behind the advice so the pale text stays readable over the picture.
constexpr int32_t kAdvicePanel = RGB(24, 24, 48);

constexpr char kAdvice[] =
    "Velmora has been designed to run at 800x600 screen resolution in order to present you "
    "with a large assortment of cardrooms (different graphical screen backgrounds). Your "
    "screen resolution is currently set higher than 800x600 pixels and will need to be "
    "adjusted in order to view the program in full-screen mode. This can be easily done on "
    "any system with just a few clicks of your mouse (try it now). With Windows XP or older, "
    "just right-click an open area of your Windows desktop, click Properties, click the "
    "Settings tab, and look for the 'Screen Resolution' slider. Drag it with your cursor to "
    "read 800x600, then click 'Apply'. To reset your original screen settings when your "
    "session has ended just reverse these steps. With Windows Vista the process will be "
    "similar. Take a moment to make this simple adjustment. While it may seem like an "
    "inconvenience, the few seconds you invest will make your playing experience much more "
    "satisfying.";

}  // namespace

ScreenResolutionAdvisementForm::ScreenResolutionAdvisementForm()
    : Form("frmScreenResolutionAdvisement") {
  Caption = "";
  // Client area in scale units; Form_Load multiplies these by twips per pixel to size the window.
  ScaleWidth = 794;
  ScaleHeight = 568;
  Picture = "VegasLounge";

  Label1.Move(24, 16, 400, 32);
  Label1.Caption = "Screen Resolution:";
  Label1.ForeColor = kPaleYellow;
  Label1.BackStyle = vbTransparent;
  Label1.Font.Size = 18;
  Label1.Font.Bold = true;

  // Left 32 plus width 729 ends at 761, inside the 794-wide client area; word wrap breaks the long
  // advice at that width.
  lblAdvisementText.Move(32, 56, 729, 465);
  lblAdvisementText.Caption = kAdvice;
  lblAdvisementText.WordWrap = true;
  lblAdvisementText.ForeColor = kPaleYellow;
  lblAdvisementText.BackColor = kAdvicePanel;
  lblAdvisementText.Font.Size = 14;
  lblAdvisementText.Font.Bold = true;

  cmdExit.Move(680, 530, 90, 28);
  cmdExit.Caption = "Exit";

  // The handlers are plain functions that reach the form through frmScreenResolutionAdvisement,
  // not through this object.
  Form_Load = frmScreenResolutionAdvisement_Form_Load;
  cmdExit.Click = frmScreenResolutionAdvisement_cmdExit_Click;
}

void frmScreenResolutionAdvisement_Form_Load() {
  ScreenResolutionAdvisementForm& form = *frmScreenResolutionAdvisement;
  // The window's outer size in twips: the client area at 15 twips a pixel.
  const int32_t width = form.ScaleWidth * Screen.TwipsPerPixelX;
  const int32_t height = form.ScaleHeight * Screen.TwipsPerPixelY;
  // For a 1024 x 768 screen at 15 twips a pixel: Screen.Width 15360 less width 11910 gives Left
  // 1725; Screen.Height 11520 less height 8520 gives Top 1000.
  form.Left = static_cast<int32_t>(Int((Screen.Width - width) / 2.0));
  form.Top = static_cast<int32_t>(Int((Screen.Height - height) / 3.0));
}

void frmScreenResolutionAdvisement_cmdExit_Click() {
  frmScreenResolutionAdvisement->Unload();
}

}  // namespace velmora
