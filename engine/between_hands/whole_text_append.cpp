#include "engine/between_hands/whole_text_append.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace velmora {

namespace {

namespace fs = std::filesystem;

// 0, or the errno of the write that failed.
int WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) return errno;
    written += static_cast<size_t>(n);
  }
  return 0;
}

// Writes the text on to the disk, or leaves the file at `size` again: a text that cannot be
// written whole is taken out, so the file never holds half of one.
int AppendWhole(int fd, const std::string& text, off_t size) {
  int error = WriteAll(fd, text);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    [[maybe_unused]] const int cut = ::ftruncate(fd, size);  // nothing more to do if it fails
  }
  return error;
}

}  // namespace

TextAppend AppendWholeText(const fs::path& file, const std::string& header,
                           const std::string& text) {
  std::error_code made;
  fs::create_directories(file.parent_path(), made);
  if (made) return {made.value(), 0};
  // Never through a link: the text goes into the file at this name, or nowhere.
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return {errno, 0};
  struct stat before {};
  TextAppend result;
  if (::fstat(fd, &before) != 0) {
    result.error = errno;
  } else if (!S_ISREG(before.st_mode)) {
    result.error = EINVAL;
  } else if (before.st_nlink != 1) {
    result.error = EMLINK;  // a file that has another name too is not this one's alone
  } else {
    std::string whole = (before.st_size == 0 ? header : "") + text;
    result.error = AppendWhole(fd, whole, before.st_size);
    if (result.error == 0) {
      result.bytes = static_cast<double>(before.st_size) + static_cast<double>(whole.size());
      result.written = std::move(whole);
    }
  }
  if (::close(fd) != 0 && result.error == 0) result.error = errno;
  return result;
}

}  // namespace velmora
