/*
 * Builds the blind structure dialog: a four-column grid over most of the 292 by 352 window, a bold
 * name label beside its caption, and an Exit button on the same bottom row.
 */
#include "table/model/frmBlindStructureView.h"

namespace velmora {

BlindStructureViewForm::BlindStructureViewForm() : Form("frmBlindStructureView") {
  Caption = "Current Blind Structure";
  BorderStyle = vbFormFixedDialog;
  ScaleWidth = 292;
  ScaleHeight = 352;
  KeyPreview = true;  // Escape closes it
  flexBlindStructure.Move(8, 8, 276, 296);
  flexBlindStructure.BackColor = vbWhite;
  flexBlindStructure.SetCols(4);
  // Display only: no selection hides the current level's colour.
  flexBlindStructure.HighLight = flexHighlightNever;
  flexBlindStructure.FocusRect = false;
  labelStructureName.Move(8, 316, 40, 16);
  labelStructureName.Caption = std::string("Name:");
  // Starts at x 48, where the 40-wide caption label ends.
  lblStructureName.Move(48, 316, 150, 16);
  lblStructureName.Font.Bold = true;
  cmdExit.Move(209, 312, 75, 27);
  cmdExit.Caption = "Exit";
}

}  // namespace velmora
