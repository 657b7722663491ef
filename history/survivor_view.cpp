// The Survivor results: one row per challenge, with the hands survived and the computer players
// busted at the user's table.
#include <algorithm>
#include <array>

#include "history/frmHistory.h"
#include "history/history_cells.h"
#include "history/history_statistics.h"
#include "history/history_texts.h"
#include "history/history_views.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr char kSurvived[] = "TotalHandsSurvived";

// One reader per column but the last: the view's table sets eight columns for Survivor, with the
// key in the last.
const std::array<CellReader, 7> kCells{{
    DateCell,
    [](const Recordset& rs) { return PlainNumberCell(rs, "StartingChips"); },
    TableCell,
    DeadMoneyCell,
    [](const Recordset& rs) { return LengthCell(rs, kSurvived); },
    [](const Recordset& rs) { return HandsPlayedCell(rs, kSurvived); },
    [](const Recordset& rs) { return CStr(rs.Field("TotalAIKillsAtTable").AsLong()); },
}};

}  // namespace

std::span<const CellReader> SurvivorCells() {
  return kCells;
}

void AddSurvivorTotals(HistoryForm& form, const Recordset& rs) {
  // Read once and used both for the sum and for the highest finish.
  const int32_t survived = rs.Field(kSurvived).AsLong();
  const int32_t survivedTotal = AddL(form.lngSurvivorHandsSurvivedTotal, survived);
  const int32_t killsTotal =
      AddL(form.lngSurvivorAIKillsTotal, rs.Field("TotalAIKillsAtTable").AsLong());
  // Both sums are taken before any field changes, so a failing read or sum leaves all three totals
  // as they were.
  form.lngSurvivorHandsSurvivedTotal = survivedTotal;
  form.lngSurvivorMostHandsSurvived = std::max(form.lngSurvivorMostHandsSurvived, survived);
  form.lngSurvivorAIKillsTotal = killsTotal;
}

void ShowSurvivorStatistics(HistoryForm& form) {
  // At least 1 here, since the view shows statistics only when it has counted rows, and Quotient
  // would raise on 0. For example, 300 hands over 4 challenges average 75.
  const int32_t count = form.lngSurvivorRecordCount;
  // A finish in Survivor is the number of hands survived in one challenge.
  const double averageFinish = Round(Quotient(form.lngSurvivorHandsSurvivedTotal, count));
  ShowFigure(form, 1, "Number of Challenges:", Format(count, "########0"), kFigureBlue);
  ShowFigure(form, 2, "Average Finish:", Format(averageFinish, "########0"), kFigureBlue);
  ShowFigure(form, 3, "Highest Finish:", Format(form.lngSurvivorMostHandsSurvived, "########0"),
             kFigureBlue);
  ShowFigure(form, 4, "Total AI Kills:", Format(form.lngSurvivorAIKillsTotal, "###,###,###,##0"),
             kFigureBlue);
  // Pairs 5 to 8 only have their captions emptied.
  ClearFiguresFrom(form, 5);
  HideHoursToggle(form);
}

}  // namespace velmora
