/*
 * Extracts the entries the save tests compare from a hand-history file's text, builds the expected
 * resume line, and makes every append reservation fail with ENOSPC while the disk is set full.
 */
#include "tests/save_game/hand_history_lines.h"

#include <cerrno>
#include <sstream>

#include "engine/between_hands/whole_text_append.h"

namespace velmora {

std::vector<std::string> OwnLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // Taking from index 13 up to the first colon keeps just the header's number: for "Velmora Hand
    // #3: ..." the colon sits at 15, giving "#3".
    if (line.starts_with("Velmora Hand #")) lines.push_back(line.substr(13, line.find(':') - 13));
    if (line.starts_with("Resumed: ") || line.starts_with("Hand #") ||
        line.starts_with("Hands #")) {
      lines.push_back(line);
    }
  }
  return lines;
}

std::string ResumeLine(int32_t hand) {
  const std::string n = std::to_string(hand);
  return "Resumed: the game saved after hand " + n +
         " (2026-12-13 08:51:07) was resumed here; hands after #" + n +
         " above this line were played before the resume and are not part of the game as it "
         "goes on.\n";
}

void DiskFull(bool full) {
  if (!full) {
    // An empty set of calls puts the disk back to having room.
    SetAppendRoomCalls({});
    return;
  }
  SetAppendRoomCalls({.reserve =
                          [](int, off_t, off_t) {
                            // The errno marks each failed reservation as a full disk.
                            errno = ENOSPC;
                            return -1;
                          },
                      .roomReported = nullptr});
}

}  // namespace velmora
