// The windows whose own failure box calls the data corrupt (or advises re-installing) tell a
// full disk, a file another program holds and a file this user may not write for what they
// are, with what was left undone; a damaged file still gets the window's own box. Here because
// this program links every window: the table's, the lobby's and the history's.
#include <sys/wait.h>
#include <unistd.h>

#include "core/blind_structures.h"
#include "history/frmHandArchiveReview.h"
#include "history_fixture.h"
#include "lobby/event_setup/frmTournamentSetup.h"
#include "lobby/main_screen/main_screen.h"
#include "lobby/structure_editor/frmCreateNewBlindStructure.h"
#include "table/commands/hand_archive.h"
#include "table/commands/preference_panel.h"
#include "tests/core_db/db_fixture.h"
#include "tests/lobby/another_user.h"
#include "tests/lobby/full_disk.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// Keeps the game database open, with the exclusive lock every opener takes, in a process of
// its own until destroyed.
class HeldByAnotherProcess {
 public:
  HeldByAnotherProcess() {
    int ready[2];
    int release[2];
    if (::pipe(ready) != 0) return;
    if (::pipe(release) != 0) return;
    holder_ = ::fork();
    if (holder_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      char byte = 1;
      try {
        Database db = OpenGameDatabase();
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        // Until the test closes its end of the pipe.
        if (::read(release[0], &byte, 1) < 0) ::_exit(1);
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char byte = 0;
    held_ = holder_ > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
  }
  ~HeldByAnotherProcess() {
    if (release_ >= 0) ::close(release_);
    int status = 0;
    if (holder_ > 0) ::waitpid(holder_, &status, 0);
  }
  HeldByAnotherProcess(const HeldByAnotherProcess&) = delete;
  HeldByAnotherProcess& operator=(const HeldByAnotherProcess&) = delete;
  bool Held() const { return held_; }

 private:
  pid_t holder_ = -1;
  int release_ = -1;
  bool held_ = false;
};

// The blind-structure editor's own box for a command that failed.
std::string EditorFailureText(const std::string& command) {
  return "There was an error when you attempted to " + command +
         ", possibly resulting in\r\n"
         "corrupted data. It is recommended you back out of this screen, then come back to it\r\n"
         "in order to resync all variables. If the problem persists, reboot your computer, and\r\n"
         "restart Velmora.";
}

enum class Condition { FullDisk, InUse, ReadOnly };

struct ConditionCase {
  const char* name;
  Condition condition;
  DbFailure cause;
};

constexpr ConditionCase kConditions[] = {
    {"a full disk", Condition::FullDisk, DbFailure::NoSpace},
    {"a file another program holds", Condition::InUse, DbFailure::InUse},
    {"a read-only file", Condition::ReadOnly, DbFailure::NoAccess},
};

// A window's command that fails on the database, and the box it shows of its own.
struct Site {
  const char* name;
  std::function<void()> prepare;  // while the file can still be used
  std::function<void()> act;
  bool writes;  // a full disk or a read-only file fails only what writes
  std::string undone;
  std::string title;
  std::string text;
  std::string instead = "";  // what a read-only file's box advises in place of a restart
};

class DatabaseFailureSites : public HistoryTest {
 protected:
  void SetUp() override {
    HistoryTest::SetUp();
    ResetWindows();
    OpenMainScreen();
  }
  void TearDown() override {
    ResetWindows();
    HistoryTest::TearDown();
  }
  static void ResetWindows() {
    frmHandArchiveReview.Reset();
    frmCreateNewBlindStructure.Reset();
    frmTournamentSetup.Reset();
    frmTable.Reset();
  }

  // The last box `act` showed as "[title]" and its text, and whether the file stayed as it was;
  // run in a child process under `condition` (as a user whom file modes bind for a read-only
  // file), or nothing when it could not be run so.
  std::optional<std::string> RunUnder(Condition condition, const std::function<void()>& act) {
    std::optional<HeldByAnotherProcess> held;
    if (condition == Condition::InUse && !held.emplace().Held()) return std::nullopt;
    if (condition == Condition::ReadOnly) MakeReadOnlyForPlainUser();
    const std::string before = Bytes(GameDatabasePath());
    return RunInChild(
        [&] {
          const size_t shown = Boxes().size();
          {
            std::optional<FullDisk> full;
            if (condition == Condition::FullDisk) full.emplace();
            act();
          }
          return LastBox(shown) + (Bytes(GameDatabasePath()) == before ? "unchanged" : "changed");
        },
        condition == Condition::ReadOnly);
  }
  std::string LastBox(size_t shownBefore) const {
    if (Boxes().size() == shownBefore) return "no box\r\n";
    return "[" + Boxes().back().title + "]\r\n" + Boxes().back().prompt + "\r\n";
  }
  void MakeReadOnlyForPlainUser() {
    if (::geteuid() == 0) {
      ASSERT_EQ(::chown(GameDatabasePath().c_str(), 65534, 65534), 0);
      ASSERT_EQ(::chown(folder_.c_str(), 65534, 65534), 0);
    }
    fs::permissions(GameDatabasePath(), fs::perms::owner_read | fs::perms::others_read);
  }
  // The file no longer starts as a database does.
  void Damage() {
    std::string bytes = Bytes(GameDatabasePath());
    bytes.replace(0, 16, "not a database!!");
    WriteBytes(GameDatabasePath(), bytes);
  }

  void ArchiveAHand() { AddRow("Hand Archive", {{"HandDataText", std::string("Hand 1\r\n")}}); }
  HandArchiveReviewForm& OpenArchiveBrowser() {
    OpenHistory();
    frmHandArchiveReview->Show(vbModeless);
    return *frmHandArchiveReview;
  }

  std::vector<Site> Sites() {
    return {
        {"archiving a hand (F4)", [this] { dialogs_->AnswerInput("A note"); },
         [] { frmTable_cmdArchiveHand_Click(); }, true, "The hand was not archived.",
         "Software Error",
         "There was an error when attempting to perform the desired action. If this problem "
         "persists, or the software fails to perform properly, you may need to reinstall the "
         "application.",
         "Archive Hand again."},
        {"deleting the marked archived hands",
         [this] {
           ArchiveAHand();
           HandArchiveReviewForm& form = OpenArchiveBrowser();
           Click(form.cmdLoadArchive);
           Click(form.cmdMarkRecordForDelete);
           dialogs_->Answer(vbYes);
         },
         [] { Click(frmHandArchiveReview->cmdExit); }, true, "The marked hands were not deleted.",
         "Corrupted Data",
         "The marked hands could not all be deleted from the game database: 0 of 1 were "
         "deleted.",
         "open Hand Archive again and mark the hands for deletion."},
        {"loading the hand archive",
         [this] {
           ArchiveAHand();
           OpenArchiveBrowser();
         },
         [] { Click(frmHandArchiveReview->cmdLoadArchive); }, false, "", "Corrupted Data",
         "The hand archive could not be read from the game database. No hand was changed."},
        {"deleting all history of a game type",
         [this] {
           udtPreferences.strCurrentGameType = "Sit and Go";
           Add(SitAndGoRow{});
           OpenHistory();
           dialogs_->Answer(vbYes);
         },
         [] { Click(frmHistory->cmdDeleteAll); }, true, "No record was deleted.", "Corrupted Data",
         "The deletion could not be completed. Record(s) deleted before the error: 0.",
         "Delete All again."},
        {"deleting the highlighted history entries",
         [this] {
           udtPreferences.strCurrentGameType = "Sit and Go";
           Add(SitAndGoRow{});
           OpenHistory();
         },
         [] { Click(frmHistory->cmdDeleteEntry); }, true, "No record was deleted.",
         "Corrupted Data",
         "The deletion could not be completed. Record(s) deleted before the error: 0.",
         "Delete Entry(s) again."},
        {"deleting a blind structure",
         [this] {
           for (int32_t n = 1; n <= kBlindLevels; ++n) {
             udtEvent.lngLevelSmallBlinds[static_cast<size_t>(n)] = 10 * n;
             udtEvent.lngLevelBigBlinds[static_cast<size_t>(n)] = 20 * n;
           }
           ASSERT_TRUE(SaveBlindStructure("Mine", 0, 0));
           udtPreferences.strTournamentBlindStructureName = "Mine";
           udtPreferences.strCurrentGameType = "Tournament";
           frmCreateNewBlindStructure->Load();
           ASSERT_EQ(frmCreateNewBlindStructure->cboStructuresList.Text, "Mine");
           dialogs_->Answer(vbYes);
         },
         [] { Click(frmCreateNewBlindStructure->cmdDeleteStructure); }, true,
         "The structure was not deleted.", "Corrupted Data",
         EditorFailureText("delete a structure"), "Delete again."},
        {"saving a new blind structure",
         [] {
           CreateNewBlindStructureForm& form = *frmCreateNewBlindStructure;
           form.Load();
           for (int32_t n = 1; n <= kBlindLevels; ++n) {
             form.txtAnteIncreaseByRound[n].Text = "-";
             form.txtSmallBlindRoundIncrease[n].Text = std::to_string(10 * n);
             form.txtBigBlindRoundIncrease[n].Text = std::to_string(20 * n);
           }
           form.txtRecommendedHandsPerLevel.Text = "12";
           form.txtNewOrUpdatedStructureName.Text = "Mine";
         },
         [] { Click(frmCreateNewBlindStructure->cmdSaveNewBlindStructure); }, true,
         "Your new blind structure was not saved.", "Corrupted Data",
         std::string(kSaveBlindStructureErrorText), "Update/Save New Structure again."},
        {"viewing a structure in the editor", [] { frmCreateNewBlindStructure->Load(); },
         [] { frmCreateNewBlindStructure_cboStructuresList_Click(); }, false, "", "Corrupted Data",
         EditorFailureText("view your structures")},
        {"choosing a structure in a setup dialog", [] { frmTournamentSetup->Load(); },
         [] { frmTournamentSetup_cboStructuresList_Click(); }, false, "", "Corrupted Data",
         "There was an error when you attempted to change the structure, possibly resulting in\r\n"
         "corrupted data. Try backing out of this screen, then come back and try again. If that\r\n"
         "doesn't work it may be necessary to reboot your computer, then restart Velmora in "
         "order to\r\n"
         "resync all variables (assuming you haven't tampered with the Velmora files)."},
        {"opening a setup dialog", [] {}, [] { frmTournamentSetup->Load(); }, false, "",
         "Software Error",
         "There was an error when attempting to perform the desired action. If this problem "
         "persists, or the software fails to perform properly, you may need to reinstall the "
         "application."},
        {"starting an event (Play)", [] { udtPreferences.strCurrentGameType = "Tournament"; },
         [] { frmMainSignUp_cmdPlayEvent_Click(); }, false, "The event was not started.",
         "Corrupted Data",
         "There was an error when you attempted to begin a new game, possibly resulting in\r\n"
         "corrupted data. It is recommended you close down the program and reboot your "
         "computer,\r\n"
         "then restart Velmora in order to resync all variables."},
        {"accepting the table's options", [] { ++udtPreferences.lngDecisionTimerValue; },
         [] { frmTable_cmdUpdatePreferenceChanges_Click(); }, true,
         "Your preferences were not saved.", "Corrupted Data",
         std::string(kSavePreferencesErrorText), "Accept Current Options again."},
    };
  }
};

TEST_F(DatabaseFailureSites, EachCauseIsToldWithWhatWasNotDone) {
  for (const Site& site : Sites()) {
    for (const ConditionCase& c : kConditions) {
      if (c.condition != Condition::InUse && !site.writes) continue;
      SCOPED_TRACE(std::string(site.name) + " on " + c.name);
      TearDown();
      SetUp();
      site.prepare();
      const std::optional<std::string> told = RunUnder(c.condition, site.act);
      ASSERT_TRUE(told.has_value());
      EXPECT_EQ(*told, "[Cardroom Manager]\r\n" + FailureText(c.cause, site.undone, site.instead) +
                           "\r\nunchanged");
    }
  }
}

// A read-only file: each command that writes the database is told what helps where the user
// is once the file can be written. At the table, and on the main screen where a command can be
// run again, that is to run it again (a restart would leave the table, losing every hand since
// the last save, or lose what the user entered); Play, which goes on to the table, saves the
// profile there; a profile that a window saved of its own accord is saved on the main screen.
// Only Exit, which ends the program all the same, is told to restart.
TEST_F(DatabaseFailureSites, EachCommandIsToldWhatHelpsWhereTheUserIs) {
  const std::string kPreferences = "Your preferences were not saved.";
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> act;
    std::string then;
    std::string undone;
  };
  const Case cases[] = {
      {"Archive Hand", [this] { dialogs_->AnswerInput("A note"); },
       [] { frmTable_cmdArchiveHand_Click(); }, "Archive Hand again.",
       "The hand was not archived."},
      {"Accept Current Options", [] { ++udtPreferences.lngDecisionTimerValue; },
       [] { frmTable_cmdUpdatePreferenceChanges_Click(); }, "Accept Current Options again.",
       kPreferences},
      {"Save Active Profile", [] { ++udtPreferences.lngDecisionTimerValue; },
       [] { Click(frmMainSignUp->cmdSaveProfile); }, "Save Active Profile again.", kPreferences},
      {"adding a profile", [this] { dialogs_->AnswerInput("Ann"); },
       [] { Click(frmMainSignUp->cmdAddPlayerProfile); }, "Add again.",
       "The profile 'Ann' was not added."},
      {"deleting a profile",
       [this] {
         dialogs_->AnswerInput("Ann");
         Click(frmMainSignUp->cmdAddPlayerProfile);
         dialogs_->Answer(vbYes);
       },
       [] { Click(frmMainSignUp->cmdDeletePlayerProfile); }, "delete the profile again.", ""},
      {"Play", [] { udtPreferences.strCurrentGameType = "Tournament"; },
       [] { frmMainSignUp_cmdPlayEvent_Click(); },
       "at the table use Change Preferences and Accept Current Options.", kPreferences},
      {"opening Change Structure, its preferred structure gone",
       [] {
         udtPreferences.strCurrentGameType = "Tournament";
         udtPreferences.strTournamentBlindStructureName = "Gone";
       },
       [] { frmTournamentSetup->Load(); }, "Save Active Profile on the main screen.", kPreferences},
      {"Exit", [] { ++udtPreferences.lngDecisionTimerValue; },
       [] { Click(frmMainSignUp->cmdExit); }, "restart Velmora.", kPreferences},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.prepare();
    const std::optional<std::string> told = RunUnder(Condition::ReadOnly, c.act);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told,
              "[Cardroom Manager]\r\nVelmora is not allowed to write to its game database, or to "
              "the folder it is in:\r\n" +
                  GameDatabasePath().string() +
                  "\r\nNothing in the file was changed. Make the file and its folder readable "
                  "and writable\r\nfor your user account (or ask whoever looks after this "
                  "computer), then " +
                  c.then + (c.undone.empty() ? "" : "\r\n" + c.undone) + "\r\nunchanged");
  }
}

// A refused Add leaves no trace of the new name: the main screen stays with the active profile.
TEST_F(DatabaseFailureSites, ARefusedAddKeepsTheActiveProfile) {
  MakeReadOnlyForPlainUser();
  const std::optional<std::string> seen = RunInChild(
      [this] {
        dialogs_->AnswerInput("Ann");
        Click(frmMainSignUp->cmdAddPlayerProfile);
        return udtPreferences.strHumanPlayerName + ", " + frmMainSignUp->cboHumanPlayerNames.Text;
      },
      true);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(*seen, "Hero, Hero");
}

// A read-only file refuses Accept Current Options: the panel stays open with the player's
// change in its box; made writable again, the next Accept saves the profile and closes it.
TEST_F(DatabaseFailureSites, AcceptRefusedKeepsThePanelOpenUntilTheFileCanBeWritten) {
  udtPreferences.booActivateRabbitCam = false;
  SavePlayerPreferences("Hero");
  MakeReadOnlyForPlainUser();
  const std::optional<std::string> seen = RunInChild(
      [this] {
        TableForm& form = *frmTable;
        form.fraPreferencePanel.Visible = true;
        form.fraPreferencePanel.Enabled = true;
        form.chkActivateRabbitCam.SetValue(vbChecked);
        udtPreferences.booActivateRabbitCam = true;
        std::string seen;
        const auto look = [&] {
          seen += form.fraPreferencePanel.Visible ? "panel open, " : "panel closed, ";
          seen += form.chkActivateRabbitCam.Value() == vbChecked ? "box checked, " : "box clear, ";
          seen += std::to_string(Boxes().size()) + " box(es) shown; ";
        };
        frmTable_cmdUpdatePreferenceChanges_Click();
        look();
        fs::permissions(GameDatabasePath(), fs::perms::owner_read | fs::perms::owner_write);
        frmTable_cmdUpdatePreferenceChanges_Click();
        look();
        LoadPlayerPreferences("Hero");
        return seen + (udtPreferences.booActivateRabbitCam ? "saved" : "not saved");
      },
      true);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(*seen,
            "panel open, box checked, 1 box(es) shown; panel closed, box checked, 1 box(es) "
            "shown; saved");
}

TEST_F(DatabaseFailureSites, ADamagedFileStillGetsTheWindowsOwnBox) {
  for (const Site& site : Sites()) {
    SCOPED_TRACE(site.name);
    TearDown();
    SetUp();
    site.prepare();
    Damage();
    const size_t shown = Boxes().size();
    site.act();
    EXPECT_EQ(LastBox(shown), "[" + site.title + "]\r\n" + site.text + "\r\n");
  }
}

// Another program takes the file while "Structure deleted." waits for the user: the list that
// fails to refresh is told, without claiming the deletion did not happen.
TEST_F(DatabaseFailureSites, AStructureDeletedBeforeTheFailureIsNotCalledUndeleted) {
  const std::vector<Site> sites = Sites();
  const auto found = std::find_if(sites.begin(), sites.end(), [](const Site& site) {
    return std::string_view(site.name) == "deleting a blind structure";
  });
  ASSERT_NE(found, sites.end());
  const Site& deleting = *found;
  deleting.prepare();
  std::optional<HeldByAnotherProcess> held;
  DialogHooks scripted;
  scripted = SetDialogHooks({.msgBox =
                                 [&](const MsgBoxCall& box) {
                                   if (box.prompt == "Structure deleted.") held.emplace();
                                   return scripted.msgBox(box);
                                 },
                             .inputBox = nullptr,
                             .beep = nullptr});
  deleting.act();
  SetDialogHooks(scripted);
  ASSERT_TRUE(held && held->Held());
  held.reset();
  EXPECT_EQ(LastBox(0), "[Cardroom Manager]\r\n" + FailureText(DbFailure::InUse) + "\r\n");
  EXPECT_FALSE(ReadBlindStructure("Mine").has_value());
}

}  // namespace
}  // namespace velmora::testing
