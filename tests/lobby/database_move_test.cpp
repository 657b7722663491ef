// The database carried over to the data folder: the copy is one the user can write, or it is
// not kept; once kept, it stays the database in use.
#include "core/default_preferences.h"
#include "database_place_fixture.h"
#include "first_copy.h"

namespace velmora {
namespace {

constexpr fs::perms kReadOnly =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms kUsual = kReadOnly | fs::perms::owner_write;

class DatabaseMoveTest : public DatabasePlaceTest {
 protected:
  // In the child: a profile played meanwhile is saved into the database in use.
  std::function<std::string()> SaveNadia() {
    return [this] {
      const size_t shown = Boxes().size();
      SetDefaultPreferences();
      udtPreferences.strHumanPlayerName = "Nadia";
      SavePlayerPreferences("Nadia");
      return Boxes().size() == shown ? std::string(", Nadia saved")
                                     : ", Nadia not saved [" + Boxes().back().title + "]";
    };
  }
  std::vector<std::string> FilesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

TEST_F(DatabaseMoveTest, AReadOnlyDatabaseIsCopiedAsAFileTheUserCanWrite) {
  GiveToPlainUser(Beside(), kReadOnly);
  PlainStart how = WritableProgramFolder();
  how.then = SaveNadia();
  const std::optional<std::string> first = StartAsPlainUser(how);
  if (!first) GTEST_SKIP() << "no user without root's rights to run as";
  EXPECT_EQ(*first, "ran [Game Database Moved, both places] Hero Marion, Nadia saved");
  EXPECT_NE(fs::status(Moved()).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(Bytes(Beside()), original_);
  EXPECT_EQ(StartAsPlainUser(WritableProgramFolder()), "ran Hero Marion Nadia");
}

TEST_F(DatabaseMoveTest, ACopyTheUserCannotWriteIsNeverAdopted) {
  // The user's new files are read-only for them (umask 0222); the folder for the copy is
  // there and theirs.
  GiveToPlainUser(Beside(), kReadOnly);
  fs::create_directories(Moved().parent_path());
  GiveToPlainUser(Moved().parent_path(), fs::perms::all);
  const std::optional<std::string> seen = StartAsPlainUser(WritableProgramFolder(0222));
  if (!seen) GTEST_SKIP() << "no user without root's rights to run as";
  ExpectEndedLeavingBothPlaces(*seen);
  EXPECT_EQ(FilesIn(Moved().parent_path()), std::vector<std::string>{});
}

// Once the data folder holds the user's database, a program folder that can be written
// again does not send the program back to the file beside it (or to a fresh one there).
TEST_F(DatabaseMoveTest, TheDatabaseInTheDataFolderStaysInUse) {
  struct Case {
    const char* name;
    bool databaseBesideProgram;
    const char* firstStart;
    const char* secondStart;
  };
  const Case cases[] = {
      {"copied from beside the program", true,
       "ran [Game Database Moved, both places] Hero Marion, Nadia saved", "ran Hero Marion Nadia"},
      {"made in the data folder", false, "ran Hero, Nadia saved", "ran Hero Nadia"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    if (!c.databaseBesideProgram) fs::remove(Beside());
    const std::optional<std::string> first = StartAsPlainUser(ThenRun(SaveNadia()));
    if (!first) GTEST_SKIP() << "no user without root's rights to run as";
    EXPECT_EQ(*first, c.firstStart);
    // The user may write the program's folder and the file beside it again.
    if (c.databaseBesideProgram) GiveToPlainUser(Beside(), kUsual);
    EXPECT_EQ(StartAsPlainUser(WritableProgramFolder()), c.secondStart);
    EXPECT_EQ(fs::exists(Beside()), c.databaseBesideProgram);
    if (c.databaseBesideProgram) {
      EXPECT_EQ(Bytes(Beside()), original_);
    }
  }
}

// The copy that carried the database over holds the copy's lock: a second copy started the
// same way finds it taken and ends without a word, and copies nothing more.
TEST_F(DatabaseMoveTest, TheCopyThatCarriedTheDatabaseOverHoldsIt) {
  fs::permissions(program_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
  FirstCopy first(
      [] {
        Main();
        return !ProgramEndRequested();
      },
      true);
  if (!first.Running()) GTEST_SKIP() << "no user without root's rights to run as";
  EXPECT_EQ(StartAsPlainUser(), "ended");
  EXPECT_EQ(FilesIn(Moved().parent_path()),
            (std::vector<std::string>{kGameDatabaseFileName,
                                      std::string(kGameDatabaseFileName) + "-origin"}));
}

// The database beside the program is read-only and the data folder cannot be written: the
// box that ends the program says so, naming both places, rather than speaking of a lock.
TEST_F(DatabaseMoveTest, NoPlaceForTheCopyEndsWithTheGameDatabaseBox) {
  GiveToPlainUser(Beside(), kReadOnly);
  fs::permissions(data_, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const std::optional<std::string> seen = StartAsPlainUser(WritableProgramFolder());
  if (!seen) GTEST_SKIP() << "no user without root's rights to run as";
  ExpectEndedLeavingBothPlaces(*seen);
}

}  // namespace
}  // namespace velmora
