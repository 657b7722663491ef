// The user's controls at the table that post into the pending action.
#pragma once

namespace velmora {

// The "Sidepot" button: posts "Next Pot", which moves the side-pot display on to the next pot.
void frmTable_cmdSidepotAcknowledge_Click();

}  // namespace velmora
