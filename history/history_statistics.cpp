/*
 * Fills the eight title and value label pairs under the history grids. ShowFigure sets and shows
 * one pair, ClearFiguresFrom empties the captions of the pairs after the last one used, and
 * ShowNoRecords and ShowFinishStatistics build whole layouts from these and end by hiding the
 * hours toggle. AddFinishEvent keeps a view's six running totals on the form through member
 * pointers. ShowFinishStatistics later reads them back through the same FinishFields.
 */
#include "history/history_statistics.h"

#include "history/frmHistory.h"
#include "history/history_texts.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr char kCount[] = "########0";
constexpr char kDollars[] = "$###,###,###,##0";

}  // namespace

int32_t GainColor(double value) {
  // Zero counts as a gain, so a net of exactly 0 shows green.
  return value >= 0 ? kFigureGreen : kFigureRed;
}

void ShowFigure(HistoryForm& form, int32_t pair, const std::string& title, const std::string& value,
                int32_t color) {
  Label& titleLabel = form.BottomTitle(pair);
  Label& valueLabel = form.BottomDisplay(pair);
  titleLabel.Caption = title;
  valueLabel.Caption = value;
  valueLabel.ForeColor = color;
  titleLabel.Visible = true;
  valueLabel.Visible = true;
}

void ClearFiguresFrom(HistoryForm& form, int32_t firstPair) {
  // Only captions change and visibility is left as it was, so pairs hidden by the view switch stay
  // hidden.
  for (int32_t pair = firstPair; pair <= 8; ++pair) {
    form.BottomTitle(pair).Caption = "";
    form.BottomDisplay(pair).Caption = "";
  }
}

void HideHoursToggle(HistoryForm& form) {
  form.imgToggleInlineBrickMortar.Enabled = false;
  form.imgToggleInlineBrickMortar.Visible = false;
}

// Uses pair 1's labels by name: its value caption is emptied and set black but is not made
// visible.
void ShowNoRecords(HistoryForm& form) {
  form.lblBottomTitle1.Caption = "No Records ...";
  form.lblBottomTitle1.Visible = true;
  form.lblBottomDisplay1.Caption = "";
  form.lblBottomDisplay1.ForeColor = vbBlack;
  ClearFiguresFrom(form, 2);
  HideHoursToggle(form);
}

void ShowFinishStatistics(HistoryForm& form, const FinishTotals& totals, const char* winsTitle) {
  // Quotient raises on zero records, so this is reached only for a view with counted rows. For
  // example, finishes totalling 7 over 3 records give 2.33, shown as 2.
  const double averageFinish = Round(Quotient(totals.finishTotal, totals.records));
  ShowFigure(form, 1, "Total Records:", Format(totals.records, kCount), kFigureBlue);
  ShowFigure(form, 2, "Average Finish:", Format(averageFinish, kCount), kFigureBlue);
  ShowFigure(form, 3, "Placed in Money:", Format(totals.placedInMoney, kCount), kFigureBlue);
  ShowFigure(form, 4, winsTitle, Format(totals.wins, kCount), kFigureBlue);
  ShowFigure(form, 5, "Total Expenses:", Format(totals.expenses, kDollars), kFigureExpenses);
  ShowFigure(form, 6, "Prize Money:", Format(totals.prizeMoney, kDollars), kFigurePrize);
  // In double precision: hand-edited expenses below 0 could take the difference past 32 bits.
  const double net = static_cast<double>(totals.prizeMoney) - totals.expenses;
  ShowFigure(form, 7, "Net Income:", Format(net, kDollars), GainColor(net));
  ClearFiguresFrom(form, 8);
  HideHoursToggle(form);
}

int32_t AddPrize(int32_t total, double prize) {
  // CLng is applied to the sum, not to the prize: 100 plus 12.5 gives 112.5, which becomes 112 as
  // the half goes to the even neighbour.
  return prize > 0 ? CLng(total + prize) : total;
}

FinishTotals ReadFinishTotals(const HistoryForm& form, const FinishFields& fields) {
  return {form.*fields.records, form.*fields.finishTotal, form.*fields.placedInMoney,
          form.*fields.wins,    form.*fields.expenses,    form.*fields.prizeMoney};
}

void AddFinishEvent(HistoryForm& form, const FinishFields& fields, int32_t entryFee, int32_t finish,
                    double prize, bool inMoney) {
  // Every new value is computed before any field is written, so a sum that fails leaves all six
  // totals untouched.
  const FinishTotals was = ReadFinishTotals(form, fields);
  const int32_t expenses = AddL(was.expenses, entryFee);
  const int32_t finishTotal = AddL(was.finishTotal, finish);
  const int32_t wins = finish == 1 ? AddL(was.wins, 1) : was.wins;
  const int32_t prizeMoney = AddPrize(was.prizeMoney, prize);
  const int32_t placedInMoney = inMoney ? AddL(was.placedInMoney, 1) : was.placedInMoney;
  form.*fields.expenses = expenses;
  form.*fields.finishTotal = finishTotal;
  form.*fields.wins = wins;
  form.*fields.prizeMoney = prizeMoney;
  form.*fields.placedInMoney = placedInMoney;
}

}  // namespace velmora
