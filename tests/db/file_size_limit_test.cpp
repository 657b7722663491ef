// A write the file-size limit (`ulimit -f`, RLIMIT_FSIZE) refuses is told apart from a failing
// disk, and leaves the file exactly as it was, with no journal to roll back: whether the
// database file would grow past the limit, the file is larger than the limit already, or the
// journal reaches it. Each cause of a database failure comes from its SQLite code or errno.
#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/db_failure.h"
#include "platform/process_start.h"
#include "temp_database.h"
#include "tests/support/lowered_file_size_limit.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::TempFile;
using testing::TestSchema;

const char* Name(DbFailure cause) {
  switch (cause) {
    case DbFailure::Other:
      return "Other";
    case DbFailure::NoSpace:
      return "NoSpace";
    case DbFailure::InUse:
      return "InUse";
    case DbFailure::NoAccess:
      return "NoAccess";
    case DbFailure::DiskError:
      return "DiskError";
    case DbFailure::FileSizeLimit:
      return "FileSizeLimit";
  }
  return "?";
}

TEST(DbFailureCause, EachSqliteCodeHasItsCause) {
  const struct {
    int code;
    int systemError;  // the errno behind it, 0 when none is known
    DbFailure cause;
  } cases[] = {
      {SQLITE_FULL, 0, DbFailure::NoSpace},
      {SQLITE_BUSY, 0, DbFailure::InUse},
      {SQLITE_LOCKED, 0, DbFailure::InUse},
      {SQLITE_READONLY, 0, DbFailure::NoAccess},
      {SQLITE_READONLY_DBMOVED, 0, DbFailure::NoAccess},
      {SQLITE_CANTOPEN, 0, DbFailure::NoAccess},
      {SQLITE_PERM, 0, DbFailure::NoAccess},
      {SQLITE_IOERR, 0, DbFailure::DiskError},
      {SQLITE_IOERR_WRITE, EIO, DbFailure::DiskError},
      {SQLITE_IOERR_FSYNC, EIO, DbFailure::DiskError},
      // A write past the file-size limit: SQLite's I/O error, with EFBIG behind it.
      {SQLITE_IOERR, EFBIG, DbFailure::FileSizeLimit},
      {SQLITE_IOERR_WRITE, EFBIG, DbFailure::FileSizeLimit},
      {SQLITE_IOERR_TRUNCATE, EFBIG, DbFailure::FileSizeLimit},
      // EFBIG says nothing of another code.
      {SQLITE_FULL, EFBIG, DbFailure::NoSpace},
      {SQLITE_CORRUPT, EFBIG, DbFailure::Other},
      {SQLITE_CORRUPT, 0, DbFailure::Other},
      {SQLITE_NOTADB, 0, DbFailure::Other},
      {SQLITE_ERROR, 0, DbFailure::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(sqlite3_errstr(c.code)) + ", errno " + std::to_string(c.systemError));
    EXPECT_STREQ(Name(FailureOfSqlite(c.code, c.systemError)), Name(c.cause));
  }
}

TEST(DbFailureCause, EachErrnoHasItsCause) {
  const struct {
    int error;
    DbFailure cause;
  } cases[] = {
      {ENOSPC, DbFailure::NoSpace},      {EDQUOT, DbFailure::NoSpace},
      {EACCES, DbFailure::NoAccess},     {EPERM, DbFailure::NoAccess},
      {EROFS, DbFailure::NoAccess},      {EIO, DbFailure::DiskError},
      {EFBIG, DbFailure::FileSizeLimit}, {ENOENT, DbFailure::Other},
      {EINVAL, DbFailure::Other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.error));
    EXPECT_STREQ(Name(FailureOfErrno(c.error)), Name(c.cause));
  }
}

// As SQLite judges it: a journal there, not empty, whose first byte is not zero.
bool HotJournal(const fs::path& journal) {
  std::ifstream file(journal, std::ios::binary);
  char first = 0;
  return file && file.get(first) && first != 0;
}

class WritePastTheLimit : public ::testing::Test {
 protected:
  // As the program starts: a write past the limit fails (EFBIG) instead of ending the process.
  void SetUp() override {
    IgnoreFileSizeSignal();
    CreateDatabase(file_.path(), TestSchema());
    // 160 rows of 1,500 bytes each: a file of some 60 pages.
    SQLite::Database db(file_.path().string(), SQLite::OPEN_READWRITE);
    db.exec(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 159) "
        "INSERT INTO \"Every Type\" (Memo) SELECT printf('%.1500c', char(97 + i % 26)) FROM n");
  }

  // Runs `write` under a file-size limit of `bytes` and returns the cause of its failure,
  // nothing when it did not fail; then checks that the file is as it was, whole, without a
  // journal to roll back, and still takes writes.
  std::optional<DbFailure> UnderTheLimit(uintmax_t bytes, const std::function<void()>& write) {
    const std::string before = file_.Bytes();
    std::optional<DbFailure> cause;
    {
      LoweredFileSizeLimit limit(bytes);
      EXPECT_TRUE(limit.Set());
      try {
        write();
      } catch (const DatabaseError& e) {
        cause = e.Cause();
      }
    }
    // Looked at before anything opens the file: an opener would roll a hot journal back.
    EXPECT_FALSE(HotJournal(file_.Journal()));
    EXPECT_TRUE(file_.Bytes() == before) << "the file was changed";
    Database db = OpenDatabase(file_.path());
    EXPECT_NO_THROW(db.VerifyIntegrity());
    Recordset rs = db.OpenRecordset("Every Type");
    EXPECT_EQ(rs.RecordCount(), 160);
    rs.AddNew();
    rs.SetField("Text", std::string("after"));
    EXPECT_NO_THROW(rs.Update());
    return cause;
  }

  TempFile file_;
};

// The new row's pages would take the file past the limit: the commit fails on them.
TEST_F(WritePastTheLimit, TheFileWouldGrowPastIt) {
  const uintmax_t size = fs::file_size(file_.path());
  const std::optional<DbFailure> cause = UnderTheLimit(size + 100, [&] {
    Database db = OpenDatabase(file_.path());
    Recordset rs = db.OpenRecordset("Every Type");
    rs.AddNew();
    rs.SetField("Memo", std::string(20000, 'z'));
    rs.Update();
  });
  ASSERT_TRUE(cause.has_value());
  EXPECT_STREQ(Name(*cause), "FileSizeLimit");
}

// The file is larger than the limit already (lowered while the program runs): the last row's
// page lies past it, the file's first page before it. The commit writes the first page, then
// fails on the last one; the rollback writes both back, and the last one, never changed, is
// found already there, so the rollback completes.
TEST_F(WritePastTheLimit, TheFileIsLargerThanItAlready) {
  const uintmax_t size = fs::file_size(file_.path());
  const std::optional<DbFailure> cause = UnderTheLimit(size / 2, [&] {
    Database db = OpenDatabase(file_.path());
    Recordset rs = db.OpenRecordset("Every Type");
    for (int32_t i = 1; i < rs.RecordCount(); ++i) rs.MoveNext();
    rs.Edit();
    rs.SetField("Long", 7);
    rs.Update();
  });
  ASSERT_TRUE(cause.has_value());
  EXPECT_STREQ(Name(*cause), "FileSizeLimit");
}

// A change of many pages: the journal, which holds each page as it was, reaches the limit
// before the file is written at all.
TEST_F(WritePastTheLimit, TheJournalReachesIt) {
  const std::optional<DbFailure> cause = UnderTheLimit(10000, [&] {
    Database db = OpenDatabase(file_.path());
    std::vector<int64_t> keys;
    for (int64_t key = 1; key <= 160; ++key) keys.push_back(key);
    db.DeleteRowsByKey("Every Type", "ID", keys);
  });
  ASSERT_TRUE(cause.has_value());
  EXPECT_STREQ(Name(*cause), "FileSizeLimit");
}

}  // namespace
}  // namespace velmora
