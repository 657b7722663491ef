// Small helpers for writing a window's definition as data: a rectangle per control and
// the usual hidden / disabled states.
#pragma once

#include <cstdint>

#include "platform/forms/control.h"

namespace velmora {

// Where the definition keeps the boxes that commands move in when they show them: just right
// of the window's 794-pixel client area.
inline constexpr int32_t kOffscreenLeft = 800;

struct Rect {
  int32_t left, top, width, height;
};

inline void Place(Control& control, const Rect& r) {
  control.Move(r.left, r.top, r.width, r.height);
}

// Out of sight and deaf to the mouse until a command shows it.
inline void HideAndDisable(Control& control) {
  control.Visible = false;
  control.Enabled = false;
}

// `child` is placed relative to `container` from now on.
inline void PlaceIn(Control& child, Control& container, const Rect& r) {
  child.Container = &container;
  Place(child, r);
}

}  // namespace velmora
