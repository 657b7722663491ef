#include "core/decimal_digits.h"

#include <array>
#include <cmath>

#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr int32_t kFinestPlaces = 8;
constexpr std::array<int64_t, kFinestPlaces + 1> kPowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

}  // namespace

int32_t HandValueDecimals(double value, int32_t places) {
  if (places < 0 || places > kFinestPlaces) {
    throw RuntimeError(errInvalidProcedureCall, "A hand value has 0 to 8 decimal places.");
  }
  const double fraction = value - std::floor(value);
  int64_t finest = std::llround(fraction * static_cast<double>(kPowersOfTen[kFinestPlaces]));
  // A value a hair below a whole number is that whole number, with no decimals.
  if (finest >= kPowersOfTen[kFinestPlaces]) finest = 0;
  return static_cast<int32_t>(finest / kPowersOfTen[kFinestPlaces - places]);
}

}  // namespace velmora
