// The starting-hand class of a seat's two hole cards, by their ranks alone.
#pragma once

namespace velmora {

// Writes strStartingHandClass for every seat 1 to lngSeatsPerTable that is in the hand.
void ClassifyHoleCards();

}  // namespace velmora
