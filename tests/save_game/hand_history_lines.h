// What the save tests read in a hand-history file, and the full disk they write it on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The file's own lines in order, each hand by its header's number ("#3"): the "Resumed:" lines
// and the lines naming hands it lacks, whole.
std::vector<std::string> OwnLines(const std::string& text);

// The line a resume of the game saved after `hand` writes, at the recording fixture's one clock
// reading, below hands of the event (with its line end).
std::string ResumeLine(int32_t hand);

// A disk with no room for a hand while `full`.
void DiskFull(bool full);

}  // namespace velmora
