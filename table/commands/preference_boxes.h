// The check boxes of the table's preference panel: the boxes that only store their field,
// and the handling of the boxes with side effects or refusals.
#pragma once

#include "table/model/frmTable.h"

namespace velmora {

void frmTable_chkEnableOfficeMagician_Click();
void frmTable_chkUseDecisionTimerOnHand_Click();
void frmTable_chkRakeThePot_Click();
void frmTable_chkNeverGoBroke_Click();
void frmTable_chkNeverIncreaseAntesBlinds_Click();
void frmTable_chkTurboBlinds_Click();
void frmTable_chkAllowAIPersonalityPeeking_Click();
void frmTable_chkAlwaysDisplayAIPersonalities_Click();

// Attaches every box's click handling; a plain box stores -1 checked and 0 clear.
void AttachPreferenceBoxes(TableForm& form);

}  // namespace velmora
