// Appending to a text file, only ever after what the file holds: nothing the file held, nor
// anything another program adds to it meanwhile, is cut or rewritten. The error number of the
// step that failed goes back to the one who reports it.
#pragma once

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/file_size_limit.h"

namespace velmora {

// Whether the text may go into a file already at the name, or only into one made for it.
enum class AppendTo {
  kFileOrNew,  // the file at the name, made when nothing is there
  kNewFile,    // a file made for the text; anything at the name already is not written to
};

// What is written: `inEmptyFile` into a file with nothing in it; after what a file holds, a
// blank line (what its end lacks of one) then `afterText`.
struct AppendedText {
  std::string inEmptyFile;
  std::string afterText;
};

enum class AppendEnd {
  kWritten,           // the text is on the disk
  kNotAFileOfItsOwn,  // the name holds what is not written to: a link, a folder, a named
                      // pipe or anything but a regular file, a file with a second name, one
                      // that cannot be written; or, for a new file, anything at all
  kNotWritten,        // the file was opened to be written to, but the text did not reach the
                      // disk whole (`error` says why): none of it for want of room that could
                      // be known beforehand
  kFailed,            // the file cannot be opened or made (`error` says why)
};

struct TextAppend {
  AppendEnd end = AppendEnd::kWritten;
  int error = 0;  // the failing step's errno, for kNotWritten and kFailed
  // How much of the text itself (`inEmptyFile` or `afterText`, not the blank line before it)
  // reached the file: all of it when written, part of it when a write failed part-way.
  size_t textWritten = 0;
  // Which of the two texts was written: `inEmptyFile`, as the file was empty when looked at.
  bool intoEmptyFile = false;
  // For EFBIG: how the file-size limit stood to the write, from the file's size when it failed
  // and the end the rest of the text would have taken it to.
  FileSizeLimitStop fileSizeLimit{};
};

// The only kind of file written to: a link could lead anywhere, and a file that has another
// name too is someone else's as well.
bool IsFileOfOneName(const struct stat& seen);

// Appends `text` to `file`. Makes the folder when it is missing. Opens nothing through a link
// and never waits on what it opens; a file that may be written but not read is written all the
// same, after a blank line as its end cannot be seen. A text the file-size limit or the disk
// has no room for, as far as the file system tells beforehand, is not written at all.
TextAppend AppendWholeText(const std::filesystem::path& file, AppendTo to,
                           const AppendedText& text);

// Runs after the file is opened and looked at, before the text is written, for tests that
// write into the file there as another program would; empty to run none.
void SetAppendLookHook(std::function<void()> hook);

// The calls by which an append makes sure of room, for tests that play a file system that
// cannot take blocks ahead or has little room: `reserve` as fallocate(fd, FALLOC_FL_KEEP_SIZE,
// offset, length), `roomReported` as fstatvfs; each returns 0, or -1 with errno set. An empty
// member makes the real call.
struct AppendRoomCalls {
  std::function<int(int fd, off_t offset, off_t length)> reserve;
  std::function<int(int fd, struct statvfs* room)> roomReported;
};
void SetAppendRoomCalls(AppendRoomCalls calls);

}  // namespace velmora
