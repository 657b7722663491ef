// The four result views of the history screen as data: the game type, its history table and
// grid, its record count, the grid's design, and the view's own cells, totals and statistics.
// One interpreter (history_views.cpp) runs the mechanism they share.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/db/recordset.h"
#include "platform/forms/forms.h"

namespace velmora {

class HistoryForm;

// One cell of a result row, read from the database row.
using CellReader = std::string (*)(const Recordset& rs);

struct HistoryView {
  const char* gameType;  // the selector's text
  const char* table;     // the history table
  Grid HistoryForm::*grid;
  // Rows that read, which the figures count; rows that cannot be read are shown, marked, and
  // counted apart.
  int32_t HistoryForm::*recordCount;
  int32_t HistoryForm::*unreadableCount;
  const char* formatString;  // header texts, alignments and widths of every column but the key's
  int32_t cols;              // the last column holds the MasterID, the sort key
  int32_t width;             // pixels
  // The cells of every column but the key's, in column order; each is read on its own, so one
  // value that fails spoils only its cell.
  std::span<const CellReader> (*cells)();
  // Adds a row whose cells all read to the view's totals: all of them, or none when a value
  // fails.
  void (*addTotals)(HistoryForm& form, const Recordset& rs);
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

// The key of the database row that grid row `row` shows; nothing once that row is deleted.
std::optional<int64_t> GridRowKey(const Grid& grid, int32_t row, const HistoryView& view);

// The cells, totals and statistics of each view (one file per game type).
std::span<const CellReader> TournamentCells();
void AddTournamentTotals(HistoryForm& form, const Recordset& rs);
void ShowTournamentStatistics(HistoryForm& form);
std::span<const CellReader> SitAndGoCells();
void AddSitAndGoTotals(HistoryForm& form, const Recordset& rs);
void ShowSitAndGoStatistics(HistoryForm& form);
std::span<const CellReader> SurvivorCells();
void AddSurvivorTotals(HistoryForm& form, const Recordset& rs);
void ShowSurvivorStatistics(HistoryForm& form);
std::span<const CellReader> CashGameCells();
void AddCashGameTotals(HistoryForm& form, const Recordset& rs);
void ShowCashGameStatistics(HistoryForm& form);

// The hours toggle of the Cash Game view: switches pair 8 between online and brick-and-mortar
// hours.
void frmHistory_imgToggleInlineBrickMortar_Click();

}  // namespace velmora
