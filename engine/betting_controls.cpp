/*
 * Posts the side-pot acknowledgement into the pending action, udtAIDecision.
 */
#include "engine/betting_controls.h"

#include "core/game_state.h"

namespace velmora {

void frmTable_cmdSidepotAcknowledge_Click() {
  udtAIDecision.strName = "Next Pot";
}

}  // namespace velmora
