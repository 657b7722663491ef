// The Office Magician: hides the table window behind a tiny retrieval window in the lower
// right corner of the screen; the hand in progress keeps waiting meanwhile.
#pragma once

namespace velmora {

void frmTable_cmdOfficeMagician_Click();

void frmOfficeMagician_Form_Load();
void frmOfficeMagician_cmdAbraCadabra_Click();
// However the retrieval window closes, the table comes back.
void frmOfficeMagician_Form_Unload(bool& cancel);

// Attaches the retrieval window's handlers to every instance built. Called by
// AttachTableCommands.
void AttachOfficeMagician();

}  // namespace velmora
