// "Record every hand I play" on a disk that fills: a hand goes into the file whole or not at
// all wherever the room can be known beforehand, on a file system that takes blocks ahead and
// on one that only tells how much room it has; and a write that fails part-way all the same
// leaves one line per resume.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "engine/between_hands/hand_history_text.h"
#include "engine/between_hands/whole_text_append.h"
#include "tests/hand_history_file/event_file_fixture.h"
#include "tests/lobby/another_user.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

using RoomBeforeWrite = EventFileTest;

// Where blocks cannot be taken ahead, the room the file system reports is weighed against the
// blocks the text needs: whole blocks past the file's last, and where the file grows past its
// twelfth block, the block that points to the rest. Room taken by another program between the
// look and the write counts as gone. A file system that reports no blocks at all tells nothing,
// and the hand is written.
TEST_F(RoomBeforeWrite, FileSystemThatCannotReserveIsAskedForItsRoom) {
  const std::string other(2 * kBlock, 'o');  // ends on a block boundary
  const struct {
    const char* what;
    size_t fileBytes;
    size_t handBytes;
    fsblkcnt_t free;
    fsblkcnt_t total;
    bool othersTakeTheRoom;  // another program adds text and the room is gone
    bool written;
  } cases[] = {
      {"three blocks needed, two free", 2 * kBlock, 2500, 2, 1024, false, false},
      {"three blocks needed, three free", 2 * kBlock, 2500, 3, 1024, false, true},
      {"the thirteenth block and its pointer block, one free", 12 * kBlock, 200, 1, 1024, false,
       false},
      {"the thirteenth block and its pointer block, two free", 12 * kBlock, 200, 2, 1024, false,
       true},
      {"room for the hand until another program took it", 2 * kBlock, 200, 50, 1024, true, false},
      {"no blocks reported at all", 2 * kBlock, 200, 0, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fsblkcnt_t freeBlocks = c.free;
    SetAppendRoomCalls(NoReservingWithRoom(freeBlocks, c.total));
    const std::string before = FileOf(c.fileBytes);
    SetAppendLookHook([&] {
      if (!c.othersTakeTheRoom) return;
      std::ofstream(EventHandHistoryFile(), std::ios::binary | std::ios::app) << other;
      freeBlocks = 0;
    });
    const int32_t reports = NoRoomReports();
    const std::string hand = "Hand 2: " + std::string(c.handBytes, 'h');
    RecordHandInHistoryFile(hand);
    const std::string added = c.othersTakeTheRoom ? other : "";
    EXPECT_EQ(ReadFile(EventHandHistoryFile()),
              before + added + (c.written ? HandHistoryEntry(hand) : ""));
    EXPECT_EQ(NoRoomReports() - reports, c.written ? 0 : 1);
    udtEvent.booHandHistoryFailureReported = false;
  }
}

// The blocks are taken at the end the write will land on: past text another program added after
// the look, and again when text comes while they are being taken.
TEST_F(RoomBeforeWrite, BlocksAreTakenWhereTheWriteLands) {
  const std::string other = "Another program's line\n";
  const struct {
    const char* what;
    bool duringTheLook;  // else while the blocks are taken
  } cases[] = {{"text added between the look and the write", true},
               {"text added while the blocks are taken", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = FileOf(3000);
    const fs::path file = EventHandHistoryFile();
    const auto addOther = [&] { std::ofstream(file, std::ios::binary | std::ios::app) << other; };
    std::vector<off_t> takenAt;
    SetAppendRoomCalls({.reserve =
                            [&](int fd, off_t offset, off_t length) {
                              takenAt.push_back(offset);
                              if (!c.duringTheLook && takenAt.size() == 1) addOther();
                              return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, length);
                            },
                        .roomReported = nullptr});
    if (c.duringTheLook) SetAppendLookHook(addOther);
    RecordHandInHistoryFile("Hand 2:");
    SetAppendLookHook(nullptr);
    const off_t end = static_cast<off_t>((before + other).size());
    EXPECT_EQ(takenAt.back(), end);
    const std::vector<off_t> wanted =
        c.duringTheLook ? std::vector<off_t>{end}
                        : std::vector<off_t>{static_cast<off_t>(before.size()), end};
    EXPECT_EQ(takenAt, wanted);
    EXPECT_EQ(ReadFile(file), before + other + HandHistoryEntry("Hand 2:"));
  }
}

// Where blocks cannot be taken ahead, the room is weighed where the write lands: text another
// program adds while it is weighed moves the end, and the room is weighed again there. The hand
// goes in whole, or not at all when the end it now lands on needs a block more than is free.
TEST_F(RoomBeforeWrite, ReportedRoomIsWeighedWhereTheWriteLands) {
  const struct {
    const char* what;
    size_t otherBytes;  // added in the block after the file's last, which held one free block
    bool written;
  } cases[] = {{"the hand still fits in the block the other text began", 10, true},
               {"the hand now reaches a block more than is free", kBlock - 50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = FileOf(2 * kBlock);
    const std::string other(c.otherBytes, 'o');
    fsblkcnt_t freeBlocks = 1;
    int32_t weighed = 0;
    const AppendRoomCalls reported = NoReservingWithRoom(freeBlocks, 1024);
    SetAppendRoomCalls(
        {.reserve = reported.reserve, .roomReported = [&](int fd, struct statvfs* room) {
           const int answer = reported.roomReported(fd, room);
           if (weighed++ == 0) {
             std::ofstream(EventHandHistoryFile(), std::ios::binary | std::ios::app) << other;
             freeBlocks = 0;
           }
           return answer;
         }});
    const int32_t reports = NoRoomReports();
    Record(2);
    EXPECT_EQ(ReadFile(EventHandHistoryFile()), before + other + (c.written ? Entry(2) : ""));
    EXPECT_GE(weighed, 2) << "weighed again where the text moved the end";
    EXPECT_EQ(NoRoomReports() - reports, c.written ? 0 : 1);
  }
}

// Under a file-size limit, text another program adds each time the room is made sure of moves
// the end past what the limit leaves for the hand: the write stops part-way with EFBIG, which
// the program's start-up made an error instead of a signal that ends it. Play goes on, the box
// names the limit, and the next hand names the one cut.
TEST_F(RoomBeforeWrite, AnotherWriterUnderAFileSizeLimitCutsTheHandButNotTheProgram) {
  const std::string before = FileOf(3000);
  const fs::path file = EventHandHistoryFile();
  const std::string other = "Another program's line\n";
  const std::string entry = Entry(3);
  LimitFileSize(before.size() + 3 * other.size() + entry.size() - 5);
  SetAppendRoomCalls({.reserve =
                          [&](int fd, off_t offset, off_t length) {
                            std::ofstream(file, std::ios::binary | std::ios::app) << other;
                            return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, length);
                          },
                      .roomReported = nullptr});
  Record(3);
  SetAppendRoomCalls({});
  LiftFileSizeLimit();
  const std::string others = other + other + other;
  EXPECT_EQ(ReadFile(file), before + others + entry.substr(0, entry.size() - 5));
  ASSERT_FALSE(Boxes().empty());
  EXPECT_NE(Boxes().back().prompt.find(
                "because the file has reached the largest size this program may write (the "
                "file-size limit, ulimit -f)."),
            std::string::npos);
  Record(4);
  EXPECT_EQ(ReadFile(file), before + others + entry.substr(0, entry.size() - 5) + "\n\n" +
                                "Hand #3 is not in this file: the file had reached the largest "
                                "size this program may write (the file-size limit, ulimit "
                                "-f).\n\n" +
                                Entry(4));
}

// A file the user may write but not read is written in place, after a blank line as its end
// cannot be seen; it does not send the event to a continuation.
TEST_F(RoomBeforeWrite, FileTheUserMayWriteButNotReadTakesTheHand) {
  const std::string before = FileOf(100);
  const fs::path file = EventHandHistoryFile();
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
  fs::permissions(HandHistoriesFolder(), fs::perms::all);
  const std::optional<std::string> written = RunInChild(
      [&] {
        const bool unreadable = ::access(file.c_str(), R_OK) != 0;
        const size_t boxes = Boxes().size();
        RecordHandInHistoryFile("Hand 2:");
        return std::to_string(unreadable) + "|" + udtEvent.strHandHistoryFile + "|" +
               std::to_string(Boxes().size() - boxes);
      },
      true);
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(*written, "1|event.txt|0");
  EXPECT_EQ(ReadFile(file), before + "\n\n" + HandHistoryEntry("Hand 2:"));
  EXPECT_EQ(std::distance(fs::directory_iterator(HandHistoriesFolder()), fs::directory_iterator()),
            1);
}

}  // namespace
}  // namespace velmora
