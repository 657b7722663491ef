// Chip amounts at the end of a decision: the all-in threshold and the cap at the stack.
// Amounts are worked out in 64 bits (k x BB, pot plus raise, sums of pot-percentage bets), so
// no overflow turns a decision into an error; the cap brings them back to a 32-bit amount.
#pragma once

#include <cstdint>

#include "ai/common/decimal_compare.h"

namespace velmora {

enum class ThresholdRounding { kFloor, kHalfEven };

// The amount from which a call or a raise becomes all-in: Int(k x stack) (Round(k x stack)
// where a procedure rounds), k 0.85 unless a procedure names another share. With a stack of
// 1,000 an amount of 850 goes all-in and 849 does not; with a stack of 13 both give 11.
int64_t AllInThreshold(int64_t stack, Decimal k = Dec("0.85"),
                       ThresholdRounding rounding = ThresholdRounding::kFloor);
// True when `amount` reaches the threshold of `stack`.
bool ReachesAllInThreshold(int64_t amount, int64_t stack, Decimal k = Dec("0.85"),
                           ThresholdRounding rounding = ThresholdRounding::kFloor);
// The amount, at most the stack.
int32_t CapAtStack(int64_t amount, int32_t stack);

}  // namespace velmora
