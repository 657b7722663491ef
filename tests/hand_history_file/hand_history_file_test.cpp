// "Record every hand I play": where the event's file is, which hands it holds, and what
// happens when it cannot be written.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/between_hands/hand_history_text.h"
#include "engine/between_hands/seat_clearing.h"
#include "engine/between_hands/shortest_hand_entry.h"
#include "engine/between_hands/whole_text_append.h"
#include "platform/file_size_limit.h"
#include "platform/process_start.h"
#include "tests/hand_history_file/hand_history_fixture.h"
#include "tests/lobby/another_user.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST_F(HandHistoryFile, NamedByTheEventsStartAndGameTypeBesideTheDatabase) {
  const struct {
    DateValue start;
    std::string gameType;
    std::string name;
  } cases[] = {
      {{2026, 12, 13, 8, 51, 7}, "Tournament", "2026-12-13 08.51.07 Tournament.txt"},
      {{2027, 1, 5, 23, 0, 59}, "Sit and Go", "2027-01-05 23.00.59 Sit and Go.txt"},
      {{2026, 7, 4, 0, 9, 0}, "Cash Game", "2026-07-04 00.09.00 Cash Game.txt"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HandHistoryFilePath(c.start, c.gameType), folder_ / "Hand Histories" / c.name);
  }
  // Play names the event's file from the clock and its game type.
  start_ = {2026, 12, 24, 19, 5, 30};
  LaunchCashGame(true);
  EXPECT_EQ(udtEvent.strHandHistoryFile, "2026-12-24 19.05.30 Cash Game.txt");
  EXPECT_EQ(EventHandHistoryFile(),
            folder_ / "Hand Histories" / "2026-12-24 19.05.30 Cash Game.txt");
  EXPECT_FALSE(udtEvent.booHandHistoryFailureReported);
}

// Each Deal adds the hand at table 1 to the file at once, after what the file held. The text
// is the whole narration: seats and stacks, antes and blinds, actions, board, showdown and the
// winnings.
TEST_F(HandHistoryFile, TickedBoxAppendsEachHandAsItEnds) {
  Randomize(4040);
  LaunchCashGame(true);
  const fs::path file = EventHandHistoryFile();
  const struct {
    const char* what;
    const char* text;
  } wanted[] = {
      {"seats and stacks", "began w/$"},
      {"antes", "Antes of $5 posted by all players."},
      {"small blind", "posts Small Blind of $"},
      {"big blind", "posts Big Blind of $"},
      {"fold", " folds."},
      {"call", " calls $"},
      {"raise", " raises $"},
      {"flop", "The FLOP comes:  "},
      {"turn", "The TURN comes:  "},
      {"river", "The RIVER comes:  "},
      {"showdown", "SHOWDOWN ..."},
      {"cards shown", " shows "},
      {"pot contested", "Main pot involving: "},
      {"pot won at a showdown", " wins $"},
      {"pot won uncontested", " without a showdown"},
  };
  std::string text;
  int32_t hands = 0;
  for (int32_t deal = 0; deal < 400 && !udtEvent.booLeaveTable; ++deal) {
    frmTable_cmdDeal_Click();
    ASSERT_NE(LastBoxTitle(), "Corrupted Data");
    ++hands;
    const std::string now = ReadFile(file);
    const std::string hand = WithLineFeeds(udtHand.strActionReviewText) + "\n\n";
    ASSERT_EQ(now.substr(0, text.size()), text) << "after hand " << udtEvent.lngHandsDealt;
    ASSERT_GE(now.size(), text.size() + hand.size());
    ASSERT_EQ(now.substr(now.size() - hand.size()), hand)
        << "after hand " << udtEvent.lngHandsDealt;
    text = now;
    bool all = true;
    for (const auto& part : wanted) all = all && text.find(part.text) != std::string::npos;
    if (all && hands >= 5) break;
  }
  for (const auto& part : wanted) EXPECT_NE(text.find(part.text), std::string::npos) << part.what;
  EXPECT_EQ(Occurrences(text, "Software: 'Velmora'"), 1);
  EXPECT_EQ(Occurrences(text, "Starting hands:"), hands);
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
  EXPECT_EQ(FolderReports(), 0);
}

// "Every hand I play" is every hand the user is dealt: the folds before the flop and the
// hands played only from a blind too, not only the hands entered by choice (which alone the
// event's hand list keeps).
TEST_F(HandHistoryFile, EveryHandTheUserIsDealtIsInTheFile) {
  Randomize(4040);
  LaunchCashGame(true);
  constexpr int32_t kDeals = 20;
  for (int32_t deal = 1; deal <= kDeals; ++deal) {
    frmTable_cmdDeal_Click();
    ASSERT_FALSE(udtEvent.booLeaveTable);
  }
  ASSERT_LT(lngRecordedHandCount, kDeals / 2) << "the user must have folded many hands";
  const std::string text = ReadFile(EventHandHistoryFile());
  for (int32_t hand = 1; hand <= kDeals; ++hand) {
    EXPECT_EQ(Occurrences(text, "\nHand " + std::to_string(hand) + ":"), 1) << "hand " << hand;
  }
}

// A player taken out before the first Deal: his chips go to another seat, his chair is emptied.
void TakeOut(int32_t table, int32_t seat, int32_t toTable, int32_t toSeat) {
  TableRecord& from = udtTables.at(static_cast<size_t>(table));
  udtTables.at(static_cast<size_t>(toTable)).lngStacks.at(static_cast<size_t>(toSeat)) +=
      from.lngStacks.at(static_cast<size_t>(seat));
  ClearSeat(from, seat);
}

// In a tournament of several tables the file follows table 1, the user's, whatever the table
// played last holds at its seat 1: each hand the user is dealt is written once, as table 1
// narrated it, and a Deal at which table 1 deals no hand (the user alone there, waiting for a
// table to break) writes nothing, not a hand of empty chairs.
TEST_F(HandHistoryFile, SeveralTablesRecordEachHandTheUserIsDealtAtTableOne) {
  const struct {
    const char* what;
    std::function<void()> seat;
    bool userWaits;  // Deals at which table 1 deals no hand come first
  } cases[] = {
      {"the last table's seat 1 is out", [] { TakeOut(3, 1, 3, 2); }, false},
      {"the user sits alone at table 1",
       [] {
         for (int32_t seat = 2; seat <= 6; ++seat) TakeOut(1, seat, 2 + seat % 2, seat);
       },
       true},
  };
  udtPreferences.lngTournamentNumberOfTables = 3;
  udtPreferences.lngTournamentMaxPlayersPerTable = 6;
  udtPreferences.lngTournamentHandsPerBlindLevel = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ++start_.minute;
    Randomize(7272);
    LaunchEvent("Tournament", true);
    c.seat();
    const fs::path path = EventHandHistoryFile();
    std::string file;
    std::vector<int32_t> dealt;
    int32_t undealt = 0;
    for (int32_t deal = 0; deal < 60 && !udtEvent.booLeaveTable; ++deal) {
      frmTable_cmdDeal_Click();
      ASSERT_NE(LastBoxTitle(), "Corrupted Data");
      const std::string now = ReadFile(path);
      ASSERT_EQ(now.substr(0, file.size()), file);
      std::string gained = now.substr(file.size());
      file = now;
      // The closing line of a user who busted follows his last hand.
      const size_t closing = gained.rfind("Event over, ");
      if (udtEvent.booLeaveTable && closing != std::string::npos) gained.resize(closing);
      // Table 1's deal copies are empty when it dealt the user no hand.
      if (udtHand.lngDealtFirstCards[1] == 0) {
        ++undealt;
        EXPECT_EQ(gained, "") << "hand " << udtEvent.lngHandsDealt;
        continue;
      }
      const int32_t hand = udtEvent.lngHandsDealt;
      dealt.push_back(hand);
      const std::string header = "Velmora Hand #" + std::to_string(hand) + ": Tournament";
      const size_t at = gained.find(header);
      ASSERT_NE(at, std::string::npos) << header;
      const std::string entry = gained.substr(at);
      const std::string review = WithLineFeeds(udtHand.strActionReviewText);
      EXPECT_TRUE(entry.ends_with("\n\n" + review + "\n\n")) << entry;
      EXPECT_NE(review.find("\nSeat 1:  "), std::string::npos);
      EXPECT_NE(review.find("\t(Hero)\n"), std::string::npos) << "table 1's seats";
    }
    EXPECT_TRUE(!c.userWaits || undealt > 0) << "table 1 dealt no hand at first";
    ASSERT_FALSE(dealt.empty());
    EXPECT_EQ(Occurrences(file, "Velmora Hand #"), static_cast<int32_t>(dealt.size()));
    for (const int32_t hand : dealt) {
      EXPECT_EQ(Occurrences(file, "Velmora Hand #" + std::to_string(hand) + ":"), 1);
    }
    frmTable.Reset();
    OpenMainScreen();
  }
}

// A hand's header line carries the moment table 1 dealt it, however long the hand then ran.
TEST_F(HandHistoryFile, HandIsStampedWithTheTimeItWasDealt) {
  Randomize(4040);
  LaunchCashGame(true);
  const auto atTheTable = onEvents;
  const DateValue ended{2026, 12, 13, 18, 12, 6};
  onEvents = [&] {
    atTheTable();
    if (udtEvent.booHandInProgress) start_ = ended;
  };
  std::string file = ReadFile(EventHandHistoryFile());
  for (int32_t hand = 1; hand <= 4; ++hand) {
    start_ = {2026, 12, 13, 18, 11, 30 + hand};
    frmTable_cmdDeal_Click();
    ASSERT_FALSE(udtEvent.booLeaveTable);
    ASSERT_EQ(start_.second, ended.second) << "the clock moved on during the hand";
    const std::string now = ReadFile(EventHandHistoryFile());
    const std::string entry = now.substr(file.size());
    file = now;
    EXPECT_NE(entry.find(") - 2026-12-13 18:11:3" + std::to_string(hand) + "\n\nStarting hands:"),
              std::string::npos)
        << entry.substr(0, entry.find('\n'));
  }
}

TEST_F(HandHistoryFile, ClearBoxWritesNothing) {
  Randomize(4040);
  LaunchCashGame(false);
  PlayUntilRecorded(3);
  EXPECT_FALSE(fs::exists(HandHistoriesFolder()));
}

// A folder that cannot take the file is reported once per event; the hands go on and are
// still kept in the event's list.
TEST_F(HandHistoryFile, UnwritableFolderIsReportedOncePerEventAndPlayGoesOn) {
  // Tests run as root, whom permissions do not stop: the folder is blocked by a file in its
  // place.
  std::ofstream(HandHistoriesFolder()) << "in the way";
  Randomize(4040);
  LaunchCashGame(true);
  PlayUntilRecorded(4);
  EXPECT_EQ(FolderReports(), 1);
  EXPECT_TRUE(udtEvent.booHandHistoryFailureReported);
  EXPECT_FALSE(strRecordedHands[4].empty());

  // The next event tells the user again, once.
  frmTable.Reset();
  OpenMainScreen();
  LaunchCashGame(true);
  PlayUntilRecorded(2);
  EXPECT_EQ(FolderReports(), 2);
}

// What takes the event's name between two hands, and is not a file the event writes to, is
// left exactly as it is, opened by nobody: the next Deal returns, and its hand goes into a
// continuation made for it, whose header names the file and the hand it goes on from. The hands
// after it follow there.
TEST_F(HandHistoryFile, NameTakenBetweenTwoHandsGoesToAContinuation) {
  const fs::path outside = folder_ / "outside.txt";
  const struct {
    const char* what;
    void (*take)(const fs::path& file, const fs::path& outside);
  } cases[] = {
      {"a named pipe",
       [](const fs::path& file, const fs::path&) {
         fs::remove(file);
         ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
       }},
      {"a folder",
       [](const fs::path& file, const fs::path&) {
         fs::remove(file);
         fs::create_directory(file);
       }},
      {"a link to a file elsewhere",
       [](const fs::path& file, const fs::path& outside) {
         fs::remove(file);
         fs::create_symlink(outside, file);
       }},
      {"a second name of a file elsewhere",
       [](const fs::path& file, const fs::path& outside) {
         fs::remove(file);
         fs::create_hard_link(outside, file);
       }},
      {"a second name of the file, elsewhere",
       [](const fs::path& file, const fs::path& outside) {
         fs::remove(outside);
         fs::create_hard_link(file, outside);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    fs::remove(outside);
    std::ofstream(outside, std::ios::binary) << "Not a hand history\n";
    ++start_.minute;
    Randomize(4040);
    LaunchCashGame(true);
    for (int32_t deal = 0; deal < 2; ++deal) frmTable_cmdDeal_Click();
    const fs::path file = EventHandHistoryFile();
    c.take(file, outside);
    const fs::file_type type = fs::symlink_status(file).type();
    const std::string outsideText = ReadFile(outside);

    for (int32_t deal = 0; deal < 2; ++deal) frmTable_cmdDeal_Click();
    ASSERT_EQ(udtEvent.lngHandsDealt, 4);
    const fs::path continued = file.parent_path() / (file.stem().string() + " (continued).txt");
    EXPECT_EQ(EventHandHistoryFile(), continued);
    EXPECT_EQ(fs::symlink_status(file).type(), type);
    EXPECT_EQ(ReadFile(outside), outsideText);
    const std::string continuation = ReadFile(continued);
    EXPECT_EQ(continuation.rfind(HandHistoryFileHeader("Continues: " + file.filename().string() +
                                                       ", from hand 3\n") +
                                     "Velmora Hand #3: ",
                                 0),
              0u)
        << continuation.substr(0, 400);
    EXPECT_NE(continuation.find("\n\nVelmora Hand #4: "), std::string::npos);
    EXPECT_EQ(FolderReports(), 0);
    frmTable.Reset();
    OpenMainScreen();
  }
}

// A file the user may not write to (as a user whom file modes bind) is left as it is too.
TEST_F(HandHistoryFile, ReadOnlyFileGoesToAContinuation) {
  const fs::path file = HandHistoryFilePath(kStart, "Tournament");
  udtPreferences.booRecordSessionHands = true;
  strSessionHeader = "Software: 'Velmora'" + vbCrLf;
  udtEvent.strGameType = "Tournament";
  udtEvent.strHandHistoryFile = file.filename().string();
  udtEvent.lngHandsDealt = 2;
  RecordHandInHistoryFile("Hand 1:");
  const std::string before = ReadFile(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(HandHistoriesFolder(), fs::perms::all);
  const std::optional<std::string> written = RunInChild(
      [&] {
        RecordHandInHistoryFile("Hand 2:");
        return udtEvent.strHandHistoryFile + "|" + std::to_string(Boxes().size());
      },
      true);
  ASSERT_TRUE(written.has_value());
  const std::string continued = file.stem().string() + " (continued).txt";
  EXPECT_EQ(*written, continued + "|0");
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_NE(ReadFile(HandHistoriesFolder() / continued).find("Hand 2:"), std::string::npos);
  fs::remove_all(HandHistoriesFolder());
}

// A hand that does not fit (here: a file-size limit, as a full disk) is not written at all, so
// the file never ends in half a hand and nothing ever needs taking out; the next hand that fits
// is written after the last whole one.
TEST_F(HandHistoryFile, HandThatCannotBeWrittenWholeLeavesNoPartBehind) {
  udtPreferences.booRecordSessionHands = true;
  strSessionHeader = "Software: 'Velmora'" + vbCrLf;
  udtEvent.strHandHistoryFile = HandHistoryFilePath(kStart, "Survivor").string();
  udtEvent.lngHandsDealt = 1;
  RecordHandInHistoryFile("Hand 1:");
  const std::string before = ReadFile(EventHandHistoryFile());
  ASSERT_FALSE(before.empty());

  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit room{static_cast<rlim_t>(before.size() + 10), limit.rlim_max};
  // As the program starts: past the limit a write fails with EFBIG, no signal ends the test.
  IgnoreFileSizeSignal();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &room), 0);
  udtEvent.lngHandsDealt = 2;
  RecordHandInHistoryFile("Hand 2: a hand far longer than the ten bytes left");
  udtEvent.lngHandsDealt = 3;
  RecordHandInHistoryFile("Hand 3: no room either");
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_EQ(ReadFile(EventHandHistoryFile()), before);
  EXPECT_EQ(FolderReports(), 1);
  udtEvent.lngHandsDealt = 4;
  RecordHandInHistoryFile("Hand 4:");
  const std::string after = ReadFile(EventHandHistoryFile());
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(after.substr(before.size())
                .rfind("Hands #2 and #3 are not in this file: the file would have passed "
                       "the largest size this program may write (the file-size limit, ulimit "
                       "-f).\n\nVelmora Hand #",
                       0),
            0u)
      << after.substr(before.size(), 200);
  EXPECT_NE(after.find("Hand 4:", before.size()), std::string::npos);
  EXPECT_EQ(FolderReports(), 1);
}

// Text another program adds to the file between the program's look at it and its write is kept
// whole: the hand follows it (the blank line before a hand is judged by the file as looked at),
// and a hand that then does not fit is not written. No step of the program shortens a file.
TEST_F(HandHistoryFile, TextAddedBetweenTheLookAndTheWriteIsKeptWhole) {
  const struct {
    const char* what;
    bool fits;
  } cases[] = {{"the hand fits", true}, {"the hand does not fit", false}};
  udtPreferences.booRecordSessionHands = true;
  strSessionHeader = "Software: 'Velmora'" + vbCrLf;
  const std::string other = "Another program's line\n";
  const std::string hand = "Hand 2: a hand longer than ten bytes";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    udtEvent.strHandHistoryFile = "event.txt";
    RecordHandInHistoryFile("Hand 1:");
    const fs::path file = EventHandHistoryFile();
    const std::string before = ReadFile(file);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    IgnoreFileSizeSignal();
    SetAppendLookHook([&] {
      std::ofstream(file, std::ios::binary | std::ios::app) << other;
      if (c.fits) return;
      const rlimit room{static_cast<rlim_t>(before.size() + other.size() + 10), limit.rlim_max};
      setrlimit(RLIMIT_FSIZE, &room);
    });
    RecordHandInHistoryFile(hand);
    SetAppendLookHook(nullptr);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(ReadFile(file), before + other + (c.fits ? HandHistoryEntry(hand) : ""));
    EXPECT_EQ(FolderReports(), c.fits ? 0 : 1);
  }
}

// A hand's header line stands after a blank line, also after text the user added without one.
TEST_F(HandHistoryFile, HandHeaderStandsAfterABlankLine) {
  const struct {
    const char* added;
    const char* completion;
  } cases[] = {{"My note", "\n\n"}, {"My note\n", "\n"}, {"My note\n\n", ""}};
  udtPreferences.booRecordSessionHands = true;
  strSessionHeader = "Software: 'Velmora'" + vbCrLf;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.added);
    fs::remove_all(HandHistoriesFolder());
    udtEvent.strHandHistoryFile = "event.txt";
    RecordHandInHistoryFile("Hand 1:");
    std::ofstream(EventHandHistoryFile(), std::ios::binary | std::ios::app) << c.added;
    const std::string before = ReadFile(EventHandHistoryFile());
    RecordHandInHistoryFile("Hand 2:");
    EXPECT_EQ(ReadFile(EventHandHistoryFile()),
              before + c.completion + HandHistoryEntry("Hand 2:"));
  }
}

// The box names the event's file and why it cannot be written, each cause as it is, and the
// line that names the hand in the file afterwards gives the same cause. Each case runs in a
// process of its own: the read-only folder as a user whom file modes bind (tests run as root,
// whom a mode of 0755 does not stop), the full disk as a file system that refuses the blocks,
// the file-size limit as `ulimit -f` sets it while the disk has room; a hard limit lowered
// there stays with that process. The limit is told as reached only where the file is at it,
// and raising it is advised only where the soft limit alone stops the hand; under a hard one,
// set before the program started or lowered while it runs, with too little room left for any
// hand (here ten bytes, or none), the box says the hands are not recorded in this run and
// promises no line naming them.
TEST_F(HandHistoryFile, FailureNamesTheFileAndTheCause) {
  const fs::path file = HandHistoryFilePath(kStart, "Tournament");
  const auto fileThere = [&] {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "Hand 1:";
  };
  enum class Set { kBeforeStart, kWhileRunning };
  // The file-size limit at `soft` and `hard` bytes past the file's size (-1: none), set before
  // the limit the program started with is kept, or after it.
  const auto limitPast = [&](int64_t soft, int64_t hard, Set set = Set::kWhileRunning) {
    return [&file, soft, hard, set] {
      IgnoreFileSizeSignal();
      if (set == Set::kWhileRunning) KeepFileSizeLimitAtStart();
      const auto size = static_cast<int64_t>(fs::file_size(file));
      const rlimit lowered{static_cast<rlim_t>(size + soft),
                           hard < 0 ? RLIM_INFINITY : static_cast<rlim_t>(size + hard)};
      if (setrlimit(RLIMIT_FSIZE, &lowered) != 0) return false;
      if (set == Set::kBeforeStart) KeepFileSizeLimitAtStart();
      return true;
    };
  };
  const std::string largest =
      "the largest size this program may write (the file-size limit, ulimit -f)";
  const std::string triedAgain =
      "The event goes on, and each hand is tried there again as it ends. A hand that\r\ncan not "
      "be written is left out, and a line in the file names it above the next hand written "
      "there.";
  const std::string raise =
      "Raise or lift the file-size limit for Velmora to record every hand again. " + triedAgain;
  const std::string setBefore =
      "The limit was set before Velmora started and can not be raised while it runs, so\r\nthe "
      "hands you play in this run of Velmora are not recorded there. The event goes on.";
  const std::string lowered =
      "The limit was lowered while Velmora runs and can not be raised again, so the hands\r\nyou "
      "play in this run of Velmora are not recorded there. The event goes on.";
  const std::string notRecorded =
      ", and the room left\r\nunder it is too small for a hand at your table as it is now. The "
      "event goes on, and each\r\nhand is still tried there as it ends.";
  const std::string setBeforeTooSmall =
      "The limit was set before Velmora started and can not be raised while it runs" + notRecorded;
  const std::string loweredTooSmall =
      "The limit was lowered while Velmora runs and can not be raised again" + notRecorded;
  const std::string wouldPass = "the file would pass " + largest;
  const std::string reached = "the file has reached " + largest;
  const std::string wouldHavePassed = "the file would have passed " + largest;
  const std::string hadReached = "the file had reached " + largest;
  const struct {
    const char* what;
    std::function<void()> block;  // in the test's process
    std::function<bool()> inChild;
    bool asPlainUser;
    std::string cause, told, missedCause;
  } cases[] = {
      {"soft limit the hand would pass", fileThere, limitPast(10, -1), false, wouldPass, raise,
       wouldHavePassed},
      {"soft limit the file is at", fileThere, limitPast(0, -1), false, reached, raise, hadReached},
      {"soft limit beneath a hard one with room for the hand", fileThere, limitPast(10, 100000),
       false, wouldPass, raise, wouldHavePassed},
      {"hard limit the hand would pass, set before the start", fileThere,
       limitPast(10, 10, Set::kBeforeStart), false, wouldPass, setBeforeTooSmall, wouldHavePassed},
      {"hard limit the hand would pass, lowered while running", fileThere, limitPast(10, 10), false,
       wouldPass, loweredTooSmall, wouldHavePassed},
      {"hard limit the file is at, set before the start", fileThere,
       limitPast(0, 0, Set::kBeforeStart), false, reached, setBefore, hadReached},
      {"hard limit the file is at, lowered while running", fileThere, limitPast(0, 0), false,
       reached, lowered, hadReached},
      {"soft limit beneath a hard one the hand would pass too", fileThere,
       limitPast(10, 20, Set::kBeforeStart), false, wouldPass, setBeforeTooSmall, wouldHavePassed},
      {"full disk", fileThere,
       [] {
         SetAppendRoomCalls({.reserve =
                                 [](int, off_t, off_t) {
                                   errno = ENOSPC;
                                   return -1;
                                 },
                             .roomReported = nullptr});
         return true;
       },
       false, "there is no room left for it on the disk", triedAgain,
       "there was no room for it on the disk"},
      {"no folder", [&] { std::ofstream(HandHistoriesFolder()) << "in the way"; }, nullptr, false,
       "its folder can not be made or written to", triedAgain,
       "its folder could not be made or written to"},
      {"read-only folder",
       [&] {
         fs::create_directories(HandHistoriesFolder());
         fs::permissions(HandHistoriesFolder(), fs::perms::owner_all | fs::perms::group_read |
                                                    fs::perms::group_exec | fs::perms::others_read |
                                                    fs::perms::others_exec);
       },
       nullptr, true, "its folder can not be made or written to", triedAgain,
       "its folder could not be made or written to"},
  };
  udtPreferences.booRecordSessionHands = true;
  strSessionHeader = "Software: 'Velmora'" + vbCrLf;
  udtEvent.strHandHistoryFile = file.filename().string();
  udtEvent.lngHandsDealt = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(HandHistoriesFolder());
    c.block();
    const std::string before = fs::is_regular_file(file) ? ReadFile(file) : "";
    const std::optional<std::string> told = RunInChild(
        [&] {
          if (c.inChild && !c.inChild()) return std::string("not set up");
          RecordHandInHistoryFile("Hand 2: a hand longer than ten bytes");
          const std::vector<MissedHandsLine> missed = HandHistoryMissedHandsLines(false);
          return (Boxes().empty() ? std::string()
                                  : Boxes().back().title + "|" + Boxes().back().prompt) +
                 "|" + (missed.size() == 1 ? missed[0].text : std::string());
        },
        c.asPlainUser);
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told, "Cardroom Manager|The hands you play can not be recorded in the file" +
                         vbCrLf + file.string() + vbCrLf + "because " + c.cause + ". " + c.told +
                         "|Hand #2 is not in this file: " + c.missedCause + ".\n\n");
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(ReadFile(file), before) << "nothing of the hand is left in the file";
    }
  }
  fs::remove_all(HandHistoriesFolder());
}

// A Cash Game under a hard limit, set before the program started or lowered while it runs, at
// two, six and ten seats. The box speaks of the room left under the limit, not of the hand it
// refused: where a line naming the refused hand and the shortest whole hand the table can deal
// (every seat's starting cards, the narration of everyone folding to the big blind) still fit,
// it says only the hands that still fit are recorded, and a short hand goes in whole after the
// line naming the long one; where less is left, a hand's header line among it, or the file is
// at the limit, it promises no hand, and no later hand reaches the file. The next hands are
// first dealt in a child on a copy of the file, to find a long hand followed by a short one
// (decided before the flop) and what each writes; each case then deals the same hands in a
// child of its own, on a copy again.
TEST_F(HandHistoryFile, HardLimitBoxSaysWhatTheFileStillGets) {
  constexpr int32_t kHandsDealt = 3;
  const auto missedLine = [](int32_t hand, const std::string& cause) {
    return "Hand #" + std::to_string(hand) + " is not in this file: the file " + cause +
           " the largest size this program may write (the file-size limit, ulimit -f).\n\n";
  };
  const std::string largest =
      " the largest size this program may write (the file-size limit, ulimit -f). ";
  const std::string wouldPass = "the file would pass" + largest;
  const std::string setBefore =
      "The limit was set before Velmora started and can not be raised while it runs";
  const std::string lowered =
      "The limit was lowered while Velmora runs and can not be raised again";
  const std::string stillFit =
      ", so only the hands\r\nthat still fit under it are recorded there. The event goes on, and "
      "each hand is tried there as it ends. A hand\r\nthat does not fit is left out, and a line "
      "in the file names it above the next hand written there.";
  const std::string tooSmall =
      wouldPass + setBefore +
      ", and the room left\r\nunder it is too small for a hand at your table as it is now. The "
      "event goes on, and each\r\nhand is still tried there as it ends.";
  enum class Set { kBeforeStart, kWhileRunning };
  for (const int32_t seats : {2, 6, 10}) {
    SCOPED_TRACE(std::to_string(seats) + " seats");
    ++start_.minute;
    Randomize(8484);
    LaunchCashGame(true, seats);
    const std::string event = udtEvent.strHandHistoryFile;
    // The event's file as a copy of its own, so that no child's hands reach the test's file.
    const auto onACopy = [&] {
      const fs::path copy = HandHistoriesFolder() / "copy.txt";
      fs::remove(copy);
      fs::copy_file(HandHistoriesFolder() / event, copy);
      udtEvent.strHandHistoryFile = copy.filename().string();
      return copy;
    };
    std::string longer, shorter;
    size_t shortest = 0;  // the shortest whole hand the table can deal after the long one
    int32_t refused = 0;
    for (int32_t tries = 0; tries < 200 && refused == 0; ++tries) {
      ASSERT_NO_FATAL_FAILURE(PlayUntilRecorded(lngRecordedHandCount + 1));
      const std::optional<std::string> dealt = RunInChild(
          [&] {
            const fs::path copy = onACopy();
            std::string entries[2];
            size_t least = 0;
            for (std::string& entry : entries) {
              const uintmax_t before = fs::file_size(copy);
              frmTable_cmdDeal_Click();
              entry = ReadFile(copy).substr(before);
              if (least == 0) least = ShortestLaterHandEntry().size();
            }
            fs::remove(copy);
            return std::to_string(least) + "|" + std::to_string(entries[0].size()) + "|" +
                   entries[0] + entries[1];
          },
          false);
      ASSERT_TRUE(dealt.has_value());
      const size_t bar = dealt->find('|');
      const size_t secondBar = dealt->find('|', bar + 1);
      const std::string first =
          dealt->substr(secondBar + 1, std::stoul(dealt->substr(bar + 1, secondBar - bar - 1)));
      const std::string second = dealt->substr(secondBar + 1 + first.size());
      const int32_t next = udtEvent.lngHandsDealt + 1;
      if (first.size() > missedLine(next, "would have passed").size() + second.size() &&
          second.find("The FLOP comes") == std::string::npos) {
        longer = first;
        shorter = second;
        shortest = std::stoul(dealt->substr(0, bar));
        refused = next;
      }
    }
    ASSERT_NE(refused, 0) << "no long hand followed by one decided before the flop";
    ASSERT_EQ(longer.rfind("Velmora Hand #" + std::to_string(refused) + ": Cash Game", 0), 0u);
    const std::string line = missedLine(refused, "would have passed");
    EXPECT_LE(shortest, shorter.size());
    // A hand's header line alone, without its stakes.
    const std::string header =
        "Velmora Hand #" + std::to_string(refused + 1) +
        ": Cash Game, Hold'em No Limit - 2026-12-13 08:" + Format(start_.minute, "00") + ":07\n\n";

    const struct {
      const char* what;
      Set set;
      size_t room;  // under the limit, past the file's end
      std::string told;
      std::string added;
    } cases[] = {
        {"room for the line and the short hand", Set::kBeforeStart, line.size() + shorter.size(),
         wouldPass + setBefore + stillFit, line + shorter},
        {"room for the line and the short hand, the limit lowered while running",
         Set::kWhileRunning, line.size() + shorter.size(), wouldPass + lowered + stillFit,
         line + shorter},
        {"a byte less than the line and the shortest whole hand", Set::kBeforeStart,
         line.size() + shortest - 1, tooSmall, ""},
        {"room for the line and a hand's header alone", Set::kBeforeStart,
         line.size() + header.size(), tooSmall, ""},
        {"the file at the limit", Set::kBeforeStart, 0,
         "the file has reached" + largest +
             "The limit was set before Velmora started and can not be raised while it runs, "
             "so\r\nthe hands you play in this run of Velmora are not recorded there. The event "
             "goes on.",
         ""},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      const std::optional<std::string> told = RunInChild(
          [&] {
            const fs::path copy = onACopy();
            const std::string before = ReadFile(copy);
            IgnoreFileSizeSignal();
            if (c.set == Set::kWhileRunning) KeepFileSizeLimitAtStart();
            const rlimit limit{static_cast<rlim_t>(before.size() + c.room),
                               static_cast<rlim_t>(before.size() + c.room)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("not set");
            if (c.set == Set::kBeforeStart) KeepFileSizeLimitAtStart();
            const size_t shown = Boxes().size();
            for (int32_t deal = 0; deal < kHandsDealt; ++deal) frmTable_cmdDeal_Click();
            std::string boxes;
            for (size_t box = shown; box < Boxes().size(); ++box) {
              boxes += Boxes()[box].title + "|" + Boxes()[box].prompt + "|";
            }
            const std::string after = ReadFile(copy);
            fs::remove(copy);
            return boxes + (after.rfind(before, 0) == 0 ? after.substr(before.size()) : "cut");
          },
          false);
      ASSERT_TRUE(told.has_value());
      EXPECT_EQ(*told, "Cardroom Manager|The hands you play can not be recorded in the file" +
                           vbCrLf + (HandHistoriesFolder() / "copy.txt").string() + vbCrLf +
                           "because " + c.told + "|" + c.added);
    }
    frmTable.Reset();
    OpenMainScreen();
  }
}

}  // namespace
}  // namespace velmora
