// The Tournament results: one row per multi-table tournament, with the finishes, the titles and
// the money; a freeroll finish in the top tenth of the field counts as in the money.
#include "history/frmHistory.h"
#include "history/history_statistics.h"
#include "history/history_texts.h"
#include "history/history_views.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr double kFreerollMoneyShare = 0.1;

}  // namespace

void AddTournamentRow(HistoryForm& form, int32_t row, const Recordset& rs) {
  Grid& grid = form.flxTournament;
  const int32_t entryFee = rs.Field("EntryFee").AsLong();
  grid.TextMatrix(row, 0) = Format(rs.Field("Date").AsDate(), "Short Date");
  grid.TextMatrix(row, 1) = entryFee == 0 ? "Freeroll" : Format(entryFee, "$###,###,##0");
  form.lngTournamentTotalExpenses = AddL(form.lngTournamentTotalExpenses, entryFee);

  const int32_t entrants = rs.Field("TotalPlayers").AsLong();
  const int32_t length = rs.Field("LengthInHands").AsLong();
  const int32_t finish = rs.Field("Finish").AsLong();
  grid.TextMatrix(row, 2) = PlainNumber(rs.Field("StartingChips").AsLong());
  grid.TextMatrix(row, 3) = PlainNumber(entrants);
  grid.TextMatrix(row, 4) = TableSeats(rs.Field("TableSize").AsLong());
  grid.TextMatrix(row, 5) = DeadMoneyShare(rs.Field("DeadMoneyPercentile").AsDouble());
  grid.TextMatrix(row, 6) = PlainNumber(rs.Field("Rebuys").AsLong());
  grid.TextMatrix(row, 7) = rs.Field("Addon").AsBool() ? "True" : "False";
  grid.TextMatrix(row, 8) = HandsAndHours(length);
  grid.TextMatrix(row, 9) = HandsPlayedShare(rs.Field("NumHandsPlayed").AsLong(), length);
  grid.TextMatrix(row, 10) = PlainNumber(finish);
  form.lngTournamentFinishTotal = AddL(form.lngTournamentFinishTotal, finish);
  if (finish == 1) form.lngTournamentTitles = AddL(form.lngTournamentTitles, 1);

  const double prize = PrizeMoneyValue(rs.Field("PrizeMoneyWon").AsString());
  grid.TextMatrix(row, 11) = Format(prize, "$###,###,##0");
  form.lngTournamentPrizeMoney = AddPrize(form.lngTournamentPrizeMoney, prize);
  const double fieldShare = Quotient(finish, entrants);
  if (prize > 0 || (entryFee == 0 && fieldShare <= kFreerollMoneyShare)) {
    form.lngTournamentPlacedInMoney = AddL(form.lngTournamentPlacedInMoney, 1);
  }
}

void ShowTournamentStatistics(HistoryForm& form) {
  ShowFinishStatistics(form,
                       {form.lngTournamentRecordCount, form.lngTournamentFinishTotal,
                        form.lngTournamentPlacedInMoney, form.lngTournamentTitles,
                        form.lngTournamentTotalExpenses, form.lngTournamentPrizeMoney},
                       "Number of Titles:");
}

}  // namespace velmora
