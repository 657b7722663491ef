#include "engine/between_hands/hand_history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/hand_history_name.h"
#include "core/preferences_state.h"
#include "engine/between_hands/hand_history_text.h"
#include "engine/between_hands/whole_text_append.h"
#include "platform/fnv_hash.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// Lengths beyond this are not a length the file had (a double holds whole numbers exactly
// up to 2^53).
constexpr double kMostFileBytes = 9007199254740992.0;

// Why the file cannot be written, from the error of the step that failed.
std::string FailureCause(int error, const fs::path& file) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "there is no room left for it on the disk";
    case EISDIR:
      return "a folder of that name is in its place";
    case EACCES:
    case EPERM: {
      std::error_code ignored;
      if (fs::exists(file, ignored)) return "the file is read-only";
      return "its folder can not be made or written to";
    }
    case ENOENT:
    case ENOTDIR:
    case EEXIST:
      return "its folder can not be made or written to";
    default:
      return "of an error (" + std::generic_category().message(error) + ")";
  }
}

void ReportUnwritableFile(const fs::path& file, int error) {
  MsgBox("The hands you play can not be recorded in the file" + vbCrLf + file.string() + vbCrLf +
             "because " + FailureCause(error, file) +
             ". The event goes on, and each hand you play will be tried there again.",
         vbOKOnly, "Cardroom Manager");
}

// The hash of the first `bytes` bytes of the open file; none when it cannot read that many.
std::optional<uint64_t> HashOfFirst(int fd, uint64_t bytes) {
  std::array<char, 64 * 1024> buffer;
  uint64_t hash = kFnv1aStart;
  for (uint64_t done = 0; done < bytes;) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), bytes - done));
    const ssize_t n = ::pread(fd, buffer.data(), want, static_cast<off_t>(done));
    if (n <= 0) return std::nullopt;
    hash = Fnv1a(std::string_view(buffer.data(), static_cast<size_t>(n)), hash);
    done += static_cast<uint64_t>(n);
  }
  return hash;
}

// After a write of the event's file: its length, and the hash of all it holds, carried on
// from the last write when the file is still as that one left it, else read again.
void KeepLengthAndHash(const fs::path& file, const TextAppend& append) {
  EventRecord& e = udtEvent;
  const std::optional<uint64_t> last = Fnv1aFromText(e.strHandHistoryHash);
  const double before = append.bytes - static_cast<double>(append.written.size());
  std::optional<uint64_t> hash;
  if (last && before == e.dblHandHistoryBytes) {
    hash = Fnv1a(append.written, *last);
  } else if (const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    hash = HashOfFirst(fd, static_cast<uint64_t>(append.bytes));
    ::close(fd);
  }
  e.dblHandHistoryBytes = append.bytes;
  // An unknown hash matches no file, so a resume then cuts nothing.
  e.strHandHistoryHash = hash ? Fnv1aText(*hash) : "";
}

// Appends to the event's file, the file's header first when it is new, and keeps its length.
void AppendToEventFile(const std::string& text) {
  const fs::path file = EventHandHistoryFile();
  const TextAppend append = AppendWholeText(file, HandHistoryFileHeader(), text);
  if (append.error == 0) {
    KeepLengthAndHash(file, append);
    return;
  }
  if (udtEvent.booHandHistoryFailureReported) return;
  udtEvent.booHandHistoryFailureReported = true;
  ReportUnwritableFile(file, append.error);
}

// The event's file holds `kept`, and the hands to come follow it.
void GoOnFrom(const std::string& kept) {
  udtEvent.dblHandHistoryBytes = static_cast<double>(kept.size());
  udtEvent.strHandHistoryHash = Fnv1aText(Fnv1a(kept));
}

// The event's file, named from the clock now. The name alone is kept, so that a saved game
// resumed from a program folder that moved writes into the folder it has now.
void NameEventHandHistoryFile() {
  udtEvent.strHandHistoryFile =
      HandHistoryFilePath(Now(), udtEvent.strGameType).filename().string();
  GoOnFrom("");
}

enum class Held {
  kNothing,  // no file, an empty one, or none that can be seen
  kKept,     // a file that began with the bytes looked for, now cut back to them
  kOther,    // anything else: a link, a folder, a file that differs; left as it is
};

// What `file` holds, cutting it back to its first `bytes` when they hash to `hash`. Only a
// regular file is cut, never one reached through a link.
Held CutBackTo(const fs::path& file, uint64_t bytes, uint64_t hash) {
  struct stat seen {};
  if (::lstat(file.c_str(), &seen) != 0) return Held::kNothing;
  if (!S_ISREG(seen.st_mode)) return Held::kOther;
  if (seen.st_size == 0) return Held::kNothing;
  if (static_cast<uint64_t>(seen.st_size) < bytes) return Held::kOther;
  const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Held::kOther;
  struct stat opened {};
  // The same file as looked at, in case it was swapped in between.
  const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == seen.st_dev &&
                    opened.st_ino == seen.st_ino && S_ISREG(opened.st_mode);
  const bool kept =
      same && HashOfFirst(fd, bytes) == hash && ::ftruncate(fd, static_cast<off_t>(bytes)) == 0;
  ::close(fd);
  return kept ? Held::kKept : Held::kOther;
}

// Whether the event can go on in `file`, which should hold nothing yet or only its header
// and what followed, written after the save: it is then cut back to the header.
bool GoesOnInNewFile(const fs::path& file) {
  const std::string header = HandHistoryFileHeader();
  switch (CutBackTo(file, header.size(), Fnv1a(header))) {
    case Held::kNothing:
      GoOnFrom("");
      return true;
    case Held::kKept:
      GoOnFrom(header);
      return true;
    case Held::kOther:
      return false;
  }
  return false;
}

// Whether the event can go on in the saved file: it still begins with exactly what the save
// left in it, and is cut back to that.
bool GoesOnInSavedFile() {
  const EventRecord& e = udtEvent;
  const fs::path file = EventHandHistoryFile();
  if (e.dblHandHistoryBytes == 0) return GoesOnInNewFile(file);
  const std::optional<uint64_t> hash = Fnv1aFromText(e.strHandHistoryHash);
  if (!hash || !(e.dblHandHistoryBytes > 0 && e.dblHandHistoryBytes <= kMostFileBytes) ||
      e.dblHandHistoryBytes != std::floor(e.dblHandHistoryBytes)) {
    return false;
  }
  return CutBackTo(file, static_cast<uint64_t>(e.dblHandHistoryBytes), *hash) == Held::kKept;
}

}  // namespace

fs::path HandHistoriesFolder() {
  return GameDatabasePath().parent_path() / kHandHistoriesFolderName;
}

// A saved game's name was checked with the game: it is a plain name of the folder.
fs::path EventHandHistoryFile() {
  return HandHistoriesFolder() / udtEvent.strHandHistoryFile;
}

fs::path HandHistoryFilePath(const DateValue& start, const std::string& gameType) {
  return HandHistoriesFolder() /
         (HandHistoryDate(start) + " " + HandHistoryTime(start, '.') + " " + gameType + ".txt");
}

void StartHandHistoryFile() {
  NameEventHandHistoryFile();
  udtEvent.booHandHistoryFailureReported = false;
}

void ResumeHandHistoryFile() {
  EventRecord& e = udtEvent;
  // An event that has not named its file names it at its first hand.
  const std::optional<int32_t> number = HandHistoryFileNumber(e.strHandHistoryFile, e.strGameType);
  if (!number || GoesOnInSavedFile()) return;
  // The user's file stays as it is; the event goes on in a file of its own after it.
  for (int32_t next = *number + 1;; ++next) {
    const std::string name =
        ContinuedHandHistoryFileName(e.strHandHistoryFile, e.strGameType, next);
    if (GoesOnInNewFile(HandHistoriesFolder() / name)) {
      e.strHandHistoryFile = name;
      return;
    }
  }
}

void RecordHandInHistoryFile(const std::string& handText) {
  if (!udtPreferences.booRecordSessionHands) return;
  // An event that was never named (seated without a launch) is named by its first hand.
  if (udtEvent.strHandHistoryFile.empty()) NameEventHandHistoryFile();
  AppendToEventFile(HandHistoryEntry(handText));
}

void RecordEventEndInHistoryFile() {
  // An event that recorded no hand has no file to close.
  if (!udtPreferences.booRecordSessionHands || udtEvent.strHandHistoryFile.empty() ||
      udtEvent.dblHandHistoryBytes == 0) {
    return;
  }
  AppendToEventFile(HandHistoryClosingLine());
}

}  // namespace velmora
