/*
 * Builds each window's help box, shows and hides it, and wires the right-click help.
 * AttachHelpEntries gives each control whose name matches an entry two handlers: a right-button
 * press shows that entry's text at its position, and the release hides the box again.
 */
#include "lobby/event_setup/setup_help.h"

#include <string_view>

#include "table/model/help_box_definition.h"
#include "table/view/help_text_box.h"

namespace velmora {

HelpBoxControls::HelpBoxControls(Form& form)
    : picHelpTextBox(form, "picHelpTextBox"),
      lblHelpTextBackground(form, "lblHelpTextBackground"),
      txtHelpText(form, "txtHelpText") {
  DefineHelpTextBox(picHelpTextBox, lblHelpTextBackground, txtHelpText, 0, 0, 45);
}

void ShowHelpBox(HelpBoxControls& controls, int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                 const std::string& strText) {
  ShowHelpTextBox(controls.picHelpTextBox, controls.lblHelpTextBackground, controls.txtHelpText,
                  lngHeight, lngLeft, lngTop, strText);
}

void HideHelpBox(HelpBoxControls& controls) {
  HideHelpTextBox(controls.picHelpTextBox, controls.txtHelpText);
}

void AttachHelpEntries(Form& form, std::span<const HelpEntry> entries, ShowHelp show,
                       HideHelp hide) {
  for (const HelpEntry& entry : entries) {
    // Every control with a matching name is handled, so all elements of a control array share one
    // entry, and a later entry with the same name replaces the earlier handlers.
    for (Control* control : form.Controls()) {
      if (control->Name != std::string_view(entry.control)) continue;
      // The entry is captured by reference, so the entries must outlive the controls, as the
      // static kHelp tables do; presses of other buttons are ignored.
      control->MouseDown = [&entry, show](int32_t button, int32_t, float, float) {
        if (button == vbRightButton) show(entry.height, entry.left, entry.top, entry.text);
      };
      control->MouseUp = [hide](int32_t button, int32_t, float, float) {
        if (button == vbRightButton) hide();
      };
    }
  }
}

}  // namespace velmora
