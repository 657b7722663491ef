// The starting hand guide's table of advice texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr int32_t kHighestGuideTextNo = 2500;

// Texts 0 to 2500 by number once built; empty until the first build.
inline std::vector<std::string> strHandGuideTexts;

// Rebuilds the whole table: entry 0 is "Error ..." in the developer mode and empty otherwise;
// composed entries take the names, the players behind and the rank words of the hand as it
// stands now. A fact that cannot be read ends the build quietly: the entries before it keep
// their texts, the rest stay empty.
void BuildHandGuideTexts();

}  // namespace velmora
