#include "engine/between_hands/whole_text_append.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace velmora {

namespace {

namespace fs = std::filesystem;

std::function<void()>& LookHook() {
  static std::function<void()> hook;
  return hook;
}

// The only kind of file written to: a link could lead anywhere, and a file that has another
// name too is someone else's as well.
bool IsFileOfOneName(const struct stat& seen) {
  return S_ISREG(seen.st_mode) && seen.st_nlink == 1;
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

// What goes in front of the text: the header in a file with nothing in it, else what the end
// of the file lacks of a blank line.
std::string Lead(int fd, off_t size, const std::string& header) {
  if (size == 0) return header;
  char tail[2] = {};
  const off_t want = size >= 2 ? 2 : 1;
  if (::pread(fd, tail, static_cast<size_t>(want), size - want) != want) return "\n\n";
  if (want == 2 && tail[0] == '\n' && tail[1] == '\n') return "";
  return tail[want - 1] == '\n' ? "\n" : "\n\n";
}

// 0 when there is room for `length` more bytes after the file's end, else why not: the
// process's file-size limit, or the disk (its blocks are taken before the write, so a full disk
// or quota stops the text before any of it is written). A file system that cannot take blocks
// ahead says nothing, and the write finds out.
int RoomFor(int fd, off_t length) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return errno;
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      static_cast<rlim_t>(now.st_size + length) > limit.rlim_cur) {
    return EFBIG;
  }
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, now.st_size, length) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
    return errno;
  }
  return 0;
}

// 0 when the text is on the disk, else the errno of the step that failed. Nothing is taken
// back: the file is only ever added to, and a text that fails part-way (a disk error) stays as
// far as it got; the next text begins after a blank line all the same.
int AppendWhole(int fd, const std::string& text) {
  if (const int room = RoomFor(fd, static_cast<off_t>(text.size())); room != 0) return room;
  for (size_t written = 0; written < text.size();) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    written += static_cast<size_t>(n);
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

TextAppend AppendWholeText(const fs::path& file, AppendTo to, const std::string& header,
                           const std::string& text) {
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
  const int flags = O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                    (to == AppendTo::kNewFile ? O_EXCL : 0);
  const int fd = ::open(file.c_str(), flags, 0644);
  if (fd < 0) return OpenFailure(errno, file, to);
  TextAppend result;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    result = {AppendEnd::kFailed, errno};
  } else if (!IsFileOfOneName(opened)) {
    result = {AppendEnd::kNotAFileOfItsOwn, 0};
  } else {
    const std::string whole = Lead(fd, opened.st_size, header) + text;
    if (LookHook()) LookHook()();
    if (const int error = AppendWhole(fd, whole); error != 0) {
      result = {AppendEnd::kNotWritten, error};
    }
  }
  ::close(fd);  // what was written is on the disk already
  return result;
}

void SetAppendLookHook(std::function<void()> hook) {
  LookHook() = std::move(hook);
}

}  // namespace velmora
