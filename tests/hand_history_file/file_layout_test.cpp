// The hand-history file as players read such files back: the event's header and the seat
// letters once at the top, each hand under a header line of its own, LF line ends, and a
// closing line that says how the event ended.
#include <string>

#include "engine/between_hands/hand_history_text.h"
#include "engine/event_end/frmInTheMoneyCheck.h"
#include "table/commands/options_menu.h"
#include "tests/hand_history_file/hand_history_fixture.h"

namespace velmora {
namespace {

constexpr char kLegend[] =
    "Letters after the players' names: (H) you, the human player; (T) Tough, (A) Aggressive "
    "and (D) Dead Money, the computer players' personalities.\n";

std::string LastLine(const std::string& text) {
  const size_t end = text.size() - (text.ends_with('\n') ? 1 : 0);
  const size_t start = text.rfind('\n', end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1));
}

std::string Chips(int32_t amount) {
  return Format(amount, "###,###,###,##0");
}

// The whole file, byte for byte: the header, then per hand its header line, a blank line, the
// starting hands and the narration as the review shows them, and two blank lines.
TEST_F(HandHistoryFile, EachHandBeginsWithItsOwnHeaderLine) {
  Randomize(4040);
  LaunchCashGame(true);
  std::string expected =
      "Software: 'Velmora'\nEvent Type: Cash Game\nHuman Player: Hero\nSession Date: "
      "12/13/2026\nSession Time: 08:51\n" +
      std::string(kLegend) + "\n";
  for (int32_t hand = 1; hand <= 6; ++hand) {
    frmTable_cmdDeal_Click();
    ASSERT_FALSE(udtEvent.booLeaveTable);
    const std::string& review = udtHand.strActionReviewText;
    ASSERT_EQ(review.rfind("Starting hands:", 0), 0u);
    expected += "Velmora Hand #" + std::to_string(hand) +
                ": Cash Game, Hold'em No Limit (Ante $5, Blinds $5/$10) - 2026-12-13 08:51:07\n\n" +
                WithLineFeeds(review) + "\n\n";
    const std::string file = ReadFile(EventHandHistoryFile());
    ASSERT_EQ(file, expected) << "after hand " << hand;
    EXPECT_EQ(file.find('\r'), std::string::npos);
  }
}

// A tournament hand's header names its level, with the ante once there is one.
TEST_F(HandHistoryFile, TournamentHeaderNamesTheLevelAnteAndBlinds) {
  Randomize(5150);
  udtPreferences.lngTournamentHandsPerBlindLevel = 2;
  LaunchEvent("Tournament", true);
  bool sawAnte = false;
  bool sawNoAnte = false;
  for (int32_t deal = 0; deal < 200 && !(sawAnte && sawNoAnte); ++deal) {
    const int32_t before = Occurrences(ReadFile(EventHandHistoryFile()), "Velmora Hand #");
    frmTable_cmdDeal_Click();
    ASSERT_FALSE(udtEvent.booLeaveTable);
    const EventRecord& e = udtEvent;
    const std::string ante = e.lngAnte > 0 ? "Ante " + Chips(e.lngAnte) + ", " : "";
    (e.lngAnte > 0 ? sawAnte : sawNoAnte) = true;
    const std::string line = "Velmora Hand #" + std::to_string(e.lngHandsDealt) +
                             ": Tournament, Hold'em No Limit, Level " +
                             std::to_string(e.lngBlindLevel) + " (" + ante + "Blinds " +
                             Chips(e.lngSmallBlind) + "/" + Chips(e.lngBigBlind) +
                             ") - 2026-12-13 08:51:07\n\nStarting hands:\n";
    const std::string file = ReadFile(EventHandHistoryFile());
    ASSERT_EQ(Occurrences(file, "Velmora Hand #"), before + 1);
    EXPECT_NE(file.find(line), std::string::npos) << line;
  }
  EXPECT_TRUE(sawAnte && sawNoAnte);
}

// How each kind of event ends, in its own words.
TEST_F(HandHistoryFile, ClosingLineSaysHowTheEventEnded) {
  const struct {
    const char* type;
    int32_t stack, place, field, buyIn;
    double prize;
    const char* line;
  } cases[] = {
      {"Tournament", 5000, 1, 40, 100, 1234.5,
       "Hero won the Tournament, 1st of 40, prize $1,234.50."},
      {"Sit and Go", 800, 1, 10, 0, 0, "Hero won the Sit and Go, 1st of 10, no prize."},
      {"Sit and Go", 0, 3, 10, 20, 20, "Hero busted out in 3rd place of 10, prize $20.00."},
      {"Tournament", 0, 12, 40, 100, 0, "Hero busted out in 12th place of 40, no prize."},
      {"Tournament", 0, 22, 1000, 100, 0, "Hero busted out in 22nd place of 1,000, no prize."},
      {"Tournament", 0, 111, 1000, 100, 0, "Hero busted out in 111th place of 1,000, no prize."},
      {"Survivor", 0, 0, 0, 0, 0,
       "Hero busted out after 57 hand(s), having outlasted 12 player(s)."},
      {"Cash Game", 1540, 0, 0, 1000, 0,
       "Hero cashed out with $1,540, having bought in for $1,000 (session profit: $540)."},
      {"Cash Game", 700, 0, 0, 1000, 0,
       "Hero cashed out with $700, having bought in for $1,000 (session profit: -$300)."},
      {"Cash Game", 0, 0, 0, 2000, 0, "Hero busted out, having bought in for $2,000."},
  };
  udtPreferences.booRecordSessionHands = true;
  strSessionHeader = "Software: 'Velmora'" + vbCrLf;
  udtTables.resize(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    fs::remove_all(HandHistoriesFolder());
    udtEvent.strGameType = c.type;
    udtEvent.strHandHistoryFile = "event.txt";
    udtEvent.lngHandsDealt = 57;
    udtEvent.lngAIKillsAtTable = 12;
    udtEvent.lngHumanFinishPlace = c.place;
    udtEvent.lngTotalPlayers = c.field;
    udtEvent.lngBuyIn = c.buyIn;
    udtEvent.dblHumanPrizeMoney = c.prize;
    udtTables[1].lngStacks[1] = c.stack;
    RecordHandInHistoryFile("Hand 57:" + vbCrLf);
    RecordEventEndInHistoryFile();
    EXPECT_EQ(LastLine(ReadFile(EventHandHistoryFile())),
              "Event over, 2026-12-13 08:51:07: " + std::string(c.line));
  }
  // An event that wrote no hand gets no file for its end alone.
  fs::remove_all(HandHistoriesFolder());
  udtEvent.strHandHistoryFile = "no hands.txt";
  RecordEventEndInHistoryFile();
  EXPECT_FALSE(fs::exists(EventHandHistoryFile()));
}

// A continuation's header names the file it goes on from and where: from the hand it begins
// with, or after the last hand when the event's closing line comes first.
TEST_F(HandHistoryFile, ContinuationSaysWhereItGoesOnFrom) {
  const struct {
    const char* what;
    bool closing;
    const char* where;
    const char* first;
  } cases[] = {
      {"a hand first", false, ", from hand 57\n", "Velmora Hand #57: "},
      {"the closing line first", true, ", after hand 57\n", "Event over, "},
  };
  udtPreferences.booRecordSessionHands = true;
  strSessionHeader = "Software: 'Velmora'" + vbCrLf;
  udtTables.resize(2);
  udtEvent.strGameType = "Survivor";
  udtEvent.lngHandsDealt = 57;
  const fs::path kept = folder_ / "kept.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    fs::remove(kept);
    udtEvent.strHandHistoryFile = HandHistoryFilePath(kStart, "Survivor").filename().string();
    RecordHandInHistoryFile("Hand 56:");
    const fs::path file = EventHandHistoryFile();
    fs::rename(file, kept);
    fs::create_symlink(kept, file);
    if (c.closing) {
      RecordEventEndInHistoryFile();
    } else {
      RecordHandInHistoryFile("Hand 57:");
    }
    EXPECT_EQ(EventHandHistoryFile().filename(), file.stem().string() + " (continued).txt");
    const std::string continuation = ReadFile(EventHandHistoryFile());
    EXPECT_EQ(
        continuation.rfind(
            HandHistoryFileHeader("Continues: " + file.filename().string() + c.where) + c.first, 0),
        0u)
        << continuation;
  }
}

// Through the program: a Sit and Go played to its end, a cash game cashed out from the menu,
// and one left by "Quit Game", which ends nothing.
TEST_F(HandHistoryFile, EventsEndWithTheirClosingLine) {
  Randomize(6262);
  udtPreferences.lngSitAndGoMaxPlayersPerTable = 4;
  LaunchEvent("Sit and Go", true);
  const fs::path sitAndGo = EventHandHistoryFile();
  for (int32_t deal = 0; deal < 2000 && !udtEvent.booLeaveTable; ++deal) frmTable_cmdDeal_Click();
  ASSERT_TRUE(udtEvent.booLeaveTable);
  const std::string finish =
      udtEvent.lngHumanFinishPlace == 1 ? "won the Sit and Go, 1st of " : "busted out in ";
  EXPECT_EQ(
      LastLine(ReadFile(sitAndGo)).rfind("Event over, 2026-12-13 08:51:07: Hero " + finish, 0), 0u)
      << LastLine(ReadFile(sitAndGo));

  frmTable.Reset();
  OpenMainScreen();
  start_.minute = 52;
  LaunchCashGame(true);
  for (int32_t deal = 0; deal < 5; ++deal) frmTable_cmdDeal_Click();
  const fs::path cashGame = EventHandHistoryFile();
  const int32_t stack = udtTables[1].lngStacks[1];
  const int32_t buyIn = udtEvent.lngBuyIn;
  frmTable_cmdShowGameOptions_Click();
  frmTable_cmdCashout_Click();
  EXPECT_EQ(LastLine(ReadFile(cashGame)),
            "Event over, 2026-12-13 08:52:07: Hero cashed out with " +
                Format(stack, "$###,###,###,##0") + ", having bought in for " +
                Format(buyIn, "$###,###,###,##0") + " (session profit: " +
                Format(static_cast<double>(stack) - buyIn, "$###,###,###,##0") + ").");

  frmTable.Reset();
  OpenMainScreen();
  start_.minute = 53;
  LaunchCashGame(true);
  for (int32_t deal = 0; deal < 3; ++deal) frmTable_cmdDeal_Click();
  const fs::path quit = EventHandHistoryFile();
  const std::string beforeQuit = ReadFile(quit);
  dialogs_->Answer(vbYes);
  frmTable_cmdQuit_Click();
  EXPECT_EQ(ReadFile(quit), beforeQuit);
  EXPECT_TRUE(beforeQuit.ends_with("\n\n\n")) << "the last hand, with nothing after it";
}

}  // namespace
}  // namespace velmora
