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
#include "platform/process_start.h"
#include "tests/hand_history_file/hand_history_fixture.h"
#include "tests/lobby/another_user.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr uint64_t kBlock = 1024;

// A file system that cannot take blocks ahead (as ext2, many network and FUSE file systems)
// and reports `freeBlocks` blocks of kBlock bytes free of `total`.
AppendRoomCalls NoReservingWithRoom(const fsblkcnt_t& freeBlocks, fsblkcnt_t total) {
  return {.reserve =
              [](int, off_t, off_t) {
                errno = EOPNOTSUPP;
                return -1;
              },
          .roomReported =
              [&freeBlocks, total](int, struct statvfs* room) {
                *room = {};
                room->f_bsize = room->f_frsize = kBlock;
                room->f_blocks = total;
                room->f_bfree = room->f_bavail = freeBlocks;
                return 0;
              }};
}

class RoomBeforeWrite : public HandHistoryFile {
 protected:
  void SetUp() override {
    HandHistoryFile::SetUp();
    udtPreferences.booRecordSessionHands = true;
    strSessionHeader = "Software: 'Velmora'" + vbCrLf;
    udtEvent.strHandHistoryFile = "event.txt";
  }
  void TearDown() override {
    SetAppendRoomCalls({});
    SetAppendLookHook(nullptr);
    HandHistoryFile::TearDown();
  }

  // The event's file made as `bytes` of text ending in a blank line.
  std::string FileOf(size_t bytes) {
    fs::remove_all(HandHistoriesFolder());
    fs::create_directories(HandHistoriesFolder());
    const std::string text = std::string(bytes - 2, 'x') + "\n\n";
    std::ofstream(EventHandHistoryFile(), std::ios::binary) << text;
    return text;
  }

  int32_t NoRoomReports() const {
    int32_t reports = 0;
    for (const MsgBoxCall& box : Boxes()) {
      reports +=
          box.prompt.find("because there is no room left for it on the disk.") != std::string::npos;
    }
    return reports;
  }
};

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

// A write that fails part-way after a resume (a disk error; here the file-size limit lowered
// once the room was made sure of) leaves what reached the file; the resume's line is written
// once however much of it got there, and the next hand follows after a blank line.
TEST_F(RoomBeforeWrite, WriteFailingPartWayAfterAResumeLeavesOneResumeLine) {
  const std::string line = HandHistoryResumeLine(2, kStart, true);
  const struct {
    const char* what;
    size_t reached;  // bytes of the line and hand that reach the file
  } cases[] = {{"nothing", 0}, {"part of the line", 20}, {"part of the hand", line.size() + 30}};
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // As the program starts: past the limit a write fails with EFBIG, no signal ends the test.
  IgnoreFileSizeSignal();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string before = FileOf(3000);
    udtEvent.lngHandsDealt = 2;
    ResumeHandHistoryFile(kStart);
    udtEvent.lngHandsDealt = 3;
    const std::string third = "Hand 3: a hand longer than thirty bytes or so";
    const std::string thirdEntry = HandHistoryEntry(third);
    const int32_t reports = FolderReports();
    SetAppendRoomCalls(
        {.reserve =
             [&](int, off_t offset, off_t) {
               const rlimit cut{static_cast<rlim_t>(offset) + c.reached, limit.rlim_max};
               return setrlimit(RLIMIT_FSIZE, &cut);
             },
         .roomReported = nullptr});
    RecordHandInHistoryFile(third);
    SetAppendRoomCalls({});
    setrlimit(RLIMIT_FSIZE, &limit);
    udtEvent.lngHandsDealt = 4;
    RecordHandInHistoryFile("Hand 4:");

    const std::string after = ReadFile(EventHandHistoryFile());
    ASSERT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(Occurrences(after, "Resumed: "), 1) << after.substr(before.size());
    const std::string last = HandHistoryEntry("Hand 4:");
    EXPECT_EQ(after.substr(after.size() - last.size()), last);
    if (c.reached == 0) {
      EXPECT_EQ(after.substr(before.size()), line + last);
    } else {
      EXPECT_EQ(after.substr(before.size(), c.reached), (line + thirdEntry).substr(0, c.reached));
      EXPECT_EQ(after.substr(before.size() + c.reached), "\n\n" + last);
    }
    EXPECT_EQ(FolderReports() - reports, 1) << "told again after the resume";
  }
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
