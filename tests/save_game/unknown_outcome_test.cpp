// A write the disk took though it reported the commit failed, while the game database cannot be
// read for a while after it (reads erring, or the lock refused as another program holding the
// file would): every later command at the table looks first. Until the file can be read the
// table waits, and each box says only what may be true; once it can, what the file holds is
// acted on: an end found in is told and the table closes, with one row of the values last shown,
// and a save found in is the event's save, which its end removes.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "core/saved_session_store.h"
#include "core/table_state.h"
#include "engine/between_hands/hand_history_file.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "platform/forms/user_actions.h"
#include "table/model/frmTable.h"
#include "tests/save_game/save_fixture.h"
#include "tests/support/failing_sync_vfs.h"

namespace velmora {
namespace {

using testing::LookFailure;

// What the player does after the write whose outcome is not known.
enum class Step {
  kCashOut,
  kDeal,
  kSaveGame,
  kHistoryOff,  // the preference that changes what an end writes, accepted at the table
  kQuit,
  kLetRead,  // the file can be read again
  kResume,   // a new run of the program, and Resume Saved Game where one is offered
  kBust,
};

// How the write comes about: at the table's menu, or an end the hand brought.
enum class Trigger { kCashOut, kBust, kWin, kSaveGame };

struct OutcomeCase {
  const char* name;
  int32_t option;  // the main screen's game type
  bool save;       // a save after hand 2 before the write
  Trigger trigger;
  // The answers to the refused end's Retry/Cancel boxes, in turn; true: the file can be read
  // again before the answer.
  std::vector<std::pair<VbMsgBoxResult, bool>> retryAnswers;
  std::vector<Step> steps;
  // The report, "<head:Cmd>" standing for the cause's opening up to "then Cmd again.".
  std::string expected;
  // Where the disk's sync fails: after the commit point the write is in the file, before it not.
  testing::SyncFailure where = testing::SyncFailure::kAfterCommitPoint;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
  *os << c.name;
}

const std::string kCashMayBeIn =
    "Your Cash Out may already have gone in: the write failed as it ended, and the game\r\n"
    "database cannot be read to see whether it went in.\r\n";
const std::string kWaits =
    "Until it can be read, no hand is dealt and nothing is written; Quit Game leaves now.\r\n";
const std::string kCashEitherWay =
    "If the Cash Out went in, your session is recorded and your saved game is gone; if not,\r\n"
    "your game saved after hand 2 is kept, and resuming it plays on from hand 2.\r\n";
const std::string kCashWaits = kCashMayBeIn + kWaits + kCashEitherWay;
const std::string kCashRecorded =
    "[Cardroom Manager] OK\r\nYour Cash Out went in after all: the game database holds its "
    "result.\r\n\r\n<cash out>\r\n";
const std::string kCashedOutLeft =
    "table left\r\n<row>\r\nno save\r\nEvent over, 2026-12-13 08:51:07: <cashed out>\r\n";
// Quit Game while the Cash Out may or may not be in: the file's closing line says so.
const std::string kCashedOutMayNotBeIn =
    "Event over, 2026-12-13 08:51:07: <cashed out> This result may not be in the history: the game "
    "database could not be read to tell.\r\n";
const std::string kQuitCash = "[Confirm Quit] Yes No Cancel\r\n" + kCashMayBeIn + kCashEitherWay +
                              "\r\nLeave the table all the same?\r\n";
const std::string kBustMayBe =
    "Your result of this Sit and Go, 10th of 10, may or may not be recorded: the write failed "
    "as it ended, and the game database cannot be read to see whether it went in.\r\n"
    "Cancel leaves the table. If the result went in, your saved game is gone; if not, your game "
    "saved after hand 2 is kept, and resuming it plays on\r\nfrom hand 2.\r\n";
const std::string kBustedBox =
    "[Tournament Director] OK\r\nYou've been busted! You finished at #10 overall. Thanks for "
    "playing.\r\n";
const std::string kBusted =
    "Event over, 2026-12-13 08:51:07: Hero busted out in 10th place of 10, no prize.";

// A Cash Out the disk took, then `step` while the file cannot be read and again once it can:
// the command waits, then the Cash Out is told as recorded and the table closes.
OutcomeCase WaitsThenRecorded(const char* name, Step step, const std::string& command) {
  return {name,
          kCashGame,
          true,
          Trigger::kCashOut,
          {},
          {step, Step::kLetRead, step},
          "[Cardroom Manager] OK\r\n<head:Cash Out>" + kCashWaits +
              "[Cardroom Manager] OK\r\n<head:" + command + ">" + kCashWaits + kCashRecorded +
              kCashedOutLeft};
}

// What may be in the file after a Save Game made after `hand`, the table waiting, and what leaving
// costs: with a save after hand 2 before it, or none.
std::string SaveMayBeIn(int32_t hand) {
  return "Your game may or may not be saved after hand " + std::to_string(hand) +
         ": the write failed as it ended, and the\r\ngame database cannot be read to see whether "
         "it went in.\r\n";
}
std::string SaveEitherWay(int32_t hand, bool before) {
  return "If that save went in, resuming it plays on from hand " + std::to_string(hand) +
         (before ? "; if not,\r\nyour game saved after hand 2 is kept, and resuming it plays on "
                   "from hand 2.\r\n"
                 : "; if not, leaving loses this\r\nwhole event: it was never saved.\r\n");
}
std::string SaveWaits(const std::string& command, int32_t hand, bool before) {
  return "[Cardroom Manager] OK\r\n<head:" + command + ">" + SaveMayBeIn(hand) + kWaits +
         SaveEitherWay(hand, before);
}

const OutcomeCase kCases[] = {
    WaitsThenRecorded("CashOutThenCashOutAgain", Step::kCashOut, "Cash Out"),
    WaitsThenRecorded("CashOutThenDeal", Step::kDeal, "Deal"),
    WaitsThenRecorded("CashOutThenSaveGame", Step::kSaveGame, "Save Game"),
    WaitsThenRecorded("CashOutThenHistoryOff", Step::kHistoryOff, "Accept Current Options"),
    {"CashOutThenQuitAndResume",
     kCashGame,
     true,
     Trigger::kCashOut,
     {},
     {Step::kQuit, Step::kLetRead, Step::kResume},
     "[Cardroom Manager] OK\r\n<head:Cash Out>" + kCashWaits + kQuitCash +
         "table left\r\n<row>\r\nno save\r\n" + kCashedOutMayNotBeIn + "no game to resume\r\n"},
    {"CashOutThenQuitOnceReadable",
     kCashGame,
     true,
     Trigger::kCashOut,
     {},
     {Step::kLetRead, Step::kQuit},
     "[Cardroom Manager] OK\r\n<head:Cash Out>" + kCashWaits + kCashRecorded + kCashedOutLeft},
    {"CashOutWithoutASaveThenQuit",
     kCashGame,
     false,
     Trigger::kCashOut,
     {},
     {Step::kQuit},
     "[Cardroom Manager] OK\r\n<head:Cash Out>" + kCashMayBeIn + kWaits +
         "If the Cash Out went in, your session is recorded; if not, it is not recorded.\r\n" +
         "[Confirm Quit] Yes No Cancel\r\n" + kCashMayBeIn +
         "If the Cash Out went in, your session is recorded; if not, it is not recorded.\r\n"
         "\r\nLeave the table all the same?\r\n" +
         "table left\r\n<row>\r\nno save\r\n" + kCashedOutMayNotBeIn},
    {"BustThenRetry",
     kSitAndGo,
     true,
     Trigger::kBust,
     {{vbRetry, false}, {vbRetry, true}},
     {},
     kBustedBox + "[Cardroom Manager] Retry Cancel\r\n<head:press Retry>" + kBustMayBe +
         "[Cardroom Manager] Retry Cancel\r\nVelmora tried once more to record this result (its "
         "2nd try), but the game database still cannot be used.\r\n\r\n<head:press Retry>" +
         kBustMayBe + "table left\r\nrows 1: Finish 10, PrizeMoneyWon 0.00\r\nno save\r\n" +
         kBusted + "\r\n"},
    {"BustThenCancel",
     kSitAndGo,
     true,
     Trigger::kBust,
     {{vbCancel, false}},
     {},
     kBustedBox + "[Cardroom Manager] Retry Cancel\r\n<head:press Retry>" + kBustMayBe +
         "table left\r\nrows 1: Finish 10, PrizeMoneyWon 0.00\r\nno save\r\n" + kBusted +
         " This result may not be in the history: the game database could not be read to "
         "tell.\r\n"},
    {"WinThenRetry",
     kSitAndGo,
     true,
     Trigger::kWin,
     {{vbRetry, true}},
     {},
     "[Tournament Director] OK\r\nYou won the Sit and Go, and a cash prize of $50.00!\r\n"
     "[Cardroom Manager] Retry Cancel\r\n<head:press Retry>"
     "Your result of this Sit and Go, 1st of 10 (prize $50.00), may or may not be recorded: the "
     "write failed as it ended, and the game database cannot be read to see whether it went "
     "in.\r\nCancel leaves the table. If the result went in, your saved game is gone; if not, "
     "your game saved after hand 2 is kept, and resuming it plays on\r\nfrom hand 2.\r\n"
     "table left\r\nrows 1: Finish 1, PrizeMoneyWon 50.00\r\nno save\r\n"
     "Event over, 2026-12-13 08:51:07: Hero won the Sit and Go, 1st of 10, prize $50.00.\r\n"},
    {"FirstSaveThenDealAndCashOut",
     kCashGame,
     false,
     Trigger::kSaveGame,
     {},
     {Step::kDeal, Step::kLetRead, Step::kDeal, Step::kCashOut},
     SaveWaits("Save Game", 2, false) + SaveWaits("Deal", 2, false) +
         "[Cardroom Manager] OK\r\nYour game was saved after all: the game database holds your "
         "game saved after hand 2.\r\n"
         "[Cardroom Manager] OK\r\n<cash out>\r\n" +
         kCashedOutLeft},
    {"LaterSaveThenQuitAndResume",
     kCashGame,
     true,
     Trigger::kSaveGame,
     {},
     {Step::kQuit, Step::kLetRead, Step::kResume},
     SaveWaits("Save Game", 3, true) + "[Confirm Quit] Yes No Cancel\r\n" + SaveMayBeIn(3) +
         SaveEitherWay(3, true) +
         "\r\nLeave the table all the same?\r\n"
         "table left\r\nrows 0\r\nsave after hand 3\r\nno closing line\r\nresumed at hand 3\r\n"},
    {"LaterSaveThenSaveGame",
     kCashGame,
     true,
     Trigger::kSaveGame,
     {},
     {Step::kLetRead, Step::kSaveGame},
     SaveWaits("Save Game", 3, true) +
         "[Cardroom Manager] Yes No\r\nYour game has been saved. You may finish it later with "
         "\"Resume Saved Game\" on the main screen.\r\n\r\nWould you like to keep playing "
         "now?\r\n"
         "table stays\r\nrows 0\r\nsave after hand 3\r\nno closing line\r\n"},
    {"FirstSaveThenBust",
     kSitAndGo,
     false,
     Trigger::kSaveGame,
     {},
     {Step::kLetRead, Step::kBust},
     SaveWaits("Save Game", 2, false) +
         "[Cardroom Manager] OK\r\nYour game was saved after all: the game database holds your "
         "game saved after hand 2.\r\n" +
         kBustedBox + "table left\r\nrows 1: Finish 10, PrizeMoneyWon 0.00\r\nno save\r\n" +
         kBusted + "\r\n"},
    {"CashOutNotInThenDeal",
     kCashGame,
     true,
     Trigger::kCashOut,
     {},
     {Step::kDeal, Step::kLetRead, Step::kDeal},
     "[Cardroom Manager] OK\r\n<head:Cash Out>" + kCashWaits + "[Cardroom Manager] OK\r\n" +
         "<head:Deal>" + kCashWaits +
         "[Cardroom Manager] OK\r\nYour Cash Out did not go in: the game database does not hold "
         "it.\r\nYou have not cashed out: your session goes on, and its result is not recorded "
         "yet.\r\ntable stays\r\nrows 0\r\nsave after hand 2\r\nno closing line\r\nhand 4\r\n",
     testing::SyncFailure::kBeforeCommitPoint},
    {"LaterSaveNotInThenDeal",
     kCashGame,
     true,
     Trigger::kSaveGame,
     {},
     {Step::kLetRead, Step::kDeal},
     SaveWaits("Save Game", 3, true) +
         "[Cardroom Manager] OK\r\nYour game was not saved after hand 3: the game database does "
         "not hold that save.\r\nYour game saved after hand 2 is kept, and resuming it plays on "
         "from hand 2.\r\ntable stays\r\nrows 0\r\nsave after hand 2\r\nno closing "
         "line\r\nhand 4\r\n",
     testing::SyncFailure::kBeforeCommitPoint},
};

struct LookCase {
  const char* name;
  LookFailure look;
};

const LookCase kLooks[] = {{"ReadsErr", LookFailure::kReadError},
                           {"LockRefused", LookFailure::kLocked}};

void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}

class UnknownOutcomeTest : public RecordingSaveTest,
                           public ::testing::WithParamInterface<std::tuple<OutcomeCase, LookCase>> {
 protected:
  const OutcomeCase& Case() const { return std::get<0>(GetParam()); }

  void TearDown() override {
    testing::FailNextSync(testing::SyncFailure::kNone);
    RecordingSaveTest::TearDown();
  }

  // The boxes from here on are reported, the Remark of a Cash Out box standing as "<cash out>",
  // and answered: a Retry/Cancel box from the case, any other with its first button.
  void ReportBoxes() {
    retryAnswers_.assign(Case().retryAnswers.begin(), Case().retryAnswers.end());
    scripted_ = SetDialogHooks(
        {.msgBox =
             [this](const MsgBoxCall& call) {
               report_ << "[" << call.title << "] " << Buttons(call.buttons) << "\r\n"
                       << CashOutShown(call.prompt) << "\r\n";
               if ((call.buttons & 7) == vbRetryCancel) {
                 if (retryAnswers_.empty()) return vbCancel;
                 const auto [answer, read] = retryAnswers_.front();
                 retryAnswers_.pop_front();
                 if (read) testing::LetTheFileBeRead();
                 return answer;
               }
               if ((call.buttons & 7) == vbYesNo || (call.buttons & 7) == vbYesNoCancel) {
                 return vbYes;
               }
               return vbOK;
             },
         .inputBox = [](const InputBoxCall&) { return std::string(); },
         .beep = [] {}});
  }

  static std::string Buttons(int32_t buttons) {
    switch (buttons & 7) {
      case vbRetryCancel:
        return "Retry Cancel";
      case vbYesNo:
        return "Yes No";
      case vbYesNoCancel:
        return "Yes No Cancel";
      default:
        return "OK";
    }
  }

  // The result of a Cash Out as the box tells it, with its remark, which the random source picks.
  std::string CashOutShown(const std::string& prompt) {
    const size_t opens = prompt.find("You bought in for a total of");
    if (opens == std::string::npos) return prompt;
    const size_t remark = prompt.find("). ", opens);
    const size_t recorded = prompt.find(" Your session results", remark);
    const std::string told =
        prompt.substr(opens, remark + 3 - opens) + "<remark>" + prompt.substr(recorded);
    return prompt.substr(0, opens) + (told == expectedCashOut_ ? "<cash out>" : told);
  }

  void Trigger() {
    switch (Case().trigger) {
      case Trigger::kCashOut:
        EndTheEvent(Ending::kCashOut);
        break;
      case Trigger::kBust:
        EndTheEvent(Ending::kBust);
        break;
      case Trigger::kWin:
        EndTheEvent(Ending::kWin);
        break;
      case Trigger::kSaveGame:
        ASSERT_TRUE(Click(frmTable->cmdShowGameOptions));
        ASSERT_TRUE(Click(frmTable->cmdSaveSession));
        break;
    }
  }

  void Do(Step step) {
    TableForm& table = *frmTable;
    switch (step) {
      case Step::kCashOut:
        NoteTheSession();
        EndTheEvent(Ending::kCashOut);
        break;
      case Step::kDeal:
        ASSERT_TRUE(Click(table.cmdDeal));
        break;
      case Step::kSaveGame:
        ASSERT_TRUE(Click(table.cmdShowGameOptions));
        ASSERT_TRUE(Click(table.cmdSaveSession));
        break;
      case Step::kHistoryOff:
        ASSERT_TRUE(Click(table.cmdShowGameOptions));
        ASSERT_TRUE(Click(table.cmdChangePreferences));
        if (table.chkDisableHistoryTracking.Value() == vbUnchecked) {
          ASSERT_TRUE(Click(table.chkDisableHistoryTracking));
        }
        ASSERT_TRUE(Click(table.cmdUpdatePreferenceChanges));
        break;
      case Step::kQuit:
        ASSERT_TRUE(Click(table.cmdShowGameOptions));
        ASSERT_TRUE(Click(table.cmdQuit));
        break;
      case Step::kLetRead:
        testing::LetTheFileBeRead();
        break;
      case Step::kResume:
        report_ << State();
        SetDialogHooks(scripted_);
        Restart(73);
        if (!Saved()) {
          report_ << "no game to resume\r\n";
          return;
        }
        ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
        report_ << "resumed at hand " << udtEvent.lngHandsDealt << "\r\n";
        break;
      case Step::kBust:
        ASSERT_TRUE(Click(table.cmdDeal));
        EndTheEvent(Ending::kBust);
        break;
    }
  }

  std::optional<SavedSessionSummary> Saved() const {
    return ReadSavedSessionSummary(udtPreferences.strHumanPlayerName);
  }

  // What the table, the history and the save show, and the event's closing lines.
  std::string State() const {
    std::string state = frmTable.Exists() && frmTable->Loaded() && !udtEvent.booLeaveTable
                            ? "table stays\r\n"
                            : "table left\r\n";
    const std::string row =
        HistoryRowsSeen(Case().option == kCashGame ? "History-CashGame" : "History-SitAndGo");
    state += (row == expectedRow_ ? "<row>" : row) + "\r\n";
    const auto saved = Saved();
    state += saved ? "save after hand " + std::to_string(saved->lngHandsDealt) + "\r\n"
                   : std::string("no save\r\n");
    std::istringstream file(ReadWholeFile(EventHandHistoryFile()));
    std::string lines;
    for (std::string line; std::getline(file, line);) {
      if (!line.starts_with("Event over")) continue;
      if (line.ends_with("\r")) line.pop_back();
      const size_t at = cashedOut_.empty() ? std::string::npos : line.find(cashedOut_);
      if (at != std::string::npos) line.replace(at, cashedOut_.size(), "<cashed out>");
      lines += line + "\r\n";
    }
    return state + (lines.empty() ? "no closing line\r\n" : lines);
  }

  // The Cash Out box, the row and the closing line of the session as the table shows it now.
  void NoteTheSession() {
    if (Case().option != kCashGame) return;
    const int32_t stack = udtTables.at(1).lngStacks[1];
    const int32_t buyIn = udtEvent.lngBuyIn;
    const std::string profit = Format(static_cast<double>(stack) - buyIn, "$###,###,###,##0");
    expectedCashOut_ = "You bought in for a total of " + Format(buyIn, "$###,###,###,###") +
                       " and cashed out for " + Format(stack, "$###,###,###,##0") +
                       " (session profit: " + profit +
                       "). <remark> Your session results have been recorded to your personal "
                       "archive (unless disabled or max'ed out).";
    expectedRow_ = "rows 1: BuyIn " + std::to_string(buyIn) + ", Cashout " + std::to_string(stack);
    cashedOut_ = "Hero cashed out with " + Format(stack, "$###,###,###,##0") +
                 ", having bought in for " + Format(buyIn, "$###,###,###,##0") +
                 " (session profit: " + profit + ").";
  }

  std::string Expected() const {
    std::string expected = Case().expected;
    const bool locked = std::get<1>(GetParam()).look == LookFailure::kLocked;
    const std::string file = GameDatabasePath().string();
    for (size_t at = expected.find("<head:"); at != std::string::npos;
         at = expected.find("<head:")) {
      const size_t end = expected.find('>', at);
      const std::string command = expected.substr(at + 6, end - at - 6);
      const std::string then = command == "press Retry" ? command + "." : command + " again.";
      const std::string head =
          locked ? "Velmora could not use its game database because another program has it "
                   "open:\r\n" +
                       file +
                       "\r\nClose the other program (or the other copy of\r\nVelmora) that "
                       "has the file open, then " +
                       then + "\r\n"
                 : "The disk reported an error while Velmora was reading or writing its game "
                   "database:\r\n" +
                       file + "\r\nCheck that the drive is connected and working, then " + then +
                       "\r\n";
      expected.replace(at, end + 1 - at, head);
    }
    return expected;
  }

  std::ostringstream report_;
  DialogHooks scripted_;
  std::deque<std::pair<VbMsgBoxResult, bool>> retryAnswers_;
  std::string expectedCashOut_ = "-";
  std::string expectedRow_ = "-";
  std::string cashedOut_;
};

TEST_P(UnknownOutcomeTest, IsSettledBeforeAnythingElseIsWrittenOrTold) {
  const OutcomeCase& c = Case();
  ASSERT_NO_FATAL_FAILURE(StartProgram(71));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option));
  Play(2);
  if (c.save) {
    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
    Play(3);
  }
  ASSERT_FALSE(EventOver());
  NoteTheSession();
  ReportBoxes();
  testing::FailNextSync(c.where, std::get<1>(GetParam()).look);
  ASSERT_NO_FATAL_FAILURE(Trigger());
  EXPECT_TRUE(testing::ArmedSyncFailed());
  for (const Step step : c.steps) ASSERT_NO_FATAL_FAILURE(Do(step));
  testing::LetTheFileBeRead();
  if (c.steps.empty() || c.steps.back() != Step::kResume) report_ << State();
  // Where the table stays, play goes on from the hand it shows.
  if (frmTable.Exists() && frmTable->Loaded() && !udtEvent.booLeaveTable &&
      c.steps.back() == Step::kDeal) {
    report_ << "hand " << udtEvent.lngHandsDealt << "\r\n";
  }
  EXPECT_EQ(report_.str(), Expected());
}

INSTANTIATE_TEST_SUITE_P(EveryWriteAndLook, UnknownOutcomeTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::ValuesIn(kLooks)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace velmora
