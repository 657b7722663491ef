// A process killed while it writes leaves a database that checks out whole, with every row
// written before intact.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "core/profile_store.h"
#include "engine/event_end/history_records.h"
#include "tests/core_db/db_fixture.h"

namespace velmora::testing {
namespace {

// Setup stores two profiles, Ann and Bo, each with decision timer 77, and one Tournament history
// row with finish 500. Every kill must leave these intact.
class KilledWhileSaving : public GameDatabaseTest {
 protected:
  void SetUp() override {
    GameDatabaseTest::SetUp();
    LoadLastActiveProfile();
    for (const char* name : {"Ann", "Bo"}) {
      udtPreferences.strHumanPlayerName = name;
      udtPreferences.lngDecisionTimerValue = 77;
      SavePlayerPreferences(name);
    }
    udtEvent.strGameType = "Tournament";
    RecordEventEnd(500, 5);
    // Setup must show no boxes, so any box seen later comes from the killed child's work.
    ASSERT_TRUE(TakeBoxes().empty());
  }

  // Runs `save(i)` for i = 1, 2, ... in a child that reports each finished save through a
  // pipe, and kills it with SIGKILL once `saves` of them are done: the kill lands in a save.
  void KillDuring(const std::function<void(int32_t)>& save, int32_t saves) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child never leaves this loop on its own. It stops only when killed, or exits with 1 if
    // the pipe write fails.
    if (child == 0) {
      ::close(done[0]);
      for (int32_t i = 1;; ++i) {
        save(i);
        const char byte = 's';
        if (::write(done[1], &byte, 1) != 1) ::_exit(1);
      }
    }
    ::close(done[1]);
    // Each byte read is one save the child finished; a short read fails the test here.
    for (int32_t i = 0; i < saves; ++i) {
      char byte = 0;
      ASSERT_EQ(::read(done[0], &byte, 1), 1);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(done[0]);
    // The child must have died from SIGKILL, not exited by itself.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  }

  std::string IntegrityCheck() {
    SQLite::Database db(DbPath().string(), SQLite::OPEN_READWRITE);
    SQLite::Statement check(db, "PRAGMA integrity_check");
    std::string result;
    while (check.executeStep()) result += check.getColumn(0).getString();
    return result;
  }
};

TEST_F(KilledWhileSaving, Preferences) {
  // All three rounds share one database, so each round also checks the rows that earlier rounds
  // left.
  for (int32_t saves : {5, 12, 23}) {
    SCOPED_TRACE(saves);
    KillDuring(
        [](int32_t i) {
          udtPreferences.lngDecisionTimerValue = 10 + i;  // within the timer's 10 to 180
          // Each round rewrites one of four recurring profiles and then adds a new one, so the
          // kill can land in an update or an insert.
          SavePlayerPreferences("Crash " + std::to_string(i % 4));
          SavePlayerPreferences("New " + std::to_string(i));
        },
        saves);
    EXPECT_EQ(IntegrityCheck(), "ok");
    LoadProfileNames();
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_GE(strProfileNames.size(), 4u);
    // The first four names are the empty one, Hero, Ann and Bo, in that order.
    EXPECT_EQ(std::vector<std::string>(strProfileNames.begin(), strProfileNames.begin() + 4),
              (std::vector<std::string>{"", "Hero", "Ann", "Bo"}));
    for (const char* name : {"Ann", "Bo"}) {
      LoadPlayerPreferences(name);
      EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 77) << name;
    }
    // Every new profile whose save was reported finished must load with its own timer, 10 + i.
    for (int32_t i = 1; i <= saves; ++i) {
      LoadPlayerPreferences("New " + std::to_string(i));
      EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 10 + i);
    }
    EXPECT_TRUE(TakeBoxes().empty());
  }
}

TEST_F(KilledWhileSaving, AHistoryRow) {
  // Position in the history rows where this round's rows begin; row 0 is setup's finish 500.
  int32_t before = 1;
  for (int32_t saves : {7, 19}) {
    SCOPED_TRACE(saves);
    KillDuring([](int32_t i) { RecordEventEnd(i, i * 10.0); }, saves);
    EXPECT_EQ(IntegrityCheck(), "ok");
    const auto rows = Rows("History-Tournament", {"Finish", "PrizeMoneyWon"});
    // At least this many rows are needed; one more may be present, because the killed save could
    // have committed.
    ASSERT_GE(rows.size(), static_cast<size_t>(before + saves));
    EXPECT_EQ(rows[0][0].AsLong(), 500);
    for (int32_t i = 1; i <= saves; ++i) {
      EXPECT_EQ(rows[before + i - 1][0].AsLong(), i);
      // Prize money is stored as text with thousands separators and two decimals.
      EXPECT_EQ(rows[before + i - 1][1].AsString(), Format(i * 10.0, "#,##0.00"));
    }
    // The next round's rows follow everything now present, including any row the kill left.
    before = static_cast<int32_t>(rows.size());
    // A kill during history writes must leave the preferences table readable and unchanged.
    LoadPlayerPreferences("Ann");
    EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 77);
    EXPECT_TRUE(TakeBoxes().empty());
  }
}

}  // namespace
}  // namespace velmora::testing
