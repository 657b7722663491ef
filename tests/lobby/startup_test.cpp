/*
 * Runs the program's Main entry against the lobby fixture in four cases: a fresh database, screens
 * at or just over the 800 by 600 pixel threshold, a database already locked by another process,
 * and a database file holding garbage. Each case checks which forms exist or are visible, which
 * message boxes were raised and what is left in the database file.
 */
#include <fcntl.h>
#include <sys/file.h>

#include <fstream>

#include "lobby/startup/startup_main.h"
#include "lobby_fixture.h"

namespace velmora {
namespace {

TEST_F(LobbyTest, StartsOnAFreshDatabaseWithTheSplashAndTheHeroProfile) {
  Main();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(frmSplashscreen->Visible());
  EXPECT_TRUE(frmMainSignUp->Loaded());
  EXPECT_FALSE(frmMainSignUp->Visible());
  EXPECT_FALSE(frmScreenResolutionAdvisement.Exists());
  // A fresh database yields the single profile "Hero". The profile name list starts with an empty
  // entry.
  EXPECT_EQ(udtPreferences.strHumanPlayerName, "Hero");
  EXPECT_EQ(strProfileNames, (std::vector<std::string>{"", "Hero"}));
  EXPECT_EQ(udtNicknames[128].strNickname, "Quellstar");
  EXPECT_FALSE(booGMMode || booUseAILogicForHumanPlay || booDealAllCardsFaceup ||
               booDeactivateHumanProfiling);
  EXPECT_EQ(udtCards[52].strCardCode, "As");
}

TEST_F(LobbyTest, ScreensLargerThanEightHundredBySixHundredGetTheAdviceFirst) {
  struct Case {
    int32_t width, height;
    bool advised;
  };
  // At 15 twips per pixel, 12000 by 9000 is exactly 800 by 600 and gets no advice. One twip more
  // in either direction does.
  const Case cases[] = {{12000, 9000, false}, {12001, 9000, true}, {12000, 9001, true}};
  for (const Case& c : cases) {
    // Forms and the instance lock are reset so that each case runs Main as a first start.
    ResetForms();
    ReleaseInstanceLock();
    Screen.Width = c.width;
    Screen.Height = c.height;
    bool advised = false;
    onEvents = [&] {
      if (frmScreenResolutionAdvisement.Exists() && frmScreenResolutionAdvisement->Visible()) {
        advised = true;
        // The advice must come before the splash is created.
        EXPECT_FALSE(frmSplashscreen.Exists());
        Click(frmScreenResolutionAdvisement->cmdExit);
      }
    };
    Main();
    EXPECT_EQ(advised, c.advised) << c.width << " x " << c.height;
    EXPECT_TRUE(frmSplashscreen->Visible());
  }
}

TEST_F(LobbyTest, ASecondCopyEndsAtOnceWithoutAWordOrTouchingTheDatabase) {
  EnsureGameDatabase();
  const std::string before = Bytes(GameDatabasePath());
  // An exclusive non-blocking flock on the database file stands for a running copy. It is held
  // until Main returns.
  const int first = ::open(GameDatabasePath().c_str(), O_RDONLY);
  ASSERT_GE(first, 0);
  ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
  Main();
  ::close(first);
  EXPECT_TRUE(ProgramEndRequested());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(frmSplashscreen.Exists());
  EXPECT_EQ(Bytes(GameDatabasePath()), before);
}

TEST_F(LobbyTest, ADamagedDatabaseIsReportedOnceAtStartUp) {
  std::ofstream(GameDatabasePath()) << "this is not a database";
  Main();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Corrupted Data");
  EXPECT_TRUE(frmMainSignUp->Loaded());
  // The file must still have content after the corruption is reported.
  EXPECT_EQ(std::ifstream(GameDatabasePath()).rdbuf()->in_avail() > 0, true);
}

}  // namespace
}  // namespace velmora
