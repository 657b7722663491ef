/*
 * Tells plan families apart by comparing a plan's first characters with each family name, and
 * reads a max-percentile plan's call limit from its last three characters.
 */
#include "ai/common/plans.h"

#include <string>

#include "platform/runtime.h"

namespace velmora {

namespace {

bool StartsWith(std::string_view plan, std::string_view family) {
  return plan.substr(0, family.size()) == family;
}

}  // namespace

bool IsCheckAndCallPlan(std::string_view plan) {
  return StartsWith(plan, "CheckAndCall");
}

bool IsBluffingTheCallPlan(std::string_view plan) {
  return StartsWith(plan, "BluffingTheCall");
}

// A max-percentile plan also passes IsCheckAndCallPlan, since it starts with that family's name.
bool IsMaxPercentilePlan(std::string_view plan) {
  return StartsWith(plan, "CheckAndCallMaxPercentile");
}

int64_t MaxPercentilePlanLimit(std::string_view plan) {
  return static_cast<int64_t>(Int(Val(Right(plan, 3))));
}

}  // namespace velmora
