#include "engine/between_hands/hand_history_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "engine/between_hands/hand_history_text.h"
#include "engine/between_hands/whole_text_append.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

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

// Appends to the event's file, the file's header first when it is new, and keeps its length.
void AppendToEventFile(const std::string& text) {
  const fs::path file = EventHandHistoryFile();
  const TextAppend append = AppendWholeText(file, HandHistoryFileHeader(), text);
  if (append.error == 0) {
    udtEvent.dblHandHistoryBytes = append.bytes;
    return;
  }
  if (udtEvent.booHandHistoryFailureReported) return;
  udtEvent.booHandHistoryFailureReported = true;
  ReportUnwritableFile(file, append.error);
}

// The event's file, named from the clock now. The name alone is kept, so that a saved game
// resumed from a program folder that moved writes into the folder it has now.
void NameEventHandHistoryFile() {
  udtEvent.strHandHistoryFile =
      HandHistoryFilePath(Now(), udtEvent.strGameType).filename().string();
  udtEvent.dblHandHistoryBytes = 0;
}

}  // namespace

fs::path HandHistoriesFolder() {
  return GameDatabasePath().parent_path() / kHandHistoriesFolderName;
}

// A save from before the name alone was kept holds the whole path, which the folder's path
// then gives back unchanged.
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
  const double saved = udtEvent.dblHandHistoryBytes;
  if (udtEvent.strHandHistoryFile.empty() || saved < 0) return;
  const fs::path file = EventHandHistoryFile();
  struct stat now {};
  if (::lstat(file.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) return;
  // A file shorter than the save knew it is not the one the save wrote to: it is left whole,
  // and the hands to come follow what it holds.
  if (static_cast<double>(now.st_size) <= saved) return;
  // Should the cut fail, the hands to come are still written after the longer file; the
  // writes that follow report a file that cannot be written.
  [[maybe_unused]] const int cut = ::truncate(file.c_str(), static_cast<off_t>(saved));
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
