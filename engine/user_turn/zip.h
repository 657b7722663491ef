// Zip: the user folds and the rest of the hand is played through without waits or drawing.
#pragma once

namespace velmora {

// The Zip button, the "z" key, and a fold when the user zips whatever he folds. Asks first
// about a big hand before the flop, and refuses a free big blind.
void frmTable_cmdZip_Click();

}  // namespace velmora
