// The "'Sit and Go' Setup" dialog as a form model: the structure panel, the value rows with
// their sliders and steppers, the players frame, Accept, Cancel and the help box.
#pragma once

#include "lobby/event_setup/structure_setup_form.h"
#include "platform/forms/forms.h"

namespace velmora {

class SitAndGoSetupForm : public StructureSetupForm {
 public:
  SitAndGoSetupForm();

  Label labelEntryFee{*this, "labelEntryFee"};
  Slider sldEntryFee{*this, "sldEntryFee"};
  Label lblEntryFee{*this, "lblEntryFee"};
  UpDown updEntryFeeUpDownButtons{*this, "updEntryFeeUpDownButtons"};
  UpDown updStartingChipStacks{*this, "updStartingChipStacks"};
  UpDown updHPLSlider{*this, "updHPLSlider"};
};

// Built afresh on each opening after the last one closed.
inline FormInstance<SitAndGoSetupForm> frmSitAndGoSetup;

// Shows the dialog modally at the main screen's corner; returns when it closes.
void ShowSitAndGoSetup();

void frmSitAndGoSetup_Form_Load();
void frmSitAndGoSetup_cboStructuresList_Click();
void frmSitAndGoSetup_cmdAcceptChanges_Click();
void frmSitAndGoSetup_cmdCancel_Click();
void ShowSitAndGoHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                          const std::string& strText);
void HideSitAndGoHelpText();
// Attaches the handlers to a freshly built dialog (frmSitAndGoSetup_handlers.cpp).
void AttachSitAndGoHandlers(SitAndGoSetupForm& form);

}  // namespace velmora
