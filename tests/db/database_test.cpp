/*
 * Checks creating, opening and verifying the database file: CreateDatabase builds every table of a
 * schema but refuses a file already there, OpenDatabase refuses missing, non-database and in-use
 * files without altering them, and VerifySchema reports every missing column and table in one
 * message. Each failure goes through ExpectDatabaseError, which requires errDatabase and a phrase
 * of the message.
 */
#include "platform/db/database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "temp_database.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;
using testing::TempFile;
using testing::TestSchema;

// Runs `action` expecting errDatabase whose description holds `words`.
template <class Action>
void ExpectDatabaseError(Action action, const std::string& words) {
  // Returning without a throw is a failure; a throw other than RuntimeError propagates out of the
  // test.
  try {
    action();
    ADD_FAILURE() << "no error; expected one about: " << words;
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errDatabase);
    EXPECT_THAT(e.what(), HasSubstr(words));
  }
}

TEST(Database, CreatesEveryTableAndColumnThenVerifies) {
  TempFile file;
  CreateDatabase(file.path(), TestSchema());
  Database db = OpenDatabase(file.path());
  db.VerifySchema(TestSchema());
  for (const DbTable& table : TestSchema()) {
    EXPECT_TRUE(db.HasTable(table.name)) << table.name;
    Recordset rs = db.OpenRecordset(table.name);
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 0);
  }
  EXPECT_FALSE(db.HasTable("Hand Archive"));
  // SQLite's own bookkeeping table is not reported as a table.
  EXPECT_FALSE(db.HasTable("sqlite_sequence"));
}

TEST(Database, CreateNeverReplacesAFile) {
  TempFile file;
  file.Write("a user's own file");
  ExpectDatabaseError([&] { CreateDatabase(file.path(), TestSchema()); }, "already exists");
  EXPECT_EQ(file.Bytes(), "a user's own file");
}

TEST(Database, RefusesAFileThatIsNotADatabaseAndLeavesItAsItWas) {
  const std::string page(4096, '\xA5');
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"text", "VelmoraDB.MDB is not a database\r\n"},
      {"binary garbage", page},
      {"database header, garbage after", std::string("SQLite format 3\0", 16) + page},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFile file;
    file.Write(c.bytes);
    // The message must name the file's path.
    ExpectDatabaseError([&] { OpenDatabase(file.path()); }, file.path().string());
    EXPECT_EQ(file.Bytes(), c.bytes);
    // A refused open leaves no journal behind.
    EXPECT_FALSE(std::filesystem::exists(file.Journal()));
  }
}

TEST(Database, MissingFileIsReportedAndNotCreated) {
  TempFile file;
  ExpectDatabaseError([&] { OpenDatabase(file.path()); }, "does not exist");
  EXPECT_FALSE(std::filesystem::exists(file.path()));

  // A directory at the path exists but is reported as not a database.
  std::filesystem::create_directory(file.path());
  ExpectDatabaseError([&] { OpenDatabase(file.path()); }, "is not a database");
}

TEST(Database, MissingTableOrColumnIsFoundWithoutChangingTheFile) {
  TempFile file;
  DbSchema delivered = TestSchema();
  CreateDatabase(file.path(), delivered);
  const std::string before = file.Bytes();

  DbSchema expected = TestSchema();
  expected.push_back({"Hand Archive", {{"HandDataText", DbType::Memo}}});
  // Adds a column to the Player Preferences table; the message names it first, then the missing
  // table.
  expected[1].columns.push_back({"GeneralShowPotOdds", DbType::Boolean});
  {
    Database db = OpenDatabase(file.path());
    ExpectDatabaseError([&] { db.VerifySchema(expected); },
                        "lacks column \"GeneralShowPotOdds\" of table \"Player Preferences\", "
                        "table \"Hand Archive\".");
    ExpectDatabaseError([&] { db.OpenRecordset("Hand Archive"); }, "no table \"Hand Archive\"");
  }
  // The block closed the database, so the bytes read here show neither check nor failed open wrote
  // to the file.
  EXPECT_EQ(file.Bytes(), before);
}

TEST(Database, IsOpenedExclusively) {
  TempFile file;
  CreateDatabase(file.path(), TestSchema());
  Database first = OpenDatabase(file.path());
  Recordset rs = first.OpenRecordset("Player Preferences");
  // A second open while the first is still open is refused.
  ExpectDatabaseError([&] { OpenDatabase(file.path()); }, "in use");

  first.Close();
  // A recordset that outlives its closed database refuses writes.
  ExpectDatabaseError([&] { rs.AddNew(); }, "closed database");
  Database second = OpenDatabase(file.path());
  EXPECT_TRUE(second.HasTable("Player Preferences"));
}

}  // namespace
}  // namespace velmora
