// The grid's view reads each cell from the grid as it paints it: texts, alignments, colours,
// the selection and row heights must show as the grid has them, a long grid keeps its scroll
// position when only its cells change, and showing a grid never counts as changing it.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QBrush>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <memory>
#include <string>

#include "platform/forms/forms.h"
#include "platform/qt/qt_conversions.h"
#include "tests/ui/shown_form.h"

namespace velmora {
namespace {

// Colours given to the single cell at grid row 5, column 1.
constexpr int32_t kRed = RGB(192, 0, 0);
constexpr int32_t kPink = RGB(255, 192, 203);

// Three hundred data rows under the header. Row n holds n, "Seat " plus n % 10, and n * 25, so row
// 300 is "300", "Seat 0", "7500".
struct ResultsForm : Form {
  ResultsForm() : Form("frmResults") {
    ScaleWidth = 400;
    ScaleHeight = 300;
    flxResults.Move(10, 10, 380, 200);
    flxResults.SetFormatString("^Hand  |<Winner    |>Pot     ");
    flxResults.SetRows(1);
    for (int32_t n = 1; n <= 300; ++n) {
      flxResults.AddItem(std::to_string(n) + "\tSeat " + std::to_string(n % 10) + "\t" +
                         std::to_string(n * 25));
    }
  }
  Grid flxResults{*this, "flxResults"};
};

class GridViewTest : public ShownFormTest<ResultsForm> {
 protected:
  QTableView* Table() { return static_cast<QTableView*>(WidgetOf(form.flxResults)); }
  // The view's value of a model cell (grid row `row`, below the header row).
  QVariant Shown(int32_t row, int32_t col, int role = Qt::DisplayRole) {
    // Grid row `row` is model row `row - 1`, because the grid's row 0 is shown as header data.
    return Table()->model()->index(row - 1, col).data(role);
  }
  QColor Colour(int32_t row, int32_t col, int role) {
    return Shown(row, col, role).value<QBrush>().color();
  }
};

TEST_F(GridViewTest, CellsShowTheirTextsAlignmentsAndColours) {
  Grid& grid = form.flxResults;
  // General alignment is chosen per cell: "50" goes right and "Split" goes left, per the cases
  // below.
  grid.ColAlignment(2) = flexAlignGeneral;
  grid.TextMatrix(3, 2) = "Split";
  // SetRow and SetCol pick the cell that the cell colour setters change. Only (5, 1) takes the red
  // and pink, and (5, 2) keeps the window colours.
  grid.SetRow(5);
  grid.SetCol(1);
  grid.SetCellForeColor(kRed);
  grid.SetCellBackColor(kPink);
  // The current cell (7, 0) and RowSel/ColSel (8, 1) span the selection, rows 7 and 8 of columns 0
  // and 1. Fixed column 0 still shows button colours.
  grid.SetRow(7);
  grid.SetRowSel(8);
  grid.SetCol(0);
  grid.SetColSel(1);
  DoEvents();
  // The model has 300 rows, the data rows without the header.
  ASSERT_EQ(Table()->model()->rowCount(), 300);
  EXPECT_EQ(Table()->model()->headerData(2, Qt::Horizontal).toString(), "Pot     ");

  struct Case {
    int32_t row, col;
    const char* text;
    Qt::Alignment alignment;
    int32_t fore, back;
  };
  // Column 0 is the grid's fixed column.
  const Case cases[] = {
      {1, 0, "1", Qt::AlignHCenter | Qt::AlignVCenter, vbButtonText, vbButtonFace},
      {1, 1, "Seat 1", Qt::AlignLeft | Qt::AlignVCenter, vbWindowText, vbWindowBackground},
      // General alignment: numbers to the right, texts to the left.
      {2, 2, "50", Qt::AlignRight | Qt::AlignVCenter, vbWindowText, vbWindowBackground},
      {3, 2, "Split", Qt::AlignLeft | Qt::AlignVCenter, vbWindowText, vbWindowBackground},
      {5, 1, "Seat 5", Qt::AlignLeft | Qt::AlignVCenter, kRed, kPink},
      {5, 2, "125", Qt::AlignRight | Qt::AlignVCenter, vbWindowText, vbWindowBackground},
      // The selection, rows 7 and 8 of columns 0 and 1, over the grid's own colours; fixed cells
      // are never selected.
      {7, 0, "7", Qt::AlignHCenter | Qt::AlignVCenter, vbButtonText, vbButtonFace},
      {7, 1, "Seat 7", Qt::AlignLeft | Qt::AlignVCenter, vbHighlightText, vbHighlight},
      {8, 1, "Seat 8", Qt::AlignLeft | Qt::AlignVCenter, vbHighlightText, vbHighlight},
      {8, 2, "200", Qt::AlignRight | Qt::AlignVCenter, vbWindowText, vbWindowBackground},
      {300, 2, "7500", Qt::AlignRight | Qt::AlignVCenter, vbWindowText, vbWindowBackground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col));
    EXPECT_EQ(Shown(c.row, c.col).toString(), c.text);
    EXPECT_EQ(Shown(c.row, c.col, Qt::TextAlignmentRole).toInt(), static_cast<int>(c.alignment));
    EXPECT_EQ(Colour(c.row, c.col, Qt::ForegroundRole), ToQColor(c.fore));
    EXPECT_EQ(Colour(c.row, c.col, Qt::BackgroundRole), ToQColor(c.back));
  }
}

TEST_F(GridViewTest, RowsTakeTheGridsHeightsAndFollowItsRowCount) {
  Grid& grid = form.flxResults;
  // Grid row 4 is vertical header section 3.
  grid.RowHeight(4) = 40;
  DoEvents();
  QHeaderView& rows = *Table()->verticalHeader();
  EXPECT_EQ(rows.sectionSize(0), grid.RowHeight(1));
  EXPECT_EQ(rows.sectionSize(3), 40);
  EXPECT_EQ(rows.sectionSize(299), grid.RowHeight(300));

  // The height is put back first, so only SetRows(3) is under test. It truncates the grid to the
  // header and two rows, and the model then has 2.
  grid.RowHeight(4) = grid.RowHeight(1);
  grid.SetRows(3);
  DoEvents();
  ASSERT_EQ(Table()->model()->rowCount(), 2);
  EXPECT_EQ(rows.sectionSize(1), grid.RowHeight(2));
  EXPECT_EQ(Shown(2, 1).toString(), "Seat 2");
  // AddItem without an index appends, making grid row 3 and model row 2.
  grid.AddItem("9\tSeat 9\t1");
  DoEvents();
  ASSERT_EQ(Table()->model()->rowCount(), 3);
  EXPECT_EQ(Shown(3, 1).toString(), "Seat 9");
}

TEST_F(GridViewTest, ALongGridKeepsItsPlaceWhenItsCellsChange) {
  QScrollBar& scroll = *Table()->verticalScrollBar();
  // The view is scrolled to the middle. After a cell edit and a sort, the same value must remain,
  // which shows the view was not reset.
  scroll.setValue(scroll.maximum() / 2);
  const int place = scroll.value();
  ASSERT_GT(place, 0);
  Grid& grid = form.flxResults;
  grid.SetRow(150);
  grid.TextMatrix(150, 1) = "Seat 0";
  // Column 2 is current when the numeric descending sort is set, and the check afterward finds the
  // highest pot, 7500 in row 300, first.
  grid.SetCol(2);
  grid.SetSort(flexSortNumericDescending);
  DoEvents();
  EXPECT_EQ(scroll.value(), place);
  EXPECT_EQ(Shown(1, 0).toString(), "300");
  EXPECT_EQ(Shown(1, 2).toString(), "7500");
}

TEST_F(GridViewTest, PressingACellMakesItCurrent) {
  DoEvents();
  QTableView& table = *Table();
  // Model index (2, 1) is grid row 3. A press at its centre on the viewport must make Row 3 and
  // Col 1 current.
  const QPointF at = table.visualRect(table.model()->index(2, 1)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, table.viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(table.viewport(), &press);
  EXPECT_EQ(form.flxResults.Row(), 3);
  EXPECT_EQ(form.flxResults.Col(), 1);
}

TEST_F(GridViewTest, ShowingTheGridChangesNothingInIt) {
  DoEvents();
  // Revision must stay the same through repeated event processing and a forced repaint, so reading
  // cells to paint them never counts as a change.
  const uint64_t revision = form.flxResults.Revision();
  for (int i = 0; i < 3; ++i) DoEvents();
  Table()->repaint();
  EXPECT_EQ(form.flxResults.Revision(), revision);
}

TEST_F(GridViewTest, AGridWhoseFormIsGoneShowsNoCells) {
  // A second form is shown, and the model is kept past the form's destruction. Once the form is
  // gone, the model's data and headers come back invalid rather than as stale texts, and DoEvents
  // then processes any events still pending.
  auto other = std::make_unique<ResultsForm>();
  other->Show();
  DoEvents();
  auto* table = static_cast<QTableView*>(WidgetOf(other->flxResults));
  ASSERT_NE(table, nullptr);
  const QAbstractItemModel* cells = table->model();
  EXPECT_EQ(cells->index(0, 1).data().toString(), "Seat 1");
  other.reset();
  EXPECT_FALSE(cells->index(0, 1).data().isValid());
  EXPECT_FALSE(cells->headerData(1, Qt::Horizontal).isValid());
  DoEvents();
}

}  // namespace
}  // namespace velmora
