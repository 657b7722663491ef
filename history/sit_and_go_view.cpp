// The Sit and Go results: one row per event, with the finishes, the events paid and the money.
#include "history/frmHistory.h"
#include "history/history_statistics.h"
#include "history/history_texts.h"
#include "history/history_views.h"
#include "platform/runtime.h"

namespace velmora {

void AddSitAndGoRow(HistoryForm& form, int32_t row, const Recordset& rs) {
  Grid& grid = form.flxSitAndGo;
  const int32_t entryFee = rs.Field("EntryFee").AsLong();
  const int32_t length = rs.Field("LengthInHands").AsLong();
  const int32_t finish = rs.Field("Finish").AsLong();
  const double prize = PrizeMoneyValue(rs.Field("PrizeMoneyWon").AsString());
  grid.TextMatrix(row, 0) = Format(rs.Field("Date").AsDate(), "Short Date");
  grid.TextMatrix(row, 1) = Format(entryFee, "$###,###,##0");
  grid.TextMatrix(row, 2) = PlainNumber(rs.Field("StartingChips").AsLong());
  grid.TextMatrix(row, 3) = TableSeats(rs.Field("TableSize").AsLong());
  grid.TextMatrix(row, 4) = DeadMoneyShare(rs.Field("DeadMoneyPercentile").AsDouble());
  grid.TextMatrix(row, 5) = HandsAndHours(length);
  grid.TextMatrix(row, 6) = HandsPlayedShare(rs.Field("NumHandsPlayed").AsLong(), length);
  grid.TextMatrix(row, 7) = PlainNumber(finish);
  grid.TextMatrix(row, 8) = Format(prize, "$###,###,##0");
  form.lngSitAndGoTotalExpenses = AddL(form.lngSitAndGoTotalExpenses, entryFee);
  form.lngSitAndGoFinishTotal = AddL(form.lngSitAndGoFinishTotal, finish);
  if (finish == 1) form.lngSitAndGoWins = AddL(form.lngSitAndGoWins, 1);
  form.lngSitAndGoPrizeMoney = AddPrize(form.lngSitAndGoPrizeMoney, prize);
  // Only a prize counts as in the money: a won freeroll pays nothing.
  if (prize > 0) form.lngSitAndGoPlacedInMoney = AddL(form.lngSitAndGoPlacedInMoney, 1);
}

void ShowSitAndGoStatistics(HistoryForm& form) {
  ShowFinishStatistics(
      form,
      {form.lngSitAndGoRecordCount, form.lngSitAndGoFinishTotal, form.lngSitAndGoPlacedInMoney,
       form.lngSitAndGoWins, form.lngSitAndGoTotalExpenses, form.lngSitAndGoPrizeMoney},
      "Number of Wins:");
}

}  // namespace velmora
