// The right-click help of the setup dialogs and the blind-structure editor: each window has
// its own help box and a table of texts, shown while the right button is held on a control.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/forms/forms.h"

namespace velmora {

// The help box's three controls, defined on the window that owns them. Declare it after the
// window's other controls so the box lies over them.
struct HelpBoxControls {
  explicit HelpBoxControls(Form& form);
  PictureBox picHelpTextBox;
  Label lblHelpTextBackground;
  TextBox txtHelpText;
};

// One control's help: its name (every element of a control array of that name shares it),
// the text's height and the box's left and top, pixels of the window.
struct HelpEntry {
  const char* control;
  int32_t height, left, top;
  const char* text;
};

using ShowHelp = void (*)(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                          const std::string& strText);
using HideHelp = void (*)();

// Shows and hides the box of `controls`, as every window's own pair does.
void ShowHelpBox(HelpBoxControls& controls, int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                 const std::string& strText);
void HideHelpBox(HelpBoxControls& controls);

// Gives every control named in `entries` its right-button press and release handlers.
void AttachHelpEntries(Form& form, std::span<const HelpEntry> entries, ShowHelp show,
                       HideHelp hide);

}  // namespace velmora
