// The thinking time a computer player takes on screen at table 1 before its action shows.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The number of name-flashing steps for the action about to be shown by the acting seat:
// 0 means no delay. Draws from Rnd only where a delay applies.
int32_t ThinkSteps(const std::string& strAction);
// Flashes the acting seat's name for ThinkSteps of the action. Ends quietly on a failure.
void DelayComputerAction(const std::string& strAction);
// Each step: now and then a black flicker of half a second, then a second in light yellow;
// stops at once, leaving the name light yellow, when the hand is zipped.
void FlashActingPlayerName(int32_t lngSteps);

}  // namespace velmora
