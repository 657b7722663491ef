#include "engine/event_end/history_records.h"

#include <array>
#include <exception>
#include <string>

#include "core/database_messages.h"
#include "core/event_state.h"
#include "core/game_database.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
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

}  // namespace

bool SaveEventToHistory(int32_t lngFinish, double dblPrize) {
  const std::string& gameType = udtEvent.strGameType;
  for (const HistoryTable& history : kHistoryTables) {
    if (gameType != history.gameType) continue;
    bool stored = false;
    try {
      Database db = OpenGameDatabase();
      Recordset row = db.OpenRecordset(history.table);
      row.AddNew();
      history.write(row, lngFinish, dblPrize);
      row.Update();
      stored = true;
      row.Close();
      db.Close();
    } catch (const std::exception&) {
      // A lost result is told, not dropped in silence.
      if (stored) return true;
      ShowCorruptedData(std::string(kDatabaseAccessErrorText) + vbCrLf + "Your result of this " +
                        gameType + " was not saved in your history.");
    }
    return stored;
  }
  return false;
}

}  // namespace velmora
