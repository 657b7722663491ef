// Where the game database lives when the program's folder cannot be written to: the user's
// own database comes along to the data folder, never a fresh one in its place.
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "database_place_fixture.h"
#include "engine/between_hands/hand_history_file.h"

namespace velmora {
namespace {

TEST_F(DatabasePlaceTest, AWritableProgramFolderKeepsTheDatabaseBesideTheProgram) {
  EXPECT_EQ(GameDatabasePath(), Beside());
  EXPECT_FALSE(AdoptDatabaseBesideProgram());
  EXPECT_FALSE(fs::exists(Moved()));
}

TEST_F(DatabasePlaceTest, TheUsersDatabaseIsCopiedToTheDataFolderAndTheUserToldOnce) {
  const std::optional<std::string> first = StartAsPlainUser();
  if (!first) GTEST_SKIP() << "no user without root's rights to run as";
  EXPECT_EQ(*first, "ran [Game Database Moved, both places] Hero Marion");
  EXPECT_EQ(Bytes(Beside()), original_);
  ASSERT_TRUE(fs::exists(Moved()));

  // The next start uses the copy and says nothing more.
  EXPECT_EQ(StartAsPlainUser(), "ran Hero Marion");
}

TEST_F(DatabasePlaceTest, ADatabaseThatCannotBeCopiedEndsTheProgramWithoutAFreshOne) {
  // The database of a run as root, which only root may read.
  if (::geteuid() != 0) GTEST_SKIP() << "the database's owner can always read it";
  fs::permissions(Beside(), fs::perms::owner_read | fs::perms::owner_write);
  const std::optional<std::string> seen = StartAsPlainUser();
  if (!seen) GTEST_SKIP() << "no user without root's rights to run as";
  ExpectEndedLeavingBothPlaces(*seen);
}

// Start-up settles the database's place for the whole run. The plain user's own file beside a
// program folder they can write is made read-only (chmod 444) between two hands: the event's
// hands stay in one folder beside it, and the failed write names that file as one Velmora may
// not write to, instead of sending the rest of the run to a database in the data folder.
TEST_F(DatabasePlaceTest, AFileMadeReadOnlyWhileRunningStaysTheOneInUse) {
  GiveToPlainUser(Beside(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
  const fs::path besideHands = program_ / kHandHistoriesFolderName;
  const fs::path movedHands = Moved().parent_path() / kHandHistoriesFolderName;
  PlainStart how = WritableProgramFolder();
  how.then = [&] {
    udtPreferences.booRecordSessionHands = true;
    udtEvent.strGameType = "Tournament";
    StartHandHistoryFile();
    RecordHandInHistoryFile("First hand");
    fs::permissions(Beside(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    RecordHandInHistoryFile("Second hand");
    const size_t shown = Boxes().size();
    SavePlayerPreferences(udtPreferences.strHumanPlayerName);
    std::string seen = ", hands:";
    for (const fs::path& folder : {besideHands, movedHands}) {
      std::error_code ignored;
      for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const std::string text = Bytes(entry.path());
        seen += folder == besideHands ? " beside the program" : " in the data folder";
        for (const char* hand : {"First hand", "Second hand"}) {
          if (text.find(hand) != std::string::npos) seen += std::string(" [") + hand + "]";
        }
      }
    }
    for (size_t i = shown; i < Boxes().size(); ++i) {
      const std::string& prompt = Boxes()[i].prompt;
      seen += "; " + Boxes()[i].title;
      if (prompt.find("not allowed to write") != std::string::npos) seen += ", not allowed";
      if (prompt.find(Beside().string()) != std::string::npos) seen += ", the file beside";
      if (prompt.find(Moved().string()) != std::string::npos) seen += ", the data folder's";
    }
    return seen;
  };
  const std::optional<std::string> seen = StartAsPlainUser(how);
  if (!seen) GTEST_SKIP() << "no user without root's rights to run as";
  EXPECT_EQ(*seen,
            "ran Hero Marion, hands: beside the program [First hand] [Second hand]; Cardroom "
            "Manager, not allowed, the file beside");
  EXPECT_FALSE(fs::exists(Moved()));
}

}  // namespace
}  // namespace velmora
