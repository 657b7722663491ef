#include "platform/qt/grid_view.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <optional>

#include "platform/qt/changed.h"
#include "platform/qt/qt_conversions.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

Qt::Alignment CellAlignment(int32_t flex, bool numeric) {
  const int horizontal = flex == flexAlignGeneral ? (numeric ? 2 : 0) : flex / 3;
  const int vertical = flex == flexAlignGeneral ? 1 : flex % 3;
  const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return h[horizontal] | v[vertical];
}

// The grid's cells as the table asks for them: only the cells on the screen are ever read, so a
// grid of many thousand rows costs no more to show than a small one. The cells are read from the
// grid as it stands (none once it is gone); the row and column counts are those of the last sync,
// which announces every change to the table.
class GridCells : public QAbstractTableModel {
 public:
  GridCells(FormWindow& window, uint64_t serial, QObject* parent)
      : QAbstractTableModel(parent), window_(window), serial_(serial) {}

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : cols_; }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    const Grid* grid = Live();
    if (!grid || orientation != Qt::Horizontal || role != Qt::DisplayRole || offset_ != 1 ||
        section >= grid->Cols() || grid->Rows() < 1) {
      return {};
    }
    return QString::fromStdString(grid->TextMatrix(0, section));
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const Grid* grid = Live();
    const int32_t r = index.row() + offset_, c = index.column();
    if (!grid || !index.isValid() || r >= grid->Rows() || c >= grid->Cols()) return {};
    const std::string& text = grid->TextMatrix(r, c);
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return QString::fromStdString(text);
      case Qt::TextAlignmentRole: {
        const bool numeric = !text.empty() && (Val(text) != 0 || text == "0");
        return static_cast<int>(CellAlignment(grid->ColAlignment(c), numeric));
      }
      case Qt::BackgroundRole:
      case Qt::ForegroundRole:
        return QBrush(ToQColor(CellColor(*grid, r, c, role == Qt::BackgroundRole)));
      default:
        return {};
    }
  }

  // Brings the table in step with the grid: new or removed rows and columns at the end, as the
  // flex grid's own Rows and Cols do, then every cell and header read afresh.
  void Sync(const Grid& grid, bool focused) {
    focused_ = focused;
    const int offset = grid.FixedRows() == 1 ? 1 : 0;  // one fixed row becomes the header
    if (offset != offset_) {
      beginResetModel();
      offset_ = offset;
      rows_ = 0;
      cols_ = 0;
      endResetModel();
    }
    Resize(rows_, grid.Rows() - offset_, Qt::Vertical);
    Resize(cols_, grid.Cols(), Qt::Horizontal);
    if (rows_ > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
  }

  int Offset() const { return offset_; }

 private:
  const Grid* Live() const {
    const Control* control = window_.FindControl(serial_);
    return control ? static_cast<const Grid*>(control) : nullptr;
  }

  // The cell's own colour, else the grid's for fixed or plain cells; a selected cell takes the
  // selection's colours while the grid shows its selection.
  int32_t CellColor(const Grid& grid, int32_t r, int32_t c, bool back) const {
    const bool fixed = r < grid.FixedRows() || c < grid.FixedCols();
    const bool showSelection = grid.HighLight == flexHighlightAlways ||
                               (grid.HighLight == flexHighlightWithFocus && focused_);
    const bool wholeRows = grid.SelectionMode == flexSelectionByRow;
    const int32_t colFrom = wholeRows ? 0 : std::min(grid.Col(), grid.ColSel());
    const int32_t colTo = wholeRows ? grid.Cols() - 1 : std::max(grid.Col(), grid.ColSel());
    const bool selected = showSelection && !fixed && r >= std::min(grid.Row(), grid.RowSel()) &&
                          r <= std::max(grid.Row(), grid.RowSel()) && c >= colFrom && c <= colTo;
    if (selected) return back ? grid.BackColorSel : grid.ForeColorSel;
    const int32_t own = back ? grid.CellBackColor(r, c) : grid.CellForeColor(r, c);
    if (own != kDefaultCellColor) return own;
    if (fixed) return back ? grid.BackColorFixed : grid.ForeColorFixed;
    return back ? grid.BackColor : grid.ForeColor;
  }

  void Resize(int& count, int wanted, Qt::Orientation orientation) {
    wanted = std::max(wanted, 0);
    const bool rows = orientation == Qt::Vertical;
    if (wanted > count) {
      rows ? beginInsertRows({}, count, wanted - 1) : beginInsertColumns({}, count, wanted - 1);
      count = wanted;
      rows ? endInsertRows() : endInsertColumns();
    } else if (wanted < count) {
      rows ? beginRemoveRows({}, wanted, count - 1) : beginRemoveColumns({}, wanted, count - 1);
      count = wanted;
      rows ? endRemoveRows() : endRemoveColumns();
    }
  }

  FormWindow& window_;
  uint64_t serial_;
  int rows_ = 0, cols_ = 0, offset_ = 1;
  bool focused_ = false;
};

class GridView : public ControlView {
 public:
  GridView(FormWindow& window, Grid& grid)
      : ControlView(window, grid, new QTableView(&window)),
        cells_(new GridCells(window, grid.Serial(), Widget())) {
    auto* table = static_cast<QTableView*>(Widget());
    table->setModel(cells_);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    // Rows keep the heights the grid gives them, however small.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setHighlightSections(false);
    table->setWordWrap(false);
    WatchInput(table);
    WatchInput(table->viewport());
  }

 private:
  void Apply(Control& control) override {
    // Read through const: the grid's writable accessors count as changes.
    const auto& grid = static_cast<const Grid&>(control);
    auto* table = static_cast<QTableView*>(Widget());
    const bool focused = table->hasFocus();
    if (!Changed(state_, std::pair(grid.Revision(), focused))) return;
    // New rows take the height of the grid's last row, so a long grid of even rows sizes no row
    // one by one.
    QHeaderView* rows = table->verticalHeader();
    if (grid.Rows() > 0 && Changed(rowHeight_, grid.RowHeight(grid.Rows() - 1))) {
      rows->setDefaultSectionSize(*rowHeight_);
    }
    cells_->Sync(grid, focused);
    table->horizontalHeader()->setVisible(cells_->Offset() == 1);
    for (int c = 0; c < grid.Cols(); ++c) table->setColumnWidth(c, grid.ColWidth(c));
    for (int r = cells_->Offset(); r < grid.Rows(); ++r) {
      const int row = r - cells_->Offset();
      if (rows->sectionSize(row) != grid.RowHeight(r)) rows->resizeSection(row, grid.RowHeight(r));
    }
    if (Changed(topRow_, grid.TopRow()) &&
        grid.TopRow() - cells_->Offset() < cells_->rowCount({})) {
      table->scrollTo(cells_->index(grid.TopRow() - cells_->Offset(), 0),
                      QAbstractItemView::PositionAtTop);
    }
  }

  GridCells* cells_;
  std::optional<std::pair<uint64_t, bool>> state_;
  std::optional<int32_t> rowHeight_;
  std::optional<int32_t> topRow_;
};

}  // namespace

std::unique_ptr<ControlView> MakeGridView(FormWindow& window, Grid& grid) {
  return std::make_unique<GridView>(window, grid);
}

}  // namespace velmora
