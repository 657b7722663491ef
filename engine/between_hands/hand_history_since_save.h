// What a saved game owed its hand-history file (the header, "Resumed:" lines, lines naming the
// hands it lacks) that reached the file after the save, so that resuming the save gives none of
// it again. What the file holds past the length it had at the save was written since; there, the
// first text written after the save began with the owed pieces in order, each written until it
// reached the file whole, so the first owed pieces found whole, in order, before any hand or
// closing line are in the file, and the rest are not. The file can be moved away, so this look
// only stands in for the game database's record of what was written (saved_owed_written.h) where
// that record is missing.
#pragma once

#include <cstddef>
#include <filesystem>

#include "core/event_records.h"
#include "core/saved_owed_written.h"

namespace velmora {

// How many of the event's owed pieces, from the first, stand whole in the file: reads `file` past
// `event.lngHandHistoryLengthAtSave` up to its first hand or closing line, at most a bound of
// bytes. Where its name holds what the event does not write to (a link, a folder, a file of two
// names), the event went on after the save in a continuation begun from it, and that is read from
// its start. Finds nothing where the length is unknown, or the file is missing or shorter than
// that, or no continuation names it (the owed lines then go into the file the event writes to, as
// any owed line does).
OwedPiecesWritten OwedPiecesWrittenSinceSave(const std::filesystem::path& file,
                                             const EventRecord& event);

}  // namespace velmora
