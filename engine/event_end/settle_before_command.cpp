#include "engine/event_end/settle_before_command.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "core/database_messages.h"
#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "core/unsettled_outcomes.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/event_end/cash_out_result.h"
#include "engine/event_end/history_records.h"
#include "engine/event_end/unsettled_outcome_texts.h"
#include "platform/db/db_failure.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

constexpr char kManager[] = "Cardroom Manager";

// What a look found of an end: it went in (whether it had a row), or play goes on.
struct EndWentIn {
  bool row = false;
};

// Settles what is unsettled and tells it, but for what the command replaces. Raises where the
// file cannot be read, whatever was settled before that staying settled.
std::optional<EndWentIn> SettleAndTell(Replaces replaces) {
  if (optUnsettledEventEnd) {
    const bool row = !optUnsettledEventEnd->table.empty();
    if (SettleEventEnd() != SettledEnd::kNotIn) return EndWentIn{row};
    if (replaces != Replaces::kEnd) MsgBox(EndNotInText(row), vbOKOnly, kManager);
  }
  if (optUnsettledSave) {
    const UnsettledSave save = *optUnsettledSave;
    const int32_t handBefore = lngSavedEventHand;
    const bool wentIn = SettleSave();
    if (replaces == Replaces::kNothing) {
      MsgBox(wentIn ? SaveInText(save.hand)
                    : SaveNotInText(save.hand, !save.previousKey.empty(), handBefore),
             vbOKOnly, kManager);
    }
  }
  return std::nullopt;
}

}  // namespace

Settled SettleBeforeCommand(std::string_view command, Replaces replaces) {
  if (!OutcomeUnsettled()) return Settled::kGoAhead;
  std::optional<EndWentIn> ended;
  try {
    ended = SettleAndTell(replaces);
  } catch (const std::exception&) {
    MsgBox(CommandWaitsText(CurrentDbFailure(), command, frmTable->cmdQuit.Caption), vbOKOnly,
           kManager);
    return Settled::kHeld;
  }
  if (!ended) return Settled::kGoAhead;
  FinishCashOut(ended->row, EndWentInLead(ended->row));
  return Settled::kTableLeft;
}

bool SettledBeforeCommand(std::string_view command) {
  return SettleBeforeCommand(command) == Settled::kGoAhead;
}

QuitSettling SettleBeforeQuit() {
  if (!OutcomeUnsettled()) return {};
  std::optional<EndWentIn> ended;
  try {
    ended = SettleAndTell(Replaces::kNothing);
  } catch (const std::exception&) {
    if (!optUnsettledEventEnd) return {false, QuitQuestionWhileUnsettled(), nullptr};
    // The Cash Out the player left after is closed in the hand-history file as one that may not
    // be in the history; where it was not, resuming its save goes on below that line.
    return {false, QuitQuestionWhileUnsettled(),
            [] { RecordEventEndInHistoryFile(ResultInHistory::kLetGoUnsettled); }};
  }
  if (!ended) return {};
  TellCashOutRecorded(ended->row, EndWentInLead(ended->row));
  return {true, "", nullptr};
}

}  // namespace velmora
