// The call tolerances, the nickname roster and the starting-hand table, built at start-up.
#pragma once

#include <array>

#include "core/lookup_records.h"

namespace velmora {

inline ToleranceRecord udtTolerances;
inline std::array<NicknameRecord, 301> udtNicknames{};         // names 1 to 300
inline std::array<StartingHandRecord, 54> udtStartingHands{};  // rows 0 to 53

}  // namespace velmora
