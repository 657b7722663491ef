/*
 * Lays out the hand archive browser window. It has a bold header over a locked, scrolling
 * multi-line text box, a row of buttons beneath it, and labelled boxes for the current hand number
 * and ID. The previous, next and mark buttons start disabled. The constructor ends by wiring the
 * load event and each button's click to the free handler functions declared in the header.
 */
#include "history/frmHandArchiveReview.h"

#include "table/model/table_definition.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

constexpr int32_t kNumberColor = RGB(192, 0, 192);

// Number boxes get magenta kNumberColor text on white inside a single fixed border, which sets
// them apart from the transparent caption labels beside them.
void DefineNumberLabel(Label& label, const Rect& r) {
  Place(label, r);
  label.BackColor = vbWhite;
  label.ForeColor = kNumberColor;
  label.BorderStyle = vbFixedSingle;
}

void DefineCaptionLabel(Label& label, const char* caption, const Rect& r) {
  Place(label, r);
  label.Caption = caption;
  label.Font.Bold = true;
  label.Font.Size = 8.25;
  label.BackStyle = vbTransparent;
  label.ForeColor = vbWhite;  // over the cardroom's picture
}

}  // namespace

HandArchiveReviewForm::HandArchiveReviewForm() : Form("frmHandArchiveReview") {
  Caption = "Hand Archive Review";
  BorderStyle = vbFormFixedSingle;
  ScaleWidth = 794;
  ScaleHeight = 568;
  Icon = "History File";

  Place(lblHandArchiveHeader, {235, 10, 338, 26});
  lblHandArchiveHeader.Caption = "Hand Archive";
  lblHandArchiveHeader.Font.Bold = true;
  lblHandArchiveHeader.Font.Size = 13.5;
  lblHandArchiveHeader.Alignment = vbCenter;
  lblHandArchiveHeader.BackStyle = vbTransparent;
  lblHandArchiveHeader.ForeColor = vbWhite;

  Place(txtHandArchiveReview, {235, 35, 339, 446});
  txtHandArchiveReview.MultiLine = true;
  txtHandArchiveReview.ScrollBars = vbVertical;
  txtHandArchiveReview.Locked = true;
  txtHandArchiveReview.BackColor = vbWhite;
  txtHandArchiveReview.ForeColor = vbBlack;

  // The previous and next buttons show a pointing triangle.
  Place(cmdLastRecord, {240, 485, 31, 36});
  cmdLastRecord.Caption = "\u25C4";
  cmdLastRecord.Enabled = false;
  Place(cmdNextRecord, {280, 485, 31, 36});
  cmdNextRecord.Caption = "\u25BA";
  cmdNextRecord.Enabled = false;
  Place(cmdMarkRecordForDelete, {320, 485, 71, 36});
  cmdMarkRecordForDelete.Caption = "Mark for Deletion";
  cmdMarkRecordForDelete.Enabled = false;
  Place(cmdLoadArchive, {440, 485, 51, 36});
  cmdLoadArchive.Caption = "Load Archive";
  Place(cmdExit, {500, 485, 71, 36});
  cmdExit.Caption = "Exit";
  // Exit comes first in the tab order, ahead of the navigation and mark buttons, and the text box
  // comes last.
  cmdExit.TabIndex = 0;
  cmdLastRecord.TabIndex = 1;
  cmdNextRecord.TabIndex = 2;
  cmdMarkRecordForDelete.TabIndex = 3;
  cmdLoadArchive.TabIndex = 4;
  txtHandArchiveReview.TabIndex = 5;

  DefineCaptionLabel(Label3, "Hand No.", {285, 525, 56, 16});
  DefineNumberLabel(lblCurrentHandNum, {340, 525, 51, 16});
  DefineCaptionLabel(Label1, "Hand ID:", {440, 525, 56, 16});
  DefineNumberLabel(lblCurrentHandID, {495, 525, 71, 16});

  // Handlers are attached only after every control has been laid out; each is a free function
  // taking no arguments.
  Form_Load = frmHandArchiveReview_Form_Load;
  cmdLoadArchive.Click = frmHandArchiveReview_cmdLoadArchive_Click;
  cmdLastRecord.Click = frmHandArchiveReview_cmdLastRecord_Click;
  cmdNextRecord.Click = frmHandArchiveReview_cmdNextRecord_Click;
  cmdMarkRecordForDelete.Click = frmHandArchiveReview_cmdMarkRecordForDelete_Click;
  cmdExit.Click = frmHandArchiveReview_cmdExit_Click;
}

}  // namespace velmora
