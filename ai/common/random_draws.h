// The computer players' random draws. Every draw goes through Rnd(), in the order a rule
// writes it; a roll listed among a rule's conditions is drawn only once the conditions before
// it hold, and a roll a rule draws without using it is still drawn. The percentage roll
// Int(Rnd x 100) + 1 is PercentRoll() (platform/runtime.h).
#pragma once

#include <cstdint>

namespace velmora {

// Int(Rnd x n) + 1, 1 to n: the rare roll of 1000, the rolls of 200, 400 and 8.
int32_t RollOneTo(int32_t n);
// Round(Rnd x a + b) computed in single precision, halves to even: the random multipliers of
// raise sizes and bet percentages. With a = 2, b = 2 it gives 2, 3 or 4.
int32_t SingleRoundedDraw(float a, float b);

}  // namespace velmora
