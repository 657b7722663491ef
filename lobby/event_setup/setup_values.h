// Reading and showing the value labels of the setup dialogs: each label is the value of
// record, written by its slider or stepper and read back by Accept.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>

#include "platform/forms/forms.h"
#include "platform/runtime.h"

namespace velmora {

// The label's text without any "$" or ",".
std::string WithoutMoneySigns(std::string text);
// The leading number of a label once "$" and "," are gone ("$1,500" -> 1500).
double LabelNumber(const std::string& text);
// That number as a whole number, halves to even; raises errOverflow beyond 32 bits.
int32_t LabelWhole(const std::string& text);

// Puts a slider at a stored value, clamped into its range: a stored value beyond the range
// stays in the label, the slider only shows how far it reaches.
void PlaceSlider(Slider& slider, double position);

// The label follows the slider: a press of any button, a drag with the left button, and the
// thumb's moves as the window system reports them (a drag, a click on the track, the keys).
void AttachSliderDisplay(Slider& slider, const std::function<void()>& show);
// The stepper's arrows: `step(true)` for up, `step(false)` for down.
void AttachStepper(UpDown& stepper, const std::function<void(bool up)>& step);

// How a stepper moves a value: below `floorUpTo` a step down gives `floorValue`; otherwise
// the first band whose `upTo` holds the value gives the sizes of the steps down and up; a
// step up never passes `cap`.
struct StepBand {
  int32_t upTo, down, up;
};
struct StepRule {
  int32_t floorUpTo, floorValue;
  std::span<const StepBand> bands;
  int32_t cap;
};
int32_t StepValue(const StepRule& rule, int32_t value, bool up);

// One slider and its value label on a dialog `F`: the label shows the position times
// `factor` in `pattern`, or through `text` where a pattern cannot say it.
template <class F>
struct SliderRow {
  Slider F::*slider;
  Label F::*label;
  int32_t factor;
  const char* pattern;
  std::string (*text)(int32_t value) = nullptr;
};

template <class F>
std::string SliderRowText(const SliderRow<F>& row, int32_t value) {
  return row.text ? row.text(value) : Format(value, row.pattern);
}

// Every row's label follows its slider; `after` runs once the label is written.
template <class F>
void AttachSliderRows(F& form, std::span<const SliderRow<F>> rows,
                      const std::function<void()>& after = {}) {
  for (const SliderRow<F>& row : rows) {
    AttachSliderDisplay(form.*row.slider, [&form, &row, after] {
      (form.*row.label).Caption = SliderRowText(row, (form.*row.slider).Value * row.factor);
      if (after) after();
    });
  }
}

// One stepper and the value label it moves on a dialog `F`. A step reads the label's whole
// number, moves it by `rule` and writes it back; the slider stays where it is.
template <class F>
struct StepperRow {
  UpDown F::*stepper;
  Label F::*label;
  const StepRule* rule;
  const char* pattern;
  std::string (*text)(int32_t value) = nullptr;
  double (*read)(const std::string& caption) = nullptr;  // the label's number, where a
                                                         // text is not just digits
};

// A label's whole number, its fraction dropped; raises errOverflow beyond 32 bits.
int32_t LabelWholePart(const std::string& text);

template <class F>
void AttachStepperRows(F& form, std::span<const StepperRow<F>> rows,
                       const std::function<void()>& after = {}) {
  for (const StepperRow<F>& row : rows) {
    AttachStepper(form.*row.stepper, [&form, &row, after](bool up) {
      Label& label = form.*row.label;
      try {
        const int32_t shown =
            row.read ? CLng(Int(row.read(label.Caption))) : LabelWholePart(label.Caption);
        const int32_t value = StepValue(*row.rule, shown, up);
        label.Caption = row.text ? row.text(value) : Format(value, row.pattern);
      } catch (const std::exception&) {
        return;  // a label beyond any step's reach stays as it is
      }
      if (after) after();
    });
  }
}

// Puts a dialog at the main screen's top-left corner.
void PlaceAtMainScreen(Form& dialog);

}  // namespace velmora
