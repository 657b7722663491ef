/*
 * Turns one Rnd() draw into an integer: either a uniform roll from 1 to n or a scaled draw rounded
 * in single precision.
 */
#include "ai/common/random_draws.h"

#include <cmath>

#include "platform/runtime.h"

namespace velmora {

int32_t RollOneTo(int32_t n) {
  return static_cast<int32_t>(Int(Rnd() * n)) + 1;
}

int32_t SingleRoundedDraw(float a, float b) {
  const float x = static_cast<float>(Rnd()) * a + b;
  return static_cast<int32_t>(std::nearbyint(x));
}

}  // namespace velmora
