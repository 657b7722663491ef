// The hand-history texts of the session: the header written at event launch and the hands
// recorded since.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline std::string strSessionHeader;
inline std::vector<std::string> strRecordedHands;  // texts 1 to lngRecordedHandCount
inline int32_t lngRecordedHandCount = 0;

}  // namespace velmora
