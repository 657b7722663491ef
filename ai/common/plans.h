// Plans a decision leaves in the seat's `strAIPlan` for a later street of the same hand. A plan
// is kept exactly as written; its families are told apart by their first characters.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// "CheckAndCall...": the first 12 characters.
bool IsCheckAndCallPlan(std::string_view plan);
// "BluffingTheCall...": the first 15 characters.
bool IsBluffingTheCallPlan(std::string_view plan);
// "CheckAndCallMaxPercentile...": the first 25 characters.
bool IsMaxPercentilePlan(std::string_view plan);
// The most a "CheckAndCallMaxPercentile" plan calls, as a share of the pot in hundredths: its
// last three characters read as a number ("...065" gives 65, 0.65 of the pot); characters that
// are not a number give 0. Compare it with RatioHundredths(dblFirstBetPotRatio).
int64_t MaxPercentilePlanLimit(std::string_view plan);

}  // namespace velmora
