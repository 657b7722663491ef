// The window that advises an 800 x 600 screen, shown at start-up on larger screens.
#pragma once

#include "platform/forms/forms.h"

namespace velmora {

class ScreenResolutionAdvisementForm : public Form {
 public:
  ScreenResolutionAdvisementForm();

  Label Label1{*this, "Label1"};
  Label lblAdvisementText{*this, "lblAdvisementText"};
  CommandButton cmdExit{*this, "cmdExit"};
};

inline FormInstance<ScreenResolutionAdvisementForm> frmScreenResolutionAdvisement;

// Places the window across the middle of the screen, a third of the way down.
void frmScreenResolutionAdvisement_Form_Load();
// Closes the window; start-up goes on.
void frmScreenResolutionAdvisement_cmdExit_Click();

}  // namespace velmora
