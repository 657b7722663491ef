#include "engine/between_hands/hand_history_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "core/game_database.h"
#include "core/game_state.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// Each hand ends as an archived hand does, with a line of asterisks, and a blank line
// parts it from the next.
std::string HandEntry(const std::string& handText) {
  return handText + vbCrLf + std::string(42, '*') + vbCrLf + vbCrLf;
}

bool WriteAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Writes the text on to the disk, or leaves the file at `size` again: a hand that cannot be
// written whole is taken out, so the file never holds half a hand.
bool AppendWhole(int fd, const std::string& text, off_t size) {
  if (WriteAll(fd, text) && ::fsync(fd) == 0) return true;
  [[maybe_unused]] const int cut = ::ftruncate(fd, size);  // nothing more to do if it fails
  return false;
}

// Appends the hand, with the session header in front when the file is new, and keeps the
// file's new length with the event.
bool AppendHand(const fs::path& file, const std::string& handText) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return false;
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat before {};
  bool written = ::fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
  if (written) {
    const std::string text =
        (before.st_size == 0 ? strSessionHeader + vbCrLf : "") + HandEntry(handText);
    written = AppendWhole(fd, text, before.st_size);
    if (written) udtEvent.dblHandHistoryBytes = static_cast<double>(before.st_size) + text.size();
  }
  return ::close(fd) == 0 && written;
}

void ReportUnwritableFolder(const fs::path& folder) {
  MsgBox("The hands you play can not be recorded, because the folder" + vbCrLf + folder.string() +
             vbCrLf +
             "can not be written to. The event goes on, and each hand you play will be tried" +
             vbCrLf + "there again; check that the folder can be written to and has room.",
         vbOKOnly, "Cardroom Manager");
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
  const std::string date =
      Format(start.year, "0000") + "-" + Format(start.month, "00") + "-" + Format(start.day, "00");
  const std::string time = Format(start.hour, "00") + "." + Format(start.minute, "00") + "." +
                           Format(start.second, "00");
  return HandHistoriesFolder() / (date + " " + time + " " + gameType + ".txt");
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
  const fs::path file = EventHandHistoryFile();
  if (AppendHand(file, handText) || udtEvent.booHandHistoryFailureReported) return;
  udtEvent.booHandHistoryFailureReported = true;
  ReportUnwritableFolder(file.parent_path());
}

}  // namespace velmora
