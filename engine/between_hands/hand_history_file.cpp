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
#include "core/hand_history_marks.h"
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

// The hash of the open file's bytes from `from` to `to`, carried on from `hash`; none when it
// cannot read them.
std::optional<uint64_t> HashOfBytes(int fd, uint64_t from, uint64_t to, uint64_t hash) {
  std::array<char, 64 * 1024> buffer;
  for (uint64_t done = from; done < to;) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), to - done));
    const ssize_t n = ::pread(fd, buffer.data(), want, static_cast<off_t>(done));
    if (n <= 0) return std::nullopt;
    hash = Fnv1a(std::string_view(buffer.data(), static_cast<size_t>(n)), hash);
    done += static_cast<uint64_t>(n);
  }
  return hash;
}

// A regular file that has no other name: the only kind the event cuts or writes on in.
bool IsFileOfOneName(const struct stat& seen) {
  return S_ISREG(seen.st_mode) && seen.st_nlink == 1;
}

// The file's length before an append wrote to it.
double BytesBefore(const TextAppend& append) {
  return append.bytes - static_cast<double>(append.written.size());
}

// After a write of the event's file: its length, and the hash of all it holds, carried on
// from the last write when the file is still as that one left it, else read again.
void KeepLengthAndHash(const fs::path& file, const TextAppend& append) {
  EventRecord& e = udtEvent;
  const std::optional<uint64_t> last = Fnv1aFromText(e.strHandHistoryHash);
  const double before = BytesBefore(append);
  std::optional<uint64_t> hash;
  if (last && before == e.dblHandHistoryBytes) {
    hash = Fnv1a(append.written, *last);
  } else if (const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    hash = HashOfBytes(fd, 0, static_cast<uint64_t>(append.bytes), kFnv1aStart);
    ::close(fd);
  }
  e.dblHandHistoryBytes = append.bytes;
  // An unknown hash matches no file, so a resume then cuts nothing.
  e.strHandHistoryHash = hash ? Fnv1aText(*hash) : "";
}

// The first bytes of a file, by their length and hash; `known` is false where a record names
// no length a file can have, or no hash.
struct FilePart {
  bool known = true;
  uint64_t bytes = 0;
  uint64_t hash = kFnv1aStart;
};

// The event's file holds `part`, and the hands to come follow it.
void GoOnFrom(const FilePart& part) {
  udtEvent.dblHandHistoryBytes = static_cast<double>(part.bytes);
  udtEvent.strHandHistoryHash = Fnv1aText(part.hash);
}

// The event's file, named from the clock now. The name alone is kept, so that a saved game
// resumed from a program folder that moved writes into the folder it has now.
void NameEventHandHistoryFile() {
  udtEvent.strHandHistoryFile =
      HandHistoryFilePath(Now(), udtEvent.strGameType).filename().string();
  GoOnFrom(FilePart{});
}

// The part of the file a mark stands for.
FilePart PartOf(const HandHistoryMark& mark) {
  const std::optional<uint64_t> hash = Fnv1aFromText(mark.hash);
  if (!hash || !(mark.bytes >= 0 && mark.bytes <= kMostFileBytes) ||
      mark.bytes != std::floor(mark.bytes)) {
    return FilePart{.known = false};
  }
  return FilePart{.bytes = static_cast<uint64_t>(mark.bytes), .hash = *hash};
}

// Whether the event can go on in `file` from `part`, its first bytes, cutting off what follows
// them. Nothing is to be cut when the file holds exactly `part`, or nothing at all where `part`
// is empty; anything more is cut only when the whole file is as the event last left it
// (`mark`, where known): then all of it after `part` is the event's own. Any other file (the
// user's, one changed or shortened since, a link, a file with a second name, one that cannot
// be read) is left exactly as it is. Never through a link: the file cut is the one looked at,
// a regular file of one name.
bool GoesOnIn(const fs::path& file, const FilePart& part, const FilePart& mark) {
  struct stat seen {};
  // Nothing to be seen there: the event makes the file with its first hand.
  if (::lstat(file.c_str(), &seen) != 0) return part.bytes == 0;
  if (!IsFileOfOneName(seen)) return false;
  const uint64_t size = static_cast<uint64_t>(seen.st_size);
  const bool exact = part.bytes > 0 && size == part.bytes;
  const bool marked = mark.known && size == mark.bytes && size >= part.bytes;
  if (!exact && !marked) return false;
  const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened {};
  // The same file as looked at, in case it was swapped in between.
  const bool same = ::fstat(fd, &opened) == 0 && opened.st_dev == seen.st_dev &&
                    opened.st_ino == seen.st_ino && IsFileOfOneName(opened) &&
                    opened.st_size == seen.st_size;
  const std::optional<uint64_t> kept =
      same ? HashOfBytes(fd, 0, part.bytes, kFnv1aStart) : std::nullopt;
  bool goesOn = kept == part.hash;
  if (goesOn && size > part.bytes) {
    goesOn = marked && HashOfBytes(fd, part.bytes, size, *kept) == mark.hash &&
             ::ftruncate(fd, static_cast<off_t>(part.bytes)) == 0;
  }
  ::close(fd);
  return goesOn;
}

// Whether the event can go on in its file `name` from `part`, by the file's mark when `marked`
// is this file's.
bool GoesOnInFile(const std::string& name, const FilePart& part,
                  const std::optional<HandHistoryMark>& marked) {
  if (!part.known) return false;
  const FilePart mark = marked && marked->file == name ? PartOf(*marked) : FilePart{.known = false};
  if (!GoesOnIn(HandHistoriesFolder() / name, part, mark)) return false;
  udtEvent.strHandHistoryFile = name;
  GoOnFrom(part);
  return true;
}

// Whether the event can go on from the beginning of one of its files: `stem` itself (number
// 0) or a continuation of it, the first from number `first` up to the highest.
bool GoesOnInFileFrom(const std::string stem, int32_t first,
                      const std::optional<HandHistoryMark>& mark) {
  for (int32_t number = first; number <= kMostHandHistoryContinuation; ++number) {
    const std::string name =
        number == 0 ? stem : ContinuedHandHistoryFileName(stem, udtEvent.strGameType, number);
    if (GoesOnInFile(name, FilePart{}, mark)) return true;
  }
  return false;
}

// The event leaves its file `name` to the user and goes on in a file of its own after it:
// the first continuation from number `first` on with nothing there, or, by the event's `mark`,
// with nothing but what the event wrote there. When every number is taken, in a file named
// from the clock now, as a new event would, or in the first continuation of that one that is
// free; should even these all be taken, it keeps the clock's name, as a new event launched
// this second would.
void GoOnAfter(const std::string& name, int32_t first, const std::optional<HandHistoryMark>& mark) {
  if (GoesOnInFileFrom(name, first, mark)) return;
  NameEventHandHistoryFile();
  GoesOnInFileFrom(udtEvent.strHandHistoryFile, 0, mark);
}

// Whether the event's file is still only what the event left in it, looked at without
// reading it: not there while the event has written nothing, else a file of its length.
enum class FileAtItsPlace { kAsLeft, kChanged, kNotAFileOfItsOwn };

FileAtItsPlace LookAtEventFile(const fs::path& file) {
  struct stat seen {};
  if (::lstat(file.c_str(), &seen) != 0) {
    return udtEvent.dblHandHistoryBytes > 0 ? FileAtItsPlace::kChanged : FileAtItsPlace::kAsLeft;
  }
  // A link, or a file that has another name too, is never written through. Anything else
  // that is not a file (a folder of its name) is reported when the write fails.
  if (S_ISLNK(seen.st_mode) || (S_ISREG(seen.st_mode) && !IsFileOfOneName(seen))) {
    return FileAtItsPlace::kNotAFileOfItsOwn;
  }
  return static_cast<double>(seen.st_size) == udtEvent.dblHandHistoryBytes
             ? FileAtItsPlace::kAsLeft
             : FileAtItsPlace::kChanged;
}

// Appends to the event's file, the file's header first when it is new, and keeps its length.
// A file that became a link or gained a second name between two writes stays as it is: the
// event goes on in a continuation of its own.
void AppendToEventFile(const std::string& text) {
  FileAtItsPlace at = LookAtEventFile(EventHandHistoryFile());
  if (at == FileAtItsPlace::kNotAFileOfItsOwn) {
    const std::string left = udtEvent.strHandHistoryFile;
    GoOnAfter(left, HandHistoryFileNumber(left, udtEvent.strGameType).value_or(0) + 1,
              std::nullopt);
    at = FileAtItsPlace::kAsLeft;
  }
  const fs::path file = EventHandHistoryFile();
  const TextAppend append =
      AppendWholeText(file, HandHistoryFileHeader(udtEvent.lngHandsDealt), text);
  if (append.error == 0) {
    KeepLengthAndHash(file, append);
    NoteHandHistoryAppend(at == FileAtItsPlace::kAsLeft);
    return;
  }
  if (udtEvent.booHandHistoryFailureReported) return;
  udtEvent.booHandHistoryFailureReported = true;
  ReportUnwritableFile(file, append.error);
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
  enmHandHistoryMarkStanding = HandHistoryMarkStanding::kWritten;
}

void ResumeHandHistoryFile() {
  const std::string saved = udtEvent.strHandHistoryFile;
  // An event that has not named its file names it at its first hand.
  const std::optional<int32_t> number = HandHistoryFileNumber(saved, udtEvent.strGameType);
  if (!number) return;
  const std::optional<HandHistoryMark> mark = ReadHandHistoryMark();
  // The user's file stays as it is, and is never marked as the event's again.
  if (!GoesOnInFile(saved, PartOf(EventHandHistoryMark()), mark)) {
    GoOnAfter(saved, *number + 1, mark);
  }
  KeepHandHistoryMark();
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
