// After each Deal: has the hand ended the user's event, and how.
#pragma once

namespace velmora {

// Settles the user's win, Never-Go-Broke credit, rebuy, buy-back or bust; at the end of the
// user's event it announces the finish (with the prize cheque in the money), writes the
// history row unless tracking is off and sets booLeaveTable. Ends quietly on a run-time
// error, keeping what it had done.
void HandleHumanOutcome();

}  // namespace velmora
