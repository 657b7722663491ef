/*
 * Reads and writes the dialogs' value labels and wires sliders and steppers to them. Label text is
 * stripped of "$" and "," before the runtime's Val reads it.
 */
#include "lobby/event_setup/setup_values.h"

#include <algorithm>

#include "lobby/main_screen/frmMainSignUp.h"
#include "platform/runtime.h"

namespace velmora {

std::string WithoutMoneySigns(std::string text) {
  std::erase(text, '$');
  std::erase(text, ',');
  return text;
}

double LabelNumber(const std::string& text) {
  return Val(WithoutMoneySigns(text));
}

int32_t LabelWhole(const std::string& text) {
  return CLng(LabelNumber(text));
}

int32_t LabelWholePart(const std::string& text) {
  return CLng(Int(LabelNumber(text)));
}

void PlaceAtMainScreen(Form& dialog) {
  if (!frmMainSignUp.Exists()) return;
  dialog.Top = frmMainSignUp->Top;
  dialog.Left = frmMainSignUp->Left;
}

// The value is clamped into [Min, Max] and then truncated; for example, 12.7 places the slider at
// 12.
void PlaceSlider(Slider& slider, double position) {
  const double clamped =
      std::clamp(position, static_cast<double>(slider.Min), static_cast<double>(slider.Max));
  slider.Value = static_cast<int32_t>(clamped);
}

void AttachSliderDisplay(Slider& slider, const std::function<void()>& show) {
  slider.MouseDown = [show](int32_t, int32_t, float, float) { show(); };
  slider.MouseMove = [show](int32_t button, int32_t, float, float) {
    if ((button & vbLeftButton) != 0) show();
  };
  slider.Scroll = show;
  slider.Change = show;
}

void AttachStepper(UpDown& stepper, const std::function<void(bool up)>& step) {
  stepper.UpClick = [step] { step(true); };
  stepper.DownClick = [step] { step(false); };
}

// The floor test comes before the bands. For example, with the entry fee rule, 100 steps down to
// 95 and up to 110, while 0 steps down to 0. The int64 sum keeps value + up from overflowing
// before the cap applies.
int32_t StepValue(const StepRule& rule, int32_t value, bool up) {
  if (!up && value <= rule.floorUpTo) return rule.floorValue;
  for (const StepBand& band : rule.bands) {
    if (value > band.upTo) continue;
    if (!up) return value - band.down;
    return static_cast<int32_t>(std::min<int64_t>(int64_t{value} + band.up, rule.cap));
  }
  return up ? rule.cap : value;
}

}  // namespace velmora
