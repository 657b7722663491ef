// The main screen's right-click help box and the help of each control that has one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace velmora {

class MainSignUpForm;

struct MainScreenHelp {
  const char* control;  // the control's name
  int32_t index;        // its Index in a control array, -1 outside one
  int32_t top, left, height;
  const char* text;
};
std::span<const MainScreenHelp> MainScreenHelpBoxes();

// Shows the box with its top-left corner at (lngLeft, lngTop) and a text lngHeight high; the
// box is lngHeight + 35 pixels high.
void ShowMainScreenHelpText(const int32_t& lngHeight, const int32_t& lngLeft, const int32_t& lngTop,
                            const std::string& strText);
void HideMainScreenHelpText();

// Gives every control of the help tables its right-button press and release handlers.
void AttachMainScreenHelp(MainSignUpForm& form);

}  // namespace velmora
