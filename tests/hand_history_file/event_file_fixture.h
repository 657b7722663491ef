// The event's file written to directly, a hand at a time, on a file system whose room, blocks
// and file-size limit a test sets: no event is launched.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/event_state.h"
#include "core/saved_session_store.h"
#include "engine/between_hands/hand_history_text.h"
#include "engine/between_hands/whole_text_append.h"
#include "platform/process_start.h"
#include "tests/hand_history_file/hand_history_fixture.h"

namespace velmora {

inline constexpr uint64_t kBlock = 1024;

// A save made on `when` of which the game database keeps no record: the file alone tells what it
// took since.
inline SavedSessionSummary SaveMadeOn(const DateValue& when) {
  SavedSessionSummary saved;
  saved.datSavedOn = when;
  return saved;
}

// A file system that cannot take blocks ahead (as ext2, many network and FUSE file systems)
// and reports `freeBlocks` blocks of kBlock bytes free of `total`.
inline AppendRoomCalls NoReservingWithRoom(const fsblkcnt_t& freeBlocks, fsblkcnt_t total) {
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

// A disk with no room left: the blocks for the text cannot be taken.
inline AppendRoomCalls FullDisk() {
  return {.reserve =
              [](int, off_t, off_t) {
                errno = ENOSPC;
                return -1;
              },
          .roomReported = nullptr};
}

class EventFileTest : public HandHistoryFile {
 protected:
  void SetUp() override {
    HandHistoryFile::SetUp();
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit_), 0);
    // As the program starts: past the file-size limit a write fails with EFBIG, and no signal
    // ends the test.
    IgnoreFileSizeSignal();
    udtPreferences.booRecordSessionHands = true;
    strSessionHeader = "Software: 'Velmora'" + vbCrLf;
    udtEvent.strHandHistoryFile = "event.txt";
  }
  void TearDown() override {
    ::setrlimit(RLIMIT_FSIZE, &limit_);
    SetAppendRoomCalls({});
    SetAppendLookHook(nullptr);
    HandHistoryFile::TearDown();
  }

  // The event's file made as `bytes` of text ending in a blank line, as the event's first file
  // that lacks nothing.
  std::string FileOf(size_t bytes) {
    fs::remove_all(HandHistoriesFolder());
    fs::create_directories(HandHistoriesFolder());
    const std::string text = std::string(bytes - 2, 'x') + "\n\n";
    std::ofstream(EventHandHistoryFile(), std::ios::binary) << text;
    udtEvent.lngHandHistoryMissedFrom.clear();
    udtEvent.lngHandHistoryMissedTo.clear();
    udtEvent.lngHandHistoryMissedErrors.clear();
    udtEvent.booHandHistoryMissedLimitReached.clear();
    udtEvent.booHandHistoryHeaderOwed = false;
    udtEvent.lngHandHistoryResumedAfter.clear();
    udtEvent.strHandHistoryResumedOn.clear();
    udtEvent.strHandHistoryContinuesFrom.clear();
    udtEvent.booHandHistoryFailureReported = false;
    udtHandHistoryRun = {};
    return text;
  }

  // The file-size limit: `bytes` from now on, or as it was.
  void LimitFileSize(rlim_t bytes) {
    const rlimit lowered{bytes, limit_.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
  }
  void LiftFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &limit_); }

  // The next write stops once `bytes` of it reached the file: the room is made sure of, then
  // the file-size limit is lowered under it, as a disk error would stop it.
  void StopNextWriteAfter(size_t bytes) {
    stopAfter_ = bytes;
    SetAppendRoomCalls({.reserve =
                            [this](int fd, off_t offset, off_t length) {
                              if (stopAfter_ < 0) {
                                return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, length);
                              }
                              LimitFileSize(static_cast<rlim_t>(offset + stopAfter_));
                              stopAfter_ = -1;
                              return 0;
                            },
                        .roomReported = nullptr});
  }

  // The entry of hand `hand` as the file gets it.
  std::string Entry(int32_t hand) {
    const int32_t dealt = udtEvent.lngHandsDealt;
    udtEvent.lngHandsDealt = hand;
    const std::string entry = HandHistoryEntry(HandText(hand));
    udtEvent.lngHandsDealt = dealt;
    return entry;
  }
  static std::string HandText(int32_t hand) {
    return "Hand " + std::to_string(hand) + ": a hand long enough to be cut part-way";
  }
  // Records hand `hand` as its Deal would.
  void Record(int32_t hand) {
    udtEvent.lngHandsDealt = hand;
    RecordHandInHistoryFile(HandText(hand));
  }

  // A cash game's new file whose first write, of hand 1, stopped inside the header, the file
  // writable again after: the header is owed. Returns the header.
  std::string FirstWriteStoppedInsideTheHeader() {
    udtEvent.strGameType = "Cash Game";
    udtEvent.strHandHistoryFile = "2026-12-13 08.51.07 Cash Game.txt";
    FileOf(3000);
    std::filesystem::remove(EventHandHistoryFile());
    const std::string header = HandHistoryFileHeader();
    StopNextWriteAfter(10);
    Record(1);
    LiftFileSizeLimit();
    SetAppendRoomCalls({});
    return header;
  }

  int32_t NoRoomReports() const {
    int32_t reports = 0;
    for (const MsgBoxCall& box : Boxes()) {
      reports +=
          box.prompt.find("because there is no room left for it on the disk.") != std::string::npos;
    }
    return reports;
  }

  rlimit limit_{};
  off_t stopAfter_ = -1;
};

}  // namespace velmora
