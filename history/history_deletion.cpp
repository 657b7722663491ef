#include "history/history_deletion.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/database_messages.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "history/frmHistory.h"
#include "history/grid_rows.h"
#include "history/history_views.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr int32_t kDeletedPink = RGB(255, 195, 198);
constexpr char kKey[] = "MasterID";

const std::string kNoRowsInTable =
    "Unable to locate any records in your archived database. Try backing out of history "
    "screen,\r\nthen returning, in order to reset record grids.";
const std::string kNothingDeleted =
    "No records were deleted: the record(s) had already been deleted from your personal archive.";

// The keys of the rows a command took out of the table.
struct Deletion {
  std::unordered_set<int64_t> keys;
  int32_t Count() const { return static_cast<int32_t>(keys.size()); }
};

// Paints the grid rows whose database rows were deleted and clears their keys.
void MarkDeletedRows(Grid& grid, const HistoryView& view, const Deletion& deletion) {
  if (deletion.keys.empty()) return;
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    const std::optional<int64_t> key = GridRowKey(grid, r, view);
    if (!key || !deletion.keys.contains(*key)) continue;
    PaintGridRow(grid, r, kDeletedPink, GridPaint::Background);
    grid.RowData(r) = 0;
  }
}

// Tells how far a command that failed got: a command deletes in one transaction, so a failure
// while deleting deletes nothing, and the command (its `button`) is then to be run again.
void ReportFailure(const Deletion& deletion, const CommandButton& button) {
  const std::string deleted = "Record(s) deleted before the error: " + CStr(deletion.Count()) + ".";
  const bool none = deletion.Count() == 0;
  ShowFailure("Corrupted Data", "The deletion could not be completed. " + deleted,
              none ? "No record was deleted." : deleted, none ? RunAgain(button.Caption) : "");
}

// The shown view with rows to delete, or nullptr after telling why there are none. Rows that
// could not be read count: they can be deleted like any other.
const HistoryView* ViewWithRecords(HistoryForm& form) {
  const HistoryView* view = FindHistoryView(form.cboGameType.Text);
  if (!view) return nullptr;
  const int64_t shown = int64_t{form.*view->recordCount} + form.*view->unreadableCount;
  if ((form.*view->grid).Rows() < 2 || shown == 0) {
    MsgBox("There are no records in your archive to delete.", vbOKOnly, "Archive Empty");
    return nullptr;
  }
  return view;
}

// False, having told the user, when the table holds no row at all, of any player.
bool TableHasRows(Database& db, const HistoryView& view) {
  Recordset rs = db.OpenRecordset(view.table);
  const bool empty = rs.Eof();
  rs.Close();
  if (empty) MsgBox(kNoRowsInTable, vbOKOnly, "Archive Empty");
  return !empty;
}

// Deletes every row of the active player in one go; false when the table held no row at all.
bool DeleteRowsOfPlayer(Database& db, const HistoryView& view, Deletion& deletion) {
  if (!TableHasRows(db, view)) return false;
  for (const int64_t key :
       db.DeleteRowsWithText(view.table, kKey, "PlayerName", udtPreferences.strHumanPlayerName)) {
    deletion.keys.insert(key);
  }
  return true;
}

// Deletes the table rows of the highlighted grid rows, each found directly by its key, in one
// go; rows deleted earlier in this opening have no key and are passed over. Returns false when
// the table held no row at all.
bool DeleteHighlighted(Database& db, const HistoryView& view, const Grid& grid,
                       Deletion& deletion) {
  if (!TableHasRows(db, view)) return false;
  const int32_t first = std::min(grid.Row(), grid.RowSel());
  const int32_t last = std::max(grid.Row(), grid.RowSel());
  std::vector<int64_t> keys;
  for (int32_t i = first; i <= last; ++i) {
    if (const std::optional<int64_t> key = GridRowKey(grid, i, view)) keys.push_back(*key);
  }
  for (const int64_t key : db.DeleteRowsByKey(view.table, kKey, keys)) deletion.keys.insert(key);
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
  MarkDeletedRows(form.*view.grid, view, deletion);
  MsgBox(deletion.Count() > 0
             ? "All records for this game type have been purged from your personal archive."
             : kNothingDeleted,
         vbOKOnly, "Deletion Info");
}

void DeleteEntries(HistoryForm& form, Database& db, const HistoryView& view, Deletion& deletion) {
  if (!DeleteHighlighted(db, view, form.*view.grid, deletion)) return;
  MarkDeletedRows(form.*view.grid, view, deletion);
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

// Runs a delete command, that of `button`, on the shown view, with the database open
// throughout. A failure after the deletion still marks the rows it deleted.
void RunDeleteCommand(CommandButton HistoryForm::*button,
                      void (*command)(HistoryForm&, Database&, const HistoryView&, Deletion&)) {
  HistoryForm& form = *frmHistory;
  const HistoryView* view = nullptr;
  Deletion deletion;
  try {
    Database db = OpenGameDatabase();
    view = ViewWithRecords(form);
    if (view) command(form, db, *view, deletion);
    db.Close();
  } catch (const std::exception&) {
    if (view) MarkDeletedRows(form.*view->grid, *view, deletion);
    ReportFailure(deletion, form.*button);
  }
}

}  // namespace

void frmHistory_cmdDeleteAll_Click() {
  RunDeleteCommand(&HistoryForm::cmdDeleteAll, DeleteAll);
}

void frmHistory_cmdDeleteEntry_Click() {
  RunDeleteCommand(&HistoryForm::cmdDeleteEntry, DeleteEntries);
}

}  // namespace velmora
