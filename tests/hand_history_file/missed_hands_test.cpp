// "Record every hand I play" when hands do not reach the file: the next text that does is
// preceded by a line naming them and why; a header or a resume's line cut part-way is given
// again whole, so the file never stands on a fragment.
#include <sys/resource.h>

#include <vector>

#include "core/hand_history_name.h"
#include "tests/hand_history_file/event_file_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class MissedHands : public EventFileTest {
 protected:
  // Hand 3 finds no room on the disk; hand 4's write stops 10 bytes into the line naming hand 3.
  void MissThreeThenCutTheLineOfFour() {
    SetAppendRoomCalls(FullDisk());
    Record(3);
    StopNextWriteAfter(10);
    Record(4);
    SetAppendRoomCalls({});
    LiftFileSizeLimit();
  }
};

constexpr char kNoRoomForIt[] = "there was no room for it on the disk.\n\n";
constexpr char kNoRoomForThem[] = "there was no room for them on the disk.\n\n";
// The write stopped with the file at the limit, or would have taken it past.
constexpr char kLimitReached[] =
    "the file had reached the largest size this program may write (the file-size limit, ulimit "
    "-f).\n\n";
constexpr char kLimitPassed[] =
    "the file would have passed the largest size this program may write (the file-size limit, "
    "ulimit -f).\n\n";

// What becomes of one hand (or, last, the closing line), in turn from hand 3.
enum class Step { kFits, kNoRoom, kLimit, kPartWay, kNotRecorded, kClosingLine };

// Hands that could not be recorded are named, with their cause, above the next text that
// reaches the file; a hand whose write failed part-way counts as not in it, and so do hands
// whose line was itself cut. Hands the user chose not to record are not named.
TEST_F(MissedHands, AreNamedAboveTheNextTextThatFits) {
  using S = Step;
  const struct {
    const char* what;
    std::vector<Step> steps;
    std::string added;  // after the file's text; "<cut 3>" marks hand 3's fragment
  } cases[] = {
      {"one hand",
       {S::kNoRoom, S::kFits},
       std::string("Hand #3 is not in this file: ") + kNoRoomForIt + "<4>"},
      {"two hands",
       {S::kNoRoom, S::kNoRoom, S::kFits},
       std::string("Hands #3 and #4 are not in this file: ") + kNoRoomForThem + "<5>"},
      {"a range",
       {S::kNoRoom, S::kNoRoom, S::kNoRoom, S::kNoRoom, S::kFits},
       std::string("Hands #3 to #6 are not in this file: ") + kNoRoomForThem + "<7>"},
      {"then the closing line",
       {S::kNoRoom, S::kNoRoom, S::kClosingLine},
       std::string("Hands #3 and #4 are not in this file: ") + kNoRoomForThem + "<closing>"},
      {"a write failed part-way",
       {S::kPartWay, S::kFits},
       std::string("<cut 3>\n\nHand #3 is not in this file: ") + kLimitReached + "<4>"},
      {"hands not recorded by choice between",
       {S::kNoRoom, S::kNotRecorded, S::kNoRoom, S::kNoRoom, S::kNotRecorded, S::kNoRoom, S::kFits},
       std::string("Hands #3, #5, #6 and #8 are not in this file: ") + kNoRoomForThem + "<9>"},
      {"two causes in turn",
       {S::kLimit, S::kNoRoom, S::kNoRoom, S::kFits},
       std::string("Hand #3 is not in this file: ") + kLimitPassed +
           "Hands #4 and #5 are not in this file: " + kNoRoomForThem + "<6>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = FileOf(3000);
    udtEvent.strGameType = "Cash Game";
    udtTables.assign(2, {});
    udtTables[1].lngStacks[1] = 500;
    const fs::path file = EventHandHistoryFile();
    std::string expected = c.added;
    const auto put = [&](const std::string& mark, const std::string& text) {
      const size_t at = expected.find(mark);
      ASSERT_NE(at, std::string::npos) << mark;
      expected.replace(at, mark.size(), text);
    };
    int32_t hand = 3;
    for (const Step step : c.steps) {
      udtPreferences.booRecordSessionHands = step != S::kNotRecorded;
      if (step == S::kNoRoom) SetAppendRoomCalls(FullDisk());
      if (step == S::kLimit) LimitFileSize(fs::file_size(file) + 10);
      if (step == S::kPartWay) StopNextWriteAfter(20);
      if (step == S::kClosingLine) {
        udtEvent.lngHandsDealt = hand;
        RecordEventEndInHistoryFile();
        put("<closing>", HandHistoryClosingLine());
      } else {
        Record(hand);
        if (step == S::kFits) put("<" + std::to_string(hand) + ">", Entry(hand));
        if (step == S::kPartWay)
          put("<cut " + std::to_string(hand) + ">", Entry(hand).substr(0, 20));
      }
      SetAppendRoomCalls({});
      LiftFileSizeLimit();
      ++hand;
    }
    EXPECT_EQ(ReadFile(file), before + expected);
    EXPECT_TRUE(udtEvent.lngHandHistoryMissedFrom.empty()) << "named once";
  }
}

// The line naming the hands is cut part-way itself: it is given again whole after the fragment,
// with the hand whose write it began among them.
TEST_F(MissedHands, LineCutPartWayIsGivenAgainWhole) {
  const std::string before = FileOf(3000);
  MissThreeThenCutTheLineOfFour();
  Record(5);
  const std::string line = std::string("Hand #3 is not in this file: ") + kNoRoomForIt;
  EXPECT_EQ(ReadFile(EventHandHistoryFile()), before + line.substr(0, 10) + "\n\n" + line +
                                                  "Hand #4 is not in this file: " + kLimitReached +
                                                  Entry(5));
}

// A new event launched at the same sitting names none of the hands the event before lost, nor
// gives a header the event before owed its own file.
TEST_F(MissedHands, NewEventStartsWithNothingMissed) {
  FileOf(3000);
  MissThreeThenCutTheLineOfFour();
  ASSERT_FALSE(udtEvent.lngHandHistoryMissedFrom.empty());
  udtEvent.strGameType = "Cash Game";
  StartHandHistoryFile();
  Record(1);
  EXPECT_EQ(ReadFile(EventHandHistoryFile()), HandHistoryFileHeader() + Entry(1));
}

// A write that stops inside a resume's line, inside the header of a file begun at the resume or
// at the event's launch, or inside a continuation's header: the fragment stays, and the next
// write gives the header and the line again whole after a blank line, the line in the form of
// what stands above it: the long one below hands of the event, the short one where no hand of
// the event stands in the file.
TEST_F(MissedHands, CutHeaderOrResumeLineIsGivenAgainWhole) {
  const std::string own = "2026-12-13 08.51.07 Cash Game.txt";
  const std::string continued = "2026-12-13 08.51.07 Cash Game (continued).txt";
  udtEvent.strGameType = "Cash Game";
  const auto continues = [&](int32_t hand) {
    udtEvent.lngHandsDealt = hand;
    return HandHistoryFileHeader(HandHistoryContinuesLine(own, false));
  };
  const std::string header = HandHistoryFileHeader();
  const std::string resumed = HandHistoryResumeLine(2, HandHistoryMoment(kStart), true);
  const std::string resumedAtTop = HandHistoryResumeLine(2, HandHistoryMoment(kStart), false);
  const std::string noRoom3 =
      std::string("Hand #3 of the resumed game is not in this file: ") + kNoRoomForIt;
  const std::string limit3 =
      std::string("Hand #3 of the resumed game is not in this file: ") + kLimitReached;
  const std::string limit1 = std::string("Hand #1 is not in this file: ") + kLimitReached;
  enum class Start { kEventFile, kNoFile, kLink, kLaunch };
  constexpr size_t kFullDisk = std::string::npos;
  const struct {
    const char* what;
    Start start;
    size_t cut;                 // bytes of the first hand's write that reach the file
    std::string first, second;  // what the first and the second hand's write add
  } cases[] = {
      {"no room for the resume's line", Start::kEventFile, kFullDisk, "",
       resumed + noRoom3 + Entry(4)},
      {"inside the resume's line", Start::kEventFile, 20, resumed.substr(0, 20),
       "\n\n" + resumed + limit3 + Entry(4)},
      {"inside the hand after the resume's line", Start::kEventFile, resumed.size() + 30,
       resumed + Entry(3).substr(0, 30), "\n\n" + limit3 + Entry(4)},
      {"inside the header of the event's file made anew at the resume", Start::kNoFile, 10,
       header.substr(0, 10), "\n\n" + header + resumedAtTop + limit3 + Entry(4)},
      {"inside the resume's line atop the file made anew", Start::kNoFile, header.size() + 15,
       header + resumedAtTop.substr(0, 15), "\n\n" + resumedAtTop + limit3 + Entry(4)},
      {"inside the continuation's header", Start::kLink, 60, continues(3).substr(0, 60),
       "\n\n" + continues(4) + resumedAtTop + limit3 + Entry(4)},
      {"inside the header of the event's first file", Start::kLaunch, 10, header.substr(0, 10),
       "\n\n" + header + limit1 + Entry(2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    udtEvent.strHandHistoryFile = own;
    std::string before = FileOf(3000);
    fs::path file = EventHandHistoryFile();
    if (c.start != Start::kEventFile) {
      fs::remove(file);
      before.clear();
    }
    if (c.start == Start::kLink) {
      fs::create_symlink(HandHistoriesFolder() / "elsewhere.txt", file);
      file = HandHistoriesFolder() / continued;
    }
    const int32_t hand = c.start == Start::kLaunch ? 1 : 3;
    udtEvent.lngHandsDealt = 2;
    if (c.start != Start::kLaunch) ResumeHandHistoryFile(SaveMadeOn(kStart));
    if (c.cut == kFullDisk) SetAppendRoomCalls(FullDisk());
    if (c.cut != kFullDisk) StopNextWriteAfter(c.cut);
    Record(hand);
    SetAppendRoomCalls({});
    LiftFileSizeLimit();
    EXPECT_EQ(ReadFile(file), before + c.first);
    EXPECT_EQ(udtEvent.strHandHistoryFile, file.filename().string());
    Record(hand + 1);
    EXPECT_EQ(ReadFile(file), before + c.first + c.second);
    EXPECT_FALSE(udtEvent.booHandHistoryHeaderOwed);
    EXPECT_TRUE(udtEvent.lngHandHistoryResumedAfter.empty());
  }
}

// What a file ending in `text` lacks at its end of a blank line.
std::string BlankLineLacking(const std::string& text) {
  if (text.ends_with("\n\n")) return "";
  return text.ends_with("\n") ? "\n" : "\n\n";
}

// A write that stops anywhere from two characters before a piece's last character to two into
// the text after its blank line: once the piece's last character reached the file, the piece is
// there, and the next write brings the line end and blank line it lacks; short of it, the piece
// is given again whole after a blank line. Either way the file holds the piece once, whole. A
// second continuation's header, given again, names the continuation it goes on from.
TEST_F(MissedHands, PieceIsWholeOnceItsLastCharacterReachedTheFile) {
  const std::string own = "2026-12-13 08.51.07 Cash Game.txt";
  const std::string continued = "2026-12-13 08.51.07 Cash Game (continued).txt";
  const std::string continuedTwice = "2026-12-13 08.51.07 Cash Game (continued 2).txt";
  udtEvent.strGameType = "Cash Game";
  const auto continues = [&](int32_t hand) {
    udtEvent.lngHandsDealt = hand;
    return HandHistoryFileHeader(HandHistoryContinuesLine(continued, false));
  };
  const std::string header = HandHistoryFileHeader();
  const std::string resumed = HandHistoryResumeLine(2, HandHistoryMoment(kStart), true);
  const std::string noRoom3 = std::string("Hand #3 is not in this file: ") + kNoRoomForIt;
  const auto limit = [](int32_t hand, bool resumedGame) {
    return "Hand #" + std::to_string(hand) + (resumedGame ? " of the resumed game" : "") +
           " is not in this file: " + kLimitReached;
  };
  const struct {
    const char* what;
    std::function<void()> setUp;          // the file and the event before the write that is cut
    std::string file;                     // where the event writes
    int32_t hand;                         // whose write is cut inside `piece`, which begins it
    std::string piece, pieceAgain, rest;  // `rest`: what the next write gives after the piece
  } cases[] = {
      {"a resume's line",
       [&] {
         udtEvent.strHandHistoryFile = own;
         FileOf(3000);
         udtEvent.lngHandsDealt = 2;
         ResumeHandHistoryFile(SaveMadeOn(kStart));
       },
       own, 3, resumed, resumed, limit(3, true)},
      {"the header of the event's first file",
       [&] {
         udtEvent.strHandHistoryFile = own;
         FileOf(3000);
         fs::remove(EventHandHistoryFile());
       },
       own, 1, header, header, limit(1, false)},
      {"a second continuation's header",
       [&] {
         udtEvent.strHandHistoryFile = continued;
         FileOf(3000);
         const fs::path elsewhere = HandHistoriesFolder() / "elsewhere.txt";
         fs::rename(EventHandHistoryFile(), elsewhere);
         fs::create_symlink(elsewhere, EventHandHistoryFile());
       },
       continuedTwice, 3, continues(3), continues(4), limit(3, false)},
      {"a line naming hands",
       [&] {
         udtEvent.strHandHistoryFile = own;
         FileOf(3000);
         SetAppendRoomCalls(FullDisk());
         Record(3);
         SetAppendRoomCalls({});
       },
       own, 4, noRoom3, noRoom3, limit(4, false)},
  };
  for (const auto& c : cases) {
    // The piece ends in its last character, its line end and the blank line.
    const size_t lastReached = c.piece.size() - 2;
    for (size_t reached = lastReached - 3; reached <= c.piece.size() + 2; ++reached) {
      SCOPED_TRACE(std::string(c.what) + ", the write stopping " + std::to_string(reached) +
                   " bytes in, the piece's last character " + std::to_string(lastReached));
      c.setUp();
      const fs::path file = HandHistoriesFolder() / c.file;
      const std::string before = fs::exists(file) ? ReadFile(file) : "";
      StopNextWriteAfter(reached);
      const std::string cut = (c.piece + Entry(c.hand)).substr(0, reached);
      Record(c.hand);
      LiftFileSizeLimit();
      SetAppendRoomCalls({});
      ASSERT_EQ(ReadFile(file), before + cut);
      Record(c.hand + 1);
      const bool whole = reached >= lastReached;
      EXPECT_EQ(ReadFile(file), before + cut + BlankLineLacking(before + cut) +
                                    (whole ? "" : c.pieceAgain) + c.rest + Entry(c.hand + 1));
      EXPECT_FALSE(udtEvent.booHandHistoryHeaderOwed);
      EXPECT_TRUE(udtEvent.lngHandHistoryResumedAfter.empty());
      EXPECT_TRUE(udtEvent.lngHandHistoryMissedFrom.empty());
    }
  }
}

// A game saved while the file lacked its header (its first write stopped inside it) may have
// had hands recorded after the save under a header given again: at the resume, the header given
// again is followed by the long form of the resume's line.
TEST_F(MissedHands, HeaderOwedAtTheSaveIsFollowedByTheLongResumeLine) {
  const std::string header = FirstWriteStoppedInsideTheHeader();
  const fs::path file = EventHandHistoryFile();
  ASSERT_TRUE(udtEvent.booHandHistoryHeaderOwed);
  udtEvent.lngHandsDealt = 1;
  ResumeHandHistoryFile(SaveMadeOn(kStart));
  Record(2);
  EXPECT_EQ(ReadFile(file),
            header.substr(0, 10) + "\n\n" + header +
                HandHistoryResumeLine(1, HandHistoryMoment(kStart), true) +
                "Hand #1 of the resumed game is not in this file: " + kLimitReached + Entry(2));
}

}  // namespace
}  // namespace velmora
