/*
 * Ends a cash game: the hand history's closing line, a cleared table, then a box giving the
 * buy-in, the cash-out, the profit, a remark and whether the archive has the session.
 * FinishCashOut then hands the table's position to the main screen and unloads the table, even
 * when an exception stops the steps before.
 */
#include "engine/event_end/cash_out_result.h"

#include <cstdint>
#include <exception>
#include <string>

#include "core/event_state.h"
#include "core/table_state.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/event_end/cash_out_remarks.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/table_display.h"
#include "table/view/table_window.h"

namespace velmora {

namespace {

const char* const kRecorded =
    " Your session results have been recorded to your personal archive (unless disabled or "
    "max'ed out).";
const char* const kNotRecorded =
    " Your session results have not been recorded to your personal archive.";

void ShowCashOutResult(bool recorded, std::string_view lead) {
  const int32_t stack = udtTables.at(1).lngStacks[1];
  const int32_t buyIn = udtEvent.lngBuyIn;
  // Subtracting in 64 bits keeps an int32 stack minus the buy-in from overflowing. For example, a
  // stack of 300 against 1000 gives -700.
  const auto profit = static_cast<double>(static_cast<int64_t>(stack) - buyIn);
  MsgBox((lead.empty() ? std::string() : std::string(lead) + vbCrLf + vbCrLf) +
             "You bought in for a total of " + Format(buyIn, "$###,###,###,###") +
             " and cashed out for " + Format(stack, "$###,###,###,##0") +
             " (session profit: " + Format(profit, "$###,###,###,##0") + "). " +
             CashOutRemark(stack, buyIn) + (recorded ? kRecorded : kNotRecorded),
         vbOKOnly, "Cardroom Manager");
}

}  // namespace

void TellCashOutRecorded(bool recorded, std::string_view lead) {
  RecordEventEndInHistoryFile();
  ClearTableForNewHand();
  ShowCashOutResult(recorded, lead);
}

void FinishCashOut(bool recorded, std::string_view lead) {
  // Any std::exception skips the rest of the try, including the position handover, but never the
  // unload below.
  try {
    TellCashOutRecorded(recorded, lead);
    HandPositionToMainScreen(*frmTable);
  } catch (const std::exception&) {
    // The event is over: the table goes even when the result cannot be told.
  }
  ShowMainScreenAndUnloadTable();
}

}  // namespace velmora
