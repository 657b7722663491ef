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
#include "core/unsettled_outcomes.h"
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

// After a commit reported failed: whether it went in, told by its row or, where it had none, by
// the save it was to remove being gone (both were one transaction). Raises where the file cannot
// be read.
bool CommitWentIn(const UnsettledEventEnd& end) {
  Database db = OpenGameDatabase();
  const bool wentIn =
      !end.table.empty() ? db.HasRowNumbered(end.table, end.rowKey) : !SaveOfEndedEventStands(db);
  db.Close();
  return wentIn;
}

// One attempt: the row dated `day`, so that a retry writes the same row. An earlier attempt that
// may have gone in is looked at first, and where it did, it is the end recorded: nothing is
// written twice.
bool WriteEnd(const HistoryTable* table, int32_t finish, double prize, const DateValue& day) {
  if (optUnsettledEventEnd) {
    const SettledEnd earlier = SettleEventEnd();
    if (earlier != SettledEnd::kNotIn) return earlier == SettledEnd::kRecorded;
  }
  int64_t rowKey = 0;
  try {
    Database db = OpenGameDatabase();
    db.InOneTransaction([&] {
      if (table != nullptr) {
        Recordset row = db.OpenRecordset(table->table);
        row.AddNew();
        table->write(row, finish, prize, day);
        row.Update();
        rowKey = row.LastModified();
        row.Close();
      }
      DeleteSaveOfEndedEvent(db);
    });
    db.Close();
  } catch (const CommitOutcomeUnknown& unknown) {
    optUnsettledEventEnd =
        UnsettledEventEnd{table != nullptr ? table->table : "", rowKey, unknown.Cause()};
    // Not in the file: a refusal like any other.
    if (SettleEventEnd() == SettledEnd::kNotIn) {
      throw DatabaseError(unknown.Cause(), unknown.what());
    }
  }
  optUnsettledEventEnd.reset();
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

SettledEnd SettleEventEnd() {
  if (!optUnsettledEventEnd) return SettledEnd::kNotIn;
  const UnsettledEventEnd end = *optUnsettledEventEnd;
  bool wentIn = false;
  try {
    wentIn = CommitWentIn(end);
  } catch (...) {
    RaiseLookFailed(end.cause);
  }
  optUnsettledEventEnd.reset();
  if (!wentIn) return SettledEnd::kNotIn;
  strSavedEventKey.clear();
  return end.table.empty() ? SettledEnd::kSaveRemoved : SettledEnd::kRecorded;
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
  for (int32_t tries = 1;; ++tries) {
    try {
      return WriteEnd(table, lngFinish, dblPrize, day) ? EventEndRecord::kRecorded
                                                       : EventEndRecord::kNoRow;
    } catch (const std::exception&) {
      // Not written, or not known to be; the end waits for the user, who was shown what leaving
      // costs.
      const bool unknown = optUnsettledEventEnd.has_value();
      if (!AskToRetryRefusedEnd(lngFinish, dblPrize, {table != nullptr, tries, unknown})) {
        optUnsettledEventEnd.reset();
        if (table == nullptr) return EventEndRecord::kNoRow;
        return unknown ? EventEndRecord::kLetGoUnsettled : EventEndRecord::kLetGo;
      }
    }
  }
}

}  // namespace velmora
