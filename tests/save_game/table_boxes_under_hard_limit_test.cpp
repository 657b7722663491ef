// The table's boxes under a file-size limit the running program cannot raise: Archive Hand,
// Accept Current Options and Save Game each say what cannot be done in this run, what Quit Game
// loses (the hands since the event's save, or the whole event where it has none) and that the
// event's end still records its result if the file takes it, never to start Velmora again to
// run the command; and whether the limit was set before Velmora started or lowered while it
// runs. A soft limit below a hard one that the write needs more than is told as the hard one;
// only where the hard one leaves room is raising advised. An event launched under such a limit
// is told the same of its profile, saved as the table opens.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "lobby/startup/single_instance.h"
#include "platform/file_size_limit.h"
#include "platform/forms/user_actions.h"
#include "platform/process_start.h"
#include "table/commands/hand_archive.h"
#include "table/commands/preference_panel.h"
#include "tests/lobby/another_user.h"
#include "tests/save_game/save_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The limit, as far below the game database as any write's journal reaches it at once.
constexpr rlim_t kLimit = 4096;

enum class Set {
  kBeforeStart,   // in the shell that starts Velmora (`ulimit -f`, `ulimit -S -f; ulimit -H -f`)
  kWhileRunning,  // from outside while it runs (`prlimit --pid <pid> --fsize=N`)
};

struct LimitCase {
  const char* name;
  Set set;
  rlim_t hard;
  // What the box says of the limit, before what was not done; empty where it may be raised.
  const char* fixed;
};

void PrintTo(const LimitCase& l, std::ostream* os) {
  *os << l.name;
}

constexpr char kSetBefore[] =
    "The limit was set before Velmora started and cannot be\r\nraised while it runs.";
constexpr char kLowered[] =
    "The limit was lowered while Velmora runs and cannot be\r\nraised again.";

const LimitCase kLimits[] = {
    {"HardSetBeforeTheStart", Set::kBeforeStart, kLimit, kSetBefore},
    {"HardLoweredWhileRunning", Set::kWhileRunning, kLimit, kLowered},
    {"SoftBelowAHardOneTheWriteNeedsMoreThan", Set::kBeforeStart, kLimit + 1, kSetBefore},
    {"SoftBelowAHardOneWithRoom", Set::kWhileRunning, 64 << 20, ""},
};

// A table command, what its box says was not done, and under a hard limit, what cannot be
// done in this run.
struct Command {
  const char* caption;
  const char* undone;
  const char* cannot;
};

const Command kCommands[] = {
    {"Archive Hand", "The hand was not archived.",
     "The hand was not archived, and it cannot be archived in this run of Velmora."},
    {"Accept Current Options", "Your preferences were not saved.",
     "Your preferences were not saved, and they cannot be saved in this run of Velmora."},
    {"Save Game", "Your game was not saved.",
     "Your game was not saved, and it cannot be saved in this run of Velmora."},
};

class TableBoxesUnderALimitTest
    : public SaveGameTest,
      public ::testing::WithParamInterface<std::tuple<LimitCase, bool>> {
 protected:
  const LimitCase& Limit() const { return std::get<0>(GetParam()); }
  bool Saved() const { return std::get<1>(GetParam()); }

  // The limit as the case sets it, then the event at the table: a Sit and Go, saved after
  // hand 2 and played on, or never saved.
  std::string AtTheTableUnderTheLimit() {
    const rlimit limit{kLimit, Limit().hard};
    if (Limit().set == Set::kWhileRunning) {
      KeepFileSizeLimitAtStart();
      return setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "" : "the limit was not set";
    }
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return "the limit was not set";
    RestartProgram(52);
    if (Saved()) {
      ResumeFromMainScreen();
    } else {
      // The profile is saved as the table opens, which the limit refuses too; the dealer's
      // box for the button follows.
      const size_t shown = Boxes().size();
      LaunchEvent(kSitAndGo);
      launchBox_ = LastBox(shown, shown + 1);
    }
    Play(udtEvent.lngHandsDealt + 1);
    return HasFailure() ? "the event did not start under the limit" : "";
  }

  // The last of the boxes shown after the first `shown`, up to the first `upTo`.
  std::string LastBox(size_t shown, size_t upTo = SIZE_MAX) const {
    const size_t end = std::min(Boxes().size(), upTo);
    return (end == shown ? std::string("no box")
                         : "[" + Boxes()[end - 1].title + "]\r\n" + Boxes()[end - 1].prompt) +
           "\r\n\r\n";
  }

  // Each command in turn, and the last box it showed, after the launch's box where the event
  // was launched under the limit.
  std::string RunTheCommands() {
    TableForm& table = *frmTable;
    std::string told = launchBox_;
    const auto last = [&](size_t shown) { told += LastBox(shown); };
    size_t shown = Boxes().size();
    dialogs_->AnswerInput("A note");
    frmTable_cmdArchiveHand_Click();
    last(shown);
    shown = Boxes().size();
    frmTable_cmdChangePreferences_Click();
    ++udtPreferences.lngDecisionTimerValue;
    frmTable_cmdUpdatePreferenceChanges_Click();
    last(shown);
    shown = Boxes().size();
    if (!Click(table.cmdShowGameOptions) || !Click(table.cmdSaveSession)) return "no Save Game";
    last(shown);
    return told + (table.Visible() ? "playing on" : "left");
  }

  std::string Expected() const {
    const std::string happened =
        "[Cardroom Manager]\r\nVelmora could not write to its game database because the file "
        "has reached the largest\r\nsize this program may write (the file-size limit, ulimit "
        "-f):\r\n" +
        GameDatabasePath().string() + "\r\nNothing in the file was changed. ";
    const std::string loses =
        std::string(
            Saved() ? "Play goes on, but Quit Game loses the hands played since your last save."
                    : "Play goes on, but Quit Game loses this whole event: it was never saved.") +
        "\r\nA bust or a win still records your result if the game database takes it.";
    std::string expected;
    if (Limit().set == Set::kBeforeStart && !Saved()) {
      expected +=
          happened + Limit().fixed + "\r\n" + kCommands[1].cannot + "\r\n" + loses + "\r\n\r\n";
    }
    for (const Command& c : kCommands) {
      expected += happened;
      if (*Limit().fixed) {
        expected += std::string(Limit().fixed) + "\r\n" + c.cannot + "\r\n" + loses;
      } else {
        expected += "Raise or lift the file-size limit for Velmora, then\r\n" +
                    std::string(c.caption) + " again.\r\n" + c.undone;
      }
      expected += "\r\n\r\n";
    }
    return expected + "playing on";
  }

  std::string launchBox_;
};

TEST_P(TableBoxesUnderALimitTest, SayWhatCannotBeDoneAndWhatLeavingLoses) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(51));
  if (Saved()) {
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kSitAndGo));
    Play(2);
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    Play(3);
    if (Limit().set == Set::kBeforeStart) {
      ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
    }
  } else if (Limit().set == Set::kWhileRunning) {
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kSitAndGo));
    Play(3);
  }
  // The program started in the child holds the database's lock of its own.
  if (Limit().set == Set::kBeforeStart) ReleaseInstanceLock();
  // As the program starts: past the limit a write fails (EFBIG), no signal ends the process.
  IgnoreFileSizeSignal();
  const std::optional<std::string> told = RunInChild(
      [&] {
        const std::string notAtTheTable = AtTheTableUnderTheLimit();
        return notAtTheTable.empty() ? RunTheCommands() : notAtTheTable;
      },
      false);
  ASSERT_TRUE(told.has_value());
  EXPECT_EQ(*told, Expected());
}

INSTANTIATE_TEST_SUITE_P(FileSize, TableBoxesUnderALimitTest,
                         ::testing::Combine(::testing::ValuesIn(kLimits), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<LimitCase, bool>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "WithASave" : "NeverSaved");
                         });

// A Cash Game under a hard limit set before Velmora started, as a shell's `ulimit -f` sets it,
// with room for the session's row, a few hundred bytes, and not for a whole save: Save Game's
// box names Cash Out as the way out that still records, and Cash Out then records the session
// once. Where the profile keeps no history, the box promises no record, and none is written.
class CashOutUnderAHardLimitTest : public SaveGameTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool KeepsHistory() const { return GetParam(); }

  // The session's rows as "BuyIn, Cashout", one a line.
  static std::string Rows() {
    SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(db, "SELECT BuyIn, Cashout FROM \"History-CashGame\"");
    std::string found;
    while (rows.executeStep()) {
      found += "row: BuyIn " + rows.getColumn(0).getString() + ", Cashout " +
               rows.getColumn(1).getString() + "\r\n";
    }
    return found.empty() ? "no row\r\n" : found;
  }
};

TEST_P(CashOutUnderAHardLimitTest, SaveGameNamesCashOutWhichStillRecords) {
  setUpProfile = [this](PreferencesRecord& p) { p.booDisableHistoryTracking = !KeepsHistory(); };
  ASSERT_NO_FATAL_FAILURE(StartProgram(51));
  // Room past the file for a few pages of journal, not for the rows of a save.
  const auto limit = static_cast<rlim_t>(fs::file_size(GameDatabasePath()) + (32 << 10));
  ReleaseInstanceLock();
  IgnoreFileSizeSignal();
  const std::optional<std::string> told = RunInChild(
      [&]() -> std::string {
        const rlimit both{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &both) != 0) return "the limit was not set";
        RestartProgram(52);
        LaunchEvent(kCashGame);
        Play(3);
        TableForm& table = *frmTable;
        if (!Click(table.cmdShowGameOptions) || !Click(table.cmdSaveSession)) return "no Save Game";
        std::string report = "[" + Boxes().back().title + "]\r\n" + Boxes().back().prompt + "\r\n";
        Play(4);
        if (!Click(table.cmdShowGameOptions) || !Click(table.cmdCashout)) return "no Cash Out";
        const std::string& cashedOut = Boxes().back().prompt;
        return report + cashedOut.substr(cashedOut.find(" Your session") + 1) + "\r\n" + Rows() +
               (frmTable->Loaded() ? "playing on" : "left");
      },
      false);
  ASSERT_TRUE(told.has_value());
  EXPECT_EQ(*told,
            "[Cardroom Manager]\r\nVelmora could not write to its game database because the file "
            "would pass the largest\r\nsize this program may write (the file-size limit, ulimit "
            "-f):\r\n" +
                GameDatabasePath().string() +
                "\r\nNothing in the file was changed. The limit was set before Velmora started "
                "and cannot be\r\nraised while it runs.\r\nYour game was not saved, and it "
                "cannot be saved in this run of Velmora.\r\nPlay goes on, but Quit Game loses "
                "this whole event: it was never saved.\r\n" +
                (KeepsHistory()
                     ? "Cash Out (or busting out) still records your result if the game database "
                       "takes it.\r\nYour session results have been recorded to your personal "
                       "archive (unless disabled or max'ed out).\r\nrow: BuyIn 1000, Cashout "
                       "995\r\n"
                     : "Your session results have not been recorded to your personal "
                       "archive.\r\nno row\r\n") +
                "left");
}

INSTANTIATE_TEST_SUITE_P(FileSize, CashOutUnderAHardLimitTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "HistoryKept" : "NoHistory");
                         });

}  // namespace
}  // namespace velmora
