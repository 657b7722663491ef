// How short the hand-history file's entry of a later hand can be, for a file that a hard
// file-size limit lets grow by little more: the judgement of whether any later hand can still go
// in.
#pragma once

#include <string>

namespace velmora {

// An entry no longer than that of any later hand table 1 can deal with the seats and names it
// has now: everyone folding to the big blind, with the shortest stacks and stakes the event can
// still name. Composed from the lines the hand's narration and the file write, so the two cannot
// part. Its work grows with the seats and blind levels alone, and is done only when asked.
std::string ShortestLaterHandEntry();

}  // namespace velmora
