// The mechanism the four result views share: the view switch, the first-visit load, the
// grid's order and placement, and the corrupted-data exit.
#include "history/history_views.h"

#include <array>
#include <exception>

#include "core/database_messages.h"
#include "core/game_database.h"
#include "core/game_state.h"
#include "history/frmHistory.h"
#include "history/history_statistics.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

const std::array<HistoryView, 4> kViews{{
    {"Tournament", "History-Tournament", &HistoryForm::flxTournament,
     &HistoryForm::lngTournamentRecordCount,
     "<Date            |^Entry fee   |^Chipstack   |^ Entrants  |^Table      |^DM%   |^Rebuys "
     "|^Add-on  |^Session Length (60 h.p.h.)        |^H.P.     |^Finish   |<Prize Money           "
     " ",
     13, 766, AddTournamentRow, ShowTournamentStatistics,
     "Record(s) deleted. Although your deleted Tournament record(s) may not be recovered, the"},
    {"Sit and Go", "History-SitAndGo", &HistoryForm::flxSitAndGo,
     &HistoryForm::lngSitAndGoRecordCount,
     "<Date            |^Entry fee   |^Chipstack   |^Table      |^DM%    |^Session Length (60 "
     "h.p.h.)        |^H.P.     |^Finish     |<Prize Money              ",
     10, 631, AddSitAndGoRow, ShowSitAndGoStatistics,
     "Record(s) deleted. Although your deleted 'Sit and Go' record(s) may not be recovered, the"},
    {"Survivor", "History-Survivor", &HistoryForm::flxSurvivor,
     &HistoryForm::lngSurvivorRecordCount,
     "<Date            |^Chipstack   |^Table      |^DM%    |^Total Hands Survived (60 h.p.h)      "
     "       |^H.P.     |<   Total AI Kills              ",
     8, 556, AddSurvivorRow, ShowSurvivorStatistics,
     "Record(s) deleted. Although your deleted Survivor record(s) may not be recovered, the"},
    {"Cash Game", "History-CashGame", &HistoryForm::flxCashGame,
     &HistoryForm::lngCashGameRecordCount,
     "<Date            |^Buy-in             |^Table       |^Ante/Blinds                    |^DM%   "
     "|^Rake   |^Session length (60 h.p.h)          |^H.P.     |<Cash out         |<Profit       "
     "                ",
     11, 766, AddCashGameRow, ShowCashGameStatistics,
     "Record(s) deleted. Although your deleted Cash Game Session(s) may not be recovered, the"},
}};

constexpr char kCorruptedScreenText[] =
    "The data on this screen has somehow become corrupted. The screen will be unloaded,\r\n"
    "and you may try your action again. If you repeatedly see this message try rebooting\r\n"
    "your computer and restarting the Velmora program to re-sync all variables.";

constexpr int32_t kGridTop = 63;
constexpr int32_t kGridHeight = 375;

void HideViews(HistoryForm& form) {
  for (const HistoryView& view : kViews) (form.*view.grid).Visible = false;
  for (int32_t pair = 1; pair <= 8; ++pair) {
    form.BottomTitle(pair).Visible = false;
    form.BottomDisplay(pair).Visible = false;
  }
}

// Reads the active player's rows of the view's table into its grid, once per opening: the
// grid's Enabled flag marks it loaded, also when no row was found.
void LoadRows(HistoryForm& form, const HistoryView& view, Database& db) {
  Grid& grid = form.*view.grid;
  if (grid.Enabled) return;
  Recordset rs = db.OpenRecordset(view.table);
  grid.Enabled = true;
  int32_t& count = form.*view.recordCount;
  count = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    // Names are told apart by letter case too.
    if (rs.Field("PlayerName").AsString() != udtPreferences.strHumanPlayerName) continue;
    count = AddL(count, 1);
    grid.SetRows(AddL(count, 1));
    const int32_t masterId = rs.Field("MasterID").AsLong();
    grid.RowData(count) = masterId;
    view.addRow(form, count, rs);
    grid.TextMatrix(count, view.KeyColumn()) = CStr(masterId);
  }
  rs.Close();
}

// The newest row (highest key) on top, the grid in place, and the statistics below it.
void ShowView(HistoryForm& form, const HistoryView& view) {
  Grid& grid = form.*view.grid;
  const int32_t count = form.*view.recordCount;
  if (count > 0) {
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
}

}  // namespace

std::span<const HistoryView> HistoryViews() {
  return kViews;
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
