// The board observer: frames round the board cards that warn the user of a paired, suited
// or connected board.
#pragma once

namespace velmora {

// Sets the observer frames from the board analysis just made, at table 1 only, while the
// user is in the hand with the observer on and at least two players can still bet. It only
// ever shows frames; the table is cleared for each new hand.
void ShowBoardObserver();

}  // namespace velmora
