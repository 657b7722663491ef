// The Tournament results: one row per multi-table tournament, with the finishes, the titles and
// the money; a freeroll finish in the top tenth of the field counts as in the money.
#include <array>

#include "history/frmHistory.h"
#include "history/history_cells.h"
#include "history/history_statistics.h"
#include "history/history_texts.h"
#include "history/history_views.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr double kFreerollMoneyShare = 0.1;
constexpr char kLength[] = "LengthInHands";

const std::array<CellReader, 12> kCells{{
    DateCell,
    [](const Recordset& rs) -> std::string {
      const int32_t entryFee = rs.Field("EntryFee").AsLong();
      return entryFee == 0 ? "Freeroll" : Format(entryFee, "$###,###,##0");
    },
    [](const Recordset& rs) { return PlainNumberCell(rs, "StartingChips"); },
    [](const Recordset& rs) { return PlainNumberCell(rs, "TotalPlayers"); },
    TableCell,
    DeadMoneyCell,
    [](const Recordset& rs) { return PlainNumberCell(rs, "Rebuys"); },
    [](const Recordset& rs) -> std::string {
      return rs.Field("Addon").AsBool() ? "True" : "False";
    },
    [](const Recordset& rs) { return LengthCell(rs, kLength); },
    [](const Recordset& rs) { return HandsPlayedCell(rs, kLength); },
    [](const Recordset& rs) { return PlainNumberCell(rs, "Finish"); },
    PrizeCell,
}};

constexpr FinishFields kTotals{
    &HistoryForm::lngTournamentRecordCount,   &HistoryForm::lngTournamentFinishTotal,
    &HistoryForm::lngTournamentPlacedInMoney, &HistoryForm::lngTournamentTitles,
    &HistoryForm::lngTournamentTotalExpenses, &HistoryForm::lngTournamentPrizeMoney};

}  // namespace

std::span<const CellReader> TournamentCells() {
  return kCells;
}

void AddTournamentTotals(HistoryForm& form, const Recordset& rs) {
  const int32_t entryFee = rs.Field("EntryFee").AsLong();
  const int32_t finish = rs.Field("Finish").AsLong();
  const double prize = PrizeMoneyValue(rs.Field("PrizeMoneyWon").AsString());
  // A field of no entrants cannot be placed in, so such a row is left out of the figures.
  const double fieldShare = Quotient(finish, rs.Field("TotalPlayers").AsLong());
  const bool inMoney = prize > 0 || (entryFee == 0 && fieldShare <= kFreerollMoneyShare);
  AddFinishEvent(form, kTotals, entryFee, finish, prize, inMoney);
}

void ShowTournamentStatistics(HistoryForm& form) {
  ShowFinishStatistics(form, ReadFinishTotals(form, kTotals), "Number of Titles:");
}

}  // namespace velmora
