/*
 * Tests how RecordEventEnd stores the player's result in the history table chosen by
 * udtEvent.strGameType, and what it shows when it cannot. The fixture fixes the clock and the
 * event and profile values each row copies. Looping cases call SetUp and TearDown themselves, so
 * each starts from a fresh file. The later tests use FailNextSync to fail one sync before or after
 * the commit point, with a set number of later opens unreadable. They follow the scripted Retry
 * and Cancel answers to the returned EventEndRecord, the rows stored and EventEndOutcomeUnknown.
 * WriteEventEnd throws where a write fails and returns true where it succeeds.
 */
#include "engine/event_end/history_records.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/database_messages.h"
#include "tests/core_db/db_fixture.h"
#include "tests/support/failing_sync_vfs.h"

namespace velmora::testing {
namespace {

class HistoryRecords : public GameDatabaseTest {
 protected:
  void SetUp() override {
    GameDatabaseTest::SetUp();
    EnsureGameDatabase();
    // Fixed clock; the stored Date keeps only the day, with the time zeroed.
    SetDateSource([] { return DateValue{2026, 3, 4, 21, 45, 30}; });
    udtPreferences.strHumanPlayerName = "Ann";
    // Values every history row copies: starting chips, total players, table size, dead money,
    // hands dealt and hands the human played.
    udtEvent.lngStartingChips = 1500;
    udtEvent.lngTotalPlayers = 40;
    udtEvent.lngSeatsPerTable = 9;
    udtEvent.dblDeadMoneyPercentile = 0.65;
    udtEvent.lngHandsDealt = 212;
    udtHumanProfile.lngHumanHandsPlayed = 37;
  }

  // The columns of the one row the table holds, as stored.
  std::vector<std::string> OnlyRow(const std::string& table,
                                   const std::vector<std::string>& columns) {
    const auto rows = Rows(table, columns);
    EXPECT_EQ(rows.size(), 1u);
    std::vector<std::string> shown;
    if (rows.size() == 1) {
      for (const DbValue& v : rows[0]) shown.push_back(Stored(v));
    }
    return shown;
  }
};

TEST_F(HistoryRecords, TournamentEntryFeeCountsEveryRebuyAndTheAddOn) {
  struct Case {
    int32_t buyIn, rebuys, addOns;
    std::vector<std::string> stored;
  };
  // EntryFee is buy-in times (1 + rebuys + add-on): 10 with 2 rebuys and an add-on gives 40,
  // without the add-on 30. Addon is stored as -1 when taken and 0 when not.
  const std::vector<Case> cases{
      {10, 2, 1, {"long 40", "long 2", "long -1"}},
      {10, 2, 0, {"long 30", "long 2", "long 0"}},
      {10, 1, 0, {"long 20", "long 1", "long 0"}},
      {0, 3, 1, {"long 0", "long 3", "long -1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored[0]);
    // Each case rebuilds the fixture, so its row is the only one in the table.
    SetUp();
    udtEvent.strGameType = "Tournament";
    udtEvent.lngBuyIn = c.buyIn;
    udtHumanProfile.lngHumanRebuys = c.rebuys;
    udtHumanProfile.lngHumanAddOns = c.addOns;
    RecordEventEnd(3, 0);
    EXPECT_EQ(OnlyRow("History-Tournament", {"EntryFee", "Rebuys", "Addon"}), c.stored);
    EXPECT_TRUE(TakeBoxes().empty());
    TearDown();
  }
}

TEST_F(HistoryRecords, TournamentRowHoldsTheEventAndTheFinish) {
  udtEvent.strGameType = "Tournament";
  udtEvent.lngBuyIn = 25;
  // Prize 1234567.5 is stored as the text "1,234,567.50"; the second row gets MasterID 2 and prize
  // "0.00".
  RecordEventEnd(1, 1234567.5);
  RecordEventEnd(7, 0);
  const auto rows =
      Rows("History-Tournament",
           {"MasterID", "PlayerName", "Date", "StartingChips", "TotalPlayers", "TableSize",
            "DeadMoneyPercentile", "NumHandsPlayed", "LengthInHands", "Finish", "PrizeMoneyWon"});
  ASSERT_EQ(rows.size(), 2u);
  std::vector<std::string> first;
  for (const DbValue& v : rows[0]) first.push_back(Stored(v));
  EXPECT_EQ(first,
            (std::vector<std::string>{"long 1", "text Ann", "text 2026-03-04 00:00:00", "long 1500",
                                      "long 40", "long 9", "double 0.650000", "long 37", "long 212",
                                      "long 1", "text 1,234,567.50"}));
  EXPECT_EQ(Stored(rows[1][0]), "long 2");
  EXPECT_EQ(Stored(rows[1][9]), "long 7");
  EXPECT_EQ(Stored(rows[1][10]), "text 0.00");
}

TEST_F(HistoryRecords, SitAndGoSurvivorAndCashGameRows) {
  // Buy-in and blinds feed the cash-game row; the stack at index 1 of table 1 becomes the Cashout,
  // 2500.
  udtEvent.lngBuyIn = 2000;
  udtEvent.lngAnte = 5;
  udtEvent.lngSmallBlind = 10;
  udtEvent.lngBigBlind = 20;
  udtEvent.lngAIKillsAtTable = 6;
  // RakeOn copies the preference as stored, -1 here.
  udtPreferences.lngCashGameRakeThePot = -1;
  udtTables.resize(2);
  udtTables[1].lngStacks[1] = 2500;
  // Each game type writes only to its own table; the Survivor row takes its TotalHandsSurvived
  // from the hands dealt, 212.
  udtEvent.strGameType = "Sit and Go";
  RecordEventEnd(1, 1234.5);
  udtEvent.strGameType = "Survivor";
  RecordEventEnd(4, 99);
  udtEvent.strGameType = "Cash Game";
  RecordEventEnd(0, 0);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(OnlyRow("History-SitAndGo", {"PlayerName", "Date", "EntryFee", "StartingChips",
                                         "TableSize", "DeadMoneyPercentile", "NumHandsPlayed",
                                         "LengthInHands", "Finish", "PrizeMoneyWon"}),
            (std::vector<std::string>{"text Ann", "text 2026-03-04 00:00:00", "long 2000",
                                      "long 1500", "long 9", "double 0.650000", "long 37",
                                      "long 212", "long 1", "text 1,234.50"}));
  EXPECT_EQ(OnlyRow("History-Survivor",
                    {"PlayerName", "StartingChips", "TableSize", "DeadMoneyPercentile",
                     "NumHandsPlayed", "TotalHandsSurvived", "TotalAIKillsAtTable"}),
            (std::vector<std::string>{"text Ann", "long 1500", "long 9", "double 0.650000",
                                      "long 37", "long 212", "long 6"}));
  EXPECT_EQ(
      OnlyRow("History-CashGame",
              {"PlayerName", "BuyIn", "TableSize", "RakeOn", "AnteSize", "SBSize", "BBSize",
               "DeadMoneyPercentile", "NumHandsPlayed", "SessionLengthInHands", "Cashout"}),
      (std::vector<std::string>{"text Ann", "long 2000", "long 9", "long -1", "long 5", "long 10",
                                "long 20", "double 0.650000", "long 37", "long 212", "long 2500"}));
  // None of the three types wrote to the Tournament table.
  EXPECT_EQ(RowCount("History-Tournament"), 0);
}

TEST_F(HistoryRecords, AnUnknownGameTypeWritesNothingAndSaysNothing) {
  udtEvent.strGameType = "Poker Night";
  // With an unknown type the file must stay byte for byte the same.
  const std::string before = Bytes(DbPath());
  RecordEventEnd(1, 100);
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_TRUE(Bytes(DbPath()) == before);
}

// A failure no user can set right offers no retry: the box says the result was not recorded
// and that OK leaves without it.
TEST_F(HistoryRecords, ARowThatCannotBeWrittenIsReportedAndNothingIsStored) {
  struct Case {
    const char* what;
    const char* gameType;
    std::function<void(const std::filesystem::path&)> arrange;
    const char* result;
  };
  // Three failures: no file; an entry fee of int32 max / 2 times 3 entries, which overflows; and a
  // cash game with no table 1 to read a stack from.
  const std::vector<Case> cases{
      {"database file missing", "Sit and Go",
       [](const std::filesystem::path& path) { std::filesystem::remove(path); },
       "Your result of this Sit and Go, 1st of 40 (prize $10.00)"},
      {"entry fee overflows", "Tournament",
       [](const std::filesystem::path&) {
         udtEvent.lngBuyIn = std::numeric_limits<int32_t>::max() / 2;
         udtHumanProfile.lngHumanRebuys = 2;
       },
       "Your result of this Tournament, 1st of 40 (prize $10.00)"},
      {"no table 1 for the cash-out stack", "Cash Game", [](const std::filesystem::path&) {},
       "Your result of this Cash Game, busted out having bought in for $0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    udtEvent.strGameType = c.gameType;
    c.arrange(DbPath());
    const bool hadFile = std::filesystem::exists(DbPath());
    // A failure with no retry shows one OK box and returns kLetGo.
    EXPECT_EQ(RecordEventEnd(1, 10), EventEndRecord::kLetGo);
    EXPECT_EQ(TakeBoxes(),
              (std::vector<Box>{{"Corrupted Data",
                                 std::string(kDatabaseAccessErrorText) + "\r\n" + c.result +
                                     ", was not recorded.\r\nOK leaves the table, and this result "
                                     "will not be in your history."}}));
    // The attempt never creates a missing file.
    EXPECT_EQ(std::filesystem::exists(DbPath()), hadFile);
    if (hadFile) {
      for (const char* table :
           {"History-Tournament", "History-SitAndGo", "History-Survivor", "History-CashGame"}) {
        EXPECT_EQ(RowCount(table), 0) << table;
      }
    }
    TearDown();
  }
}

// A commit reported failed is looked at before anything is told: an end in the file is recorded.
// Where the file cannot be read to tell, the box says the result may or may not be recorded, and
// Retry looks before it writes, so the result is never written twice; Cancel then leaves it as
// "may not be in the history". A sync that fails before the commit point is a plain refusal.
TEST_F(HistoryRecords, AnEndTheDiskMayHaveTakenIsLookedAtBeforeItIsToldOrWrittenAgain) {
  // "<file>" stands for the database of the case, made afresh for each.
  const std::string head =
      "The disk reported an error while Velmora was reading or writing its game database:\r\n"
      "<file>\r\nCheck that the drive is connected and working, then press Retry.\r\n";
  const std::string result = "Your result of this Sit and Go, 4th of 40";
  const std::string unknown =
      head + result +
      ", may or may not be recorded: the write failed as it ended, and "
      "the game database cannot be read to see whether it went in.\r\n"
      "Cancel leaves the table, and this result may not be in your history.";
  const std::string refused = head + result +
                              ", is not recorded yet.\r\nCancel leaves the table, and this result "
                              "will not be in your history.";
  const std::string again =
      "Velmora tried once more to record this result (its 2nd try), but the game database "
      "still cannot be used.\r\n\r\n";
  // unreadableOpens is how many opens after the failed sync find the file unreadable. For example,
  // with 2: the first look fails and shows unknown, the first Retry fails and shows again +
  // unknown, the second Retry reads the row, giving kRecorded.
  const struct {
    const char* what;
    SyncFailure where;
    int unreadableOpens;
    std::vector<VbMsgBoxResult> answers;
    EventEndRecord record;
    int32_t rows;
    std::vector<std::string> prompts;
  } kCases[] = {
      {"in the file, read at once",
       SyncFailure::kAfterCommitPoint,
       0,
       {},
       EventEndRecord::kRecorded,
       1,
       {}},
      {"in the file, read at the Retry",
       SyncFailure::kAfterCommitPoint,
       1,
       {vbRetry},
       EventEndRecord::kRecorded,
       1,
       {unknown}},
      {"in the file, unreadable at the first Retry",
       SyncFailure::kAfterCommitPoint,
       2,
       {vbRetry, vbRetry},
       EventEndRecord::kRecorded,
       1,
       {unknown, again + unknown}},
      {"in the file, let go unread",
       SyncFailure::kAfterCommitPoint,
       1,
       {vbCancel},
       EventEndRecord::kLetGoUnsettled,
       1,
       {unknown}},
      {"refused before the commit point, retried",
       SyncFailure::kBeforeCommitPoint,
       0,
       {vbRetry},
       EventEndRecord::kRecorded,
       1,
       {refused}},
      {"refused before the commit point, let go",
       SyncFailure::kBeforeCommitPoint,
       0,
       {vbCancel},
       EventEndRecord::kLetGo,
       0,
       {refused}},
  };
  // Every case starts from a fresh fixture and ends with TearDown.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    SetUp();
    udtEvent.strGameType = "Sit and Go";
    // Answers are queued before the call; a case that shows no box needs none.
    for (const VbMsgBoxResult answer : c.answers) Dialogs().Answer(answer);
    FailNextSync(c.where, c.unreadableOpens);
    EXPECT_EQ(RecordEventEnd(4, 0), c.record);
    // The armed failure must have fired, or the case would not test what it names.
    EXPECT_TRUE(ArmedSyncFailed());
    // No connection is left holding the file.
    EXPECT_NO_THROW(OpenGameDatabase().Close());
    std::vector<std::string> prompts;
    for (const MsgBoxCall& call : Dialogs().Shown()) {
      // Escape and the close box retry: only Cancel lets the result go.
      EXPECT_EQ(call.buttons, vbRetryCancel | vbNoDismiss);
      prompts.push_back(call.prompt);
    }
    std::vector<std::string> expected = c.prompts;
    for (std::string& prompt : expected) {
      for (size_t at = prompt.find("<file>"); at != std::string::npos; at = prompt.find("<file>")) {
        prompt.replace(at, 6, DbPath().string());
      }
    }
    EXPECT_EQ(prompts, expected);
    // One row whenever the result went in, even after Retries; none after Cancel before the commit
    // point.
    EXPECT_EQ(RowCount("History-SitAndGo"), c.rows);
    // Once RecordEventEnd returns, the unknown flag is clear in every case, even one let go
    // unsettled.
    EXPECT_FALSE(EventEndOutcomeUnknown());
    TearDown();
  }
}

// Cash Out again after an outcome that could not be told looks first: a first Cash Out in the
// file is the one recorded, never a second row; one not in is written anew, as the table stands.
TEST_F(HistoryRecords, CashOutAgainAfterAnUnknownOutcomeLooksFirstAndRecordsTheSessionOnce) {
  for (const SyncFailure where :
       {SyncFailure::kAfterCommitPoint, SyncFailure::kBeforeCommitPoint}) {
    // After the commit point the first session is in the file; before it, nothing went in.
    const bool firstIn = where == SyncFailure::kAfterCommitPoint;
    SCOPED_TRACE(firstIn ? "first in the file" : "first refused");
    SetUp();
    udtEvent.strGameType = "Cash Game";
    udtEvent.lngBuyIn = 1000;
    udtTables.resize(2);
    udtTables[1].lngStacks[1] = 1250;
    // After the commit point the look finds the file unreadable; before it, the look shows
    // nothing went in.
    FailNextSync(where, firstIn ? 1 : 0);
    // WriteEventEnd throws rather than showing a box; the flag is set only where the outcome could
    // not be told.
    EXPECT_THROW(WriteEventEnd(0, 0), std::exception);
    EXPECT_EQ(EventEndOutcomeUnknown(), firstIn);
    // The changed stack matters only when the first write surely failed, so the second write
    // stores 980. After the commit point the second call finds the first row and writes nothing
    // new, so 1250 stays.
    if (!firstIn) udtTables[1].lngStacks[1] = 980;
    EXPECT_TRUE(WriteEventEnd(0, 0));
    EXPECT_FALSE(EventEndOutcomeUnknown());
    EXPECT_EQ(OnlyRow("History-CashGame", {"BuyIn", "Cashout"}),
              (std::vector<std::string>{"long 1000", firstIn ? "long 1250" : "long 980"}));
    TearDown();
  }
}

}  // namespace
}  // namespace velmora::testing
