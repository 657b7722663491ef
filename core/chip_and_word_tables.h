// The chip values and the word tables, built at start-up.
#pragma once

#include <array>
#include <string>

#include "core/card_records.h"

namespace velmora {

inline std::array<NamedAmountRecord, 19> udtChipDenominations{};  // 1 = largest chip
inline std::array<std::string, 5> strSuitNames{};                 // by suit 1 to 4
inline std::array<std::string, 9> strHandCategoryNames{};         // by hand category 0 to 8
inline std::array<std::string, 15> strRankPluralNames{};          // by rank 2 to 14
inline std::array<std::string, 15> strRankWords{};                // by rank 2 to 14

}  // namespace velmora
