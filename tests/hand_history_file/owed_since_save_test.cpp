// What a saved game owed its hand-history file and the file took after the save is not given
// again when the save is resumed, wherever the writes after the save stopped; and the owed lists
// play keeps stay within what a save may hold.
#include <sstream>
#include <string>
#include <vector>

#include "core/hand_history_owed.h"
#include "engine/between_hands/hand_history_file.h"
#include "tests/hand_history_file/event_file_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using OwedSinceSave = EventFileTest;

constexpr DateValue kSecondSave{2026, 12, 13, 9, 40, 2};
constexpr char kLimitReachedLine[] =
    "the file had reached the largest size this program may write (the file-size limit, ulimit "
    "-f).\n\n";

// How often each of `wanted` stands in `text` as a whole line.
std::vector<int32_t> WholeLineCounts(const std::string& text,
                                     const std::vector<std::string>& wanted) {
  std::vector<int32_t> counts(wanted.size(), 0);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    for (size_t n = 0; n < wanted.size(); ++n) counts[n] += line == wanted[n];
  }
  return counts;
}

std::string WithoutBlankLine(const std::string& line) {
  return line.substr(0, line.find_last_not_of('\n') + 1);
}

// The game is saved after hand 3 owing the line of the resume before it and hand 3, which the
// disk had no room for. Played on, hand 4 finds no room either; hand 5's write stops at every
// offset of what it carries (the owed line, the line naming hands 3 and 4, then hand 5 itself),
// and hand 6's goes in whole. The save is then resumed three times, hand 4 dealt each time: the
// owed line and hand 3 stand in the file once, and each resume adds its own line and hand 4,
// nothing more.
TEST_F(OwedSinceSave, EachOwedLineStandsOnceWhereverAWriteAfterTheSaveStopped) {
  udtEvent.strGameType = "Cash Game";
  udtEvent.strHandHistoryFile = "2026-12-13 08.51.07 Cash Game.txt";
  const std::string owedResume = HandHistoryResumeLine(2, HandHistoryMoment(kStart), true);
  const std::string ownResume = HandHistoryResumeLine(3, HandHistoryMoment(kSecondSave), true);
  const std::string namedAfterSave =
      "Hands #3 and #4 of the resumed game are not in this file: there was no room for them on "
      "the disk.\n\n";
  const std::string carried = owedResume + namedAfterSave + Entry(5);
  for (size_t reached = 0; reached <= carried.size(); ++reached) {
    SCOPED_TRACE("hand 5's write stopping " + std::to_string(reached) + " bytes in");
    FileOf(3000);
    udtEvent.lngHandsDealt = 2;
    ResumeHandHistoryFile(SaveMadeOn(kStart));
    SetAppendRoomCalls(FullDisk());
    Record(3);
    SetAppendRoomCalls({});
    KeepHandHistoryLengthWithSave();
    const EventRecord saved = udtEvent;
    ASSERT_EQ(saved.lngHandHistoryLengthAtSave, 3000);

    SetAppendRoomCalls(FullDisk());
    Record(4);
    StopNextWriteAfter(reached);
    Record(5);
    LiftFileSizeLimit();
    SetAppendRoomCalls({});
    Record(6);
    const fs::path file = EventHandHistoryFile();
    const std::string left = ReadFile(file);
    ASSERT_EQ(left.substr(3000, reached), carried.substr(0, reached));

    std::string resumes;
    for (int32_t resume = 1; resume <= 3; ++resume) {
      udtEvent = saved;
      ResumeHandHistoryFile(SaveMadeOn(kSecondSave));
      Record(4);
      resumes += ownResume + Entry(4);
      ASSERT_EQ(ReadFile(file), left + resumes) << "resume " << resume;
    }
    const std::string sinceSave = ReadFile(file).substr(3000);
    EXPECT_EQ(
        WholeLineCounts(sinceSave, {WithoutBlankLine(owedResume), WithoutBlankLine(namedAfterSave),
                                    WithoutBlankLine(ownResume)}),
        (std::vector<int32_t>{1, 1, 3}))
        << sinceSave;
  }
}

// A game saved while its file lacked its header (the first write stopped inside it): the next
// hand gave the header again whole, with the line naming hand 1. Resumed, the game gives
// neither again.
TEST_F(OwedSinceSave, HeaderTheFileTookAfterTheSaveIsNotGivenAgain) {
  const std::string header = FirstWriteStoppedInsideTheHeader();
  const fs::path file = EventHandHistoryFile();
  ASSERT_TRUE(udtEvent.booHandHistoryHeaderOwed);
  KeepHandHistoryLengthWithSave();
  const EventRecord saved = udtEvent;
  Record(2);
  const std::string left = ReadFile(file);
  ASSERT_EQ(left, header.substr(0, 10) + "\n\n" + header +
                      std::string("Hand #1 is not in this file: ") + kLimitReachedLine + Entry(2));
  udtEvent = saved;
  ResumeHandHistoryFile(SaveMadeOn(kSecondSave));
  Record(2);
  EXPECT_EQ(ReadFile(file),
            left + HandHistoryResumeLine(1, HandHistoryMoment(kSecondSave), true) + Entry(2));
}

// The length kept with the save tells nothing where the file is no longer the one the save
// measured: shorter now, or a link. Each owed line is then given again, as a file the resume
// writes into may lack it; a save that kept no length does the same.
TEST_F(OwedSinceSave, OwedLinesAreGivenAgainWhereTheFileCannotTell) {
  udtEvent.strGameType = "Cash Game";
  udtEvent.strHandHistoryFile = "2026-12-13 08.51.07 Cash Game.txt";
  const std::string owedResume = HandHistoryResumeLine(2, HandHistoryMoment(kStart), true);
  const struct {
    const char* what;
    void (*change)(const fs::path& file, EventRecord& saved);
  } cases[] = {
      {"no length kept",
       [](const fs::path&, EventRecord& saved) { saved.lngHandHistoryLengthAtSave = -1; }},
      {"the file shortened",
       [](const fs::path& file, EventRecord&) { fs::resize_file(file, 2000); }},
      {"the file a link to itself moved",
       [](const fs::path& file, EventRecord&) {
         const fs::path kept = file.parent_path() / "kept.txt";
         fs::rename(file, kept);
         fs::create_symlink(kept, file);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FileOf(3000);
    udtEvent.strHandHistoryFile = "2026-12-13 08.51.07 Cash Game.txt";
    udtEvent.lngHandsDealt = 2;
    ResumeHandHistoryFile(SaveMadeOn(kStart));
    KeepHandHistoryLengthWithSave();
    EventRecord saved = udtEvent;
    Record(3);
    ASSERT_TRUE(udtEvent.lngHandHistoryResumedAfter.empty());
    c.change(EventHandHistoryFile(), saved);
    udtEvent = saved;
    ResumeHandHistoryFile(SaveMadeOn(kSecondSave));
    EXPECT_EQ(udtEvent.lngHandHistoryResumedAfter, (std::vector<int32_t>{2, 2}));
  }
}

// Resumed on a full disk with as many "Resumed:" lines owed as a save may hold, the newest
// resume's line stands in for the one before it: the first, which tells what the hands above
// it are, stays. A hand missed past the most runs a save may hold joins the last run, so that
// it is still named. Written once room is back, the lines take what they name.
TEST_F(OwedSinceSave, OwedListsStayWithinWhatASaveMayHold) {
  udtEvent.strGameType = "Cash Game";
  udtEvent.strHandHistoryFile = "2026-12-13 08.51.07 Cash Game.txt";
  FileOf(3000);
  EventRecord& e = udtEvent;
  const auto hands = static_cast<int32_t>(kMostMissedHandRuns);
  e.lngHandsDealt = hands;
  e.lngHandHistoryResumedAfter.assign(kMostOwedResumeLines, 1);
  e.strHandHistoryResumedOn.assign(kMostOwedResumeLines, "2026-12-12 20:00:00");
  for (int32_t hand = 1; hand <= hands; ++hand) {
    // Hands of two causes in turn: a run each.
    e.lngHandHistoryMissedFrom.push_back(hand);
    e.lngHandHistoryMissedTo.push_back(hand);
    e.lngHandHistoryMissedErrors.push_back(hand % 2 == 0 ? EFBIG : ENOSPC);
    e.booHandHistoryMissedLimitReached.push_back(false);
  }
  ResumeHandHistoryFile(SaveMadeOn(kSecondSave));
  ASSERT_EQ(e.lngHandHistoryResumedAfter.size(), kMostOwedResumeLines);
  EXPECT_EQ(e.strHandHistoryResumedOn.front(), "2026-12-12 20:00:00");
  EXPECT_EQ(e.lngHandHistoryResumedAfter.back(), hands);
  EXPECT_EQ(e.strHandHistoryResumedOn.back(), HandHistoryMoment(kSecondSave));

  SetAppendRoomCalls(FullDisk());
  Record(hands + 2);
  SetAppendRoomCalls({});
  ASSERT_EQ(e.lngHandHistoryMissedFrom.size(), kMostMissedHandRuns);
  EXPECT_EQ(e.lngHandHistoryMissedFrom.back(), hands);
  EXPECT_EQ(e.lngHandHistoryMissedTo.back(), hands + 2);

  Record(hands + 3);
  const std::string added = ReadFile(EventHandHistoryFile()).substr(3000);
  const std::string last = "Hands #" + std::to_string(hands) + " to #" + std::to_string(hands + 2) +
                           " of the resumed game are not in this file: the file would have "
                           "passed the largest size this program may write (the file-size "
                           "limit, ulimit -f).\n\n";
  EXPECT_NE(added.find(last + Entry(hands + 3)), std::string::npos)
      << added.substr(added.size() - 600);
  EXPECT_TRUE(e.lngHandHistoryResumedAfter.empty());
  EXPECT_TRUE(e.lngHandHistoryMissedFrom.empty());
}

}  // namespace
}  // namespace velmora
