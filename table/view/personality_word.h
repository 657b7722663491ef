// The word a computer player's personality is shown as at the table.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// By personality and aggression trait (0 to 100): "Super-Aggressive", the personality itself,
// "Tough Rock" or "Rock".
std::string PersonalityDisplayWord(const std::string& strPersonality, int32_t lngAggroGene);

}  // namespace velmora
