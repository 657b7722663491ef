// The Cash Game results: one row per session, with the running bankroll, the hourly incomes at
// online (60 hands an hour) and brick-and-mortar (35) pace, and the hours toggle.
#include <array>
#include <variant>

#include "history/frmHistory.h"
#include "history/history_cells.h"
#include "history/history_statistics.h"
#include "history/history_texts.h"
#include "history/history_views.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr double kOnlineHandsPerHour = 60;
constexpr double kBrickAndMortarHandsPerHour = 35;
constexpr char kOnline[] = "  (online)";
// The label shows a doubled ampersand as one.
constexpr char kBrickAndMortar[] = "  (b&&m)";

constexpr char kLength[] = "SessionLengthInHands";

std::string Blinds(const Recordset& rs) {
  return Format(rs.Field("AnteSize").AsLong(), "$########0") + "/" +
         Format(rs.Field("SBSize").AsLong(), "$########0") + "/" +
         Format(rs.Field("BBSize").AsLong(), "$########0");
}

// A stored value in the file's own text form: the writer's -1 or 0, or True and False where the
// file holds the column as a flag.
std::string StoredText(const DbValue& value) {
  const auto& raw = value.Raw();
  if (const auto* flag = std::get_if<bool>(&raw)) return *flag ? "True" : "False";
  if (const auto* number = std::get_if<int64_t>(&raw)) return CStr(*number);
  return value.AsString();
}

std::string Dollars(const Recordset& rs, const char* column) {
  return Format(rs.Field(column).AsLong(), "$###,###,##0");
}

const std::array<CellReader, 10> kCells{{
    DateCell,
    [](const Recordset& rs) { return Dollars(rs, "BuyIn"); },
    TableCell,
    Blinds,
    DeadMoneyCell,
    [](const Recordset& rs) { return StoredText(rs.Field("RakeOn")); },
    [](const Recordset& rs) { return LengthCell(rs, kLength); },
    [](const Recordset& rs) { return HandsPlayedCell(rs, kLength); },
    [](const Recordset& rs) { return Dollars(rs, "Cashout"); },
    [](const Recordset& rs) {
      const int32_t profit = SubL(rs.Field("Cashout").AsLong(), rs.Field("BuyIn").AsLong());
      return Format(profit, "$###,###,##0");
    },
}};

std::string Hours(int32_t hands, double handsPerHour, const char* pace) {
  return Format(hands / handsPerHour, "###.0") + pace;
}

// The bankroll earned per hour at a pace, in whole dollars. Sessions without a hand dealt
// played no hours, and earn nothing per hour rather than failing the view.
double HourlyIncome(int32_t bankroll, int32_t hands, double handsPerHour) {
  if (hands == 0) return 0;
  return Round(bankroll / (hands / handsPerHour));
}

}  // namespace

std::span<const CellReader> CashGameCells() {
  return kCells;
}

void AddCashGameTotals(HistoryForm& form, const Recordset& rs) {
  const int32_t buyIn = rs.Field("BuyIn").AsLong();
  const int32_t cashout = rs.Field("Cashout").AsLong();
  const int32_t hands = AddL(form.lngCashGameTotalHands, rs.Field(kLength).AsLong());
  const int32_t bankroll = AddL(form.lngCashGameRunningBankroll, SubL(cashout, buyIn));
  const int32_t wins = form.lngCashGameWinningSessions;
  const int32_t winningSessions = cashout > buyIn ? AddL(wins, 1) : wins;
  form.lngCashGameTotalHands = hands;
  form.lngCashGameRunningBankroll = bankroll;
  form.lngCashGameWinningSessions = winningSessions;
}

void ShowCashGameStatistics(HistoryForm& form) {
  const int32_t count = form.lngCashGameRecordCount;
  const int32_t wins = form.lngCashGameWinningSessions;
  const int32_t hands = form.lngCashGameTotalHands;
  const int32_t bankroll = form.lngCashGameRunningBankroll;
  const double online = HourlyIncome(bankroll, hands, kOnlineHandsPerHour);
  const double brickAndMortar = HourlyIncome(bankroll, hands, kBrickAndMortarHandsPerHour);
  ShowFigure(form, 1, "Total Sessions:", Format(count, "########0"), kFigureBlue);
  ShowFigure(form, 2, "Winning Sessions:", Format(wins, "########0"), kFigureBlue);
  ShowFigure(form, 3, "Winning Percentage:", Format(Quotient(wins, count), "##0.0%"), kFigureBlue);
  ShowFigure(form, 4, "Total Hands Played:", Format(hands, "###,###,###,##0"), kFigureBlue);
  ShowFigure(form, 5, "Running Bankroll:", Format(bankroll, "$###,###,###,##0"),
             GainColor(bankroll));
  ShowFigure(form, 6, "Online Hourly Income:", Format(online, "$###,###,###,##0") + "  (60 h.p.h)",
             GainColor(online));
  ShowFigure(form, 7,
             "B/M Hourly Income:", Format(brickAndMortar, "$###,###,###,##0") + "  (35 h.p.h)",
             GainColor(brickAndMortar));
  ShowFigure(form, 8, "Total Hours Played:", Hours(hands, kOnlineHandsPerHour, kOnline),
             kFigureBlue);
  form.imgToggleInlineBrickMortar.Enabled = true;
  form.imgToggleInlineBrickMortar.Visible = true;
}

void frmHistory_imgToggleInlineBrickMortar_Click() {
  HistoryForm& form = *frmHistory;
  Label& hours = form.lblBottomDisplay8;
  const int32_t hands = form.lngCashGameTotalHands;
  if (Right(hours.Caption.str(), 8) == "(online)") {
    hours.Caption = Hours(hands, kBrickAndMortarHandsPerHour, kBrickAndMortar);
  } else {
    hours.Caption = Hours(hands, kOnlineHandsPerHour, kOnline);
  }
}

}  // namespace velmora
