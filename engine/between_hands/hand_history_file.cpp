#include "engine/between_hands/hand_history_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/hand_history_name.h"
#include "core/preferences_state.h"
#include "engine/between_hands/hand_history_causes.h"
#include "engine/between_hands/hand_history_text.h"
#include "engine/between_hands/whole_text_append.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

void ReportUnwritableFile(const fs::path& file, int error) {
  MsgBox("The hands you play can not be recorded in the file" + vbCrLf + file.string() + vbCrLf +
             "because " + HandHistoryFailureCause(error) +
             ". The event goes on, and each hand is tried there again as it ends. A hand that" +
             vbCrLf + "can not be written is left out, and a line in the file names it above the " +
             "next hand written there.",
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

// The header the event's own file gets when it is made: a continuation made again (after the
// user took it away) names the event's first file, as the file it left before may no longer
// be known.
std::string OwnFileHeader(Entry entry) {
  const std::string& name = udtEvent.strHandHistoryFile;
  const std::string& type = udtEvent.strGameType;
  if (HandHistoryFileNumber(name, type).value_or(0) == 0) return HandHistoryFileHeader();
  return HandHistoryFileHeader(
      HandHistoryContinuesLine(FirstHandHistoryFileName(name, type), entry == Entry::kClosingLine));
}

// A try at one file, and which.
struct Tried {
  TextAppend append;
  fs::path file;
};

// What one write carries, piece by piece: the file's header where it has none whole, the
// resume's line, the line naming the hands the file lacks, then the hand or closing line.
struct Pieces {
  enum class Kind { kHeader, kResumeLine, kMissedLine, kEntry };
  std::vector<std::pair<Kind, std::string>> pieces;

  void Add(Kind kind, std::string text) {
    if (!text.empty()) pieces.emplace_back(kind, std::move(text));
  }
  std::string Text() const {
    std::string text;
    for (const auto& piece : pieces) text += piece.second;
    return text;
  }
};

// The pieces for a file empty when looked at (a header first), or for one holding text, which
// gets the header again only when its own reached it in part. The resume's line speaks of the
// hands above it only where some hand of the event may stand.
Pieces Compose(bool emptyFile, const std::string& header, const std::string& missed,
               const std::string& entry) {
  const HandHistoryRun& run = udtHandHistoryRun;
  using Kind = Pieces::Kind;
  Pieces p;
  if (emptyFile || udtEvent.booHandHistoryHeaderOwed) p.Add(Kind::kHeader, header);
  const bool handAbove = !emptyFile && !udtEvent.booHandHistoryHeaderOwed && run.handAbove;
  p.Add(Kind::kResumeLine, handAbove ? run.resumeAfterEvent : run.resumeAtTop);
  p.Add(Kind::kMissedLine, missed);
  p.Add(Kind::kEntry, entry);
  return p;
}

void ForgetMissedHands() {
  udtEvent.lngHandHistoryMissedFrom.clear();
  udtEvent.lngHandHistoryMissedTo.clear();
  udtEvent.lngHandHistoryMissedErrors.clear();
}

// A hand left out of the file: it joins the run it follows, or begins one.
void NoteMissedHand(int32_t hand, int error) {
  EventRecord& e = udtEvent;
  if (!e.lngHandHistoryMissedTo.empty()) {
    if (hand <= e.lngHandHistoryMissedTo.back()) return;
    if (hand == e.lngHandHistoryMissedTo.back() + 1 &&
        error == e.lngHandHistoryMissedErrors.back()) {
      e.lngHandHistoryMissedTo.back() = hand;
      return;
    }
  }
  e.lngHandHistoryMissedFrom.push_back(hand);
  e.lngHandHistoryMissedTo.push_back(hand);
  e.lngHandHistoryMissedErrors.push_back(error);
}

// What the write left: a piece counts as in the file only when it reached it whole; a header
// or resume line that did not is given again with the next text, after the fragment, and a
// hand that did not is named there as missing.
void Settle(const Pieces& written, const TextAppend& append, Entry entry) {
  const bool opened = append.end == AppendEnd::kWritten || append.end == AppendEnd::kNotWritten;
  if (opened && append.intoEmptyFile) udtHandHistoryRun.handAbove = false;
  size_t left = opened ? append.textWritten : 0;
  for (const auto& [kind, text] : written.pieces) {
    const size_t reached = std::min(left, text.size());
    left -= reached;
    const bool whole = reached == text.size();
    switch (kind) {
      case Pieces::Kind::kHeader:
        if (opened) udtEvent.booHandHistoryHeaderOwed = !whole;
        break;
      case Pieces::Kind::kResumeLine:
        if (whole) udtHandHistoryRun.resumeAfterEvent = udtHandHistoryRun.resumeAtTop = "";
        break;
      case Pieces::Kind::kMissedLine:
        if (whole) ForgetMissedHands();
        break;
      case Pieces::Kind::kEntry:
        if (reached > 0) udtHandHistoryRun.handAbove = true;
        if (!whole && entry == Entry::kHand) {
          NoteMissedHand(udtEvent.lngHandsDealt, append.error != 0 ? append.error : EIO);
        }
        break;
    }
  }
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
      if (tried.append.end != AppendEnd::kFailed) udtEvent.strHandHistoryFile = name;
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
  const std::string missed = HandHistoryMissedHandsLines();
  const Pieces intoEmpty = Compose(true, header, missed, text);
  const Pieces afterText = Compose(false, header, missed, text);
  Tried tried{AppendWholeText(own, AppendTo::kFileOrNew, {intoEmpty.Text(), afterText.Text()}),
              own};
  Pieces continued;
  const Pieces* written = tried.append.intoEmptyFile ? &intoEmpty : &afterText;
  if (tried.append.end == AppendEnd::kNotAFileOfItsOwn) {
    const bool closing = entry == Entry::kClosingLine;
    continued = Compose(
        true, HandHistoryFileHeader(HandHistoryContinuesLine(udtEvent.strHandHistoryFile, closing)),
        missed, text);
    tried = GoOnInNewFile(continued.Text());
    written = &continued;
  }
  Settle(*written, tried.append, entry);
  if (tried.append.end == AppendEnd::kWritten) return;
  if (udtEvent.booHandHistoryFailureReported) return;
  udtEvent.booHandHistoryFailureReported = true;
  ReportUnwritableFile(tried.file, tried.append.error);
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
  udtHandHistoryRun = {};
}

void ResumeHandHistoryFile(const DateValue& savedOn) {
  // A file with its whole header may hold hands of the event, those played after the save too.
  udtHandHistoryRun = {HandHistoryResumeLine(udtEvent.lngHandsDealt, savedOn, true),
                       HandHistoryResumeLine(udtEvent.lngHandsDealt, savedOn, false),
                       !udtEvent.booHandHistoryHeaderOwed};
  // The table opens anew: a failure told before the save is told again when it comes back.
  udtEvent.booHandHistoryFailureReported = false;
}

void RecordHandInHistoryFile(const std::string& handText) {
  if (!udtPreferences.booRecordSessionHands) return;
  // An event that was never named (seated without a launch) is named by its first hand.
  if (udtEvent.strHandHistoryFile.empty()) udtEvent.strHandHistoryFile = ClockFileName();
  AppendToEventFile(HandHistoryEntry(handText), Entry::kHand);
}

void RecordEventEndInHistoryFile() {
  // An event that recorded no hand has no file to close.
  struct stat seen {};
  if (!udtPreferences.booRecordSessionHands || udtEvent.strHandHistoryFile.empty() ||
      ::lstat(EventHandHistoryFile().c_str(), &seen) != 0) {
    return;
  }
  AppendToEventFile(HandHistoryClosingLine(), Entry::kClosingLine);
}

}  // namespace velmora
