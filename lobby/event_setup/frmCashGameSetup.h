// The "Cash Game Setup" dialog as a form model: the buy-in, stakes and dead-money rows with
// their sliders and steppers, the seats frame, the rake box, Accept, Cancel and the help box.
#pragma once

#include "lobby/event_setup/setup_help.h"
#include "platform/forms/forms.h"

namespace velmora {

class CashGameSetupForm : public Form {
 public:
  CashGameSetupForm();

  Frame fraValues{*this, "fraValues"};
  Label labelStartingStackSize{*this, "labelStartingStackSize"};
  Slider sldStartingChipStacks{*this, "sldStartingChipStacks"};
  Label lblStartingChipStacks{*this, "lblStartingChipStacks"};
  UpDown updStartingChipStacks{*this, "updStartingChipStacks"};
  Label labelAnte{*this, "labelAnte"};
  Slider sldAnteSize{*this, "sldAnteSize"};
  Label lblAnteSize{*this, "lblAnteSize"};
  UpDown updAnteSize{*this, "updAnteSize"};
  Label labelSmallBlind{*this, "labelSmallBlind"};
  Slider sldSmallBlindSize{*this, "sldSmallBlindSize"};
  Label lblSmallBlindSize{*this, "lblSmallBlindSize"};
  UpDown updSmallBlindSize{*this, "updSmallBlindSize"};
  Label labelBigBlind{*this, "labelBigBlind"};
  Slider sldBigBlindSize{*this, "sldBigBlindSize"};
  Label lblBigBlindSize{*this, "lblBigBlindSize"};
  UpDown updBigBlindSize{*this, "updBigBlindSize"};
  Label labelDMPercentile{*this, "labelDMPercentile"};
  Slider sldDeadMoneyPercentile{*this, "sldDeadMoneyPercentile"};
  Label lblDeadMoneyPercentile{*this, "lblDeadMoneyPercentile"};
  Frame fraNumPlayers{*this, "fraNumPlayers"};
  Slider sldNumPlayers{*this, "sldNumPlayers"};
  Label lblNumPlayers{*this, "lblNumPlayers"};
  CheckBox chkRakeThePot{*this, "chkRakeThePot"};

  Label Label1{*this, "Label1"};
  CommandButton cmdCancel{*this, "cmdCancel"};
  CommandButton cmdAcceptChanges{*this, "cmdAcceptChanges"};

  HelpBoxControls help{*this};
};

inline FormInstance<CashGameSetupForm> frmCashGameSetup;

// Shows the dialog modally at the main screen's corner; returns when it closes.
void ShowCashGameSetup();

void frmCashGameSetup_Form_Load();
void frmCashGameSetup_cmdAcceptChanges_Click();
void frmCashGameSetup_cmdCancel_Click();
void ShowCashGameHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                          const std::string& strText);
void HideCashGameHelpText();
// Attaches the handlers to a freshly built dialog (frmCashGameSetup_handlers.cpp).
void AttachCashGameHandlers(CashGameSetupForm& form);

}  // namespace velmora
