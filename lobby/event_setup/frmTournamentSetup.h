// The "Tournament Setup" dialog as a form model: the structure panel, the value rows with
// their sliders and steppers, the tables row and the players frame with the total, the
// rebuy and add-on boxes, Accept, Cancel and the help box.
#pragma once

#include "lobby/event_setup/structure_setup_form.h"
#include "platform/forms/forms.h"

namespace velmora {

class TournamentSetupForm : public StructureSetupForm {
 public:
  TournamentSetupForm();

  Label labelEntryFee{*this, "labelEntryFee"};
  Slider sldEntryFee{*this, "sldEntryFee"};
  Label lblEntryFee{*this, "lblEntryFee"};
  UpDown updEntryFeeUpDownButtons{*this, "updEntryFeeUpDownButtons"};
  UpDown updStartingChipStacks{*this, "updStartingChipStacks"};
  UpDown updHPLSlider{*this, "updHPLSlider"};
  Label Label35{*this, "Label35"};
  Slider sldNumTableAdjust{*this, "sldNumTableAdjust"};
  Label lblTotalTables{*this, "lblTotalTables"};
  UpDown updSliderUpDownButtons{*this, "updSliderUpDownButtons"};
  Label lblPlayersPerTable{*this, "lblPlayersPerTable"};
  CheckBox chkRebuysAllowed{*this, "chkRebuysAllowed"};
  CheckBox chkAddOnAllowed{*this, "chkAddOnAllowed"};
};

inline FormInstance<TournamentSetupForm> frmTournamentSetup;

// Shows the dialog modally at the main screen's corner; returns when it closes.
void ShowTournamentSetup();

void frmTournamentSetup_Form_Load();
void frmTournamentSetup_cboStructuresList_Click();
void frmTournamentSetup_chkRebuysAllowed_Click();
void frmTournamentSetup_chkAddOnAllowed_Click();
void frmTournamentSetup_cmdAcceptChanges_Click();
void frmTournamentSetup_cmdCancel_Click();
void ShowTournamentHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                            const std::string& strText);
void HideTournamentHelpText();
// Attaches the handlers to a freshly built dialog (frmTournamentSetup_handlers.cpp).
void AttachTournamentHandlers(TournamentSetupForm& form);

}  // namespace velmora
