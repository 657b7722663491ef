/*
 * Small steps the table's commands share: the closers hide and disable a form panel, and the help
 * pair reacts only to the right button, letting a left press on the same control pass through.
 */
#include "table/commands/command_steps.h"

#include <exception>

#include "core/event_state.h"
#include "table/model/table_definition.h"
#include "table/view/help_text_box.h"
#include "table/view/table_window.h"

namespace velmora {

void CloseOptionsMenu(TableForm& form) {
  HideAndDisable(form.picGameOptionsBox);
}

void ClosePreferencePanel(TableForm& form) {
  HideAndDisable(form.fraPreferencePanel);
}

void ShowHelpForRightButton(int32_t button, int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                            const std::string& strText) {
  if (button == vbRightButton) ShowTableHelpText(lngHeight, lngLeft, lngTop, strText);
}

void HideHelpForRightButton(int32_t button) {
  if (button == vbRightButton) HideTableHelpText();
}

}  // namespace velmora
