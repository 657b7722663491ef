#include "engine/between_hands/whole_text_append.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

namespace velmora {

namespace {

namespace fs = std::filesystem;

std::function<void()>& LookHook() {
  static std::function<void()> hook;
  return hook;
}

AppendRoomCalls& RoomCalls() {
  static AppendRoomCalls calls;
  return calls;
}

int Reserve(int fd, off_t offset, off_t length) {
  if (RoomCalls().reserve) return RoomCalls().reserve(fd, offset, length);
  return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, offset, length);
}

int RoomReported(int fd, struct statvfs* room) {
  if (RoomCalls().roomReported) return RoomCalls().roomReported(fd, room);
  return ::fstatvfs(fd, room);
}

// Why a file could not be opened: the name holds what is not written to, or the file or its
// folder cannot be written at all.
TextAppend OpenFailure(int error, const fs::path& file, AppendTo to) {
  switch (error) {
    case ELOOP:    // a link
    case EISDIR:   // a folder
    case ENXIO:    // a named pipe nobody reads
    case EEXIST:   // anything at the name of a new file
    case ETXTBSY:  // a program running
      return {AppendEnd::kNotAFileOfItsOwn, error};
    case EACCES:
    case EPERM: {
      // A file there that may not be written; else its folder may not be.
      struct stat seen {};
      if (to == AppendTo::kFileOrNew && ::lstat(file.c_str(), &seen) == 0) {
        return {AppendEnd::kNotAFileOfItsOwn, error};
      }
      return {AppendEnd::kFailed, error};
    }
    default:
      return {AppendEnd::kFailed, error};
  }
}

// What a file of `size` bytes lacks at its end of a blank line; a whole one when its end cannot
// be read (a file the user may write but not read).
std::string BlankLineLacking(int fd, off_t size) {
  char tail[2] = {};
  const off_t want = size >= 2 ? 2 : 1;
  if (::pread(fd, tail, static_cast<size_t>(want), size - want) != want) return "\n\n";
  if (want == 2 && tail[0] == '\n' && tail[1] == '\n') return "";
  return tail[want - 1] == '\n' ? "\n" : "\n\n";
}

// The blocks a file of `bytes` takes where each file is mapped through blocks of its own (ext2,
// and ext3 without extents): its data blocks, and past the first 12 of them the single, double
// and triple indirect blocks that point to the rest. A file system that keeps extents takes
// fewer.
uint64_t BlocksHolding(uint64_t bytes, uint64_t block) {
  constexpr uint64_t kDirect = 12;
  const auto over = [](uint64_t n, uint64_t d) { return (n + d - 1) / d; };
  const uint64_t data = over(bytes, block);
  const uint64_t perBlock = block / 4;
  uint64_t left = data > kDirect ? data - kDirect : 0;
  uint64_t map = 0;
  if (left > 0) {  // the single indirect block
    map += 1;
    left -= std::min(left, perBlock);
  }
  if (left > 0) {  // the double indirect block and the blocks under it
    const uint64_t here = std::min(left, perBlock * perBlock);
    map += 1 + over(here, perBlock);
    left -= here;
  }
  if (left > 0) {  // the triple indirect block and the two levels under it
    map += 1 + over(left, perBlock * perBlock) + over(left, perBlock);
  }
  return data + map;
}

// Whether the room the file system reports free for an ordinary user holds `length` more
// bytes after the file's `size`, with the blocks that map them: 0, or ENOSPC. Nothing known
// (no answer, no block size, no blocks at all, as some FUSE file systems report) counts as
// room, and the write finds out.
int ReportedRoomFor(int fd, off_t size, off_t length) {
  struct statvfs room {};
  if (RoomReported(fd, &room) != 0 || room.f_blocks == 0) return 0;
  const uint64_t block = room.f_frsize != 0 ? room.f_frsize : room.f_bsize;
  if (block < 512) return 0;
  const uint64_t before = static_cast<uint64_t>(size);
  const uint64_t needed =
      BlocksHolding(before + static_cast<uint64_t>(length), block) - BlocksHolding(before, block);
  return needed > room.f_bavail ? ENOSPC : 0;
}

// 0 when there is room for `length` more bytes after the file's end, else why not: the
// process's file-size limit (EFBIG), or the disk. The disk's blocks are taken before the write
// where it will land, so a full disk or quota stops the text before any of it is written; a file
// system that cannot take blocks ahead is asked how much room it has instead. Either way, text
// another program adds meanwhile moves that end, and the room is made sure of again there.
int RoomFor(int fd, off_t length) {
  constexpr int kTakes = 3;
  for (int take = 1;; ++take) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return errno;
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(now.st_size + length) > limit.rlim_cur) {
      return EFBIG;
    }
    if (Reserve(fd, now.st_size, length) != 0) {
      if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG) return errno;
      if (const int room = ReportedRoomFor(fd, now.st_size, length); room != 0) return room;
    }
    struct stat after {};
    if (take == kTakes || ::fstat(fd, &after) != 0 || after.st_size == now.st_size) return 0;
  }
}

// 0 when the text is on the disk, else the errno of the step that failed; `written` counts the
// bytes that reached the file. Nothing is taken back: the file is only ever added to, and a
// text that fails part-way (a disk error, or room another program took in that instant) stays
// as far as it got; the next text begins after a blank line all the same.
int AppendWhole(int fd, const std::string& text, size_t& written) {
  written = 0;
  if (const int room = RoomFor(fd, static_cast<off_t>(text.size())); room != 0) return room;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    written += static_cast<size_t>(n);
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Opens the file to be appended to: read and write, so that its end can be looked at; write
// alone when the user may write it but not read it.
int OpenToAppend(const fs::path& file, AppendTo to) {
  const int flags = O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                    (to == AppendTo::kNewFile ? O_EXCL : 0);
  const int fd = ::open(file.c_str(), O_RDWR | flags, 0644);
  if (fd >= 0 || errno != EACCES) return fd;
  return ::open(file.c_str(), O_WRONLY | flags, 0644);
}

}  // namespace

bool IsFileOfOneName(const struct stat& seen) {
  return S_ISREG(seen.st_mode) && seen.st_nlink == 1;
}

TextAppend AppendWholeText(const fs::path& file, AppendTo to, const AppendedText& text) {
  std::error_code made;
  fs::create_directories(file.parent_path(), made);
  if (made) return {AppendEnd::kFailed, made.value()};
  // What is not a file of one name is not even opened: a named pipe or a device could wait,
  // or act on being opened.
  struct stat seen {};
  if (::lstat(file.c_str(), &seen) == 0 && (to == AppendTo::kNewFile || !IsFileOfOneName(seen))) {
    return {AppendEnd::kNotAFileOfItsOwn, 0};
  }
  // Whatever took the name since that look, the descriptor decides: never through a link,
  // never waiting, and written only when it is a file of one name.
  const int fd = OpenToAppend(file, to);
  if (fd < 0) return OpenFailure(errno, file, to);
  TextAppend result;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    result = {AppendEnd::kFailed, errno};
  } else if (!IsFileOfOneName(opened)) {
    result = {AppendEnd::kNotAFileOfItsOwn, 0};
  } else {
    const bool empty = opened.st_size == 0;
    const std::string lead = empty ? "" : BlankLineLacking(fd, opened.st_size);
    const std::string& own = empty ? text.inEmptyFile : text.afterText;
    if (LookHook()) LookHook()();
    size_t written = 0;
    const std::string whole = lead + own;
    const int error = AppendWhole(fd, whole, written);
    result = {error == 0 ? AppendEnd::kWritten : AppendEnd::kNotWritten, error,
              written > lead.size() ? written - lead.size() : 0, empty};
    struct stat stopped {};
    if (error == EFBIG && ::fstat(fd, &stopped) == 0) {
      const auto size = static_cast<uintmax_t>(stopped.st_size);
      result.fileSizeLimit = FileSizeLimitStopFor(size, size + (whole.size() - written));
    }
  }
  ::close(fd);  // what was written is on the disk already
  return result;
}

void SetAppendLookHook(std::function<void()> hook) {
  LookHook() = std::move(hook);
}

void SetAppendRoomCalls(AppendRoomCalls calls) {
  RoomCalls() = std::move(calls);
}

}  // namespace velmora
