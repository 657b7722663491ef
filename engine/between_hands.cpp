/*
 * Empty bodies for the between-hands steps: each returns at once and changes nothing.
 */
#include "engine/between_hands.h"

namespace velmora {

void ManageSeatsBetweenHands() {}

void UpdateBlindLevel() {}

void UpdateEndOfHandStats() {}

void HandleHumanOutcome() {}

void ProcessAIRebuys() {}

void OfferTournamentAddOns() {}

}  // namespace velmora
