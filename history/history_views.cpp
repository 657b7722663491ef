// The mechanism the four result views share: the view switch, the first-visit load, the
// grid's order and placement, and the corrupted-data exit.
#include "history/history_views.h"

#include <array>
#include <exception>
#include <limits>
#include <variant>

#include "core/database_messages.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "history/frmHistory.h"
#include "history/grid_rows.h"
#include "history/history_statistics.h"
#include "history/unreadable_rows.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

const std::array<HistoryView, 4> kViews{{
    {"Tournament", "History-Tournament", &HistoryForm::flxTournament,
     &HistoryForm::lngTournamentRecordCount, &HistoryForm::lngTournamentUnreadableCount,
     "<Date            |^Entry fee   |^Chipstack   |^ Entrants  |^Table      |^DM%   |^Rebuys "
     "|^Add-on  |^Session Length (60 h.p.h.)        |^H.P.     |^Finish   |<Prize Money           "
     " ",
     13, 766, TournamentCells, AddTournamentTotals, ShowTournamentStatistics,
     "Record(s) deleted. Although your deleted Tournament record(s) may not be recovered, the"},
    {"Sit and Go", "History-SitAndGo", &HistoryForm::flxSitAndGo,
     &HistoryForm::lngSitAndGoRecordCount, &HistoryForm::lngSitAndGoUnreadableCount,
     "<Date            |^Entry fee   |^Chipstack   |^Table      |^DM%    |^Session Length (60 "
     "h.p.h.)        |^H.P.     |^Finish     |<Prize Money              ",
     10, 631, SitAndGoCells, AddSitAndGoTotals, ShowSitAndGoStatistics,
     "Record(s) deleted. Although your deleted 'Sit and Go' record(s) may not be recovered, the"},
    {"Survivor", "History-Survivor", &HistoryForm::flxSurvivor,
     &HistoryForm::lngSurvivorRecordCount, &HistoryForm::lngSurvivorUnreadableCount,
     "<Date            |^Chipstack   |^Table      |^DM%    |^Total Hands Survived (60 h.p.h)      "
     "       |^H.P.     |<   Total AI Kills              ",
     8, 556, SurvivorCells, AddSurvivorTotals, ShowSurvivorStatistics,
     "Record(s) deleted. Although your deleted Survivor record(s) may not be recovered, the"},
    {"Cash Game", "History-CashGame", &HistoryForm::flxCashGame,
     &HistoryForm::lngCashGameRecordCount, &HistoryForm::lngCashGameUnreadableCount,
     "<Date            |^Buy-in             |^Table       |^Ante/Blinds                    |^DM%   "
     "|^Rake   |^Session length (60 h.p.h)          |^H.P.     |<Cash out         |<Profit       "
     "                ",
     11, 766, CashGameCells, AddCashGameTotals, ShowCashGameStatistics,
     "Record(s) deleted. Although your deleted Cash Game Session(s) may not be recovered, the"},
}};

constexpr char kCorruptedScreenText[] =
    "The data on this screen has somehow become corrupted. The screen will be unloaded,\r\n"
    "and you may try your action again. If you repeatedly see this message try rebooting\r\n"
    "your computer and restarting the Velmora program to re-sync all variables.";

constexpr int32_t kGridTop = 63;
constexpr int32_t kGridHeight = 375;

// What a cell shows when its value cannot be read.
constexpr char kUnreadableCell[] = "?";
// RowData of a row whose key does not fit it (or is 0, which marks a deleted row); the key
// column still holds the key.
constexpr int32_t kKeyInKeyColumn = -1;

void HideViews(HistoryForm& form) {
  for (const HistoryView& view : kViews) (form.*view.grid).Visible = false;
  for (int32_t pair = 1; pair <= 8; ++pair) {
    form.BottomTitle(pair).Visible = false;
    form.BottomDisplay(pair).Visible = false;
  }
  form.lblUnreadableRecords.Visible = false;
}

// A row belongs to the active player when its name is exactly theirs (letter case counts); a
// Null or any other value names nobody.
bool IsPlayersRow(const Recordset& rs) {
  const DbValue value = rs.Field("PlayerName");
  const auto* name = std::get_if<std::string>(&value.Raw());
  return name && *name == udtPreferences.strHumanPlayerName;
}

int32_t RowDataFor(int64_t key) {
  const bool fits = key != 0 && key >= std::numeric_limits<int32_t>::min() &&
                    key <= std::numeric_limits<int32_t>::max();
  return fits ? static_cast<int32_t>(key) : kKeyInKeyColumn;
}

// Shows the player's row in a new grid row, each cell read on its own. A row that reads whole
// goes into the view's totals and record count; any other is shown in red with its key ("ID 12")
// for its first cell and "?" for each value that failed, and counted apart, so the user can
// still see and delete it.
void AddGridRow(HistoryForm& form, const HistoryView& view, const Recordset& rs) {
  Grid& grid = form.*view.grid;
  const int64_t key = StoredKey(rs.Field("MasterID"));
  const int32_t row = grid.Rows();
  grid.SetRows(AddL(row, 1));
  grid.RowData(row) = RowDataFor(key);
  bool readable = true;
  const std::span<const CellReader> cells = view.cells();
  for (size_t c = 0; c < cells.size(); ++c) {
    std::string& cell = grid.TextMatrix(row, static_cast<int32_t>(c));
    if (!Reads([&] { cell = cells[c](rs); })) {
      cell = kUnreadableCell;
      readable = false;
    }
  }
  grid.TextMatrix(row, view.KeyColumn()) = CStr(key);
  if (readable && Reads([&] { view.addTotals(form, rs); })) {
    form.*view.recordCount = AddL(form.*view.recordCount, 1);
    return;
  }
  form.*view.unreadableCount = AddL(form.*view.unreadableCount, 1);
  grid.TextMatrix(row, 0) = "ID " + CStr(key);
  PaintGridRow(grid, row, kUnreadableRed, GridPaint::Text);
}

// Reads the active player's rows of the view's table into its grid, once per opening: the
// grid's Enabled flag marks it loaded, also when no row was found.
void LoadRows(HistoryForm& form, const HistoryView& view, Database& db) {
  Grid& grid = form.*view.grid;
  if (grid.Enabled) return;
  Recordset rs = db.OpenRecordset(view.table);
  grid.Enabled = true;
  form.*view.recordCount = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (IsPlayersRow(rs)) AddGridRow(form, view, rs);
  }
  rs.Close();
}

// Says under the figures how many rows they leave out.
void ShowUnreadableCount(HistoryForm& form, int32_t unreadable) {
  Label& note = form.lblUnreadableRecords;
  if (unreadable == 0) return;
  note.Caption = unreadable == 1 ? "1 record could not be read: it is shown in red, by its ID, and "
                                   "left out of the figures."
                                 : CStr(unreadable) +
                                       " records could not be read: they are shown in red, by "
                                       "their IDs, and left out of the figures.";
  note.Visible = true;
}

// The newest row (highest key) on top, the grid in place, and the statistics below it.
void ShowView(HistoryForm& form, const HistoryView& view) {
  Grid& grid = form.*view.grid;
  const int32_t count = form.*view.recordCount;
  if (grid.Rows() > 1) {
    grid.SetCol(view.KeyColumn());
    grid.SetSort(flexSortNumericDescending);
  }
  grid.Top = kGridTop;
  grid.Height = kGridHeight;
  grid.Visible = true;
  if (count < 1) {
    ShowNoRecords(form);
  } else {
    view.showStatistics(form);
  }
  ShowUnreadableCount(form, form.*view.unreadableCount);
}

}  // namespace

std::span<const HistoryView> HistoryViews() {
  return kViews;
}

std::optional<int64_t> GridRowKey(const Grid& grid, int32_t row, const HistoryView& view) {
  if (grid.RowData(row) == 0) return std::nullopt;
  return KeyFromText(grid.TextMatrix(row, view.KeyColumn()));
}

const HistoryView* FindHistoryView(const std::string& gameType) {
  for (const HistoryView& view : kViews) {
    if (gameType == view.gameType) return &view;
  }
  return nullptr;
}

void frmHistory_cboGameType_Click() {
  HistoryForm& form = *frmHistory;
  HideViews(form);
  const std::string gameType = form.cboGameType.Text;
  try {
    Database db = OpenGameDatabase();
    if (const HistoryView* view = FindHistoryView(gameType)) {
      LoadRows(form, *view, db);
      ShowView(form, *view);
    }
    db.Close();
  } catch (const std::exception&) {
    ShowCorruptedData(kCorruptedScreenText);
    form.Unload();
  }
}

}  // namespace velmora
