/*
 * Simulates a user's input on forms and controls for headless tests. Each action first checks that
 * the control can act, which means effectively visible and enabled. It then calls the model's own
 * setters or Raise methods, so the same handlers run as for real input. Click moves the focus
 * first and stops there if the form refuses the move. Key strokes go through the form's routing in
 * the order down, press, up. Sliders clamp and up-downs clamp or wrap their value before they
 * raise events.
 */
#include "platform/forms/user_actions.h"

#include <algorithm>

namespace velmora {

namespace {

bool CanAct(const Control& control) {
  return control.IsEffectivelyVisible() && control.IsEffectivelyEnabled();
}

// Frames, timers, progress bars and graphical controls never take the focus, so a click on them
// skips MoveFocus.
bool TakesFocus(const Control& control) {
  return !control.IsGraphical() && control.Kind() != ControlKind::Frame &&
         control.Kind() != ControlKind::Timer && control.Kind() != ControlKind::ProgressBar;
}

}  // namespace

bool Click(Control& control) {
  if (!CanAct(control)) return false;
  // When MoveFocus returns false, the click ends here: no value changes and no Click is raised.
  if (TakesFocus(control) && !control.Owner().MoveFocus(&control)) return false;
  switch (control.Kind()) {
    case ControlKind::CheckBox: {
      auto& box = static_cast<CheckBox&>(control);
      // Toggles only between checked and unchecked, so a grayed box becomes checked.
      box.SetValue(box.Value() == vbChecked ? vbUnchecked : vbChecked);
      break;
    }
    case ControlKind::OptionButton:
      static_cast<OptionButton&>(control).SetValue(true);
      break;
    default:
      control.RaiseClick();
  }
  return true;
}

bool DblClick(Control& control) {
  if (!CanAct(control)) return false;
  control.RaiseDblClick();
  return true;
}

bool MouseDown(Control& control, int32_t button, int32_t shift, float x, float y) {
  if (!CanAct(control)) return false;
  control.RaiseMouseDown(button, shift, x, y);
  return true;
}

bool MouseUp(Control& control, int32_t button, int32_t shift, float x, float y) {
  if (!CanAct(control)) return false;
  control.RaiseMouseUp(button, shift, x, y);
  return true;
}

bool MouseMove(Control& control, int32_t button, int32_t shift, float x, float y) {
  if (!CanAct(control)) return false;
  control.RaiseMouseMove(button, shift, x, y);
  return true;
}

bool PressKey(Form& form, int32_t keyCode, int32_t shift, int32_t keyAscii) {
  if (!form.Loaded() || !form.Enabled) return false;
  form.RouteKeyDown(keyCode, shift);
  if (keyAscii != 0) form.RouteKeyPress(keyAscii);
  form.RouteKeyUp(keyCode, shift);
  return true;
}

bool PickItem(ListControl& list, int32_t index) {
  if (!CanAct(list)) return false;
  list.SetListIndex(index);
  return true;
}

bool SlideTo(Slider& slider, int32_t value) {
  if (!CanAct(slider)) return false;
  // Min may exceed Max, so the bounds are ordered first: with Min 10 and Max 0, a value of 15
  // clamps to 10. Landing on the current value raises no events.
  value = std::clamp(value, std::min(slider.Min, slider.Max), std::max(slider.Min, slider.Max));
  if (value == slider.Value) return true;
  slider.Value = value;
  slider.RaiseScroll();
  slider.RaiseChange();
  return true;
}

bool StepUpDown(UpDown& upDown, bool up) {
  if (!CanAct(upDown)) return false;
  // With Min 0, Max 10, Value 9 and Increment 2 the step gives 11, which becomes 0 with Wrap and
  // 10 without.
  int32_t value = upDown.Value + (up ? upDown.Increment : -upDown.Increment);
  if (value > upDown.Max) value = upDown.Wrap ? upDown.Min : upDown.Max;
  if (value < upDown.Min) value = upDown.Wrap ? upDown.Max : upDown.Min;
  const bool changed = value != upDown.Value;
  upDown.Value = value;
  // UpClick or DownClick is raised even when the value is stuck at a bound; only Change depends on
  // a real move.
  if (up) {
    upDown.RaiseUpClick();
  } else {
    upDown.RaiseDownClick();
  }
  if (changed) upDown.RaiseChange();
  return true;
}

bool Tick(TimerControl& timer) {
  if (!timer.Enabled || timer.Interval <= 0 || !timer.Owner().Loaded()) return false;
  timer.RaiseTimer();
  return true;
}

bool CloseWindow(Form& form) {
  // A form that is not loaded returns false without calling Unload; otherwise Unload's own result
  // tells whether the form went.
  return form.Loaded() && form.Unload(vbFormControlMenu);
}

}  // namespace velmora
