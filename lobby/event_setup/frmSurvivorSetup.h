// The "'Survivor' Setup" dialog as a form model: the structure panel, the value rows with
// their sliders, the seats frame, Accept, Cancel and the help box.
#pragma once

#include "lobby/event_setup/structure_setup_form.h"
#include "platform/forms/forms.h"

namespace velmora {

class SurvivorSetupForm : public StructureSetupForm {
 public:
  SurvivorSetupForm();
};

inline FormInstance<SurvivorSetupForm> frmSurvivorSetup;

// Shows the dialog modally at the main screen's corner; returns when it closes.
void ShowSurvivorSetup();

void frmSurvivorSetup_Form_Load();
void frmSurvivorSetup_cboStructuresList_Click();
void frmSurvivorSetup_cmdAcceptChanges_Click();
void frmSurvivorSetup_cmdCancel_Click();
void ShowSurvivorHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                          const std::string& strText);
void HideSurvivorHelpText();
// Attaches the handlers to a freshly built dialog (frmSurvivorSetup_handlers.cpp).
void AttachSurvivorHandlers(SurvivorSetupForm& form);

}  // namespace velmora
