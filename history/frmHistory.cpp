/*
 * Builds the history window. It holds a game type frame whose combo lists each history view, one
 * grid per view, an eight-pair summary panel, a footnote, a red warning label and the help box.
 * The grids, summary labels, toggle and warning all start hidden. Handlers are attached last by
 * AttachHistoryHandlers, once every control exists.
 */
#include "history/frmHistory.h"

#include "history/history_screen.h"
#include "history/history_statistics.h"
#include "history/history_views.h"
#include "table/model/help_box_definition.h"
#include "table/model/table_definition.h"

namespace velmora {

namespace {

constexpr int32_t kPaleYellow = RGB(255, 255, 192);
constexpr int32_t kGridLeft = 15;

void Bold(Control& control, double size) {
  control.Font.Bold = true;
  control.Font.Size = size;
}

// One fixed header row from the format string and no fixed column. The key column after the
// named ones holds each row's MasterID for sorting; it is kept out of sight.
void DefineGrid(Grid& grid, const HistoryView& view) {
  grid.SetFixedCols(0);
  grid.SetFormatString(view.formatString);
  grid.SetCols(view.cols);
  grid.ColWidth(view.KeyColumn()) = 0;
  grid.SetRows(1);
  Place(grid, {kGridLeft, 63, view.width, 375});
  // All grids share the same left edge, top and height; only the width comes from the view.
  HideAndDisable(grid);
  grid.SelectionMode = flexSelectionByRow;
  grid.FillStyle = flexFillRepeat;
  grid.HighLight = flexHighlightWithFocus;
  grid.BackColorSel = kPaleYellow;
  grid.ForeColorSel = vbBlack;
  grid.ScrollBars = vbVertical;
}

}  // namespace

HistoryForm::HistoryForm() : Form("frmHistory") {
  BorderStyle = vbFormFixedSingle;
  ScaleWidth = 794;
  ScaleHeight = 568;
  Icon = "History File";

  fraGameType.Caption = "Game Type";
  Bold(fraGameType, 9.75);
  Place(fraGameType, {15, 10, 767, 51});
  PlaceIn(cboGameType, fraGameType, {10, 20, 177, 21});
  cboGameType.Style = vbComboDropdownList;
  // Both this loop and DefineGrids walk HistoryViews in its order, one item or grid per view.
  for (const HistoryView& view : HistoryViews()) cboGameType.AddItem(view.gameType);
  PlaceIn(lblActivePlayerNameHeader, fraGameType, {205, 20, 216, 21});
  lblActivePlayerNameHeader.ForeColor = RGB(0, 0, 255);
  lblActivePlayerNameHeader.BackStyle = vbTransparent;
  Bold(lblActivePlayerNameHeader, 12);
  PlaceIn(cmdHandArchive, fraGameType, {640, 15, 116, 26});
  cmdHandArchive.Caption = "Hand Archive";
  Bold(cmdHandArchive, 9.75);

  DefineGrids();
  DefineSummary();

  Place(Label1, {20, 535, 426, 11});
  Label1.Caption =
      "*** H.P. stands for the number of 'Hands Played', displayed as a percentile of the overall "
      "hands dealt.";
  Label1.Font.Name = "Small Fonts";
  Label1.Font.Size = 6.75;
  Place(lblUnreadableRecords, {452, 531, 330, 30});
  lblUnreadableRecords.WordWrap = true;
  lblUnreadableRecords.BackStyle = vbTransparent;
  lblUnreadableRecords.ForeColor = kUnreadableRed;
  Bold(lblUnreadableRecords, 8.25);
  lblUnreadableRecords.Visible = false;

  DefineHelpBox();
  AttachHistoryHandlers(*this);
}

void HistoryForm::DefineGrids() {
  // view.grid is a pointer to a Grid member of HistoryForm, applied to this form to reach that
  // view's grid.
  for (const HistoryView& view : HistoryViews()) DefineGrid(this->*view.grid, view);
}

void HistoryForm::DefineSummary() {
  Place(Frame1, {14, 438, 767, 91});
  Frame1.Caption = "";
  constexpr int32_t kRowTops[4] = {10, 30, 50, 70};
  // Pairs 1 to 4 fill the left column and pairs 5 to 8 the right, each at the row top for (pair -
  // 1) % 4. Example: pair 6 is on the right at top kRowTops[1] = 30, with its title at x 255 and a
  // 171-wide value at x 395.
  for (int32_t pair = 1; pair <= 8; ++pair) {
    const bool right = pair > 4;
    const int32_t top = kRowTops[(pair - 1) % 4];
    Label& title = BottomTitle(pair);
    Label& value = BottomDisplay(pair);
    PlaceIn(title, Frame1, {right ? 255 : 10, top, 136, 17});
    PlaceIn(value, Frame1, {right ? 395 : 150, top, right ? 171 : 96, 17});
    Bold(title, 8.25);
    Bold(value, 8.25);
    title.BackStyle = vbTransparent;
    value.BackStyle = vbTransparent;
    title.Visible = false;
    value.Visible = false;
  }
  // The toggle sits on the bottom row beside pair 8, where the cash-game view writes its hours
  // figure. ShowCashGameStatistics enables and shows it, and its click swaps that caption between
  // the two paces.
  PlaceIn(imgToggleInlineBrickMortar, Frame1, {547, 70, 17, 17});
  imgToggleInlineBrickMortar.Stretch = true;
  imgToggleInlineBrickMortar.Picture = "Stopwatch";
  imgToggleInlineBrickMortar.ToolTipText = "Toggle Online/Brick and Mortar equivalent.";
  HideAndDisable(imgToggleInlineBrickMortar);
  PlaceIn(cmdDeleteEntry, Frame1, {575, 10, 116, 21});
  cmdDeleteEntry.Caption = "Delete Entry(s)";
  PlaceIn(cmdDeleteAll, Frame1, {575, 30, 116, 21});
  cmdDeleteAll.Caption = "Delete All";
  PlaceIn(cmdExit, Frame1, {710, 15, 36, 31});
  // A caption alone reads better than a picture on a button this small.
  cmdExit.Caption = "Exit";
}

void HistoryForm::DefineHelpBox() {
  DefineHelpTextBox(picHelpTextBox, lblHelpTextBackground, txtHelpText, 0, 0, 0);
}

Label& HistoryForm::BottomTitle(int32_t pair) {
  const std::array<Label*, 8> titles = {&lblBottomTitle1, &lblBottomTitle2, &lblBottomTitle3,
                                        &lblBottomTitle4, &lblBottomTitle5, &lblBottomTitle6,
                                        &lblBottomTitle7, &lblBottomTitle8};
  // at() throws std::out_of_range for a pair outside 1 to 8; pair 0 wraps to the largest size_t
  // and throws too.
  return *titles.at(static_cast<size_t>(pair - 1));
}

Label& HistoryForm::BottomDisplay(int32_t pair) {
  const std::array<Label*, 8> values = {&lblBottomDisplay1, &lblBottomDisplay2, &lblBottomDisplay3,
                                        &lblBottomDisplay4, &lblBottomDisplay5, &lblBottomDisplay6,
                                        &lblBottomDisplay7, &lblBottomDisplay8};
  return *values.at(static_cast<size_t>(pair - 1));
}

}  // namespace velmora
