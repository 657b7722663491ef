// Appending to a text file, only ever after what the file holds: nothing the file held, nor
// anything another program adds to it meanwhile, is cut or rewritten. The error number of the
// step that failed goes back to the one who reports it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace velmora {

// Whether the text may go into a file already at the name, or only into one made for it.
enum class AppendTo {
  kFileOrNew,  // the file at the name, made when nothing is there
  kNewFile,    // a file made for the text; anything at the name already is not written to
};

enum class AppendEnd {
  kWritten,           // the text is on the disk
  kNotAFileOfItsOwn,  // the name holds what is not written to: a link, a folder, a named
                      // pipe or anything but a regular file, a file with a second name, one
                      // that cannot be written; or, for a new file, anything at all
  kNotWritten,        // the file was opened to be written to, but the text did not reach the
                      // disk (`error` says why): none of it for want of room
  kFailed,            // the file cannot be opened or made (`error` says why)
};

struct TextAppend {
  AppendEnd end = AppendEnd::kWritten;
  int error = 0;  // the failing step's errno, for kNotWritten and kFailed
};

// Appends `text` so that it begins after a blank line, completing one when the file does not
// end in one; a new or empty file gets `header` in front instead. Makes the folder when it is
// missing. Opens nothing through a link and never waits on what it opens. A text the disk or
// the file-size limit has no room for is not written at all.
TextAppend AppendWholeText(const std::filesystem::path& file, AppendTo to,
                           const std::string& header, const std::string& text);

// Runs after the file is opened and looked at, before the text is written, for tests that
// write into the file there as another program would; empty to run none.
void SetAppendLookHook(std::function<void()> hook);

}  // namespace velmora
