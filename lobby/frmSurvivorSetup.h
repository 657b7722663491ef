// The "'Survivor' Setup" dialog as a form model: the structure panel, the value rows with
// their sliders, the seats frame, Accept, Cancel and the help box.
#pragma once

#include "lobby/setup_help.h"
#include "lobby/structure_display.h"
#include "platform/forms/forms.h"

namespace velmora {

class SurvivorSetupForm : public Form {
 public:
  SurvivorSetupForm();

  StructurePanelControls panel{*this, "Current 'Survivor' Blind Structure"};

  Frame fraValues{*this, "fraValues"};
  Label labelStartingChipstacks{*this, "labelStartingChipstacks"};
  Slider sldStartingChipStacks{*this, "sldStartingChipStacks"};
  Label lblStartingChipStacks{*this, "lblStartingChipStacks"};
  Label labelHandsPerLevel{*this, "labelHandsPerLevel"};
  Slider sldHandsPerBlindLevel{*this, "sldHandsPerBlindLevel"};
  Label lblHandsPerBlindLevel{*this, "lblHandsPerBlindLevel"};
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
