/*
 * Shows and hides help boxes built by DefineHelpTextBox. The box and its background are resized
 * from the text height with the same +35 and +19 offsets, so the layout keeps its defined margins.
 * The table wrappers pass the table form's own box. AttachRightButtonHelp wires a show call to the
 * right-button press and a hide call to its release.
 */
#include "table/view/help_text_box.h"

#include "table/model/frmTable.h"

namespace velmora {

void ShowHelpTextBox(PictureBox& box, Label& background, TextBox& text, int32_t lngHeight,
                     int32_t lngLeft, int32_t lngTop, const std::string& strText) {
  // Position, sizes and text are all set before the box is made visible.
  box.Enabled = true;
  box.Left = lngLeft;
  box.Top = lngTop;
  box.Height = lngHeight + 35;
  background.Height = lngHeight + 19;
  text.Height = lngHeight;
  text.Text = strText;
  box.Visible = true;
}

void HideHelpTextBox(PictureBox& box, TextBox& text) {
  box.Visible = false;
  text.Text.clear();
  box.Enabled = false;
}

void AttachRightButtonHelp(Control& control, std::function<void()> show,
                           std::function<void()> hide) {
  // Assigning the handlers replaces whatever MouseDown and MouseUp the control had. Each lambda
  // owns its moved function.
  control.MouseDown = [show = std::move(show)](int32_t button, int32_t, float, float) {
    if (button == vbRightButton) show();
  };
  control.MouseUp = [hide = std::move(hide)](int32_t button, int32_t, float, float) {
    if (button == vbRightButton) hide();
  };
}

void ShowTableHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                       const std::string& strText) {
  TableForm& form = *frmTable;
  ShowHelpTextBox(form.picHelpTextBox, form.lblHelpTextBackground, form.txtHelpText, lngHeight,
                  lngLeft, lngTop, strText);
}

void HideTableHelpText() {
  TableForm& form = *frmTable;
  HideHelpTextBox(form.picHelpTextBox, form.txtHelpText);
  // Restores the 8.25 size that DefineHelpTextBox gives, so a size changed while shown does not
  // carry over to the next text.
  form.txtHelpText.Font.Size = 8.25;
}

}  // namespace velmora
