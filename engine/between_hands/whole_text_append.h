// Appending to a text file whole or not at all, with the error number of the step that failed,
// so that the one who reports it can name the cause.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

struct TextAppend {
  int error = 0;        // 0 when the text is on the disk, else the failing step's errno
  double bytes = 0;     // the file's length after a write that succeeded
  std::string written{};  // what that write appended: the header too, when the file was new
};

// Appends `text`, with `header` in front when the file is new or empty; makes the folder
// when it is missing. A text that cannot be written whole is taken out again. A link, or a
// file with a second name, is not written to.
TextAppend AppendWholeText(const std::filesystem::path& file, const std::string& header,
                           const std::string& text);

}  // namespace velmora
