// The help box of a window, shown while the right mouse button is held on a control: a
// picture box holding a background label and the text.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/forms.h"

namespace velmora {

// Shows the box at (lngLeft, lngTop) with a text `lngHeight` pixels high.
void ShowHelpTextBox(PictureBox& box, Label& background, TextBox& text, int32_t lngHeight,
                     int32_t lngLeft, int32_t lngTop, const std::string& strText);
// Hides the box and empties its text.
void HideHelpTextBox(PictureBox& box, TextBox& text);

// While the right mouse button is held on `control` its help is shown: `show` runs at the press
// and `hide` at the release; other buttons do nothing.
void AttachRightButtonHelp(Control& control, std::function<void()> show,
                           std::function<void()> hide);

// The table window's help box.
void ShowTableHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                       const std::string& strText);
void HideTableHelpText();

}  // namespace velmora
