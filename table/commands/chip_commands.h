// Rebuy / Buy Chips in the options menu: a tournament rebuy of the starting stack within the
// first 60 hands, or a cash game's top-up to the maximum buy-in.
#pragma once

namespace velmora {

// Refused, like F3, while a Deal runs or a hand is in progress.
void frmTable_cmdRebuy_Click();

}  // namespace velmora
