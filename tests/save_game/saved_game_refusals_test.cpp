// A saved game is data of the user's: what the store writes comes back exactly, an older file
// without the save tables keeps working, a save that cannot be resumed is refused whole with
// its reason and may be deleted, and nothing else in the file is touched.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "core/database_messages.h"
#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "platform/forms/user_actions.h"
#include "platform/process_start.h"
#include "tests/lobby/another_user.h"
#include "tests/save_game/save_fixture.h"
#include "tests/support/lowered_file_size_limit.h"

namespace velmora {
namespace {

constexpr char kSummary[] = "Saved Sessions";
constexpr char kItems[] = "Saved Session Items";

// Every row of the save tables, or of every other table, as text.
std::string TablesText(const std::filesystem::path& path, bool saveTables) {
  SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
  SQLite::Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  std::string dump;
  while (tables.executeStep()) {
    const std::string table = tables.getColumn(0).getString();
    if ((table == kSummary || table == kItems) != saveTables) continue;
    dump += "[" + table + "]\n";
    SQLite::Statement rows(db, "SELECT * FROM \"" + table + "\" ORDER BY rowid");
    while (rows.executeStep()) {
      for (int i = 0; i < rows.getColumnCount(); ++i) dump += rows.getColumn(i).getString() + "|";
      dump += "\n";
    }
  }
  return dump;
}

std::string OtherTables(const std::filesystem::path& path) {
  return TablesText(path, false);
}

std::string SaveTables(const std::filesystem::path& path) {
  return TablesText(path, true);
}

void Execute(const std::filesystem::path& path, const std::string& sql) {
  SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
  db.exec(sql);
}

class SavedGameStoreTest : public SaveGameTest {
 protected:
  // A Sit and Go of a few hands, saved by the user, who plays on.
  void SaveRunningSitAndGo() {
    ASSERT_NO_FATAL_FAILURE(StartProgram(41));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
    Play(4);
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  }
  std::filesystem::path File() const { return GameDatabasePath(); }
};

TEST_F(SavedGameStoreTest, EveryItemComesBackExactly) {
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  // Texts with quotes, line breaks and letters beyond ASCII; doubles that print long.
  udtTables.at(1).strPlayerNames[2] = "O'Brien \"Ace\"\r\nZoë";
  udtEvent.dblPayoutFractions = {0.0, 0.1 + 0.2, 1.0 / 3, 5e-324};  // places 1 to 3
  strRecordedHands.at(1) = "Seat 1:  As - Kd\t(Hero)\r\n";
  lngRecordedHandCount = 1;
  const SavedItems before = CaptureSessionItems();
  WriteSavedSession(udtPreferences.strHumanPlayerName);
  const auto summary = ReadSavedSessionSummary(udtPreferences.strHumanPlayerName);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->strGameType, "Sit and Go");
  EXPECT_EQ(summary->lngHandsDealt, 4);
  EXPECT_EQ(summary->lngUserChips, udtTables[1].lngStacks[1]);

  ResetGameState();
  Randomize(1);
  RestoreSavedSession(*summary);
  EXPECT_EQ(CaptureSessionItems(), before);
}

TEST_F(SavedGameStoreTest, OlderFileWithoutTheSaveTablesOpensAndGetsThemOnTheFirstSave) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(43));
  Execute(File(), "DROP TABLE \"Saved Sessions\"; DROP TABLE \"Saved Session Items\"");
  ASSERT_NO_FATAL_FAILURE(RestartProgram(43));
  for (const MsgBoxCall& box : Boxes()) EXPECT_NE(box.title, "Corrupted Data") << box.prompt;
  MainSignUpForm& main = *frmMainSignUp;
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  EXPECT_EQ(Boxes().back().prompt, "There is no saved game to resume.");

  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  const auto summary = ReadSavedSessionSummary(udtPreferences.strHumanPlayerName);
  ASSERT_TRUE(summary.has_value());
  EXPECT_EQ(summary->lngHandsDealt, 2);
}

// A save is dated by the clock that wrote it and resumes whatever the clock reads now: put
// back by a day, by three days or by a year after the save (a fast clock corrected, a dead
// clock battery, a virtual machine restored), the question names the date of the save.
struct ClockPutBack {
  const char* name;
  DateValue now;  // the clock's reading at the resume
};

void PrintTo(const ClockPutBack& c, std::ostream* os) {
  *os << c.name;
}

class ClockPutBackTest : public SavedGameStoreTest,
                         public ::testing::WithParamInterface<ClockPutBack> {};

TEST_P(ClockPutBackTest, TheSaveResumesNamedByItsOwnDate) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(41));
  SetDateSource([] { return DateValue{2026, 12, 13, 9, 30, 0}; });
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(4);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  ASSERT_NO_FATAL_FAILURE(RestartProgram(45));
  const DateValue now = GetParam().now;
  SetDateSource([now] { return now; });

  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  bool asked = false;
  for (const MsgBoxCall& box : Boxes()) {
    if (!box.prompt.starts_with("Would you like to resume your saved game?")) continue;
    asked = true;
    EXPECT_NE(box.prompt.find("Sit and Go, saved 12/13/2026 at 09:30, after hand 4,"),
              std::string::npos)
        << box.prompt;
  }
  EXPECT_TRUE(asked);
  EXPECT_EQ(udtEvent.lngHandsDealt, 4);
  EXPECT_EQ(Play(5).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(AfterTheSave, ClockPutBackTest,
                         ::testing::Values(ClockPutBack{"ADay", {2026, 12, 12, 9, 30, 0}},
                                           ClockPutBack{"ThreeDays", {2026, 12, 10, 9, 30, 0}},
                                           ClockPutBack{"AYear", {2025, 12, 13, 9, 30, 0}}),
                         [](const ::testing::TestParamInfo<ClockPutBack>& info) {
                           return std::string(info.param.name);
                         });

// The store reads back what it wrote; a file that does not hold it as written (here a
// trigger changes one item of the new save) gets the earlier save back, and the user is told.
TEST_F(SavedGameStoreTest, ASaveThatReadsBackWrongIsNotClaimedAndTheEarlierOneIsPutBack) {
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  const std::string saved = SaveTables(File());
  Play(6);
  ASSERT_EQ(udtEvent.lngHandsDealt, 6);
  Execute(File(),
          "CREATE TRIGGER Garble AFTER INSERT ON \"Saved Session Items\" WHEN NEW.Item = "
          "'Event.lngHandsDealt' AND NEW.Value = '6' BEGIN UPDATE \"Saved Session Items\" SET "
          "Value = '7' WHERE rowid = NEW.rowid; END");
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  ASSERT_TRUE(Click(table.cmdSaveSession));
  EXPECT_EQ(LastBoxTitle(), "Cardroom Manager");
  EXPECT_EQ(Boxes().back().prompt,
            "Your game could not be saved, as it could not be resumed: read back from the game "
            "database, it is not what was written.\r\n\r\nA game saved before is kept as it "
            "was.");
  EXPECT_EQ(SaveTables(File()), saved);
  EXPECT_TRUE(table.Visible());

  ASSERT_NO_FATAL_FAILURE(RestartProgram(49));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(udtEvent.lngHandsDealt, 4);
}

// The game database made read-only (chmod 444) between hands, for a user whom file modes bind:
// Save Game names the cause as every other database box does, not in SQLite's words, and what
// to do at the table; the earlier save stays and the game goes on.
TEST_F(SavedGameStoreTest, ASaveToAReadOnlyFileNamesTheCauseAndWhatToDo) {
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  Play(6);
  const std::string saved = SaveTables(File());
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(File().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chown(folder_.c_str(), 65534, 65534), 0);
  }
  namespace fs = std::filesystem;
  fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::optional<std::string> told = RunAsPlainUser([this] {
    TableForm& table = *frmTable;
    Click(table.cmdShowGameOptions);
    Click(table.cmdSaveSession);
    return "[" + Boxes().back().title + "]\r\n" + Boxes().back().prompt +
           (table.Visible() ? "\r\nplaying on" : "\r\nleft");
  });
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  if (!told) GTEST_SKIP() << "no user without root's rights to run as";
  // The advice is Save Game again: a restart would leave the table, losing the hands played
  // since the last save.
  EXPECT_EQ(*told,
            "[Cardroom Manager]\r\nVelmora is not allowed to write to its game database, or to the "
            "folder it is in:\r\n" +
                File().string() +
                "\r\nNothing in the file was changed. Make the file and its folder readable and "
                "writable\r\nfor your user account (or ask whoever looks after this computer), "
                "then Save Game again.\r\nYour game was not saved.\r\nplaying on");
  EXPECT_EQ(SaveTables(File()), saved);
}

// As SQLite judges a journal it would roll back: there, not empty, its first byte not zero.
bool HotJournal(const std::filesystem::path& database) {
  std::ifstream file(database.string() + "-journal", std::ios::binary);
  char first = 0;
  return file && file.get(first) && first != 0;
}

std::string QuickCheck(const std::filesystem::path& path) {
  SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
  SQLite::Statement check(db, "PRAGMA quick_check");
  std::string found;
  while (check.executeStep()) found += check.getColumn(0).getString();
  return found;
}

// The file-size limit (`ulimit -f`, RLIMIT_FSIZE) of the process, set at the table: just above
// the game database's size, where the save makes the file grow past it; a page below it, where
// the save's journal fits but the file's last page lies past the limit (the commit writes the
// pages before it, then fails, and the rollback writes them all back); or half the file's size,
// which the save's journal reaches before the file is written. Set as `prlimit --fsize=N:` sets
// it, the soft limit alone; or as `prlimit --fsize=N` or `ulimit -f` sets it, the hard limit too,
// which a running program cannot raise (so that case runs in a child process); or a soft limit
// a page below the file under a hard one just above it, which the save's commit needs more than,
// so that raising the soft one cannot help.
struct SizeLimit {
  const char* name;
  uintmax_t (*bytes)(uintmax_t fileSize);
  bool hard = false;
  uintmax_t (*hardBytes)(uintmax_t fileSize) = nullptr;  // the hard limit, where not `bytes`
};

void PrintTo(const SizeLimit& l, std::ostream* os) {
  *os << l.name;
}

class SaveUnderASizeLimitTest : public SavedGameStoreTest,
                                public ::testing::WithParamInterface<SizeLimit> {
 protected:
  // Save Game from the menu under the limit, answered Yes to replace the Sit and Go's save: the
  // last box, and whether the table plays on.
  std::string SaveUnderTheLimit(uintmax_t bytes, uintmax_t hardBytes) {
    TableForm& table = *frmTable;
    if (GetParam().hard) {
      const rlimit lowered{static_cast<rlim_t>(bytes), static_cast<rlim_t>(hardBytes)};
      if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) return "the hard limit was not set";
    }
    const LoweredFileSizeLimit lowered(bytes);
    if (!lowered.Set()) return "the limit was not set";
    if (!Click(table.cmdShowGameOptions)) return "no menu";
    dialogs_->Answer(vbYes);
    if (!Click(table.cmdSaveSession)) return "no Save Game";
    if (dialogs_->AnswersLeft() != 0 || Boxes().size() < 2 ||
        !Boxes()[Boxes().size() - 2].prompt.starts_with("You already have a saved game:")) {
      return "not asked to replace the save";
    }
    return "[" + Boxes().back().title + "]\r\n" + Boxes().back().prompt +
           (table.Visible() ? "\r\nplaying on" : "\r\nleft");
  }
};

// A Sit and Go is saved; a tournament, whose many tables make a save larger than the Sit and
// Go's, is played and saved over it. Save Game names the limit as every other database box
// names its cause, and what can be done at the table: under a soft limit, raise it and save
// again; under a hard one lowered at the table, nothing in this run: Quit Game loses the
// tournament, which has no save of its own, and its end still records it if the file takes it.
// The file is left as it was and whole, with no journal to roll back; the tournament goes on,
// and the Sit and Go's save still resumes.
TEST_P(SaveUnderASizeLimitTest, NamesTheLimitAndLeavesTheFileWhole) {
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  const std::string saved = SaveTables(File());
  ASSERT_NO_FATAL_FAILURE(RestartProgram(45));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kTournament));
  Play(1);
  ASSERT_EQ(udtEvent.lngHandsDealt, 1);
  ASSERT_FALSE(EventOver());
  const std::string before = ReadWholeFile(File());
  // As the program starts: past the limit a write fails (EFBIG), no signal ends the process.
  IgnoreFileSizeSignal();
  const uintmax_t bytes = GetParam().bytes(before.size());
  const uintmax_t hardBytes =
      GetParam().hardBytes != nullptr ? GetParam().hardBytes(before.size()) : bytes;
  const std::optional<std::string> told =
      GetParam().hard ? RunInChild([&] { return SaveUnderTheLimit(bytes, hardBytes); }, false)
                      : SaveUnderTheLimit(bytes, hardBytes);
  ASSERT_TRUE(told.has_value());
  const std::string happened =
      std::string("Velmora could not write to its game database because the file ") +
      (bytes <= before.size() ? "has reached" : "would pass") +
      " the largest\r\nsize this program may write (the file-size limit, ulimit -f):\r\n" +
      File().string() + "\r\nNothing in the file was changed. ";
  EXPECT_EQ(*told,
            "[Cardroom Manager]\r\n" + happened +
                (GetParam().hard
                     ? "The limit was lowered while Velmora runs and cannot be\r\nraised "
                       "again.\r\nYour game was not saved, and it cannot be saved in this run "
                       "of Velmora.\r\nPlay goes on, but Quit Game loses this whole event: "
                       "it was never saved.\r\nA bust or a win still records your result if "
                       "the game database takes it."
                     : "Raise or lift the file-size limit for Velmora, then\r\nSave Game "
                       "again.\r\nYour game was not saved.") +
                "\r\nplaying on");
  // Looked at before anything opens the file: an opener would roll a hot journal back.
  EXPECT_FALSE(HotJournal(File()));
  EXPECT_TRUE(ReadWholeFile(File()) == before) << "the file was changed";
  EXPECT_EQ(QuickCheck(File()), "ok");
  EXPECT_TRUE(SaveTables(File()) == saved) << "the save tables were changed";

  EXPECT_EQ(Play(2).size(), 1u);
  EXPECT_EQ(udtEvent.lngHandsDealt, 2);
  ASSERT_NO_FATAL_FAILURE(RestartProgram(49));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(udtEvent.strGameType, "Sit and Go");
  EXPECT_EQ(udtEvent.lngHandsDealt, 4);
}

INSTANTIATE_TEST_SUITE_P(
    FileSize, SaveUnderASizeLimitTest,
    ::testing::Values(SizeLimit{"JustAboveTheFile", [](uintmax_t size) { return size + 1024; }},
                      SizeLimit{"APageBelowTheFile", [](uintmax_t size) { return size - 4096; }},
                      SizeLimit{"HalfTheFile", [](uintmax_t size) { return size / 2; }},
                      SizeLimit{"HardJustAboveTheFile", [](uintmax_t size) { return size + 1024; },
                                true},
                      SizeLimit{"HardHalfTheFile", [](uintmax_t size) { return size / 2; }, true},
                      SizeLimit{"APageBelowTheFileBelowAHardOneJustAboveIt",
                                [](uintmax_t size) { return size - 4096; }, true,
                                [](uintmax_t size) { return size + 1024; }}),
    [](const ::testing::TestParamInfo<SizeLimit>& info) { return std::string(info.param.name); });

// Saving another event over a save that fails its checks asks with the reason, not with a
// summary that may name another game.
TEST_F(SavedGameStoreTest, ReplacingASaveThatFailsItsChecksGivesTheReason) {
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  WriteUncheckedSave([](SavedSessionSummary& s) { s.strGameType = "Cash Game"; });
  ASSERT_NO_FATAL_FAILURE(RestartProgram(44));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(2));
  Play(1);
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  dialogs_->Answer(vbNo);
  ASSERT_TRUE(Click(table.cmdSaveSession));
  EXPECT_EQ(Boxes().back().prompt,
            "Your saved game cannot be resumed: it is described as another game type than the "
            "one it holds.\r\n\r\nReplace it with the game you are playing now?");
  EXPECT_EQ(ReadSavedSessionSummary(udtPreferences.strHumanPlayerName)->strGameType, "Cash Game");
}

// The saved game's two boxes on the main screen name a cause the user can act on as every
// database box does, not as the disk's I/O error: the deletion of a save that fails its checks
// refused by the file-size limit, and the saves looked at while another program holds the file.
TEST_F(SavedGameStoreTest, ResumeSavedGameNamesTheCauseOfARefusal) {
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  WriteUncheckedSave([](SavedSessionSummary& s) { s.strGameType = "Cash Game"; });
  ASSERT_NO_FATAL_FAILURE(RestartProgram(44));
  MainSignUpForm& main = *frmMainSignUp;
  const std::string before = ReadWholeFile(File());
  IgnoreFileSizeSignal();
  {
    const LoweredFileSizeLimit lowered(before.size() / 2);
    ASSERT_TRUE(lowered.Set());
    dialogs_->Answer(vbYes);  // delete the save that cannot be resumed
    ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  }
  EXPECT_EQ(Boxes().back().prompt,
            "Velmora could not write to its game database because the file has reached the "
            "largest\r\nsize this program may write (the file-size limit, ulimit -f):\r\n" +
                File().string() +
                "\r\nNothing in the file was changed. Raise or lift the file-size limit for "
                "Velmora, then\r\nResume Saved Game again.\r\nYour saved game was not deleted.");
  EXPECT_TRUE(ReadWholeFile(File()) == before) << "the file was changed";

  {
    Database other = OpenDatabase(File());
    ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  }
  EXPECT_EQ(Boxes().back().prompt,
            "Velmora could not use its game database because another program has it open:\r\n" +
                File().string() +
                "\r\nNothing in the file was changed. Close the other program (or the other "
                "copy of\r\nVelmora) that has the file open, then try again.");
}

struct Damage {
  const char* name;
  const char* sql;       // run on the file after the save; empty: see the next two
  void (*breakState)();  // changes the running state, which is then written unchecked
  void (*forgeSummary)(SavedSessionSummary&);  // changes the summary of what is written
  const char* reason;                          // in the refusal
};

class RefusedSaveTest : public SavedGameStoreTest, public ::testing::WithParamInterface<Damage> {};

void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

TEST_P(RefusedSaveTest, IsRefusedWholeAndTouchesNothingElse) {
  const Damage& d = GetParam();
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  if (*d.sql) {
    Execute(File(), d.sql);
  } else {
    if (d.breakState) d.breakState();
    WriteUncheckedSave(d.forgeSummary);
  }
  ASSERT_NO_FATAL_FAILURE(RestartProgram(47));
  const std::string othersBefore = OtherTables(File());
  const SavedItems stateBefore = CaptureSessionItems();
  MainSignUpForm& main = *frmMainSignUp;

  // Kept: the file is not changed at all, nor the program's state. The reason comes at
  // once, without a question naming a game that cannot be opened.
  const size_t boxes = Boxes().size();
  dialogs_->Answer(vbNo);
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  ASSERT_EQ(Boxes().size(), boxes + 1);
  const MsgBoxCall& refusal = Boxes().back();
  EXPECT_EQ(refusal.title, "Cardroom Manager");
  EXPECT_NE(refusal.prompt.find("cannot be resumed: "), std::string::npos) << refusal.prompt;
  EXPECT_NE(refusal.prompt.find(d.reason), std::string::npos) << refusal.prompt;
  EXPECT_NE(refusal.prompt.find("delete"), std::string::npos) << refusal.prompt;
  EXPECT_EQ(dialogs_->AnswersLeft(), 0u);
  EXPECT_FALSE(main.WasUnloaded());
  EXPECT_TRUE(main.Visible());
  EXPECT_TRUE(main.Enabled);
  EXPECT_FALSE(frmTable.Exists() && frmTable->Loaded());
  EXPECT_EQ(CaptureSessionItems(), stateBefore);
  EXPECT_EQ(OtherTables(File()), othersBefore);

  // Deleted on request: the save goes, every other table stays byte for byte.
  dialogs_->Answer(vbYes);
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  EXPECT_EQ(OtherTables(File()), othersBefore);
  EXPECT_FALSE(ReadSavedSessionSummary(udtPreferences.strHumanPlayerName).has_value());
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  EXPECT_EQ(Boxes().back().prompt, "There is no saved game to resume.");
}

std::string DamageName(const ::testing::TestParamInfo<Damage>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfDamage, RefusedSaveTest,
    ::testing::Values(
        Damage{"Damaged",
               "UPDATE \"Saved Session Items\" SET Value = '999999' WHERE Item = "
               "'Table(1).lngStacks(1)'",
               nullptr, nullptr, "it is damaged"},
        Damage{"PartlyWritten",
               "DELETE FROM \"Saved Session Items\" WHERE Item = 'Event.lngHandsDealt'", nullptr,
               nullptr, "only partly written"},
        Damage{"ForeignLayout", "UPDATE \"Saved Sessions\" SET LayoutVersion = 0", nullptr, nullptr,
               "a layout this version of Velmora does not know"},
        // Written before the checksum covered the summary row.
        Damage{"EarlierLayout", "UPDATE \"Saved Sessions\" SET LayoutVersion = 1", nullptr, nullptr,
               "a layout this version of Velmora does not know"},
        // The checksum covers the layout: today's save relabelled 2 would lose its chip count.
        Damage{"RelabelledLayoutTwo", "UPDATE \"Saved Sessions\" SET LayoutVersion = 2", nullptr,
               nullptr, "it is damaged"},
        Damage{"NewerLayout", "UPDATE \"Saved Sessions\" SET LayoutVersion = 7", nullptr, nullptr,
               "saved by a newer version of Velmora"},
        Damage{"Unreadable", "UPDATE \"Saved Sessions\" SET LayoutVersion = NULL", nullptr, nullptr,
               "it cannot be read"},
        // The summary row changed on its own names a game the items do not hold.
        Damage{"SummaryGameType", "UPDATE \"Saved Sessions\" SET GameType = 'Cash Game'", nullptr,
               nullptr, "it is damaged"},
        Damage{"SummaryHands", "UPDATE \"Saved Sessions\" SET HandsDealt = -5", nullptr, nullptr,
               "it is damaged"},
        Damage{"SummaryChips", "UPDATE \"Saved Sessions\" SET UserChips = -5", nullptr, nullptr,
               "it is damaged"},
        Damage{"SummaryDate", "UPDATE \"Saved Sessions\" SET SavedOn = '2031-01-02 03:04:05'",
               nullptr, nullptr, "it is damaged"}),
    DamageName);

// The summary changed with its checksum made to match: what the question would name must
// agree with the items, and the date must be one the save could have been made on.
INSTANTIATE_TEST_SUITE_P(
    ForgedSummary, RefusedSaveTest,
    ::testing::Values(
        Damage{"GameType", "", nullptr, [](SavedSessionSummary& s) { s.strGameType = "Cash Game"; },
               "it is described as another game type than the one it holds"},
        Damage{"HandsDealt", "", nullptr, [](SavedSessionSummary& s) { s.lngHandsDealt = -5; },
               "it is described as after another hand than the one it holds"},
        Damage{"UserChips", "", nullptr, [](SavedSessionSummary& s) { s.lngUserChips = 2290; },
               "it is described with other chips of yours than it holds"},
        Damage{"NoSuchDay", "", nullptr,
               [](SavedSessionSummary& s) { s.datSavedOn = {9999, 99, 99, 0, 0, 0}; },
               "its date is not a real date"},
        Damage{"NoLeapDay", "", nullptr,
               [](SavedSessionSummary& s) { s.datSavedOn = {2026, 2, 29, 12, 0, 0}; },
               "its date is not a real date"},
        Damage{"NoSuchHour", "", nullptr,
               [](SavedSessionSummary& s) { s.datSavedOn = {2026, 1, 5, 24, 0, 0}; },
               "its date is not a real date"}),
    DamageName);

// States the program must not play on. Resume refuses them when an older or faulty writer
// saved them; Save Game does not write them at all.
const Damage kBrokenStates[] = {
    Damage{"NegativeStack", "", [] { udtTables.at(1).lngStacks[2] = -5; }, nullptr,
           "it fails its checks. The saved game has a negative stack"},
    Damage{"NobodyRemaining", "", [] { udtEvent.lngPlayersRemaining = 0; }, nullptr,
           "counts 0 players remaining where 10 hold chips"},
    Damage{"UnknownPersonality", "", [] { udtTables.at(1).strPersonalities[3] = "Shark"; }, nullptr,
           "has a player of an unknown personality"},
    Damage{"UserStackFromNowhere", "", [] { udtTables.at(1).lngStacks[1] = 2147483647; }, nullptr,
           "holds other chips than the event put into play"},
    Damage{"ChipsMovedOffTheTable", "", [] { udtTables.at(1).lngStacks[4] -= 100; }, nullptr,
           "holds other chips than the event put into play"},
    Damage{"ChipsCountedNotPlayed", "", [] { udtEvent.lngChipsPutInPlay += 100; }, nullptr,
           "holds other chips than the event put into play"},
};

INSTANTIATE_TEST_SUITE_P(BrokenState, RefusedSaveTest, ::testing::ValuesIn(kBrokenStates),
                         DamageName);

class UnsaveableStateTest : public RefusedSaveTest {};

// Save Game does not claim a save that Resume would refuse: the user is told why, the earlier
// save stays as it was, and the game goes on.
TEST_P(UnsaveableStateTest, IsNotSavedAndTheEarlierSaveIsKept) {
  const Damage& d = GetParam();
  ASSERT_NO_FATAL_FAILURE(SaveRunningSitAndGo());
  const std::string saved = SaveTables(File());
  const std::string key = strSavedEventKey;
  d.breakState();
  TableForm& table = *frmTable;
  const size_t boxes = Boxes().size();
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  ASSERT_TRUE(Click(table.cmdSaveSession));
  ASSERT_EQ(Boxes().size(), boxes + 1);
  const MsgBoxCall& box = Boxes().back();
  EXPECT_EQ(box.title, "Cardroom Manager");
  EXPECT_EQ(box.prompt.rfind("Your game could not be saved, as it could not be resumed: ", 0), 0u)
      << box.prompt;
  EXPECT_NE(box.prompt.find(d.reason), std::string::npos) << box.prompt;
  EXPECT_NE(box.prompt.find("A game saved before is kept as it was."), std::string::npos);
  EXPECT_EQ(SaveTables(File()), saved);
  EXPECT_EQ(strSavedEventKey, key);
  EXPECT_TRUE(table.Visible());
  EXPECT_FALSE(table.WasUnloaded());
}

INSTANTIATE_TEST_SUITE_P(BrokenState, UnsaveableStateTest, ::testing::ValuesIn(kBrokenStates),
                         DamageName);

}  // namespace
}  // namespace velmora
