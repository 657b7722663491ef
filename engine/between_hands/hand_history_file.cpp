#include "engine/between_hands/hand_history_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/hand_history_name.h"
#include "core/preferences_state.h"
#include "engine/between_hands/hand_history_text.h"
#include "engine/between_hands/whole_text_append.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// Why the file cannot be written, from the error of the step that failed.
std::string FailureCause(int error) {
  switch (error) {
    case EFBIG:
      return "the file has reached the largest size this program may write";
    case ENOSPC:
    case EDQUOT:
      return "there is no room left for it on the disk";
    case EACCES:
    case EPERM:
    case EROFS:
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
             "because " + FailureCause(error) +
             ". The event goes on, and each hand you play will be tried there again.",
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

// The event leaves its file to what holds its name now and goes on in a file made for it: the
// first of the continuations after it whose name is free, or when every number is taken, a file
// named from the clock as a new event's would be, or the first of its continuations that is
// free. A file made there is the event's from then on, even when the text did not reach it.
Tried GoOnInNewFile(const std::string& text, Entry entry) {
  const std::string left = udtEvent.strHandHistoryFile;
  const std::string& type = udtEvent.strGameType;
  const AppendedText made{
      HandHistoryFileHeader(HandHistoryContinuesLine(left, entry == Entry::kClosingLine)), text,
      text};
  const std::string clock = ClockFileName();
  const struct {
    const std::string& stem;
    int32_t first;
  } runs[] = {{left, HandHistoryFileNumber(left, type).value_or(0) + 1}, {clock, 0}};
  for (const auto& run : runs) {
    for (int32_t number = run.first; number <= kMostHandHistoryContinuation; ++number) {
      const std::string name =
          number == 0 ? run.stem : ContinuedHandHistoryFileName(run.stem, type, number);
      Tried tried{AppendWholeText(HandHistoriesFolder() / name, AppendTo::kNewFile, made),
                  HandHistoriesFolder() / name};
      if (tried.append.end == AppendEnd::kNotAFileOfItsOwn) continue;
      if (tried.append.end != AppendEnd::kFailed) udtEvent.strHandHistoryFile = name;
      return tried;
    }
  }
  return {{AppendEnd::kFailed, EEXIST}, HandHistoriesFolder() / clock};
}

// Appends to the event's file, after the line of a resume when this is the first write since.
// Once any of that line reached a file, it is not written again, whatever became of the rest.
void AppendToEventFile(const std::string& text, Entry entry) {
  const HandHistoryResumeLines& resume = udtHandHistoryResume;
  const fs::path own = EventHandHistoryFile();
  Tried tried{
      AppendWholeText(own, AppendTo::kFileOrNew,
                      {OwnFileHeader(entry), resume.atTop + text, resume.afterEvent + text}),
      own};
  if (tried.append.end == AppendEnd::kNotAFileOfItsOwn) {
    tried = GoOnInNewFile(resume.atTop + text, entry);
  }
  if (tried.append.textWritten > 0) udtHandHistoryResume = {};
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
  udtHandHistoryResume = {};
}

void ResumeHandHistoryFile(const DateValue& savedOn) {
  udtHandHistoryResume = {HandHistoryResumeLine(udtEvent.lngHandsDealt, savedOn, true),
                          HandHistoryResumeLine(udtEvent.lngHandsDealt, savedOn, false)};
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
