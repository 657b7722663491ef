// The renderer's change test: records `now` and tells whether it differs from what was
// applied last (always true the first time).
#pragma once

#include <optional>

namespace velmora {

template <class T>
bool Changed(std::optional<T>& last, const T& now) {
  if (last && *last == now) return false;
  last = now;
  return true;
}

}  // namespace velmora
