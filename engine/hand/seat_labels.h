// The stack labels of table 1's seats.
#pragma once

namespace velmora {

// Rewrites every seat's stack label of table 1, whatever table is being played: the stack,
// "All-in" for a seated player without chips (raising the user's all-in flag for seat 1), or
// the empty-chair look. Ends quietly on a failure.
void RefreshSeatLabels();

}  // namespace velmora
