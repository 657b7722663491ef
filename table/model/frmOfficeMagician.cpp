#include "table/model/frmOfficeMagician.h"

namespace velmora {

OfficeMagicianForm::OfficeMagicianForm() : Form("frmOfficeMagician") {
  BorderStyle = vbFormNone;
  ControlBox = false;
  // 315 x 240 twips.
  ScaleWidth = 21;
  ScaleHeight = 16;
  cmdAbraCadabra.Move(0, 0, 21, 16);
  cmdAbraCadabra.Caption = "Velmora";
  cmdAbraCadabra.Font.Name = "Small Fonts";
  cmdAbraCadabra.Font.Size = 5.25;
}

}  // namespace velmora
