#include "engine/event_end/history_records.h"

#include <array>
#include <exception>
#include <string>

#include "core/database_messages.h"
#include "core/event_state.h"
#include "core/game_database.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "core/saved_session_store.h"
#include "core/table_state.h"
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

void WriteTournament(Recordset& row, int32_t finish, double prize) {
  const EventRecord& e = udtEvent;
  const HumanProfileRecord& h = udtHumanProfile;
  row.SetField("PlayerName", udtPreferences.strHumanPlayerName);
  row.SetField("Date", Today());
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

void WriteSitAndGo(Recordset& row, int32_t finish, double prize) {
  const EventRecord& e = udtEvent;
  row.SetField("PlayerName", udtPreferences.strHumanPlayerName);
  row.SetField("Date", Today());
  row.SetField("EntryFee", e.lngBuyIn);
  row.SetField("StartingChips", e.lngStartingChips);
  row.SetField("TableSize", e.lngSeatsPerTable);
  row.SetField("DeadMoneyPercentile", e.dblDeadMoneyPercentile);
  row.SetField("NumHandsPlayed", udtHumanProfile.lngHumanHandsPlayed);
  row.SetField("LengthInHands", e.lngHandsDealt);
  row.SetField("Finish", finish);
  row.SetField("PrizeMoneyWon", Format(prize, kPrizePattern));
}

void WriteSurvivor(Recordset& row, int32_t, double) {
  const EventRecord& e = udtEvent;
  row.SetField("PlayerName", udtPreferences.strHumanPlayerName);
  row.SetField("Date", Today());
  row.SetField("StartingChips", e.lngStartingChips);
  row.SetField("TableSize", e.lngSeatsPerTable);
  row.SetField("DeadMoneyPercentile", e.dblDeadMoneyPercentile);
  row.SetField("NumHandsPlayed", udtHumanProfile.lngHumanHandsPlayed);
  row.SetField("TotalHandsSurvived", e.lngHandsDealt);
  row.SetField("TotalAIKillsAtTable", e.lngAIKillsAtTable);
}

void WriteCashGame(Recordset& row, int32_t, double) {
  const EventRecord& e = udtEvent;
  row.SetField("PlayerName", udtPreferences.strHumanPlayerName);
  row.SetField("Date", Today());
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
  void (*write)(Recordset&, int32_t, double);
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

// What a refused end left undone, and what the user can do about it where a save was kept.
std::string NotRecorded(bool history, bool save) {
  const std::string& type = udtEvent.strGameType;
  if (!save) return "Your result of this " + type + " was not saved in your history.";
  if (!history) {
    return "Your saved game of this " + type +
           " was not removed, though the game has ended:" + vbCrLf +
           "Resume Saved Game still offers it.";
  }
  return "Your result of this " + type + " was not recorded in your history, and your saved game" +
         vbCrLf + "of it was kept: resuming it and ending the game again records the result once.";
}

constexpr char kResumeAndEndAgain[] = "resume the saved game and end it again.";

}  // namespace

bool RecordEventEnd(int32_t lngFinish, double dblPrize) {
  const HistoryTable* table =
      udtPreferences.booDisableHistoryTracking ? nullptr : HistoryTableOf(udtEvent.strGameType);
  const bool save = !strSavedEventKey.empty();
  if (table == nullptr && !save) return false;
  try {
    Database db = OpenGameDatabase();
    db.InOneTransaction([&] {
      if (table != nullptr) {
        Recordset row = db.OpenRecordset(table->table);
        row.AddNew();
        table->write(row, lngFinish, dblPrize);
        row.Update();
        row.Close();
      }
      DeleteSaveOfEndedEvent(db);
    });
    db.Close();
  } catch (const std::exception&) {
    // Neither was written: a lost result is told, not dropped in silence, and a kept save is
    // how it can still be recorded.
    const bool history = table != nullptr;
    ShowCorruptedData(std::string(kDatabaseAccessErrorText) + vbCrLf + NotRecorded(history, save),
                      save && history ? kResumeAndEndAgain : "");
    return false;
  }
  strSavedEventKey.clear();
  return table != nullptr;
}

}  // namespace velmora
