// An event's end the game database refuses is kept until it is recorded or the user lets it
// go; one whose commit reached the file though the disk then reported an error is recorded, once.
// Cash Out refused ends nothing: the session goes on, and Cash Out again once the cause is set
// right records it. Any other end (a bust, a win) asks Retry or Cancel, saying what Cancel costs;
// Retry after the cause is set right records the result shown, and Cancel leaves what the box said.
// The hand-history file's closing line follows what was decided. Each end runs in a child process
// of its own, where the cause is set and (but for a hard file-size limit, which a running program
// cannot raise) set right again; a disk that errs does so once.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/event_state.h"
#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "core/table_state.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/event_end/human_outcome.h"
#include "platform/forms/user_actions.h"
#include "platform/process_start.h"
#include "tests/lobby/another_user.h"
#include "tests/lobby/full_disk.h"
#include "tests/save_game/hand_history_lines.h"
#include "tests/save_game/save_fixture.h"
#include "tests/support/failing_sync_vfs.h"
#include "tests/support/lowered_file_size_limit.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A disk's sync fails once before the commit point (nothing written), or after it (the commit
// in the file, COMMIT reporting an error all the same).
enum class Cause {
  kSoftLimit,
  kFullDisk,
  kNoAccess,
  kHardLimit,
  kSyncBeforeCommit,
  kSyncAfterCommit
};

struct EndingCase {
  const char* name;
  Ending ending;
  int32_t option;      // the main screen's game type
  const char* table;   // its history table
  const char* result;  // the result as the refused box gives it (none for Cash Out)
  const char* row;     // the stored row's Finish and PrizeMoneyWon, as RowOf reports them
};

const EndingCase kEndings[] = {
    {"CashOut", Ending::kCashOut, kCashGame, "History-CashGame", "", ""},
    {"Bust", Ending::kBust, kSitAndGo, "History-SitAndGo",
     "Your result of this Sit and Go, 10th of 10", "Finish 10, PrizeMoneyWon 0.00"},
    {"Win", Ending::kWin, kSitAndGo, "History-SitAndGo",
     "Your result of this Sit and Go, 1st of 10 (prize $50.00)", "Finish 1, PrizeMoneyWon 50.00"},
};

struct CauseCase {
  const char* name;
  Cause cause;
  std::string happened;
  std::string remedy;  // up to what the box runs again
};

const std::string kLimitReached =
    "Velmora could not write to its game database because the file has reached the largest\r\n"
    "size this program may write (the file-size limit, ulimit -f):";

const CauseCase kCauses[] = {
    {"SoftLimit", Cause::kSoftLimit, kLimitReached,
     "Nothing in the file was changed. Raise or lift the file-size limit for Velmora, then\r\n"},
    {"FullDisk", Cause::kFullDisk,
     "Velmora could not write to its game database because the disk it is on is full:",
     "Nothing in the file was changed. Free some space on that disk, then "},
    {"NoAccess", Cause::kNoAccess,
     "Velmora is not allowed to write to its game database, or to the folder it is in:",
     "Nothing in the file was changed. Make the file and its folder readable and writable\r\n"
     "for your user account (or ask whoever looks after this computer), then "},
    // Lowered at the table, as the player's limit would be while Velmora runs.
    {"HardLimit", Cause::kHardLimit, kLimitReached,
     "Nothing in the file was changed. The limit was lowered while Velmora runs and cannot be\r\n"
     "raised again.\r\n"},
    {"SyncFailsBeforeTheCommitPoint", Cause::kSyncBeforeCommit,
     "The disk reported an error while Velmora was reading or writing its game database:",
     "Check that the drive is connected and working, then "},
    // Recorded: no box is shown.
    {"SyncFailsAfterTheCommitPoint", Cause::kSyncAfterCommit, "", ""},
};

void PrintTo(const EndingCase& c, std::ostream* os) {
  *os << c.name;
}
void PrintTo(const CauseCase& c, std::ostream* os) {
  *os << c.name;
}

using Param = std::tuple<EndingCase, CauseCase, bool>;

// What the user does at the refused end's box: set the cause right and press Retry (Cash Out
// again), or let the end go.
enum class Choice { kAgain, kLetGo };

class RefusedEndTest : public RecordingSaveTest, public ::testing::WithParamInterface<Param> {
 protected:
  const EndingCase& EndingOf() const { return std::get<0>(GetParam()); }
  const CauseCase& CauseOf() const { return std::get<1>(GetParam()); }
  bool WithSave() const { return std::get<2>(GetParam()); }

  // The event played to four hands, saved after the second where the case has a save.
  void PlayToTheEnd() {
    ASSERT_NO_FATAL_FAILURE(StartProgram(61));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(EndingOf().option));
    if (WithSave()) {
      Play(2);
      ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    }
    Play(4);
    ASSERT_FALSE(EventOver());
    ASSERT_EQ(udtEvent.lngHandsDealt, 4);
  }

  // Ends the event as the case says: Cash Out from the menu, the user's stack gone out of the
  // money, or the last of the field.
  void End() { EndTheEvent(EndingOf().ending); }

  // Sets the cause up in the child; `lift` then sets it right, where it can be.
  void SetCause() {
    IgnoreFileSizeSignal();
    const uintmax_t half = fs::file_size(GameDatabasePath()) / 2;
    switch (CauseOf().cause) {
      case Cause::kSoftLimit:
        limit_.emplace(half);
        break;
      case Cause::kFullDisk:
        disk_.emplace();
        break;
      case Cause::kNoAccess:
        fs::permissions(GameDatabasePath(), fs::perms::owner_read | fs::perms::others_read);
        break;
      case Cause::kHardLimit: {
        const rlimit both{static_cast<rlim_t>(half), static_cast<rlim_t>(half)};
        setrlimit(RLIMIT_FSIZE, &both);
        break;
      }
      case Cause::kSyncBeforeCommit:
        testing::FailNextSync(testing::SyncFailure::kBeforeCommitPoint);
        break;
      case Cause::kSyncAfterCommit:
        testing::FailNextSync(testing::SyncFailure::kAfterCommitPoint);
        break;
    }
  }
  void Lift() {
    limit_.reset();
    disk_.reset();
    if (CauseOf().cause == Cause::kNoAccess) {
      fs::permissions(GameDatabasePath(),
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    }
  }

  // The refused end's boxes are answered as `choice` says, the cause set right before Retry;
  // every other box as scripted.
  void AnswerRefusedBoxes(Choice choice) {
    scripted_ = SetDialogHooks({});
    SetDialogHooks(
        {.msgBox =
             [this, choice](const MsgBoxCall& call) {
               if (!call.prompt.starts_with("Velmora ") && !call.prompt.starts_with("The disk ")) {
                 return scripted_.msgBox(call);
               }
               report_ << "box [" << call.title << "] " << Buttons(call.buttons) << "\r\n"
                       << call.prompt << "\r\n";
               if ((call.buttons & 7) != vbRetryCancel) return vbOK;
               if (choice == Choice::kLetGo || ++retries_ > 2) return vbCancel;
               Lift();
               return vbRetry;
             },
         .inputBox = scripted_.inputBox,
         .beep = scripted_.beep});
  }

  // Escape and the close box of a Retry/Cancel box must retry, not let the end go.
  static std::string Buttons(int32_t buttons) {
    return buttons == (vbRetryCancel | vbNoDismiss) ? "Retry Cancel"
           : buttons == vbOKOnly                    ? "OK"
                                                    : "other";
  }

  // The rows of the case's history table: how many, and the last one's values.
  std::string RowOf() const { return HistoryRowsSeen(EndingOf().table) + "\r\n"; }

  std::string SaveState() const {
    const auto saved = ReadSavedSessionSummary(udtPreferences.strHumanPlayerName);
    return saved ? "save after hand " + std::to_string(saved->lngHandsDealt) + "\r\n"
                 : std::string("no save\r\n");
  }

  // The closing lines the event's file holds.
  static std::string ClosingLines() {
    std::istringstream file(ReadWholeFile(EventHandHistoryFile()));
    std::string lines;
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with("Event over")) lines += line + "\r\n";
    }
    return lines.empty() ? "no closing line\r\n" : lines;
  }

  // What the Cash Out box said of the record.
  std::string CashOutResult() const {
    const std::string& result = Boxes().back().prompt;
    const size_t at = result.find(" Your session results");
    return (at == std::string::npos ? result : result.substr(at + 1)) + "\r\n";
  }

  // The whole case in a child process: the boxes of the refused end, what the table and the
  // file hold after it, and after setting the cause right (Cash Out again; a resume of what
  // Cancel kept).
  std::optional<std::string> EndInChild(Choice choice) {
    const bool plainUser = CauseOf().cause == Cause::kNoAccess;
    if (plainUser && ::geteuid() == 0) {
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
        if (::chown(entry.path().c_str(), 65534, 65534) != 0) return std::nullopt;
      }
      if (::chown(folder_.c_str(), 65534, 65534) != 0) return std::nullopt;
    }
    return RunInChild(
        [&] {
          SetCause();
          AnswerRefusedBoxes(choice);
          End();
          const bool cashOut = EndingOf().ending == Ending::kCashOut;
          const bool stays = frmTable->Loaded() && !udtEvent.booLeaveTable;
          const bool sync = CauseOf().cause == Cause::kSyncBeforeCommit ||
                            CauseOf().cause == Cause::kSyncAfterCommit;
          if (sync && !testing::ArmedSyncFailed()) report_ << "the disk never erred\r\n";
          report_ << (stays ? "table stays\r\n" : "table left\r\n");
          if (cashOut && !stays) report_ << CashOutResult();
          report_ << RowOf() << SaveState() << ClosingLines();
          if (CauseOf().cause == Cause::kHardLimit || !stays) return report_.str();
          if (cashOut) {
            Lift();
            report_ << "Cash Out again\r\n";
            End();
            report_ << CashOutResult() << RowOf() << SaveState() << ClosingLines();
          }
          return report_.str();
        },
        plainUser);
  }

  // The refused box as the case should show it.
  std::string ExpectedBox() const {
    const bool hard = CauseOf().cause == Cause::kHardLimit;
    const std::string head =
        CauseOf().happened + "\r\n" + GameDatabasePath().string() + "\r\n" + CauseOf().remedy;
    const std::string kept = "your game saved after hand 2 is kept, and resuming it";
    if (EndingOf().ending == Ending::kCashOut) {
      if (hard) {
        return "box [Cardroom Manager] OK\r\n" + head +
               "Cash Out cannot be recorded in this run of Velmora, so your session goes on. "
               "Quit Game\r\nleaves without a record of it" +
               (WithSave() ? "; " + kept + "\r\nplays on from hand 2." : ".") + "\r\n";
      }
      return "box [Cardroom Manager] OK\r\n" + head +
             "Cash Out again.\r\nYou have not cashed out: your session goes on, and its result "
             "is not recorded yet.\r\n";
    }
    const std::string button = hard ? "OK" : "Cancel";
    const std::string cost =
        WithSave() ? button + " leaves the table: " + kept +
                         " plays on\r\nfrom hand 2. This result is not put in your history, "
                         "and the hands played since hand 2\r\nare not part of the saved game; "
                         "your hand-history file keeps them."
                   : button + " leaves the table, and this result will not be in your history.";
    return "box [Cardroom Manager] " + std::string(hard ? "OK" : "Retry Cancel") + "\r\n" + head +
           (hard ? std::string(EndingOf().result) + ", cannot be recorded in this run of Velmora."
                 : "press Retry.\r\n" + std::string(EndingOf().result) + ", is not recorded yet.") +
           "\r\n" + cost + "\r\n";
  }

  // The files of the program's folder, to put back what a child process changed in them.
  std::map<fs::path, std::string> FolderFiles() const {
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
      if (entry.is_regular_file()) files[entry.path()] = ReadWholeFile(entry.path());
    }
    return files;
  }
  static void PutBack(const std::map<fs::path, std::string>& files) {
    for (const auto& [path, bytes] : files) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
  }

  std::ostringstream report_;
  DialogHooks scripted_;
  std::optional<LoweredFileSizeLimit> limit_;
  std::optional<FullDisk> disk_;
  int32_t retries_ = 0;
};

std::string SaveLine(bool save) {
  return save ? "save after hand 2\r\n" : "no save\r\n";
}

TEST_P(RefusedEndTest, IsKeptUntilRecordedOrLetGo) {
  const EndingCase& ending = EndingOf();
  ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
  const bool hard = CauseOf().cause == Cause::kHardLimit;
  const std::string closing = "Event over, 2026-12-13 08:51:07: ";
  const std::string letGo = " This result is not in the history: the game database refused it.";
  const std::string cashedOut = [] {
    const int32_t stack = udtTables.at(1).lngStacks[1];
    const int32_t buyIn = udtEvent.lngBuyIn;
    return "Hero cashed out with " + Format(stack, "$###,###,###,##0") + ", having bought in for " +
           Format(buyIn, "$###,###,###,##0") +
           " (session profit: " + Format(static_cast<double>(stack) - buyIn, "$###,###,###,##0") +
           ").";
  }();

  if (CauseOf().cause == Cause::kSyncAfterCommit) {
    // The end is in the file though the disk reported an error as the commit ended: it is told
    // and handled as recorded, with no box of a refusal, and written once.
    const bool cashOut = ending.ending == Ending::kCashOut;
    const std::string row = cashOut ? "BuyIn " + std::to_string(udtEvent.lngBuyIn) + ", Cashout " +
                                          std::to_string(udtTables.at(1).lngStacks[1])
                                    : ending.row;
    const std::optional<std::string> told = EndInChild(Choice::kAgain);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told,
              "table left\r\n" +
                  std::string(cashOut ? "Your session results have been recorded to your "
                                        "personal archive (unless disabled or max'ed out).\r\n"
                                      : "") +
                  "rows 1: " + row + "\r\nno save\r\n" + closing +
                  (cashOut ? cashedOut
                   : ending.ending == Ending::kBust
                       ? std::string("Hero busted out in 10th place of 10, no prize.")
                       : std::string("Hero won the Sit and Go, 1st of 10, prize $50.00.")) +
                  "\r\n");
    return;
  }

  if (ending.ending == Ending::kCashOut) {
    // The stack the table shows is the session the row records.
    const int32_t stack = udtTables.at(1).lngStacks[1];
    const int32_t buyIn = udtEvent.lngBuyIn;
    const std::optional<std::string> told = EndInChild(Choice::kAgain);
    if (!told) GTEST_SKIP() << "no user without root's rights to run as";
    std::string expected =
        ExpectedBox() + "table stays\r\nrows 0\r\n" + SaveLine(WithSave()) + "no closing line\r\n";
    if (!hard) {
      expected +=
          "Cash Out again\r\nYour session results have been recorded to your personal "
          "archive (unless disabled or max'ed out).\r\nrows 1: BuyIn " +
          std::to_string(buyIn) + ", Cashout " + std::to_string(stack) + "\r\nno save\r\n" +
          closing + cashedOut + "\r\n";
    }
    EXPECT_EQ(*told, expected);
    return;
  }

  const std::string ended = closing + (ending.ending == Ending::kBust
                                           ? "Hero busted out in 10th place of 10, no prize."
                                           : "Hero won the Sit and Go, 1st of 10, prize $50.00.");
  if (!hard) {
    const auto before = FolderFiles();
    const std::optional<std::string> recorded = EndInChild(Choice::kAgain);
    if (!recorded) GTEST_SKIP() << "no user without root's rights to run as";
    EXPECT_EQ(*recorded, ExpectedBox() + "table left\r\nrows 1: " + ending.row + "\r\nno save\r\n" +
                             ended + "\r\n");
    PutBack(before);
  }
  const std::optional<std::string> letGoReport = EndInChild(Choice::kLetGo);
  ASSERT_TRUE(letGoReport.has_value());
  EXPECT_EQ(*letGoReport, ExpectedBox() + "table left\r\nrows 0\r\n" + SaveLine(WithSave()) +
                              ended + letGo + "\r\n");
  if (!WithSave()) return;
  // What Cancel kept: the save resumes, playing on from the hand it was made after.
  fs::permissions(GameDatabasePath(), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_NO_FATAL_FAILURE(Restart(63));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(udtEvent.lngHandsDealt, 2);
  EXPECT_EQ(lngSavedEventHand, 2);
}

// The hand a box names is that of the save the event would resume: after a resume, the
// resumed save's; after a later save, that one's.
TEST_F(RecordingSaveTest, ARefusedEndNamesTheLatestSave) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(61));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kSitAndGo));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(3);
  ASSERT_NO_FATAL_FAILURE(Restart(63));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(lngSavedEventHand, 2);
  Play(4);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  EXPECT_EQ(lngSavedEventHand, 4);
  Play(5);
  IgnoreFileSizeSignal();
  {
    const LoweredFileSizeLimit lowered(fs::file_size(GameDatabasePath()) / 2);
    ASSERT_TRUE(lowered.Set());
    dialogs_->Answer(vbOK).Answer(vbCancel);
    udtTables.at(1).lngStacks[1] = 0;
    udtEvent.lngHumanFinishPlace = udtEvent.lngPlayersRemaining;
    HandleHumanOutcome();
  }
  ASSERT_EQ(Boxes().back().buttons, vbRetryCancel | vbNoDismiss);
  EXPECT_TRUE(Boxes().back().prompt.ends_with(
      "Cancel leaves the table: your game saved after hand 4 is kept, and resuming it plays "
      "on\r\nfrom hand 4. This result is not put in your history, and the hands played since "
      "hand 4\r\nare not part of the saved game; your hand-history file keeps them."))
      << Boxes().back().prompt;
  EXPECT_EQ(ReadSavedSessionSummary(udtPreferences.strHumanPlayerName)->lngHandsDealt, 4);
}

// A full disk that refuses the end may have kept the hands played since the save out of the
// hand-history file too: Cancel's cost says the file keeps them only where they reached it, and
// names those it lacks, also once a later hand's line in the file has named them.
struct HandsInFileCase {
  const char* name;
  bool fileFull[3];                // hands 3 to 5: no room for them in the hand-history file
  std::string cost;                // the end of Cancel's cost
  std::vector<std::string> lines;  // the file's own lines after Cancel
};

void PrintTo(const HandsInFileCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kKeeps = "; your hand-history file keeps them";
const std::string kNoRoom = " not in this file: there was no room for ";

const HandsInFileCase kHandsInFile[] = {
    {"AllThere", {false, false, false}, kKeeps + ".", {"#1", "#2", "#3", "#4", "#5"}},
    {"TheLastMissing",
     {false, false, true},
     kKeeps + ",\r\nbut hand 5 is not in it.",
     {"#1", "#2", "#3", "#4", "Hand #5 is" + kNoRoom + "it on the disk."}},
    {"TwoMissingNamedByTheNext",
     {true, true, false},
     kKeeps + ",\r\nbut hands 3 and 4 are not in it.",
     {"#1", "#2", "Hands #3 and #4 are" + kNoRoom + "them on the disk.", "#5"}},
    {"TwoApart",
     {true, false, true},
     kKeeps + ",\r\nbut hands 3 and 5 are not in it.",
     {"#1", "#2", "Hand #3 is" + kNoRoom + "it on the disk.", "#4",
      "Hand #5 is" + kNoRoom + "it on the disk."}},
    {"NoneThere",
     {true, true, true},
     ", nor in your hand-history file.",
     {"#1", "#2", "Hands #3 to #5 are" + kNoRoom + "them on the disk."}},
};

class HandsSinceTheSaveInFileTest : public RecordingSaveTest,
                                    public ::testing::WithParamInterface<HandsInFileCase> {};

TEST_P(HandsSinceTheSaveInFileTest, CancelSaysWhichTheFileLacks) {
  struct RoomBack {
    ~RoomBack() { DiskFull(false); }
  } roomBack;
  ASSERT_NO_FATAL_FAILURE(StartProgram(61));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kSitAndGo));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  for (int32_t hand = 3; hand <= 5; ++hand) {
    DiskFull(GetParam().fileFull[hand - 3]);
    Play(hand);
  }
  DiskFull(false);
  ASSERT_EQ(udtEvent.lngHandsDealt, 5);
  {
    const FullDisk disk;
    dialogs_->Answer(vbOK).Answer(vbCancel);
    EndTheEvent(Ending::kBust);
  }
  ASSERT_EQ(Boxes().back().buttons, vbRetryCancel | vbNoDismiss);
  EXPECT_EQ(Boxes().back().prompt,
            "Velmora could not write to its game database because the disk it is on is full:\r\n" +
                GameDatabasePath().string() +
                "\r\nNothing in the file was changed. Free some space on that disk, then press "
                "Retry.\r\nYour result of this Sit and Go, 10th of 10, is not recorded yet.\r\n"
                "Cancel leaves the table: your game saved after hand 2 is kept, and resuming it "
                "plays on\r\nfrom hand 2. This result is not put in your history, and the hands "
                "played since hand 2\r\nare not part of the saved game" +
                GetParam().cost);
  EXPECT_EQ(OwnLines(ReadWholeFile(EventHandHistoryFile())), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(OnAFullDisk, HandsSinceTheSaveInFileTest, ::testing::ValuesIn(kHandsInFile),
                         [](const ::testing::TestParamInfo<HandsInFileCase>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(EveryEndAndCause, RefusedEndTest,
                         ::testing::Combine(::testing::ValuesIn(kEndings),
                                            ::testing::ValuesIn(kCauses), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Param>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name +
                                  (std::get<2>(info.param) ? "WithASave" : "WithoutASave");
                         });

}  // namespace
}  // namespace velmora
