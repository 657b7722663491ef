// The names the program gives an event's hand-history files in the "Hand Histories" folder:
// "2026-12-13 08.51.07 Tournament.txt" for the file the event began, and where its name came to
// hold what the event does not write to, "2026-12-13 08.51.07 Tournament (continued).txt",
// then "... (continued 2).txt" and so on. A saved game names its file by one of these; any other
// name (a folder, "..", a path) would reach outside the folder and is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// The highest continuation number, for reading a saved name and for giving one alike: a
// resume never goes on in a file whose name a later save would have to refuse.
inline constexpr int32_t kMostHandHistoryContinuation = 999999;

// The number of the event's file `name`: 0 the first, 1 "(continued)", n "(continued n)";
// none for a name of any other form, or of another game type than `gameType`.
std::optional<int32_t> HandHistoryFileNumber(const std::string& name, const std::string& gameType);

// Whether a saved game may name `name` as its file: one of the forms above, or none yet.
bool IsHandHistoryFileName(const std::string& name, const std::string& gameType);

// The event's first file (number 0), from `name`, any of its files.
std::string FirstHandHistoryFileName(const std::string& name, const std::string& gameType);

// The event's file number `number` (at least 1), beside its file `name`, any of its files.
std::string ContinuedHandHistoryFileName(const std::string& name, const std::string& gameType,
                                         int32_t number);

}  // namespace velmora
