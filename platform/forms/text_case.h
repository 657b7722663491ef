// Case folding for the lists' and the grid's case-insensitive ordering.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace velmora {

inline std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace velmora
