// The hand archive browser's behaviour: the archive is read once into memory, paged through
// and marked there, and the marked hands are deleted, by their keys, when the user leaves.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/database_messages.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "history/frmHandArchiveReview.h"
#include "history/frmHistory.h"
#include "history/unreadable_rows.h"
#include "platform/runtime.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

constexpr int32_t kMarkedColor = RGB(255, 192, 192);
constexpr char kTable[] = "Hand Archive";
constexpr char kKey[] = "DBHandNumber";
constexpr char kCount[] = "###,###,##0";

void ShowMark(HandArchiveReviewForm& form, bool marked) {
  form.txtHandArchiveReview.BackColor = marked ? kMarkedColor : vbWhite;
  form.cmdMarkRecordForDelete.Caption = marked ? "Remove Deletion" : "Mark for Deletion";
}

bool InArchive(const HandArchiveReviewForm& form, int32_t position) {
  return position >= 1 && position <= form.lngArchivedHandCount;
}

// Shows the hand at the current position and the steps that lead away from it.
void ShowCurrentHand(HandArchiveReviewForm& form) {
  const int32_t n = form.lngCurrentRecord;
  if (InArchive(form, n)) {
    const auto at = static_cast<size_t>(n);
    form.lblCurrentHandNum.Caption = " " + Format(n, kCount);
    form.txtHandArchiveReview.Text = form.strHandTexts[at];
    form.lblCurrentHandID.Caption = " " + Format(Val(form.strHandNumbers[at]), "###########0");
    ShowMark(form, form.booMarkedForDeletion[at]);
  }
  form.cmdLastRecord.Enabled = n > 1;
  form.cmdNextRecord.Enabled = n + 1 <= form.lngArchivedHandCount;
}

// The one line in the text box is easily missed on the empty page, so a box says it too, as the
// history screen's delete commands do for an empty history.
void ShowEmptyArchive(HandArchiveReviewForm& form) {
  form.lblHandArchiveHeader.Caption = "Hand Archive (no entries)";
  form.txtHandArchiveReview.Text = "*** There are no hands currently saved in your archive.";
  form.cmdLastRecord.Enabled = false;
  form.cmdNextRecord.Enabled = false;
  form.cmdMarkRecordForDelete.Enabled = false;
  MsgBox("There are no hands currently saved in your archive.", vbOKOnly, "Archive Empty");
}

// What the browser shows for a hand whose text cannot be read.
std::string UnreadableHandText(int64_t key) {
  return "*** The hand with ID " + CStr(key) +
         " could not be read from your archive. Mark it for deletion and leave with \"Exit\" "
         "to remove it.";
}

// Reads the rows into the window, at most the newest kMaxArchivedHands of them (the last ones
// in the table's order); returns how many the table holds. A hand whose text cannot be read
// keeps its place and its ID, so it can be marked and deleted like any other.
int32_t ReadArchive(HandArchiveReviewForm& form, Recordset& rs) {
  const int32_t stored = rs.RecordCount();
  for (int32_t older = stored - kMaxArchivedHands; older > 0; --older) rs.MoveNext();
  for (; !rs.Eof() && form.lngArchivedHandCount < kMaxArchivedHands; rs.MoveNext()) {
    const auto at = static_cast<size_t>(++form.lngArchivedHandCount);
    const int64_t key = StoredKey(rs.Field("DBHandNumber"));
    std::string& text = form.strHandTexts[at];
    form.strHandNumbers[at] = CStr(key);
    if (!Reads([&] { text = rs.Field("HandDataText").AsString(); })) {
      text = UnreadableHandText(key);
    }
    form.booMarkedForDeletion[at] = false;
  }
  return stored;
}

std::vector<int64_t> MarkedHandKeys(const HandArchiveReviewForm& form) {
  std::vector<int64_t> marked;
  for (int32_t n = 1; n <= form.lngArchivedHandCount; ++n) {
    const auto at = static_cast<size_t>(n);
    if (!form.booMarkedForDeletion[at]) continue;
    if (const std::optional<int64_t> key = KeyFromText(form.strHandNumbers[at])) {
      marked.push_back(*key);
    }
  }
  return marked;
}

// Deletes the marked rows in one transaction, each found directly by its key, so a hand deleted
// elsewhere meanwhile takes no other hand with it.
void DeleteMarkedHands(const std::vector<int64_t>& marked) {
  Database db = OpenGameDatabase();
  db.DeleteRowsByKey(kTable, kKey, marked);
  db.Close();
}

}  // namespace

void frmHandArchiveReview_Form_Load() {
  HandArchiveReviewForm& form = *frmHandArchiveReview;
  if (!frmHistory.Exists()) {
    form.Unload();
    return;
  }
  form.Left = frmHistory->Left;
  form.Top = frmHistory->Top;
  form.Picture = CardroomPictureKey(udtPreferences.strCardroomNamePref);
}

void frmHandArchiveReview_cmdLoadArchive_Click() {
  HandArchiveReviewForm& form = *frmHandArchiveReview;
  const auto slots = static_cast<size_t>(kMaxArchivedHands) + 1;
  form.strHandNumbers.assign(slots, "");
  form.strHandTexts.assign(slots, "");
  form.booMarkedForDeletion.assign(slots, false);
  form.lngArchivedHandCount = 0;
  form.lngMarkedCount = 0;
  int32_t stored = 0;
  try {
    Database db = OpenGameDatabase();
    Recordset rs = db.OpenRecordset(kTable);
    if (rs.Eof()) {
      rs.Close();
      db.Close();
      ShowEmptyArchive(form);
      return;
    }
    stored = ReadArchive(form, rs);
    rs.Close();
    db.Close();
  } catch (const std::exception&) {
    ShowFailure("Corrupted Data",
                "The hand archive could not be read from the game database. No hand was changed.",
                "");
    form.Unload();
    return;
  }
  const auto kept = static_cast<size_t>(form.lngArchivedHandCount) + 1;
  form.strHandNumbers.resize(kept);
  form.strHandTexts.resize(kept);
  form.booMarkedForDeletion.resize(kept);

  form.lngCurrentRecord = 1;
  form.lblHandArchiveHeader.Caption =
      "Hand Archive (Entries: " + Format(form.lngArchivedHandCount, kCount) + ")";
  ShowCurrentHand(form);
  form.cmdMarkRecordForDelete.Enabled = true;
  form.cmdLoadArchive.Enabled = false;
  if (stored > kMaxArchivedHands) {
    MsgBox("Your archive holds " + Format(stored, kCount) + " hands; the newest " +
               Format(kMaxArchivedHands, kCount) +
               " are shown. Delete some of them to see the older ones.",
           vbOKOnly, "Hand Archive Review");
  }
}

void frmHandArchiveReview_cmdLastRecord_Click() {
  HandArchiveReviewForm& form = *frmHandArchiveReview;
  --form.lngCurrentRecord;
  ShowCurrentHand(form);
}

void frmHandArchiveReview_cmdNextRecord_Click() {
  HandArchiveReviewForm& form = *frmHandArchiveReview;
  ++form.lngCurrentRecord;
  ShowCurrentHand(form);
}

void frmHandArchiveReview_cmdMarkRecordForDelete_Click() {
  HandArchiveReviewForm& form = *frmHandArchiveReview;
  if (!InArchive(form, form.lngCurrentRecord)) return;
  const auto at = static_cast<size_t>(form.lngCurrentRecord);
  const bool marked = !form.booMarkedForDeletion[at];
  form.booMarkedForDeletion[at] = marked;
  form.lngMarkedCount += marked ? 1 : -1;
  ShowMark(form, marked);
}

void frmHandArchiveReview_cmdExit_Click() {
  HandArchiveReviewForm& form = *frmHandArchiveReview;
  if (form.lngMarkedCount > 0 &&
      MsgBox("You have one or more archived hands marked for deletion. Okay to delete them now?",
             vbYesNo, "Delete Marked Hands") == vbYes) {
    const std::vector<int64_t> marked = MarkedHandKeys(form);
    try {
      DeleteMarkedHands(marked);
    } catch (const std::exception&) {
      // One transaction: nothing was deleted. The window closes all the same, so the advice
      // is to open it again from the history screen.
      ShowFailure(
          "Corrupted Data",
          "The marked hands could not all be deleted from the game database: 0 of " +
              CStr(marked.size()) + " were deleted.",
          "The marked hands were not deleted.",
          "open " + frmHistory->cmdHandArchive.Caption + " again and mark the hands for deletion.");
    }
  }
  form.Unload();
}

}  // namespace velmora
