// Where the game database lives when the program's folder cannot be written to: the user's
// own database comes along to the data folder, never a fresh one in its place.
#include "database_place_fixture.h"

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

}  // namespace
}  // namespace velmora
