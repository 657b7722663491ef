// Deleting many rows in one transaction: by key, and by an exact text.
#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/db_failure.h"
#include "temp_database.h"
#include "tests/lobby/full_disk.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using testing::TempFile;
using testing::TestSchema;
using ::testing::UnorderedElementsAre;

constexpr int64_t kWideKey = 3000000000;  // past what a Long holds

class DatabaseRowsTest : public ::testing::Test {
 protected:
  DatabaseRowsTest() {
    CreateDatabase(file_.path(), TestSchema());
    // Keys 1 to 5 and one past 2^31; names that differ in case, a Null, and the bytes of "Hero"
    // stored as a blob rather than a text.
    Sql("INSERT INTO \"History-CashGame\" (MasterID, PlayerName) VALUES (1, 'Hero'), "
        "(2, 'hero'), (3, 'Hero'), (4, NULL), (" +
        std::to_string(kWideKey) + ", 'Hero'), (5, X'4865726F')");
  }

  void Sql(const std::string& sql) {
    SQLite::Database db(file_.path().string(), SQLite::OPEN_READWRITE);
    db.exec(sql);
  }

  std::vector<int64_t> StoredKeys() {
    SQLite::Database db(file_.path().string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT MasterID FROM \"History-CashGame\" ORDER BY MasterID");
    std::vector<int64_t> keys;
    while (query.executeStep()) keys.push_back(query.getColumn(0).getInt64());
    return keys;
  }

  TempFile file_;
};

TEST_F(DatabaseRowsTest, DeletesTheKeysItFindsAndReportsThem) {
  Database db = OpenDatabase(file_.path());
  EXPECT_THAT(db.DeleteRowsByKey("History-CashGame", "MasterID", {3, 99, kWideKey, 3}),
              ElementsAre(3, kWideKey));
  db.Close();
  EXPECT_THAT(StoredKeys(), ElementsAre(1, 2, 4, 5));
}

TEST_F(DatabaseRowsTest, DeletesOnlyExactTextsAndReportsTheirKeys) {
  Database db = OpenDatabase(file_.path());
  EXPECT_THAT(db.DeleteRowsWithText("History-CashGame", "MasterID", "PlayerName", "Hero"),
              UnorderedElementsAre(1, 3, kWideKey));
  db.Close();
  EXPECT_THAT(StoredKeys(), ElementsAre(2, 4, 5));
}

TEST_F(DatabaseRowsTest, AFailurePartWayDeletesNothing) {
  Sql("CREATE TRIGGER refuse BEFORE DELETE ON \"History-CashGame\" WHEN old.MasterID = 3 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Database db = OpenDatabase(file_.path());
  EXPECT_THROW(db.DeleteRowsByKey("History-CashGame", "MasterID", {1, 2, 3, 4}), RuntimeError);
  EXPECT_THROW(db.DeleteRowsWithText("History-CashGame", "MasterID", "PlayerName", "Hero"),
               RuntimeError);
  db.Close();
  EXPECT_THAT(StoredKeys(), ElementsAre(1, 2, 3, 4, 5, kWideKey));
}

// A quoted name that is no column would be compared as a text: "Hero" = "Hero" would match
// every row.
TEST_F(DatabaseRowsTest, RefusesNamesTheTableLacks) {
  Database db = OpenDatabase(file_.path());
  EXPECT_THROW(db.DeleteRowsWithText("History-CashGame", "MasterID", "Hero", "Hero"), RuntimeError);
  EXPECT_THROW(db.DeleteRowsByKey("History-CashGame", "Key", {1}), RuntimeError);
  EXPECT_THROW(db.DeleteRowsByKey("History-Nothing", "MasterID", {1}), RuntimeError);
  db.Close();
  EXPECT_EQ(StoredKeys().size(), 6u);
}

// The same exact-text match over several columns, to find and to delete.
TEST_F(DatabaseRowsTest, RowsHoldingTextsMatchEveryColumnExactly) {
  Sql("UPDATE \"History-CashGame\" SET Date = 'x' WHERE MasterID IN (1, 2, 5)");
  Database db = OpenDatabase(file_.path());
  EXPECT_TRUE(db.HasRowHolding("History-CashGame", {{"PlayerName", "Hero"}, {"Date", "x"}}));
  EXPECT_FALSE(db.HasRowHolding("History-CashGame", {{"PlayerName", "Hero"}, {"Date", "X"}}));
  EXPECT_FALSE(db.HasRowHolding("History-CashGame", {{"PlayerName", "HERO"}}));
  EXPECT_THROW(db.HasRowHolding("History-CashGame", {{"Nobody", "Hero"}}), RuntimeError);
  EXPECT_EQ(db.DeleteRowsHolding("History-CashGame", {{"PlayerName", "Hero"}, {"Date", "x"}}), 1);
  db.Close();
  EXPECT_THAT(StoredKeys(), ElementsAre(2, 3, 4, 5, kWideKey));
}

// Writes made inside one transaction, through a recordset and by deletion, are kept together or
// not at all: the recordset's own transaction does not commit them on its own.
TEST_F(DatabaseRowsTest, OneTransactionKeepsItsWritesTogether) {
  const struct {
    const char* name;
    bool failAfterWrites;
    std::vector<int64_t> stored;
  } cases[] = {
      {"failed after its writes", true, {1, 2, 3, 4, 5, kWideKey}},
      {"committed", false, {2, 4, 5, kWideKey + 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Database db = OpenDatabase(file_.path());
    auto work = [&] {
      Recordset rows = db.OpenRecordset("History-CashGame");
      rows.AddNew();
      rows.SetField("PlayerName", "Ann");
      rows.Update();
      rows.Close();
      db.DeleteRowsHolding("History-CashGame", {{"PlayerName", "Hero"}});
      if (c.failAfterWrites) throw RuntimeError(errDatabase, "refused");
    };
    if (c.failAfterWrites) {
      EXPECT_THROW(db.InOneTransaction(work), RuntimeError);
    } else {
      db.InOneTransaction(work);
    }
    db.Close();
    EXPECT_THAT(StoredKeys(), ::testing::ElementsAreArray(c.stored));
  }
}

// A work that catches a failed write and writes on cannot have the rest committed without it:
// every later write is refused, and the transaction raises the first failure's cause.
TEST_F(DatabaseRowsTest, OneTransactionCommitsNothingAfterAFailedWriteItsWorkCaught) {
  const struct {
    const char* name;
    bool workCatchesTheRefusalToo;
  } cases[] = {{"the refusal raised", false}, {"the refusal caught as well", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FullDisk disk;
    FullDisk::Refusing() = false;
    Database db = OpenDatabase(file_.path());
    bool laterWriteRefused = false;
    auto add = [&](const char* name) {
      Recordset rows = db.OpenRecordset("History-CashGame");
      rows.AddNew();
      rows.SetField("PlayerName", name);
      rows.Update();
    };
    auto work = [&] {
      FullDisk::Refusing() = true;
      try {
        add("Ann");
      } catch (const RuntimeError&) {
      }
      FullDisk::Refusing() = false;
      try {
        add("Bob");
        db.DeleteRowsHolding("History-CashGame", {{"PlayerName", "Hero"}});
      } catch (const RuntimeError&) {
        laterWriteRefused = true;
        if (!c.workCatchesTheRefusalToo) throw;
      }
    };
    DbFailure cause = DbFailure::Other;
    try {
      db.InOneTransaction(work);
      ADD_FAILURE() << "committed";
    } catch (const RuntimeError&) {
      cause = CurrentDbFailure();
    }
    EXPECT_TRUE(laterWriteRefused);
    EXPECT_EQ(cause, DbFailure::NoSpace);
    db.Close();
    EXPECT_THAT(StoredKeys(), ElementsAre(1, 2, 3, 4, 5, kWideKey));
  }
}

}  // namespace
}  // namespace velmora
