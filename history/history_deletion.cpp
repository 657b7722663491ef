#include "history/history_deletion.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/game_database.h"
#include "core/game_state.h"
#include "history/frmHistory.h"
#include "history/history_views.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr int32_t kDeletedPink = RGB(255, 195, 198);

const std::string kNoRowsInTable =
    "Unable to locate any records in your archived database. Try backing out of history "
    "screen,\r\nthen returning, in order to reset record grids.";
const std::string kNothingDeleted =
    "No records were deleted: the record(s) had already been deleted from your personal archive.";

// The rows a command took out of the table, whatever stopped it.
struct Deletion {
  std::vector<int32_t> keys;
  int32_t Count() const { return static_cast<int32_t>(keys.size()); }
};

// Paints the rows whose keys were deleted and clears their keys, leaving the user's selection
// as it was. A row is painted across the grid, as a click selects it.
void MarkDeletedRows(Grid& grid, const Deletion& deletion) {
  if (deletion.keys.empty()) return;
  const int32_t row = grid.Row(), rowSel = grid.RowSel(), col = grid.Col(), colSel = grid.ColSel();
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    int32_t& key = grid.RowData(r);
    if (key <= 0 ||
        std::find(deletion.keys.begin(), deletion.keys.end(), key) == deletion.keys.end()) {
      continue;
    }
    grid.SetRow(r);
    grid.SetCol(0);
    grid.SetColSel(grid.Cols() - 1);
    grid.SetCellBackColor(kDeletedPink);
    key = 0;
  }
  grid.SetRow(row);
  grid.SetRowSel(rowSel);
  grid.SetCol(col);
  grid.SetColSel(colSel);
}

// Tells how far a command that failed part-way got.
void ReportFailure(const Deletion& deletion) {
  MsgBox("The deletion could not be completed. Record(s) deleted before the error: " +
             CStr(deletion.Count()) + ".",
         vbOKOnly, "Corrupted Data");
}

// The shown view with rows to delete, or nullptr after telling why there are none.
const HistoryView* ViewWithRecords(HistoryForm& form) {
  const HistoryView* view = FindHistoryView(form.cboGameType.Text);
  if (!view) return nullptr;
  if ((form.*view->grid).Rows() < 2 || form.*view->recordCount == 0) {
    MsgBox("There are no records in your archive to delete.", vbOKOnly, "Archive Empty");
    return nullptr;
  }
  return view;
}

// Deletes every row of the active player; returns false when the table held no row at all.
bool DeleteRowsOfPlayer(Database& db, const HistoryView& view, Deletion& deletion) {
  Recordset rs = db.OpenRecordset(view.table);
  if (rs.Eof()) {
    MsgBox(kNoRowsInTable, vbOKOnly, "Archive Empty");
    return false;
  }
  for (; !rs.Eof(); rs.MoveNext()) {
    if (rs.Field("PlayerName").AsString() != udtPreferences.strHumanPlayerName) continue;
    const int32_t key = rs.Field("MasterID").AsLong();
    rs.Delete();
    deletion.keys.push_back(key);
  }
  rs.Close();
  return true;
}

// Deletes the table rows of the highlighted grid rows, found by their keys; rows deleted
// earlier in this opening have key 0 and are passed over. Returns false when the table held
// no row at all.
bool DeleteHighlighted(Database& db, const HistoryView& view, const Grid& grid,
                       Deletion& deletion) {
  const int32_t first = std::min(grid.Row(), grid.RowSel());
  const int32_t last = std::max(grid.Row(), grid.RowSel());
  Recordset rs = db.OpenRecordset(view.table);
  if (rs.Eof()) {
    MsgBox(kNoRowsInTable, vbOKOnly, "Archive Empty");
    return false;
  }
  for (int32_t i = first; i <= last; ++i) {
    const int32_t key = grid.RowData(i);
    // Once the table is empty there is nothing left to look for.
    if (key <= 0 || rs.RecordCount() == 0) continue;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
      if (rs.Field("MasterID").AsLong() != key) continue;
      rs.Delete();
      deletion.keys.push_back(key);
      break;
    }
  }
  rs.Close();
  return true;
}

void DeleteAll(HistoryForm& form, Database& db, const HistoryView& view, Deletion& deletion) {
  if (MsgBox("Confirming, you wish to delete ALL RECORDS of this game type from your personal "
             "archive?",
             vbYesNoCancel, "Confirm Deletion") != vbYes) {
    MsgBox("Deletion process cancelled.", vbOKOnly, "Velmora Advisement");
    return;
  }
  if (!DeleteRowsOfPlayer(db, view, deletion)) return;
  MarkDeletedRows(form.*view.grid, deletion);
  MsgBox(deletion.Count() > 0
             ? "All records for this game type have been purged from your personal archive."
             : kNothingDeleted,
         vbOKOnly, "Deletion Info");
}

void DeleteEntries(HistoryForm& form, Database& db, const HistoryView& view, Deletion& deletion) {
  if (!DeleteHighlighted(db, view, form.*view.grid, deletion)) return;
  MarkDeletedRows(form.*view.grid, deletion);
  if (deletion.Count() == 0) {
    MsgBox(kNothingDeleted, vbOKOnly, "Deletion Info");
  } else if (!form.booDeletionNoticeShown) {
    // Told once per opening, whichever game type.
    MsgBox(std::string(view.deletionNoticeLine) + vbCrLf +
               "display grid will maintain a viewable version of all deleted records until your "
               "next visit.",
           vbOKOnly, "Deletion Info");
    form.booDeletionNoticeShown = true;
  }
}

// Runs a delete command on the shown view, with the database open throughout. A failure part-way
// marks the rows deleted before it and tells how far the command got.
void RunDeleteCommand(void (*command)(HistoryForm&, Database&, const HistoryView&, Deletion&)) {
  HistoryForm& form = *frmHistory;
  const HistoryView* view = nullptr;
  Deletion deletion;
  try {
    Database db = OpenGameDatabase();
    view = ViewWithRecords(form);
    if (view) command(form, db, *view, deletion);
    db.Close();
  } catch (const std::exception&) {
    if (view) MarkDeletedRows(form.*view->grid, deletion);
    ReportFailure(deletion);
  }
}

}  // namespace

void frmHistory_cmdDeleteAll_Click() {
  RunDeleteCommand(DeleteAll);
}

void frmHistory_cmdDeleteEntry_Click() {
  RunDeleteCommand(DeleteEntries);
}

}  // namespace velmora
