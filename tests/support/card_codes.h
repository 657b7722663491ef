// Test helper shared by the test programs: the card number of a two-character code.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace velmora {

// "As" -> 52: card n = 4 x (rank - 2) + suit, suits c, d, h, s. An unknown code fails the
// test and gives the blank card 0.
inline int32_t CardNo(const std::string& code) {
  const std::string ranks = "23456789TJQKA";
  const std::string suits = "cdhs";
  const size_t rank = code.size() == 2 ? ranks.find(code[0]) : std::string::npos;
  const size_t suit = code.size() == 2 ? suits.find(code[1]) : std::string::npos;
  if (rank == std::string::npos || suit == std::string::npos) {
    ADD_FAILURE() << "no card " << code;
    return 0;
  }
  return 4 * static_cast<int32_t>(rank) + static_cast<int32_t>(suit) + 1;
}

}  // namespace velmora
