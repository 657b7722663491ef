// A database that is sound but cannot be used is reported for what it is (a full disk, a file
// another program holds, a file or folder the user may not write) with what the user can do,
// never as corrupt data to re-install; and Play after a start-up that read no profile says
// that, not that the blinds are bad.
#include <sys/stat.h>

#include "another_user.h"
#include "core/blind_structures.h"
#include "engine/event_end/history_records.h"
#include "full_disk.h"
#include "lobby/event_launch/event_launch.h"
#include "lobby/main_screen/main_screen.h"
#include "lobby/startup/startup_main.h"
#include "lobby_fixture.h"
#include "tests/core_db/db_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::string kFullDisk =
    "Velmora could not write to its game database because the disk it is on is full:";
const std::string kFullDiskRemedy =
    "Nothing in the file was changed. Free some space on that disk, then try again; your\r\n"
    "profiles and history are still there.";
const std::string kInUse =
    "Velmora could not use its game database because another program has it open:";
const std::string kInUseRemedy =
    "Nothing in the file was changed. Close the other program (or the other copy of\r\n"
    "Velmora) that has the file open, then try again.";
const std::string kNoAccess =
    "Velmora is not allowed to write to its game database, or to the folder it is in:";
const std::string kNoAccessRemedy =
    "Nothing in the file was changed. Make the file and its folder readable and writable\r\n"
    "for your user account (or ask whoever looks after this computer), then restart Velmora.";

std::string Told(const std::vector<MsgBoxCall>& boxes) {
  std::string told;
  for (const MsgBoxCall& box : boxes) told += "[" + box.title + "]\r\n" + box.prompt + "\r\n";
  return told;
}

// The condition a case runs its procedure under, in the child process.
using Condition = std::function<void(const std::function<void()>& procedure)>;

void OnAFullDisk(const std::function<void()>& procedure) {
  FullDisk full;
  procedure();
}

void WhileAnotherProgramHoldsTheFile(const std::function<void()>& procedure) {
  Database other = OpenDatabase(GameDatabasePath());
  procedure();
}

void AsItIs(const std::function<void()>& procedure) {
  procedure();
}

class DatabaseFailureMessages : public LobbyTest {
 protected:
  // The boxes `procedure` shows under `condition`, and whether the file stayed as it was; in
  // a child process, as the plain user when `asPlainUser` (nothing when there is none).
  std::optional<std::string> Run(const std::function<void()>& procedure, const Condition& condition,
                                 bool asPlainUser = false) {
    const std::string before = testing::Bytes(GameDatabasePath());
    return RunInChild(
        [&] {
          condition(procedure);
          return Told(Boxes()) +
                 (testing::Bytes(GameDatabasePath()) == before ? "unchanged" : "changed");
        },
        asPlainUser);
  }
  std::string Expected(const std::string& happened, const std::string& remedy,
                       const std::string& undone) {
    return "[Cardroom Manager]\r\n" + happened + "\r\n" + GameDatabasePath().string() + "\r\n" +
           remedy + (undone.empty() ? "" : "\r\n" + undone) + "\r\nunchanged";
  }
  // The file and its folder belong to the plain user, with these modes.
  void GiveToPlainUser(fs::perms file, fs::perms folder) {
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(GameDatabasePath().c_str(), 65534, 65534), 0);
      ASSERT_EQ(::chown(folder_.c_str(), 65534, 65534), 0);
    }
    fs::permissions(GameDatabasePath(), file);
    fs::permissions(folder_, folder);
  }
};

void SaveChangedPreferences() {
  ++udtPreferences.lngDecisionTimerValue;
  SavePlayerPreferences("Hero");
}

TEST_F(DatabaseFailureMessages, EachCauseIsToldWithWhatTheUserCanDo) {
  constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::others_read;
  constexpr fs::perms kReadOnlyFolder = kReadOnly | fs::perms::owner_exec | fs::perms::others_exec;
  struct Case {
    const char* name;
    Condition condition;
    std::optional<std::pair<fs::perms, fs::perms>> plainUserModes;  // file, folder
    const std::string& happened;
    const std::string& remedy;
  };
  const Case cases[] = {
      {"a full disk", OnAFullDisk, std::nullopt, kFullDisk, kFullDiskRemedy},
      {"a file another program holds open", WhileAnotherProgramHoldsTheFile, std::nullopt, kInUse,
       kInUseRemedy},
      {"a read-only file", AsItIs, std::pair{kReadOnly, fs::perms::all}, kNoAccess,
       kNoAccessRemedy},
      {"a read-only folder", AsItIs, std::pair{kReadOnly | fs::perms::owner_write, kReadOnlyFolder},
       kNoAccess, kNoAccessRemedy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LoadLastActiveProfile();
    ASSERT_TRUE(Boxes().empty());
    if (c.plainUserModes) GiveToPlainUser(c.plainUserModes->first, c.plainUserModes->second);
    const std::optional<std::string> told =
        Run(SaveChangedPreferences, c.condition, c.plainUserModes.has_value());
    fs::permissions(folder_, fs::perms::all);
    if (!told) GTEST_SKIP() << "no user without root's rights to run as";
    EXPECT_EQ(*told, Expected(c.happened, c.remedy, "Your preferences were not saved."));
  }
}

// Each procedure adds what it could not do; a load adds nothing.
TEST_F(DatabaseFailureMessages, TheBoxSaysWhatWasNotDone) {
  struct Case {
    const char* name;
    std::function<void()> run;
    std::string undone;
  };
  const Case cases[] = {
      {"save the preferences", SaveChangedPreferences, "Your preferences were not saved."},
      {"save a blind structure", [] { SaveBlindStructure("Mine", 1500, 10); },
       "Your new blind structure was not saved."},
      {"read the profile names", [] { LoadProfileNames(); }, ""},
  };
  LoadLastActiveProfile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.run, OnAFullDisk),
              c.undone.empty() ? "unchanged" : Expected(kFullDisk, kFullDiskRemedy, c.undone));
    EXPECT_EQ(Run(c.run, WhileAnotherProgramHoldsTheFile),
              Expected(kInUse, kInUseRemedy, c.undone));
  }
}

// An event's end refused by a cause the user can set right is kept: the remedy ends in Retry,
// and the box says what Cancel costs before it is pressed.
TEST_F(DatabaseFailureMessages, ARefusedEndOffersRetryWithTheRemedy) {
  LoadLastActiveProfile();
  const auto end = [this] {
    udtEvent.strGameType = "Tournament";
    udtEvent.lngTotalPlayers = 9;
    dialogs_->Answer(vbCancel);
    EXPECT_EQ(RecordEventEnd(1, 10), EventEndRecord::kLetGo);
  };
  const std::string undone =
      "Your result of this Tournament, 1st of 9 (prize $10.00), is not recorded yet.\r\n"
      "Cancel leaves the table, and this result will not be in your history.";
  const std::string retry = "press Retry.";
  EXPECT_EQ(Run(end, OnAFullDisk),
            Expected(kFullDisk,
                     "Nothing in the file was changed. Free some space on that disk, "
                     "then " +
                         retry,
                     undone));
  EXPECT_EQ(Run(end, WhileAnotherProgramHoldsTheFile),
            Expected(kInUse, kInUseRemedy.substr(0, kInUseRemedy.size() - 10) + retry, undone));
}

// Escape and the close box press Retry; while the disk stays full that Retry is refused again,
// and the box comes back saying so, with the result still kept, until Cancel lets it go.
TEST_F(DatabaseFailureMessages, ARetryRefusedAgainSaysSoAndKeepsTheResult) {
  LoadLastActiveProfile();
  const auto end = [this] {
    udtEvent.strGameType = "Tournament";
    udtEvent.lngTotalPlayers = 9;
    dialogs_->Answer(vbRetry).Answer(vbCancel);
    EXPECT_EQ(RecordEventEnd(1, 10), EventEndRecord::kLetGo);
    for (const MsgBoxCall& box : Boxes()) EXPECT_EQ(box.buttons, vbRetryCancel | vbNoDismiss);
  };
  const std::string box = Expected(
      kFullDisk, "Nothing in the file was changed. Free some space on that disk, then press Retry.",
      "Your result of this Tournament, 1st of 9 (prize $10.00), is not recorded yet.\r\n"
      "Cancel leaves the table, and this result will not be in your history.");
  const std::string first = box.substr(0, box.size() - std::string("unchanged").size());
  EXPECT_EQ(
      Run(end, OnAFullDisk),
      first +
          "[Cardroom Manager]\r\nVelmora tried once more to record this result (its 2nd try), but "
          "the game database still cannot be used.\r\n\r\n" +
          first.substr(std::string("[Cardroom Manager]\r\n").size()) + "unchanged");
}

TEST_F(DatabaseFailureMessages, AStartUpOnAFullDiskMakesNoFileAndSaysWhy) {
  EXPECT_EQ(Run(Main, OnAFullDisk), "[Cardroom Manager]\r\n" + kFullDisk + "\r\n" +
                                        GameDatabasePath().string() + "\r\n" + kFullDiskRemedy +
                                        "\r\nunchanged");
  EXPECT_FALSE(fs::exists(GameDatabasePath()));
}

// Start-up could not read the profile (another program held the file); the user picks the
// cash game, whose blank blinds are below the minimums, and presses Play.
TEST_F(DatabaseFailureMessages, PlayAfterAFailedStartUpSaysTheProfileWasNotRead) {
  EnsureGameDatabase();
  {
    Database other = OpenDatabase(GameDatabasePath());
    Main();
  }
  frmMainSignUp->Show(vbModeless);
  Click(frmMainSignUp->optGameType[3]);
  const size_t shown = Boxes().size();
  frmMainSignUp_cmdPlayEvent_Click();
  ASSERT_EQ(Boxes().size(), shown + 1);
  EXPECT_EQ(Boxes().back().title, "Cardroom Manager");
  EXPECT_EQ(Boxes().back().prompt,
            "No event can start: your player profile could not be read from the game database "
            "when\r\nVelmora started, so there are no settings to play it with. Close Velmora "
            "and start it\r\nagain once the database can be read; your profile is still stored "
            "there.");
  EXPECT_EQ(udtPreferences.lngCashGameBigBlindSize, 0);
  EXPECT_FALSE(frmTable.Exists() && frmTable->Visible());
  EXPECT_TRUE(frmMainSignUp->Enabled);

  // Saving says plainly which profile could not be read.
  Click(frmMainSignUp->cmdSaveProfile);
  EXPECT_EQ(Boxes().back().prompt.substr(0, Boxes().back().prompt.find('\r')),
            "Your preferences were not saved: your player profile could not be read from the "
            "database,");
}

}  // namespace
}  // namespace velmora
