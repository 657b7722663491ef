// What the preflop tests share: the draws of a scenario and a copy with other draws.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/support/scenario_fixture.h"

namespace velmora {

// Percentage rolls, then raw Rnd() values for the raise sizes.
inline std::vector<double> Draws(std::initializer_list<int32_t> rolls,
                                 std::initializer_list<double> raw = {}) {
  std::vector<double> d = Rolls(rolls);
  d.insert(d.end(), raw);
  return d;
}

inline Scenario With(Scenario s, std::vector<double> draws) {
  s.draws = std::move(draws);
  return s;
}

}  // namespace velmora
