// The Sit and Go results: one row per event, with the finishes, the events paid and the money.
#include <array>

#include "history/frmHistory.h"
#include "history/history_cells.h"
#include "history/history_statistics.h"
#include "history/history_texts.h"
#include "history/history_views.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr char kLength[] = "LengthInHands";

const std::array<CellReader, 9> kCells{{
    DateCell,
    [](const Recordset& rs) { return Format(rs.Field("EntryFee").AsLong(), "$###,###,##0"); },
    [](const Recordset& rs) { return PlainNumberCell(rs, "StartingChips"); },
    TableCell,
    DeadMoneyCell,
    [](const Recordset& rs) { return LengthCell(rs, kLength); },
    [](const Recordset& rs) { return HandsPlayedCell(rs, kLength); },
    [](const Recordset& rs) { return PlainNumberCell(rs, "Finish"); },
    PrizeCell,
}};

constexpr FinishFields kTotals{
    &HistoryForm::lngSitAndGoRecordCount,   &HistoryForm::lngSitAndGoFinishTotal,
    &HistoryForm::lngSitAndGoPlacedInMoney, &HistoryForm::lngSitAndGoWins,
    &HistoryForm::lngSitAndGoTotalExpenses, &HistoryForm::lngSitAndGoPrizeMoney};

}  // namespace

std::span<const CellReader> SitAndGoCells() {
  return kCells;
}

void AddSitAndGoTotals(HistoryForm& form, const Recordset& rs) {
  const double prize = PrizeMoneyValue(rs.Field("PrizeMoneyWon").AsString());
  // Only a prize counts as in the money: a won freeroll pays nothing.
  AddFinishEvent(form, kTotals, rs.Field("EntryFee").AsLong(), rs.Field("Finish").AsLong(), prize,
                 prize > 0);
}

void ShowSitAndGoStatistics(HistoryForm& form) {
  ShowFinishStatistics(form, ReadFinishTotals(form, kTotals), "Number of Wins:");
}

}  // namespace velmora
