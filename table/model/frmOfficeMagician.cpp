#include "table/model/frmOfficeMagician.h"

namespace velmora {

OfficeMagicianForm::OfficeMagicianForm() : Form("frmOfficeMagician") {
  BorderStyle = vbFormNone;
  ControlBox = false;
  // As wide as the whole caption needs in its small font, with room to spare for the bevel.
  ScaleWidth = 36;
  ScaleHeight = 16;
  cmdAbraCadabra.Move(0, 0, ScaleWidth, ScaleHeight);
  cmdAbraCadabra.Caption = "Velmora";
  cmdAbraCadabra.Font.Name = "Small Fonts";
  cmdAbraCadabra.Font.Size = 5.25;
}

}  // namespace velmora
