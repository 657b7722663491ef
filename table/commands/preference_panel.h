// The preference panel at the table: Change Preferences fills it from the profile; each box
// changes its field at once, with the side effects and refusals of the running event's game
// type; Accept Current Options saves the profile.
#pragma once

#include "table/model/frmTable.h"

namespace velmora {

void frmTable_cmdChangePreferences_Click();
void frmTable_cmdUpdatePreferenceChanges_Click();
// Copies the profile's fields into the panel's boxes, in a fixed order; every box whose state
// changes runs its click handling.
void LoadPreferenceControls();

void frmTable_txtAIDelay_Validate(bool& cancel);
void frmTable_txtUserSetDecisionTimer_Validate(bool& cancel);

// Attaches the panel's buttons, boxes and delay boxes.
void AttachPreferencePanel(TableForm& form);

}  // namespace velmora
