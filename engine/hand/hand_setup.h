// Preparing each table's hand: the reset, the button and positions, antes and blinds, the
// hole cards and the board.
#pragma once

namespace velmora {

// Clears the hand and seat records of the table about to be played, deals in every seat with
// chips, moves the button (not on the event's first hand) and numbers the positions: the
// button 1, counting down against the playing direction, so the small blind gets the highest
// code. Ends quietly on a failure.
void ResetHandAndMoveButton();
// Takes the antes from every seat dealt in, then posts the small and big blinds (all-in when
// a stack does not exceed them); leaves the big-blind seat acting so the next seat opens the
// betting. Ends quietly on a failure.
void ZeveAntesAndBlinds();
// Gives every seat dealt in two undealt cards, the higher rank in slot 1, and its suited flag.
void DealHoleCards();
// At the end of rounds 1 to 3: draws all five board cards when the preflop ends, and shows
// the flop, turn or river. Ends quietly on a failure.
void DealBoardCards();

}  // namespace velmora
