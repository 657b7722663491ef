// The prize cheque shown when the user finishes a Tournament or Sit and Go in the money.
#pragma once

#include "platform/forms/forms.h"

namespace velmora {

class InTheMoneyCheckForm : public Form {
 public:
  InTheMoneyCheckForm();

  Label lblCheckDate{*this, "lblCheckDate"};
  Label labelPayTo{*this, "labelPayTo"};
  Label lblPayee{*this, "lblPayee"};
  Label lblCheckMemo{*this, "lblCheckMemo"};
  Label lblCheckAmount{*this, "lblCheckAmount"};
  CommandButton cmdCashCheck{*this, "cmdCashCheck"};
};

inline FormInstance<InTheMoneyCheckForm> frmInTheMoneyCheck;

// Fills the cheque from udtEvent (finish place and prize set before it is shown) and plays
// the cheque's beep.
void frmInTheMoneyCheck_Form_Load();
// Unloads the cheque.
void frmInTheMoneyCheck_cmdCashCheck_Click();

}  // namespace velmora
