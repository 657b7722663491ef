// Whether a write the file-size limit refused would pass once the soft limit is raised to the
// hard one is judged by where that write would have ended its file, not by one byte past the
// database: a soft limit below a hard one that the write needs more than lasts the whole run,
// as the hard one does, and where the judgement says raising helps, raising does.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/database_messages.h"
#include "core/game_database.h"
#include "platform/file_size_limit.h"
#include "platform/process_start.h"
#include "tests/core_db/db_fixture.h"
#include "tests/lobby/another_user.h"

namespace velmora::testing {
namespace {

// A row of 20,000 bytes: the file grows by several pages past its end.
void ArchiveALongHand() {
  Database db = OpenGameDatabase();
  Recordset archive = db.OpenRecordset("Hand Archive");
  archive.AddNew();
  archive.SetField("HandDataText", std::string(20000, 'x'));
  archive.Update();
  archive.Close();
  db.Close();
}

// What the failure is judged to be, then what raising the soft limit to the hard one does.
std::string JudgedThenRaised() {
  std::string judged;
  try {
    ArchiveALongHand();
    return "written under the limit";
  } catch (const std::exception&) {
    judged = FailureLastsThisRun() ? "lasts this run" : "passes once raised";
  }
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = limit.rlim_max;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return judged + ", not raised";
  try {
    ArchiveALongHand();
    return judged + ", then written";
  } catch (const std::exception&) {
    return judged + ", then refused again";
  }
}

// The soft limit 100 bytes past the file; the hard one as far past it as each case says (or
// none). Each case runs in a process of its own, as a hard limit lowered there stays; the row a
// case writes stays in the file, so each measures the file anew.
TEST_F(GameDatabaseTest, ARefusedWriteLastsThisRunWhereItNeedsMoreThanTheHardLimit) {
  EnsureGameDatabase();
  constexpr rlim_t kNone = RLIM_INFINITY;
  const struct {
    const char* what;
    rlim_t hardPast;
    const char* told;
  } cases[] = {
      {"no hard limit", kNone, "passes once raised, then written"},
      {"a hard limit with room for the row", 1 << 20, "passes once raised, then written"},
      {"the soft limit is the hard one", 100, "lasts this run, then refused again"},
      {"a hard limit the first refused page would pass", 4095,
       "lasts this run, then refused again"},
      // The commit's first page past the soft limit fits under the hard one, its others not.
      {"a hard limit the rest of the commit would pass", 4096,
       "lasts this run, then refused again"},
  };
  IgnoreFileSizeSignal();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<std::string> told = RunInChild(
        [&] {
          KeepFileSizeLimitAtStart();
          const auto size = static_cast<rlim_t>(std::filesystem::file_size(DbPath()));
          const rlimit lowered{size + 100, c.hardPast == kNone ? kNone : size + c.hardPast};
          if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) return std::string("not set");
          return JudgedThenRaised();
        },
        false);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told, c.told);
  }
}

// A limit that stops the game database being made, wherever in the making it stops: the
// program tells why and leaves nothing of the attempt in the folder, so the next start makes the
// file anew. (The file is built under a name of its own and renamed into place when complete.)
TEST_F(GameDatabaseTest, AFileSizeLimitThatStopsTheMakingLeavesNothingBehind) {
  IgnoreFileSizeSignal();
  for (const rlim_t limit : {rlim_t{2048}, rlim_t{20480}, rlim_t{40960}, rlim_t{53248}}) {
    SCOPED_TRACE(limit);
    const std::optional<std::string> left = RunInChild(
        [&] {
          const rlimit lowered{limit, limit};
          if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) return std::string("not set");
          std::string told = "made";
          try {
            EnsureGameDatabase();
          } catch (const std::exception&) {
            told = "refused";
          }
          for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            told += ", " + entry.path().filename().string() + " left";
          }
          return told;
        },
        false);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(*left, "refused");
  }
}

}  // namespace
}  // namespace velmora::testing
