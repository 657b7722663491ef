#include "engine/event_end/history_records.h"

#include <array>
#include <exception>
#include <string>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "core/saved_session_store.h"
#include "core/table_state.h"
#include "core/unsettled_event_end.h"
#include "engine/event_end/refused_end_boxes.h"
#include "platform/db/db_failure.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// The prize column is text in one fixed form, so the history screen reads it back the same
// on every machine.
constexpr char kPrizePattern[] = "###,###,###,##0.00";

DateValue Today() {
  DateValue today = Now();
  today.hour = today.minute = today.second = 0;
  return today;
}

void WriteTournament(Recordset& row, int32_t finish, double prize, const DateValue& day) {
  const EventRecord& e = udtEvent;
  const HumanProfileRecord& h = udtHumanProfile;
  row.SetField("PlayerName", udtPreferences.strHumanPlayerName);
  row.SetField("Date", day);
  // The entry fee, every rebuy and the add-on each cost one buy-in.
  row.SetField("EntryFee", AddL(MulL(e.lngBuyIn, h.lngHumanRebuys), e.lngBuyIn));
  row.SetField("StartingChips", e.lngStartingChips);
  row.SetField("TotalPlayers", e.lngTotalPlayers);
  row.SetField("TableSize", e.lngSeatsPerTable);
  row.SetField("DeadMoneyPercentile", e.dblDeadMoneyPercentile);
  row.SetField("Rebuys", h.lngHumanRebuys);
  row.SetField("Addon", h.lngHumanAddOns > 0);
  if (h.lngHumanAddOns > 0) {
    row.SetField("EntryFee", AddL(row.Field("EntryFee").AsLong(), e.lngBuyIn));
  }
  row.SetField("NumHandsPlayed", h.lngHumanHandsPlayed);
  row.SetField("LengthInHands", e.lngHandsDealt);
  row.SetField("Finish", finish);
  row.SetField("PrizeMoneyWon", Format(prize, kPrizePattern));
}

void WriteSitAndGo(Recordset& row, int32_t finish, double prize, const DateValue& day) {
  const EventRecord& e = udtEvent;
  row.SetField("PlayerName", udtPreferences.strHumanPlayerName);
  row.SetField("Date", day);
  row.SetField("EntryFee", e.lngBuyIn);
  row.SetField("StartingChips", e.lngStartingChips);
  row.SetField("TableSize", e.lngSeatsPerTable);
  row.SetField("DeadMoneyPercentile", e.dblDeadMoneyPercentile);
  row.SetField("NumHandsPlayed", udtHumanProfile.lngHumanHandsPlayed);
  row.SetField("LengthInHands", e.lngHandsDealt);
  row.SetField("Finish", finish);
  row.SetField("PrizeMoneyWon", Format(prize, kPrizePattern));
}

void WriteSurvivor(Recordset& row, int32_t, double, const DateValue& day) {
  const EventRecord& e = udtEvent;
  row.SetField("PlayerName", udtPreferences.strHumanPlayerName);
  row.SetField("Date", day);
  row.SetField("StartingChips", e.lngStartingChips);
  row.SetField("TableSize", e.lngSeatsPerTable);
  row.SetField("DeadMoneyPercentile", e.dblDeadMoneyPercentile);
  row.SetField("NumHandsPlayed", udtHumanProfile.lngHumanHandsPlayed);
  row.SetField("TotalHandsSurvived", e.lngHandsDealt);
  row.SetField("TotalAIKillsAtTable", e.lngAIKillsAtTable);
}

void WriteCashGame(Recordset& row, int32_t, double, const DateValue& day) {
  const EventRecord& e = udtEvent;
  row.SetField("PlayerName", udtPreferences.strHumanPlayerName);
  row.SetField("Date", day);
  row.SetField("BuyIn", e.lngBuyIn);
  row.SetField("TableSize", e.lngSeatsPerTable);
  row.SetField("RakeOn", udtPreferences.lngCashGameRakeThePot);
  row.SetField("AnteSize", e.lngAnte);
  row.SetField("SBSize", e.lngSmallBlind);
  row.SetField("BBSize", e.lngBigBlind);
  row.SetField("DeadMoneyPercentile", e.dblDeadMoneyPercentile);
  row.SetField("NumHandsPlayed", udtHumanProfile.lngHumanHandsPlayed);
  row.SetField("SessionLengthInHands", e.lngHandsDealt);
  row.SetField("Cashout", udtTables.at(1).lngStacks[1]);
}

struct HistoryTable {
  const char* gameType;
  const char* table;
  void (*write)(Recordset&, int32_t, double, const DateValue&);
};

constexpr std::array<HistoryTable, 4> kHistoryTables{{
    {"Tournament", "History-Tournament", WriteTournament},
    {"Sit and Go", "History-SitAndGo", WriteSitAndGo},
    {"Survivor", "History-Survivor", WriteSurvivor},
    {"Cash Game", "History-CashGame", WriteCashGame},
}};

const HistoryTable* HistoryTableOf(const std::string& gameType) {
  for (const HistoryTable& history : kHistoryTables) {
    if (gameType == history.gameType) return &history;
  }
  return nullptr;
}

// Whether the unsettled end went in: its row is there, or where it had none, the save it was to
// remove is gone (both were one transaction). Settles it either way; a file that cannot be read
// raises and leaves it unsettled.
bool UnsettledEndWentIn() {
  if (!optUnsettledEventEnd) return false;
  Database db = OpenGameDatabase();
  const UnsettledEventEnd& end = *optUnsettledEventEnd;
  const bool wentIn =
      !end.table.empty() ? db.HasRowNumbered(end.table, end.rowKey) : !SaveOfEndedEventStands(db);
  db.Close();
  optUnsettledEventEnd.reset();
  return wentIn;
}

// One attempt: the row dated `day`, so that a retry writes the same row.
bool WriteEnd(const HistoryTable* table, int32_t finish, double prize, const DateValue& day) {
  if (!UnsettledEndWentIn()) {
    UnsettledEventEnd written{table != nullptr ? table->table : "", 0};
    try {
      Database db = OpenGameDatabase();
      db.InOneTransaction([&] {
        if (table != nullptr) {
          Recordset row = db.OpenRecordset(table->table);
          row.AddNew();
          table->write(row, finish, prize, day);
          row.Update();
          written.rowKey = row.LastModified();
          row.Close();
        }
        DeleteSaveOfEndedEvent(db);
      });
      db.Close();
    } catch (const CommitOutcomeUnknown&) {
      optUnsettledEventEnd = written;
      // A file that cannot be read to tell raises the look's failure, and the end stays unsettled.
      if (!UnsettledEndWentIn()) throw;
    }
  }
  strSavedEventKey.clear();
  return table != nullptr;
}

const HistoryTable* KeptHistoryTable() {
  return udtPreferences.booDisableHistoryTracking ? nullptr : HistoryTableOf(udtEvent.strGameType);
}

}  // namespace

bool EventEndOutcomeUnknown() {
  return optUnsettledEventEnd.has_value();
}

bool WriteEventEnd(int32_t lngFinish, double dblPrize) {
  const HistoryTable* table = KeptHistoryTable();
  if (table == nullptr && strSavedEventKey.empty()) return false;
  return WriteEnd(table, lngFinish, dblPrize, Today());
}

EventEndRecord RecordEventEnd(int32_t lngFinish, double dblPrize) {
  const HistoryTable* table = KeptHistoryTable();
  if (table == nullptr && strSavedEventKey.empty()) return EventEndRecord::kNoRow;
  const DateValue day = Today();
  for (bool retried = false;; retried = true) {
    try {
      return WriteEnd(table, lngFinish, dblPrize, day) ? EventEndRecord::kRecorded
                                                       : EventEndRecord::kNoRow;
    } catch (const std::exception&) {
      // Not written, or not known to be; the end waits for the user, who was shown what leaving
      // costs.
      const bool unknown = optUnsettledEventEnd.has_value();
      if (!AskToRetryRefusedEnd(lngFinish, dblPrize, {table != nullptr, retried, unknown})) {
        optUnsettledEventEnd.reset();
        if (table == nullptr) return EventEndRecord::kNoRow;
        return unknown ? EventEndRecord::kLetGoUnsettled : EventEndRecord::kLetGo;
      }
    }
  }
}

}  // namespace velmora
