// The hand archive browser as a form model: one archived hand at a time, steps back and forth,
// marks for deletion, and the state the window keeps while it is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/forms.h"

namespace velmora {

class HandArchiveReviewForm : public Form {
 public:
  HandArchiveReviewForm();

  Label lblHandArchiveHeader{*this, "lblHandArchiveHeader"};
  TextBox txtHandArchiveReview{*this, "txtHandArchiveReview"};
  CommandButton cmdLastRecord{*this, "cmdLastRecord"};
  CommandButton cmdNextRecord{*this, "cmdNextRecord"};
  CommandButton cmdMarkRecordForDelete{*this, "cmdMarkRecordForDelete"};
  CommandButton cmdLoadArchive{*this, "cmdLoadArchive"};
  CommandButton cmdExit{*this, "cmdExit"};
  Label Label3{*this, "Label3"};
  Label lblCurrentHandNum{*this, "lblCurrentHandNum"};
  Label Label1{*this, "Label1"};
  Label lblCurrentHandID{*this, "lblCurrentHandID"};

  // ---- The window's variables; the arrays are indexed by position, element 0 unused ----
  int32_t lngArchivedHandCount = 0;
  int32_t lngCurrentRecord = 0;
  std::vector<std::string> strHandNumbers;  // each row's DBHandNumber, as text
  std::vector<std::string> strHandTexts;
  std::vector<bool> booMarkedForDeletion;
  int32_t lngMarkedCount = 0;
};

inline FormInstance<HandArchiveReviewForm> frmHandArchiveReview;

// The most hands the browser holds; a larger archive shows its newest ones.
inline constexpr int32_t kMaxArchivedHands = 10000;

void frmHandArchiveReview_Form_Load();
void frmHandArchiveReview_cmdLoadArchive_Click();
void frmHandArchiveReview_cmdLastRecord_Click();
void frmHandArchiveReview_cmdNextRecord_Click();
void frmHandArchiveReview_cmdMarkRecordForDelete_Click();
void frmHandArchiveReview_cmdExit_Click();

}  // namespace velmora
