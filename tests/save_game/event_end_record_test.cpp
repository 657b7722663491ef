// The end of an event is written as one step: its history row and the removal of its save go
// in together or not at all. Refused (here by the file-size limit, lowered at the table as
// prlimit would), neither is written and the box says so; Cash Out again then records the
// session once, and a bust or win let go resumes from its save and, ended again, records its
// result once.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/event_state.h"
#include "core/saved_session_store.h"
#include "core/table_state.h"
#include "engine/event_end/frmInTheMoneyCheck.h"
#include "engine/event_end/human_outcome.h"
#include "platform/forms/user_actions.h"
#include "platform/process_start.h"
#include "tests/save_game/save_fixture.h"
#include "tests/support/lowered_file_size_limit.h"

namespace velmora {
namespace {

struct EndCase {
  const char* name;
  Ending ending;
  int32_t option;       // the main screen's game type
  const char* table;    // its history table
  const char* type;     // as the boxes name it
  bool belowTheFile;    // the limit half the file's size; else just above it
  bool history = true;  // the profile keeps a history of its results
};

void PrintTo(const EndCase& c, std::ostream* os) {
  *os << c.name;
}

class EventEndRecordTest : public SaveGameTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  void SetUp() override {
    SaveGameTest::SetUp();
    // The cheque of a win is taken as soon as it shows.
    onEvents = [] {
      if (frmInTheMoneyCheck.Exists() && frmInTheMoneyCheck->Visible()) {
        Click(frmInTheMoneyCheck->cmdAcceptCheck);
      }
    };
  }

  // Ends the running event as the case says: Cash Out from the menu, or the user's stack gone
  // out of the money, or the last of the field.
  void End() {
    // A bust out of the money.
    if (GetParam().ending == Ending::kBust) {
      ASSERT_GT(udtEvent.lngPlayersRemaining, udtEvent.lngPlacesPaid);
    }
    EndTheEvent(GetParam().ending);
  }

  bool Saved() const {
    return ReadSavedSessionSummary(udtPreferences.strHumanPlayerName).has_value();
  }

  // The start of the box of a refused end, whatever the limit stood at, up to what it says
  // was not done: Cash Out is run again, any other end retried.
  std::string RefusedBox() const {
    const bool reached = std::filesystem::file_size(GameDatabasePath()) >= limit_;
    return std::string("Velmora could not write to its game database because the file ") +
           (reached ? "has reached" : "would pass") +
           " the largest\r\nsize this program may write (the file-size limit, ulimit -f):\r\n" +
           GameDatabasePath().string() +
           "\r\nNothing in the file was changed. Raise or lift the file-size limit for Velmora, "
           "then\r\n" +
           (GetParam().ending == Ending::kCashOut ? "Cash Out again.\r\n" : "press Retry.\r\n");
  }

  uintmax_t limit_ = 0;
};

TEST_P(EventEndRecordTest, TheRowAndTheSaveGoTogetherAndARefusedEndIsRecordedOnceLater) {
  const EndCase& c = GetParam();
  if (!c.history) setUpProfile = [](PreferencesRecord& p) { p.booDisableHistoryTracking = true; };
  ASSERT_NO_FATAL_FAILURE(StartProgram(61));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(3);
  ASSERT_FALSE(EventOver());
  const int32_t rowsBefore = HistoryRows(c.table);
  IgnoreFileSizeSignal();
  const uintmax_t size = std::filesystem::file_size(GameDatabasePath());
  limit_ = c.belowTheFile ? size / 2 : size + 1024;
  const size_t boxesBefore = Boxes().size();
  {
    const LoweredFileSizeLimit lowered(limit_);
    ASSERT_TRUE(lowered.Set());
    // The box of the bust or win, then Cancel where the end is refused: it is let go.
    if (c.ending != Ending::kCashOut) dialogs_->Answer(vbOK).Answer(vbCancel);
    ASSERT_NO_FATAL_FAILURE(End());
  }
  // Without a history, the removal of the save stands for the whole end.
  const bool recorded = c.history ? HistoryRows(c.table) == rowsBefore + 1 : !Saved();
  EXPECT_EQ(recorded, !Saved()) << "the row and the removal of the save went apart";
  if (c.belowTheFile) {
    EXPECT_FALSE(recorded) << "half the file's size must refuse the end";
  }
  // A refused Cash Out ends nothing.
  EXPECT_EQ(EventOver(), recorded || c.ending != Ending::kCashOut);
  std::string told;
  for (size_t i = boxesBefore; i < Boxes().size(); ++i) {
    if (Boxes()[i].prompt.starts_with("Velmora could not write")) told = Boxes()[i].prompt;
  }
  if (recorded) {
    EXPECT_EQ(told, "");
    return;
  }
  EXPECT_EQ(HistoryRows(c.table), rowsBefore);
  EXPECT_EQ(told.substr(0, RefusedBox().size()), RefusedBox());
  if (!c.history) {
    EXPECT_EQ(told.substr(RefusedBox().size()),
              "This Sit and Go has ended, but your game saved after hand 2 was not removed.\r\n"
              "Cancel leaves the table: your game saved after hand 2 is kept, and resuming it "
              "plays on\r\nfrom hand 2.");
  }

  if (c.ending == Ending::kCashOut) {
    // The limit lifted, Cash Out again records the session once.
    ASSERT_NO_FATAL_FAILURE(End());
    ASSERT_TRUE(EventOver());
    EXPECT_TRUE(Boxes().back().prompt.ends_with(
        " Your session results have been recorded to your personal archive (unless disabled or "
        "max'ed out)."));
  } else {
    // The limit lifted, the game resumes from the save Cancel kept and ends again.
    ASSERT_NO_FATAL_FAILURE(RestartProgram(63));
    ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
    ASSERT_FALSE(EventOver());
    ASSERT_NO_FATAL_FAILURE(End());
    ASSERT_TRUE(EventOver());
  }
  EXPECT_EQ(HistoryRows(c.table), rowsBefore + (c.history ? 1 : 0));
  EXPECT_FALSE(Saved());
}

INSTANTIATE_TEST_SUITE_P(
    EveryEnd, EventEndRecordTest,
    ::testing::Values(EndCase{"CashOutBelowTheFile", Ending::kCashOut, kCashGame,
                              "History-CashGame", "Cash Game", true},
                      EndCase{"CashOutAboveTheFile", Ending::kCashOut, kCashGame,
                              "History-CashGame", "Cash Game", false},
                      EndCase{"BustBelowTheFile", Ending::kBust, kSitAndGo, "History-SitAndGo",
                              "Sit and Go", true},
                      EndCase{"BustAboveTheFile", Ending::kBust, kSitAndGo, "History-SitAndGo",
                              "Sit and Go", false},
                      EndCase{"WinBelowTheFile", Ending::kWin, kTournament, "History-Tournament",
                              "Tournament", true},
                      EndCase{"WinAboveTheFile", Ending::kWin, kTournament, "History-Tournament",
                              "Tournament", false},
                      EndCase{"BustWithoutHistoryBelowTheFile", Ending::kBust, kSitAndGo,
                              "History-SitAndGo", "Sit and Go", true, false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velmora
