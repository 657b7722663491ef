#include "table/view/help_text_box.h"

#include "table/model/frmTable.h"

namespace velmora {

void ShowTableHelpText(int32_t lngHeight, int32_t lngLeft, int32_t lngTop,
                       const std::string& strText) {
  TableForm& form = *frmTable;
  form.picHelpTextBox.Enabled = true;
  form.picHelpTextBox.Left = lngLeft;
  form.picHelpTextBox.Top = lngTop;
  form.picHelpTextBox.Height = lngHeight + 35;
  form.lblHelpTextBackground.Height = lngHeight + 19;
  form.txtHelpText.Height = lngHeight;
  form.txtHelpText.Text = strText;
  form.picHelpTextBox.Visible = true;
}

void HideTableHelpText() {
  TableForm& form = *frmTable;
  form.picHelpTextBox.Visible = false;
  form.txtHelpText.Text.clear();
  form.txtHelpText.Font.Size = 8.25;
  form.picHelpTextBox.Enabled = false;
}

}  // namespace velmora
