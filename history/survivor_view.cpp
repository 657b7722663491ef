// The Survivor results: one row per challenge, with the hands survived and the computer players
// busted at the user's table.
#include "history/frmHistory.h"
#include "history/history_statistics.h"
#include "history/history_texts.h"
#include "history/history_views.h"
#include "platform/runtime.h"

namespace velmora {

void AddSurvivorRow(HistoryForm& form, int32_t row, const Recordset& rs) {
  Grid& grid = form.flxSurvivor;
  const int32_t survived = rs.Field("TotalHandsSurvived").AsLong();
  grid.TextMatrix(row, 0) = Format(rs.Field("Date").AsDate(), "Short Date");
  grid.TextMatrix(row, 1) = PlainNumber(rs.Field("StartingChips").AsLong());
  grid.TextMatrix(row, 2) = TableSeats(rs.Field("TableSize").AsLong());
  grid.TextMatrix(row, 3) = DeadMoneyShare(rs.Field("DeadMoneyPercentile").AsDouble());
  grid.TextMatrix(row, 4) = HandsAndHours(survived);
  grid.TextMatrix(row, 5) = HandsPlayedShare(rs.Field("NumHandsPlayed").AsLong(), survived);
  form.lngSurvivorHandsSurvivedTotal = AddL(form.lngSurvivorHandsSurvivedTotal, survived);
  if (survived > form.lngSurvivorMostHandsSurvived) form.lngSurvivorMostHandsSurvived = survived;
  const int32_t kills = rs.Field("TotalAIKillsAtTable").AsLong();
  grid.TextMatrix(row, 6) = CStr(kills);
  form.lngSurvivorAIKillsTotal = AddL(form.lngSurvivorAIKillsTotal, kills);
}

void ShowSurvivorStatistics(HistoryForm& form) {
  const int32_t count = form.lngSurvivorRecordCount;
  // A finish in Survivor is the number of hands survived in one challenge.
  const double averageFinish = Round(Quotient(form.lngSurvivorHandsSurvivedTotal, count));
  ShowFigure(form, 1, "Number of Challenges:", Format(count, "########0"), kFigureBlue);
  ShowFigure(form, 2, "Average Finish:", Format(averageFinish, "########0"), kFigureBlue);
  ShowFigure(form, 3, "Highest Finish:", Format(form.lngSurvivorMostHandsSurvived, "########0"),
             kFigureBlue);
  ShowFigure(form, 4, "Total AI Kills:", Format(form.lngSurvivorAIKillsTotal, "###,###,###,##0"),
             kFigureBlue);
  ClearFiguresFrom(form, 5);
  HideHoursToggle(form);
}

}  // namespace velmora
