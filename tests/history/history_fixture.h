// The history screen on the main screen's fixture (a game database of its own, fresh shared
// state, a fake clock, scripted boxes), with the active player "Hero" and builders that write
// history and archive rows the way the game stores them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/database_messages.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "history/frmHistory.h"
#include "history/history_screen.h"
#include "platform/db/database.h"
#include "platform/forms/forms.h"
#include "platform/runtime.h"
#include "tests/lobby/lobby_fixture.h"

namespace velmora::testing {

// Date stamped on every row the builders below add.
inline const DateValue kPlayed{2026, 3, 4};

// Every builder defaults to player "Hero", the name SetUp makes active, so rows belong to the user
// unless a test overrides it.
struct TournamentRow {
  std::string player = "Hero";
  int32_t entryFee = 100, startingChips = 1500, totalPlayers = 20, tableSize = 10;
  // Stored as-is in DeadMoneyPercentile.
  double deadMoney = 0.3;
  int32_t rebuys = 0;
  bool addon = false;
  int32_t handsPlayed = 30, length = 120, finish = 3;
  // Written to PrizeMoneyWon as text, not as a number.
  std::string prize = "0.00";
};

struct SitAndGoRow {
  std::string player = "Hero";
  int32_t entryFee = 50, startingChips = 1500, tableSize = 9;
  double deadMoney = 0.25;
  int32_t handsPlayed = 30, length = 120, finish = 3;
  std::string prize = "0.00";
};

struct SurvivorRow {
  std::string player = "Hero";
  int32_t startingChips = 1500, tableSize = 10;
  double deadMoney = 0;
  int32_t handsPlayed = 12, survived = 40, kills = 3;
};

struct CashGameRow {
  std::string player = "Hero";
  int32_t buyIn = 1000, cashout = 1500, length = 120;
  // rake is stored in RakeOn unchanged.
  int32_t handsPlayed = 30, tableSize = 10, rake = -1, ante = 0, smallBlind = 5, bigBlind = 10;
  double deadMoney = 0.35;
};

using Fields = std::vector<std::pair<std::string, DbValue>>;

// The "Cardroom Manager" text for a database failure of `cause`, ending with what the failed
// command left undone; `instead` is what it advises in place of a restart.
inline std::string FailureText(DbFailure cause, const std::string& undone = "",
                               const std::string& instead = "") {
  // The undone text follows a CRLF only when it is non-empty. For example,
  // FailureText(DbFailure::InUse, "No record was deleted.") is the in-use text + "\r\nNo record
  // was deleted.".
  return DatabaseFailureText(cause, "", instead) + (undone.empty() ? "" : "\r\n" + undone);
}

// Gives every history test an existing game database, "Hero" as active player, "Tournament" as
// current type and a freshly reset history form.
class HistoryTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    EnsureGameDatabase();
    udtPreferences.strHumanPlayerName = "Hero";
    udtPreferences.strCurrentGameType = "Tournament";
    // The reset gives each test a new form, so flags like booDeletionNoticeShown start cleared.
    frmHistory.Reset();
  }

  void TearDown() override {
    // The form is reset before the base teardown runs.
    frmHistory.Reset();
    LobbyTest::TearDown();
  }

  // Adds one row; returns its key.
  int32_t AddRow(const std::string& table, const Fields& fields) {
    // Each call opens and closes its own connection, so seeding leaves no handle held once the
    // form opens.
    Database db = OpenGameDatabase();
    Recordset rs = db.OpenRecordset(table);
    rs.AddNew();
    for (const auto& [name, value] : fields) rs.SetField(name, value);
    rs.Update();
    // Read after Update, this is the key the table assigned, e.g. 1, 2, 3 for the first three rows
    // added.
    const int32_t key = rs.LastModified();
    rs.Close();
    db.Close();
    return key;
  }
  int32_t Add(const TournamentRow& r) {
    return AddRow("History-Tournament", {{"PlayerName", r.player},
                                         {"Date", kPlayed},
                                         {"EntryFee", r.entryFee},
                                         {"StartingChips", r.startingChips},
                                         {"TotalPlayers", r.totalPlayers},
                                         {"TableSize", r.tableSize},
                                         {"DeadMoneyPercentile", r.deadMoney},
                                         {"Rebuys", r.rebuys},
                                         {"Addon", r.addon},
                                         {"NumHandsPlayed", r.handsPlayed},
                                         {"LengthInHands", r.length},
                                         {"Finish", r.finish},
                                         {"PrizeMoneyWon", r.prize}});
  }
  int32_t Add(const SitAndGoRow& r) {
    return AddRow("History-SitAndGo", {{"PlayerName", r.player},
                                       {"Date", kPlayed},
                                       {"EntryFee", r.entryFee},
                                       {"StartingChips", r.startingChips},
                                       {"TableSize", r.tableSize},
                                       {"DeadMoneyPercentile", r.deadMoney},
                                       {"NumHandsPlayed", r.handsPlayed},
                                       {"LengthInHands", r.length},
                                       {"Finish", r.finish},
                                       {"PrizeMoneyWon", r.prize}});
  }
  int32_t Add(const SurvivorRow& r) {
    return AddRow("History-Survivor", {{"PlayerName", r.player},
                                       {"Date", kPlayed},
                                       {"StartingChips", r.startingChips},
                                       {"TableSize", r.tableSize},
                                       {"DeadMoneyPercentile", r.deadMoney},
                                       {"NumHandsPlayed", r.handsPlayed},
                                       {"TotalHandsSurvived", r.survived},
                                       {"TotalAIKillsAtTable", r.kills}});
  }
  int32_t Add(const CashGameRow& r) {
    return AddRow("History-CashGame", {{"PlayerName", r.player},
                                       {"Date", kPlayed},
                                       {"BuyIn", r.buyIn},
                                       {"TableSize", r.tableSize},
                                       {"RakeOn", r.rake},
                                       {"AnteSize", r.ante},
                                       {"SBSize", r.smallBlind},
                                       {"BBSize", r.bigBlind},
                                       {"DeadMoneyPercentile", r.deadMoney},
                                       {"NumHandsPlayed", r.handsPlayed},
                                       {"SessionLengthInHands", r.length},
                                       {"Cashout", r.cashout}});
  }
  // Removes rows by key, so a table can hold keys with gaps.
  void DeleteKeys(const std::string& table, const std::string& keyColumn,
                  const std::vector<int32_t>& keys) {
    Database db = OpenGameDatabase();
    Recordset rs = db.OpenRecordset(table);
    // Walks every row and deletes those whose key is listed; keys not present are ignored.
    for (; !rs.Eof(); rs.MoveNext()) {
      const int32_t key = rs.Field(keyColumn).AsLong();
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) rs.Delete();
    }
    rs.Close();
    db.Close();
  }
  // The keys of a table's rows in stored order.
  std::vector<int32_t> StoredKeys(const std::string& table,
                                  const std::string& keyColumn = "MasterID") {
    Database db = OpenGameDatabase();
    Recordset rs = db.OpenRecordset(table);
    std::vector<int32_t> keys;
    // Each key is read as a long; an empty table gives an empty vector.
    for (; !rs.Eof(); rs.MoveNext()) keys.push_back(rs.Field(keyColumn).AsLong());
    return keys;
  }

  // Opens the history screen without waiting for it to close, as the user sees it.
  HistoryForm& OpenHistory() {
    // The modeless show returns at once, so the test can drive the form directly.
    frmHistory->Show(vbModeless);
    return *frmHistory;
  }
  HistoryForm& PickGameType(const std::string& gameType) {
    HistoryForm& form = *frmHistory;
    // Selects each entry whose text matches; an unknown name selects nothing and leaves the view
    // as it was.
    for (int32_t i = 0; i < form.cboGameType.ListCount(); ++i) {
      if (form.cboGameType.List[static_cast<size_t>(i)] == gameType) PickItem(form.cboGameType, i);
    }
    return form;
  }
  // The cells of a grid row, key column included.
  static std::vector<std::string> Cells(const Grid& grid, int32_t row) {
    std::vector<std::string> cells;
    for (int32_t c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(row, c));
    return cells;
  }
  static std::vector<int32_t> RowKeys(const Grid& grid) {
    std::vector<int32_t> keys;
    // Skips the header row; deleted rows read 0 here in these tests.
    for (int32_t r = 1; r < grid.Rows(); ++r) keys.push_back(grid.RowData(r));
    return keys;
  }
  // The visible statistics as "title value" (a title alone when its value is hidden).
  static std::vector<std::string> Figures(HistoryForm& form) {
    std::vector<std::string> figures;
    // Pairs 1 to 8. A hidden title skips the pair entirely; a hidden value leaves the title alone,
    // with no trailing space.
    for (int32_t pair = 1; pair <= 8; ++pair) {
      if (!form.BottomTitle(pair).Visible) continue;
      std::string figure = form.BottomTitle(pair).Caption;
      if (form.BottomDisplay(pair).Visible) figure += " " + form.BottomDisplay(pair).Caption.str();
      figures.push_back(figure);
    }
    return figures;
  }

  ScriptedDialogs& Dialogs() { return *dialogs_; }
};

}  // namespace velmora::testing
