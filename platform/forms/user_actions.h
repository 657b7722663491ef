// What a user's hand does to a form, for headless tests: each action reaches the handlers
// only when a real one could (the control and its containers visible and enabled, the form
// enabled), and returns whether it did.
#pragma once

#include <cstdint>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"

namespace velmora {

// A left click: a check box toggles, an option button is selected, anything else raises
// Click. The control also takes the focus when it can.
bool Click(Control& control);
bool DblClick(Control& control);
bool MouseDown(Control& control, int32_t button, int32_t shift = 0, float x = 0, float y = 0);
bool MouseUp(Control& control, int32_t button, int32_t shift = 0, float x = 0, float y = 0);
bool MouseMove(Control& control, int32_t button = 0, int32_t shift = 0, float x = 0, float y = 0);
// A key struck in the form: KeyDown, KeyPress with `keyAscii` when it is not 0, KeyUp, all
// through the form's routing (KeyPreview first).
bool PressKey(Form& form, int32_t keyCode, int32_t shift = 0, int32_t keyAscii = 0);
// Picking an item of a list (raises Click through SetListIndex).
bool PickItem(ListControl& list, int32_t index);
// Moving a slider's thumb: Value changes, then Scroll and Change.
bool SlideTo(Slider& slider, int32_t value);
// A click on an up-down's arrow: Value moves by Increment within Min..Max (wrapping when
// Wrap is set), then UpClick or DownClick, then Change when the value moved.
bool StepUpDown(UpDown& upDown, bool up);
// One tick of a timer, when it is enabled with an Interval above 0 and its form is loaded.
bool Tick(TimerControl& timer);
// The close box of the window: QueryUnload/Unload with vbFormControlMenu.
bool CloseWindow(Form& form);

}  // namespace velmora
