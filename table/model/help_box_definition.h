// The definition of a window's help box, shared by the main screen and the table: a dark
// picture box holding a blue background label and a locked, bold pale-yellow text.
#pragma once

#include <cstdint>

#include "platform/forms/forms.h"

namespace velmora {

// Places the box at (left, top), hidden and disabled, sized for a text `textHeight` high.
void DefineHelpTextBox(PictureBox& box, Label& background, TextBox& text, int32_t left, int32_t top,
                       int32_t textHeight);

}  // namespace velmora
