// The prize cheque shown when the user finishes a Tournament or Sit and Go in the money.
#pragma once

#include "platform/forms/forms.h"

namespace velmora {

class InTheMoneyCheckForm : public Form {
 public:
  InTheMoneyCheckForm();

  Label lblIssuer{*this, "lblIssuer"};
  Label lblIssuerStreet{*this, "lblIssuerStreet"};
  Label lblIssuerTown{*this, "lblIssuerTown"};
  Label lblCheckNumber{*this, "lblCheckNumber"};
  Label lblMoneyCheckDate{*this, "lblMoneyCheckDate"};
  Label lbMoneyCheckPlayerName{*this, "lbMoneyCheckPlayerName"};
  Label lblPayThisAmount{*this, "lblPayThisAmount"};
  Label lblMoneyCheckAmount{*this, "lblMoneyCheckAmount"};
  Label lblPlacementAndTourneyDescription{*this, "lblPlacementAndTourneyDescription"};
  CommandButton cmdAcceptCheck{*this, "cmdAcceptCheck"};
};

inline FormInstance<InTheMoneyCheckForm> frmInTheMoneyCheck;

// Fills the cheque from udtEvent (finish place and prize set before it is shown) and plays
// the cheque's beep.
void frmInTheMoneyCheck_Form_Load();
// Unloads the cheque.
void frmInTheMoneyCheck_cmdAcceptCheck_Click();

}  // namespace velmora
