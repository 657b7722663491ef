// The names of the stored player profiles.
#pragma once

#include <string>
#include <vector>

namespace velmora {

inline std::vector<std::string> strProfileNames;  // names 1 to the number of profiles

}  // namespace velmora
