#include "engine/between_hands/hand_history_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/hand_history_name.h"
#include "core/hand_history_owed.h"
#include "core/preferences_state.h"
#include "core/saved_owed_written.h"
#include "core/saved_session_store.h"
#include "engine/between_hands/hand_history_causes.h"
#include "engine/between_hands/hand_history_since_save.h"
#include "engine/between_hands/hand_history_text.h"
#include "engine/between_hands/shortest_hand_entry.h"
#include "engine/between_hands/whole_text_append.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

void ReportUnwritableFile(const fs::path& file, const TextAppend& append, bool anotherHandFits) {
  MsgBox("The hands you play can not be recorded in the file" + vbCrLf + file.string() + vbCrLf +
             "because " + HandHistoryFailureCause(append.error, append.fileSizeLimit) + ". " +
             HandHistoryFailureAdvice(append.error, append.fileSizeLimit) +
             HandHistoryFailureOutcome(append.error, append.fileSizeLimit, anotherHandFits),
         vbOKOnly, "Cardroom Manager");
}

// The name of a file of the event's game type that starts from the clock now. The name alone is
// kept, so that a saved game resumed from a program folder that moved writes into the folder it
// has now.
std::string ClockFileName() {
  return HandHistoryFilePath(Now(), udtEvent.strGameType).filename().string();
}

// What the event writes: a hand, or the closing line of its end.
enum class Entry { kHand, kClosingLine };

// The header the event's own file gets when it is made or given again: a continuation's names
// the file it goes on from. A continuation of a save that did not keep that name names the
// event's first file.
std::string OwnFileHeader(Entry entry) {
  const std::string& name = udtEvent.strHandHistoryFile;
  const std::string& type = udtEvent.strGameType;
  const bool closing = entry == Entry::kClosingLine;
  if (!udtEvent.strHandHistoryContinuesFrom.empty()) {
    return HandHistoryFileHeader(
        HandHistoryContinuesLine(udtEvent.strHandHistoryContinuesFrom, closing));
  }
  if (HandHistoryFileNumber(name, type).value_or(0) == 0) return HandHistoryFileHeader();
  return HandHistoryFileHeader(
      HandHistoryContinuesLine(FirstHandHistoryFileName(name, type), closing));
}

// A try at one file, and which.
struct Tried {
  TextAppend append;
  fs::path file;
};

// What one write carries, piece by piece: the file's header where it has none whole, the
// resumes' lines, the lines naming the hands the file lacks (with the runs each names), then
// the hand or closing line.
struct Pieces {
  enum class Kind { kHeader, kResumeLine, kMissedLine, kEntry };
  struct Piece {
    Kind kind;
    std::string text;
    size_t runs;
  };
  std::vector<Piece> pieces;

  void Add(Kind kind, std::string text, size_t runs = 0) {
    if (!text.empty()) pieces.push_back({kind, std::move(text), runs});
  }
  std::string Text() const {
    std::string text;
    for (const Piece& piece : pieces) text += piece.text;
    return text;
  }
};

// The pieces for a file empty when looked at (a header first), or for one holding text, which
// gets the header again only when its own did not reach it whole. A resume's line speaks of
// the hands above it wherever some hand of the event may stand; in a file begun by this write
// none can. The lines naming hands say they are the resumed game's below a resume's line.
Pieces Compose(bool emptyFile, const std::string& header, const std::string& entry) {
  const HandHistoryRun& run = udtHandHistoryRun;
  const EventRecord& e = udtEvent;
  using Kind = Pieces::Kind;
  Pieces p;
  if (emptyFile || e.booHandHistoryHeaderOwed) p.Add(Kind::kHeader, header);
  const bool handAbove = !emptyFile && run.handAbove;
  for (size_t n = 0; n < e.lngHandHistoryResumedAfter.size(); ++n) {
    p.Add(Kind::kResumeLine, HandHistoryResumeLine(e.lngHandHistoryResumedAfter[n],
                                                   e.strHandHistoryResumedOn.at(n), handAbove));
  }
  const bool resumedAbove =
      (!emptyFile && run.resumedAbove) || !e.lngHandHistoryResumedAfter.empty();
  for (MissedHandsLine& line : HandHistoryMissedHandsLines(resumedAbove)) {
    p.Add(Kind::kMissedLine, std::move(line.text), line.runs);
  }
  p.Add(Kind::kEntry, entry);
  return p;
}

void ForgetMissedHands() {
  udtEvent.lngHandHistoryMissedFrom.clear();
  udtEvent.lngHandHistoryMissedTo.clear();
  udtEvent.lngHandHistoryMissedErrors.clear();
  udtEvent.booHandHistoryMissedLimitReached.clear();
}

// The first `resumeLines` owed "Resumed:" lines and `missedRuns` runs of missed hands, in the file
// now: taken off the lists at once, so that writing a long list costs no more than its length.
void ForgetOwed(size_t resumeLines, size_t missedRuns) {
  EventRecord& e = udtEvent;
  const auto firstOf = [](auto& list, size_t count) {
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
  };
  firstOf(e.lngHandHistoryResumedAfter, resumeLines);
  firstOf(e.strHandHistoryResumedOn, resumeLines);
  firstOf(e.lngHandHistoryMissedFrom, missedRuns);
  firstOf(e.lngHandHistoryMissedTo, missedRuns);
  firstOf(e.lngHandHistoryMissedErrors, missedRuns);
  firstOf(e.booHandHistoryMissedLimitReached, missedRuns);
}

// A hand left out of the file: it joins the run it follows, or begins one. Past the most runs
// kept, it joins the last run all the same: every hand the file lacks is still named, only its
// cause may be that run's.
void NoteMissedHand(int32_t hand, int error, bool limitReached) {
  EventRecord& e = udtEvent;
  if (!e.lngHandHistoryMissedTo.empty()) {
    if (hand <= e.lngHandHistoryMissedTo.back()) return;
    if ((hand == e.lngHandHistoryMissedTo.back() + 1 &&
         error == e.lngHandHistoryMissedErrors.back() &&
         limitReached == e.booHandHistoryMissedLimitReached.back()) ||
        e.lngHandHistoryMissedFrom.size() >= kMostMissedHandRuns) {
      e.lngHandHistoryMissedTo.back() = hand;
      return;
    }
  }
  e.lngHandHistoryMissedFrom.push_back(hand);
  e.lngHandHistoryMissedTo.push_back(hand);
  e.lngHandHistoryMissedErrors.push_back(error);
  e.booHandHistoryMissedLimitReached.push_back(limitReached);
}

// How much of a piece must reach the file for it to be there: its text up to its last
// character. The line end and blank line after it only part it from the next text, which begins
// with what the file's end lacks of a blank line, so a write that stopped there costs nothing.
size_t WholeAt(const std::string& text) {
  const size_t last = text.find_last_not_of("\r\n");
  return last == std::string::npos ? text.size() : last + 1;
}

// A hand of this run that the file lacks: it joins the run it follows, or begins one.
void NoteHandLacked(int32_t hand) {
  std::vector<HandRun>& missed = udtHandHistoryRun.missed;
  if (!missed.empty() && hand <= missed.back().to) return;
  if (!missed.empty() && hand == missed.back().to + 1) {
    missed.back().to = hand;
    return;
  }
  missed.push_back({hand, hand});
}

// What the write left: a piece counts as in the file only when it reached it whole; a header,
// resume's line or line naming hands that did not is given again with the next text, after the
// fragment, and a hand that did not is named there as missing.
void Settle(const Pieces& written, const TextAppend& append, Entry entry) {
  HandHistoryRun& run = udtHandHistoryRun;
  const bool opened = append.end == AppendEnd::kWritten || append.end == AppendEnd::kNotWritten;
  if (opened && append.intoEmptyFile) run.handAbove = run.resumedAbove = false;
  size_t left = opened ? append.textWritten : 0;
  bool headerWhole = false;
  size_t resumeLines = 0;
  size_t missedRuns = 0;
  bool entryWhole = false;
  for (const Pieces::Piece& piece : written.pieces) {
    const size_t reached = std::min(left, piece.text.size());
    left -= reached;
    const bool whole = reached >= WholeAt(piece.text);
    switch (piece.kind) {
      case Pieces::Kind::kHeader:
        if (opened) udtEvent.booHandHistoryHeaderOwed = !whole;
        headerWhole = opened && whole;
        break;
      case Pieces::Kind::kResumeLine:
        if (!whole) break;
        ++resumeLines;
        run.resumedAbove = true;
        break;
      case Pieces::Kind::kMissedLine:
        if (whole) missedRuns += piece.runs;
        break;
      case Pieces::Kind::kEntry:
        if (reached > 0) run.handAbove = true;
        entryWhole = whole;
        break;
    }
  }
  RecordOwedPiecesWritten(headerWhole, resumeLines, missedRuns);
  ForgetOwed(resumeLines, missedRuns);
  if (!entryWhole && entry == Entry::kHand) {
    NoteHandLacked(udtEvent.lngHandsDealt);
    NoteMissedHand(udtEvent.lngHandsDealt, append.error != 0 ? append.error : EIO,
                   append.error == EFBIG && append.fileSizeLimit.reached);
  }
}

// Whether any later hand could still reach the file under a hard file-size limit, after the
// write that failed was settled. The least such a hand's write carries is what the file is owed
// (the lines naming the hands left out among it) and the shortest entry the table can deal with
// its seats and names as they stand. So a file with no room for that takes no more hands as long
// as the table keeps them; one with room for it may still find each hand too long.
bool AnotherHandFits(const TextAppend& append, const std::string& header) {
  if (append.error != EFBIG || !append.fileSizeLimit.hard) return true;
  const Pieces least = Compose(append.intoEmptyFile, header, ShortestLaterHandEntry());
  return least.Text().size() <= append.fileSizeLimit.roomUnderHardLimit;
}

// The event leaves its file to what holds its name now and goes on in a file made for it: the
// first of the continuations after it whose name is free, or when every number is taken, a file
// named from the clock as a new event's would be, or the first of its continuations that is
// free. A file made there is the event's from then on, even when the text did not reach it.
Tried GoOnInNewFile(const std::string& text) {
  const std::string left = udtEvent.strHandHistoryFile;
  const std::string& type = udtEvent.strGameType;
  const std::string clock = ClockFileName();
  const struct {
    const std::string& stem;
    int32_t first;
  } runs[] = {{left, HandHistoryFileNumber(left, type).value_or(0) + 1}, {clock, 0}};
  for (const auto& run : runs) {
    for (int32_t number = run.first; number <= kMostHandHistoryContinuation; ++number) {
      const std::string name =
          number == 0 ? run.stem : ContinuedHandHistoryFileName(run.stem, type, number);
      Tried tried{AppendWholeText(HandHistoriesFolder() / name, AppendTo::kNewFile, {text, text}),
                  HandHistoriesFolder() / name};
      if (tried.append.end == AppendEnd::kNotAFileOfItsOwn) continue;
      if (tried.append.end != AppendEnd::kFailed) {
        udtEvent.strHandHistoryContinuesFrom = left;
        udtEvent.strHandHistoryFile = name;
      }
      return tried;
    }
  }
  return {{AppendEnd::kFailed, EEXIST}, HandHistoriesFolder() / clock};
}

// Appends to the event's file what it is owed and the text, or to a continuation when the
// event's name holds what is not written to. A failure is told once each time the table opens.
void AppendToEventFile(const std::string& text, Entry entry) {
  const fs::path own = EventHandHistoryFile();
  const std::string header = OwnFileHeader(entry);
  const Pieces intoEmpty = Compose(true, header, text);
  const Pieces afterText = Compose(false, header, text);
  Tried tried{AppendWholeText(own, AppendTo::kFileOrNew, {intoEmpty.Text(), afterText.Text()}),
              own};
  Pieces continued;
  const Pieces* written = tried.append.intoEmptyFile ? &intoEmpty : &afterText;
  std::string writtenHeader = header;
  if (tried.append.end == AppendEnd::kNotAFileOfItsOwn) {
    const bool closing = entry == Entry::kClosingLine;
    writtenHeader =
        HandHistoryFileHeader(HandHistoryContinuesLine(udtEvent.strHandHistoryFile, closing));
    continued = Compose(true, writtenHeader, text);
    tried = GoOnInNewFile(continued.Text());
    written = &continued;
  }
  Settle(*written, tried.append, entry);
  if (tried.append.end == AppendEnd::kWritten) return;
  if (udtEvent.booHandHistoryFailureReported) return;
  udtEvent.booHandHistoryFailureReported = true;
  ReportUnwritableFile(tried.file, tried.append, AnotherHandFits(tried.append, writtenHeader));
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
  udtEvent.strHandHistoryFile = ClockFileName();
  udtEvent.booHandHistoryFailureReported = false;
  // What the event before lost in its file is not this one's.
  ForgetMissedHands();
  udtEvent.booHandHistoryHeaderOwed = false;
  udtEvent.lngHandHistoryResumedAfter.clear();
  udtEvent.strHandHistoryResumedOn.clear();
  udtEvent.strHandHistoryContinuesFrom.clear();
  udtEvent.lngHandHistoryLengthAtSave = -1;
  udtHandHistoryRun = {};
  // A record the database refused so far is the save's, which may still be resumed.
  MakePendingOwedRecord();
  udtOwedOfSave = {};
}

void KeepHandHistoryLengthWithSave() {
  struct stat seen {};
  int64_t& length = udtEvent.lngHandHistoryLengthAtSave;
  if (::lstat(EventHandHistoryFile().c_str(), &seen) != 0) {
    length = errno == ENOENT ? 0 : -1;
  } else {
    length = IsFileOfOneName(seen) ? seen.st_size : -1;
  }
}

// What the save owed and was written since (before the save was left, or at an earlier resume
// of it) is there already: the game database's record of the save says so, and where that
// record lags behind (the program ended between the file's write and the record's, or the
// record was refused all the run), the file past its length at the save. The larger holds.
void ResumeHandHistoryFile(const SavedSessionSummary& saved) {
  EventRecord& e = udtEvent;
  OwedPiecesWritten written =
      OwedPiecesWrittenSinceSave(EventHandHistoryFile(), e)
          .Further(ReadOwedWrittenOfSave(saved.strProfileName, saved.strChecksum));
  // The record is data: it never takes off more than the save owes.
  written.resumeLines = std::min(written.resumeLines, e.lngHandHistoryResumedAfter.size());
  written.missedRuns = std::min(written.missedRuns, e.lngHandHistoryMissedFrom.size());
  if (written.header) e.booHandHistoryHeaderOwed = false;
  ForgetOwed(written.resumeLines, written.missedRuns);
  // The save's pieces lead the lists now. Where this resume's line takes the place of the newest
  // of them (below), writing it counts as writing that one, as it stands in for it.
  OweForSave(saved.strProfileName, saved.strChecksum, written, e);
  // Its line goes after those of earlier resumes the file still lacks; at the most kept, in
  // place of the newest of them, so that the first, which tells what the hands above it are,
  // stays. Any file of the event, one whose header did not reach it whole too, may hold hands
  // played after the save.
  if (e.lngHandHistoryResumedAfter.size() >= kMostOwedResumeLines) {
    e.lngHandHistoryResumedAfter.pop_back();
    e.strHandHistoryResumedOn.pop_back();
  }
  e.lngHandHistoryResumedAfter.push_back(e.lngHandsDealt);
  e.strHandHistoryResumedOn.push_back(HandHistoryMoment(saved.datSavedOn));
  udtHandHistoryRun = {.handAbove = true, .resumedAbove = false, .missed = {}};
  // The table opens anew: a failure told before the save is told again when it comes back.
  udtEvent.booHandHistoryFailureReported = false;
}

std::vector<HandRun> HandsLackedAfter(int32_t hand) {
  std::vector<HandRun> lacked;
  for (HandRun run : udtHandHistoryRun.missed) {
    if (run.to <= hand) continue;
    run.from = std::max(run.from, hand + 1);
    lacked.push_back(run);
  }
  return lacked;
}

void RecordHandInHistoryFile(const std::string& handText) {
  if (!udtPreferences.booRecordSessionHands) return;
  // An event that was never named (seated without a launch) is named by its first hand.
  if (udtEvent.strHandHistoryFile.empty()) udtEvent.strHandHistoryFile = ClockFileName();
  AppendToEventFile(HandHistoryEntry(handText), Entry::kHand);
}

void RecordEventEndInHistoryFile(ResultInHistory result) {
  // An event that recorded no hand has no file to close.
  struct stat seen {};
  if (!udtPreferences.booRecordSessionHands || udtEvent.strHandHistoryFile.empty() ||
      ::lstat(EventHandHistoryFile().c_str(), &seen) != 0) {
    return;
  }
  AppendToEventFile(HandHistoryClosingLine(result), Entry::kClosingLine);
}

}  // namespace velmora
