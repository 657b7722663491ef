// Errors the starting hand guide met and left quietly, so tests can show normal play never
// takes those paths. A debug build also logs them on the standard error stream.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

namespace velmora {

void CountGuideError(std::string_view procedure, const std::exception& error);
int64_t GuideErrorCount();
void ResetGuideErrorCount();

}  // namespace velmora
