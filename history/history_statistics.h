// The statistics pairs under the history grids: filling a pair, clearing the rest, the
// no-records state, and the finish figures that the Sit and Go and Tournament views share.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/vb_constants.h"

namespace velmora {

class HistoryForm;

inline constexpr int32_t kFigureBlue = RGB(0, 0, 198);
inline constexpr int32_t kFigureGreen = RGB(0, 128, 0);
inline constexpr int32_t kFigureRed = RGB(255, 0, 0);
inline constexpr int32_t kFigureExpenses = RGB(128, 0, 0);
inline constexpr int32_t kFigurePrize = RGB(200, 160, 40);
// Rows left out of the figures, and the note that counts them.
inline constexpr int32_t kUnreadableRed = RGB(192, 0, 0);

// Green for 0 or more, red below.
int32_t GainColor(double value);

// Sets pair `pair`'s title and value captions and the value's colour, then shows both.
void ShowFigure(HistoryForm& form, int32_t pair, const std::string& title, const std::string& value,
                int32_t color);
// Empties the captions of pairs `firstPair` to 8, which stay hidden.
void ClearFiguresFrom(HistoryForm& form, int32_t firstPair);
// Only "No Records ..." is shown; the hours toggle is disabled and hidden.
void ShowNoRecords(HistoryForm& form);
void HideHoursToggle(HistoryForm& form);

// The totals of a view whose rows are events with a finishing place and a prize.
struct FinishTotals {
  int32_t records, finishTotal, placedInMoney, wins, expenses, prizeMoney;
};
// Pairs 1 to 7 (records, average finish, in the money, wins under `winsTitle`, expenses, prize
// money, net income); pair 8 cleared; the hours toggle hidden.
void ShowFinishStatistics(HistoryForm& form, const FinishTotals& totals, const char* winsTitle);
// Adds a prize above 0 to a whole-dollar total, bringing the sum to a whole number with a half
// going to the even neighbour; an amount of 0 or less adds nothing.
int32_t AddPrize(int32_t total, double prize);

// Where a view keeps its finish totals on the form.
struct FinishFields {
  int32_t HistoryForm::*records;
  int32_t HistoryForm::*finishTotal;
  int32_t HistoryForm::*placedInMoney;
  int32_t HistoryForm::*wins;
  int32_t HistoryForm::*expenses;
  int32_t HistoryForm::*prizeMoney;
};
FinishTotals ReadFinishTotals(const HistoryForm& form, const FinishFields& fields);
// Adds one event to the totals: all of them, or none when a sum would leave the 32-bit range.
void AddFinishEvent(HistoryForm& form, const FinishFields& fields, int32_t entryFee, int32_t finish,
                    double prize, bool inMoney);

}  // namespace velmora
