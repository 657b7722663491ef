// Turning a computer player's sizing intention into chips.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// `lngPercent` percent of the pot, rounded up to whole big blinds and at least one big blind.
int32_t GetPotPercentBet(int32_t lngPercent);
// The same bet in 64 bits, for a pot share beyond the 32-bit chip range (a bet of twice a pot
// of more than a billion chips); the caller caps it at the stack.
int64_t PotPercentChips(int32_t percent);

// The chips a raise by the acting seat puts in, the call of `lngToCall` included, for a size
// word ("Minimum", "Small", "Pot size", "Big bluff" ...; an unknown word gets a middling
// random size), lifted to three big blinds for players who are not "Dead Money" and to the
// legal minimum raise. Whole for every word but "Overbet pot"; callers round it into chips.
double GetAIRaiseSize(int32_t lngToCall, const std::string& strSize);

}  // namespace velmora
