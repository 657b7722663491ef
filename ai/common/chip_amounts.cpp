/*
 * Thin wrappers that apply a decimal share to a stack for the all-in threshold, and take the
 * smaller of an amount and a stack in 64 bits before narrowing.
 */
#include "ai/common/chip_amounts.h"

#include <algorithm>

namespace velmora {

int64_t AllInThreshold(int64_t stack, Decimal k, ThresholdRounding rounding) {
  return rounding == ThresholdRounding::kFloor ? FloorTimes(k, stack) : RoundTimes(k, stack);
}

bool ReachesAllInThreshold(int64_t amount, int64_t stack, Decimal k, ThresholdRounding rounding) {
  return amount >= AllInThreshold(stack, k, rounding);
}

int32_t CapAtStack(int64_t amount, int32_t stack) {
  return static_cast<int32_t>(std::min<int64_t>(amount, stack));
}

}  // namespace velmora
