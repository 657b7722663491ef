// The four result views of the history screen as data: the game type, its history table and
// grid, its record count, the grid's design, and the view's own cells, totals and statistics.
// One interpreter (history_views.cpp) runs the mechanism they share.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/db/recordset.h"
#include "platform/forms/forms.h"

namespace velmora {

class HistoryForm;

struct HistoryView {
  const char* gameType;  // the selector's text
  const char* table;     // the history table
  Grid HistoryForm::*grid;
  int32_t HistoryForm::*recordCount;
  const char* formatString;  // header texts, alignments and widths of every column but the key's
  int32_t cols;              // the last column holds the MasterID, the sort key
  int32_t width;             // pixels
  // Fills the cells of grid row `row` (all but the key's) from the database row and adds it to
  // the view's totals, in the order the view does it.
  void (*addRow)(HistoryForm& form, int32_t row, const Recordset& rs);
  // The statistics pairs of a view with rows (the no-records state is common).
  void (*showStatistics)(HistoryForm& form);
  const char* deletionNoticeLine;  // first line of the "Delete Entry(s)" notice

  int32_t KeyColumn() const { return cols - 1; }
};

// In the order the selector lists them and the handlers test them.
std::span<const HistoryView> HistoryViews();
// The view whose game type is exactly `gameType`, or nullptr.
const HistoryView* FindHistoryView(const std::string& gameType);

// The game-type selector's click: hides every grid and statistic, then shows the chosen
// type's view, loading its rows at the type's first visit in this opening. A failure shows
// the "Corrupted Data" box and unloads the history window.
void frmHistory_cboGameType_Click();

// The rows and statistics of each view (one file per game type).
void AddTournamentRow(HistoryForm& form, int32_t row, const Recordset& rs);
void ShowTournamentStatistics(HistoryForm& form);
void AddSitAndGoRow(HistoryForm& form, int32_t row, const Recordset& rs);
void ShowSitAndGoStatistics(HistoryForm& form);
void AddSurvivorRow(HistoryForm& form, int32_t row, const Recordset& rs);
void ShowSurvivorStatistics(HistoryForm& form);
void AddCashGameRow(HistoryForm& form, int32_t row, const Recordset& rs);
void ShowCashGameStatistics(HistoryForm& form);

// The hours toggle of the Cash Game view: switches pair 8 between online and brick-and-mortar
// hours.
void frmHistory_imgToggleInlineBrickMortar_Click();

}  // namespace velmora
