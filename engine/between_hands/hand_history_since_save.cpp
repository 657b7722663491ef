#include "engine/between_hands/hand_history_since_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/hand_history_name.h"
#include "engine/between_hands/hand_history_causes.h"
#include "engine/between_hands/hand_history_text.h"
#include "engine/between_hands/whole_text_append.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// The owed pieces stand before the first hand written after the save; short of one, what
// stands there is fragments of writes that stopped part-way, each shorter than the owed
// lines. Past this much, what is not yet found is given again rather than looked for further.
constexpr size_t kMostBytesRead = size_t{1} << 20;
constexpr size_t kChunk = size_t{64} << 10;

// Hands named in a line naming hands the file lacks, in runs of consecutive numbers.
struct NamedHands {
  std::vector<std::pair<int64_t, int64_t>> runs;
  bool oneHand = false;
  std::string_view cause;  // with its full stop
};

bool Take(std::string_view& text, std::string_view part) {
  if (!text.starts_with(part)) return false;
  text.remove_prefix(part.size());
  return true;
}

bool TakeEnd(std::string_view& text, std::string_view part) {
  if (!text.ends_with(part)) return false;
  text.remove_suffix(part.size());
  return true;
}

// "#17" at the front of `text`.
std::optional<int64_t> TakeHand(std::string_view& text) {
  if (!Take(text, "#")) return std::nullopt;
  int64_t hand = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hand);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return hand;
}

// "Hands #3, #5 to #7 and #9 of the resumed game are not in this file: <cause>."
std::optional<NamedHands> ReadMissedHandsLine(std::string_view line) {
  constexpr std::string_view kNotInFile = " not in this file: ";
  const size_t at = line.find(kNotInFile);
  if (at == std::string_view::npos) return std::nullopt;
  NamedHands named;
  named.cause = line.substr(at + kNotInFile.size());
  std::string_view names = line.substr(0, at);
  const bool several = Take(names, "Hands ");
  if (!several && !Take(names, "Hand ")) return std::nullopt;
  if (!TakeEnd(names, several ? " are" : " is")) return std::nullopt;
  TakeEnd(names, " of the resumed game");
  for (;;) {
    const std::optional<int64_t> from = TakeHand(names);
    if (!from) return std::nullopt;
    std::optional<int64_t> to = from;
    if (Take(names, " to ") && !(to = TakeHand(names))) return std::nullopt;
    named.runs.emplace_back(*from, *to);
    if (names.empty()) break;
    if (!Take(names, ", ") && !Take(names, " and ")) return std::nullopt;
  }
  named.oneHand = !several && named.runs.size() == 1 && named.runs[0].first == named.runs[0].second;
  if (!several && !named.oneHand) return std::nullopt;
  // A run of two is named as its two hands.
  std::sort(named.runs.begin(), named.runs.end());
  std::vector<std::pair<int64_t, int64_t>> joined;
  for (const auto& run : named.runs) {
    if (!joined.empty() && run.first <= joined.back().second + 1) {
      joined.back().second = std::max(joined.back().second, run.second);
    } else {
      joined.push_back(run);
    }
  }
  named.runs = std::move(joined);
  return named;
}

// Walks the lines past the save's length, finding the owed pieces in order.
class OwedFinder {
 public:
  // `continues`, where given, is the start of the line a continuation's header names the
  // file it goes on from by.
  explicit OwedFinder(const EventRecord& event, std::string continues = "")
      : e_(event), continues_(std::move(continues)) {}

  // False at a hand's or the closing line: nothing owed stands after it.
  bool Take(std::string_view line) {
    if (line.starts_with("Velmora Hand #") || line.starts_with("Event over, ")) return false;
    if (!continues_.empty() && line.starts_with(continues_)) continuesFound_ = true;
    // A continuation names the file it goes on from above its header's last line.
    if (!continues_.empty() && !continuesFound_ && line == HandHistoryLettersLine()) return false;
    if (e_.booHandHistoryHeaderOwed && line == HandHistoryLettersLine()) found_.header = true;
    if (line.starts_with("Resumed: ")) TakeResumeLine(line);
    if (const std::optional<NamedHands> named = ReadMissedHandsLine(line)) TakeMissedLine(*named);
    return true;
  }
  OwedPiecesWritten Found() const { return found_; }
  bool ContinuesFound() const { return continuesFound_; }

 private:
  // A line in either form: below hands of the event, or atop a file begun with it.
  void TakeResumeLine(std::string_view line) {
    const size_t next = found_.resumeLines;
    if (next >= e_.lngHandHistoryResumedAfter.size()) return;
    for (const bool eventAbove : {true, false}) {
      std::string whole = HandHistoryResumeLine(e_.lngHandHistoryResumedAfter[next],
                                                e_.strHandHistoryResumedOn.at(next), eventAbove);
      whole.erase(whole.find_last_not_of('\n') + 1);
      if (line == whole) {
        ++found_.resumeLines;
        return;
      }
    }
  }

  // The owed runs the line names, from the first not yet found, each with its own cause.
  void TakeMissedLine(const NamedHands& named) {
    const EventRecord& e = e_;
    size_t& run = found_.missedRuns;
    while (run < e.lngHandHistoryMissedFrom.size()) {
      const int64_t from = e.lngHandHistoryMissedFrom[run];
      const int64_t to = e.lngHandHistoryMissedTo.at(run);
      const bool namedHere = std::any_of(named.runs.begin(), named.runs.end(), [&](const auto& r) {
        return r.first <= from && to <= r.second;
      });
      const bool limitReached = run < e.booHandHistoryMissedLimitReached.size() &&
                                e.booHandHistoryMissedLimitReached[run];
      const std::string cause = HandHistoryMissedCause(e.lngHandHistoryMissedErrors.at(run),
                                                       limitReached, named.oneHand) +
                                ".";
      if (!namedHere || named.cause != cause) return;
      ++run;
    }
  }

  const EventRecord& e_;
  const std::string continues_;
  OwedPiecesWritten found_;
  bool continuesFound_ = false;
};

// A file of one name, opened as the append opens it: never through a link, never waiting. No
// descriptor where the name holds anything else.
struct OpenFile {
  int fd = -1;
  struct stat seen {};

  explicit OpenFile(const fs::path& file)
      : fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    if (fd >= 0 && (::fstat(fd, &seen) != 0 || !IsFileOfOneName(seen))) {
      ::close(fd);
      fd = -1;
    }
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads `length` bytes at `offset`, fewer at the file's end; nothing on an error.
std::string ReadAt(int fd, off_t offset, size_t length) {
  std::string text(length, '\0');
  size_t got = 0;
  while (got < length) {
    const ssize_t n =
        ::pread(fd, text.data() + got, length - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  return text;
}

// Walks the lines of `fd` from `from` up to its first hand or closing line.
void FindOwed(int fd, int64_t from, OwedFinder& finder) {
  // A line the save's length cuts is not one written since.
  bool inLineBegunBefore = from > 0 && ReadAt(fd, from - 1, 1) != "\n";
  std::string line;
  for (size_t read = 0; read < kMostBytesRead;) {
    const std::string chunk =
        ReadAt(fd, from + static_cast<off_t>(read), std::min(kChunk, kMostBytesRead - read));
    // At the file's end, its last line is whole once its last character is there.
    if (chunk.empty()) {
      if (!inLineBegunBefore) finder.Take(line);
      return;
    }
    read += chunk.size();
    std::string_view rest = chunk;
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      line.append(rest.substr(0, end));
      rest.remove_prefix(end + 1);
      if (!inLineBegunBefore && !finder.Take(line)) return;
      inLineBegunBefore = false;
      line.clear();
    }
    line.append(rest);
  }
}

// How many continuation names past the saved file's are looked at. The event went on in the
// first name free when it left the file, so its continuation lies before the first free name;
// only names the user took meanwhile stand between.
constexpr int32_t kMostContinuationsLooked = 64;

// The event left its saved file after the save (its name came to hold a link, a folder, a file
// with a second name) and went on in the first continuation free: a file begun then, with a
// header naming the saved file, so all it holds was written since the save.
OwedPiecesWritten OwedInContinuationBegunSinceSave(const fs::path& file, const EventRecord& event) {
  const std::string name = file.filename().string();
  const std::optional<int32_t> number = HandHistoryFileNumber(name, event.strGameType);
  if (!number) return {};
  const int32_t last = std::min(kMostHandHistoryContinuation, *number + kMostContinuationsLooked);
  for (int32_t n = *number + 1; n <= last; ++n) {
    const fs::path continued =
        file.parent_path() / ContinuedHandHistoryFileName(name, event.strGameType, n);
    struct stat seen {};
    if (::lstat(continued.c_str(), &seen) != 0) break;
    const OpenFile open(continued);
    if (open.fd < 0) continue;
    OwedFinder finder(event, "Continues: " + name + ", ");
    FindOwed(open.fd, 0, finder);
    if (finder.ContinuesFound()) return finder.Found();
  }
  return {};
}

}  // namespace

OwedPiecesWritten OwedPiecesWrittenSinceSave(const fs::path& file, const EventRecord& event) {
  const int64_t saved = event.lngHandHistoryLengthAtSave;
  if (saved < 0) return {};
  const OpenFile open(file);
  if (open.fd < 0) {
    // A missing file is begun anew at its name, and takes the owed lines as any file begun does.
    struct stat seen {};
    return ::lstat(file.c_str(), &seen) == 0 ? OwedInContinuationBegunSinceSave(file, event)
                                             : OwedPiecesWritten{};
  }
  if (open.seen.st_size < saved) return {};
  OwedFinder finder(event);
  FindOwed(open.fd, saved, finder);
  return finder.Found();
}

}  // namespace velmora
