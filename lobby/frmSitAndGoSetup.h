// The "'Sit and Go' Setup" dialog as a form model: the structure panel, the value rows with
// their sliders and steppers, the players frame, Accept, Cancel and the help box.
#pragma once

#include "lobby/setup_help.h"
#include "lobby/structure_display.h"
#include "platform/forms/forms.h"

namespace velmora {

class SitAndGoSetupForm : public Form {
 public:
  SitAndGoSetupForm();

  StructurePanelControls panel{*this, "Current 'Sit and Go' Blind Structure"};

  Frame fraValues{*this, "fraValues"};
  Label labelEntryFee{*this, "labelEntryFee"};
  Slider sldEntryFee{*this, "sldEntryFee"};
  Label lblEntryFee{*this, "lblEntryFee"};
  UpDown updEntryFeeUpDownButtons{*this, "updEntryFeeUpDownButtons"};
  Label labelStartingChipstacks{*this, "labelStartingChipstacks"};
  Slider sldStartingChipStacks{*this, "sldStartingChipStacks"};
  Label lblStartingChipStacks{*this, "lblStartingChipStacks"};
  UpDown updStartingChipStacks{*this, "updStartingChipStacks"};
  Label labelHandsPerLevel{*this, "labelHandsPerLevel"};
  Slider sldHandsPerBlindLevel{*this, "sldHandsPerBlindLevel"};
  Label lblHandsPerBlindLevel{*this, "lblHandsPerBlindLevel"};
  UpDown updHPLSlider{*this, "updHPLSlider"};
  Label Label46{*this, "Label46"};
  Slider sldDeadMoneyPercentile{*this, "sldDeadMoneyPercentile"};
  Label lblDeadMoneyPercentile{*this, "lblDeadMoneyPercentile"};
  Frame fraNumPlayers{*this, "fraNumPlayers"};
  Slider sldNumPlayers{*this, "sldNumPlayers"};
  Label lblNumPlayers{*this, "lblNumPlayers"};

  Label Label2{*this, "Label2"};
  Label Label1{*this, "Label1"};
  CommandButton cmdCancel{*this, "cmdCancel"};
  CommandButton cmdAcceptChanges{*this, "cmdAcceptChanges"};

  HelpBoxControls help{*this};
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
