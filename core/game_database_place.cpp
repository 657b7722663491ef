#include "core/game_database_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "core/game_database.h"
#include "platform/db/db_failure.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& PathOverride() {
  static std::optional<fs::path> path;
  return path;
}

// The place start-up settled for the whole run.
std::optional<fs::path>& SettledPath() {
  static std::optional<fs::path> path;
  return path;
}

std::optional<fs::path>& ProgramFolderOverride() {
  static std::optional<fs::path> folder;
  return folder;
}

std::optional<fs::path> ProgramFolder() {
  if (ProgramFolderOverride()) return *ProgramFolderOverride();
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program.parent_path();
}

bool Writable(const fs::path& path) {
  return ::access(path.c_str(), W_OK) == 0;
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

fs::path UserDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0') return fs::path(xdg) / "Velmora";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local" / "share" / "Velmora";
}

// The database may live beside the program when SQLite can write its journal into the folder
// and the file itself takes writes.
bool UsableBesideProgram(const fs::path& file) {
  return Writable(file.parent_path()) && (!Exists(file) || Writable(file));
}

fs::path JournalOf(const fs::path& database) {
  return fs::path(database.string() + "-journal");
}

// Beside a copy in the data folder: the file it was adopted from.
fs::path OriginOf(const fs::path& database) {
  return fs::path(database.string() + "-origin");
}

std::optional<fs::path> AdoptedFrom(const fs::path& copy) {
  std::ifstream origin(OriginOf(copy));
  std::string line;
  if (!std::getline(origin, line) || line.empty()) return std::nullopt;
  return fs::path(line);
}

fs::path PartialOf(const fs::path& file) {
  return fs::path(file.string() + ".copying");
}

[[noreturn]] void RaiseFileError(const char* what, const fs::path& from, const fs::path& to) {
  throw fs::filesystem_error(what, from, to, std::error_code(errno, std::generic_category()));
}

struct FileHandle {
  int fd;
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
};

// Copies `from` to `to` through a temporary name, so `to` never exists half written. The copy
// is a new file of this user, with the mode every new file of theirs gets: it must not take
// over the original's, which may be read-only.
void CopyWhole(const fs::path& from, const fs::path& to) {
  const fs::path partial = PartialOf(to);
  fs::remove(partial);
  const FileHandle in{::open(from.c_str(), O_RDONLY | O_CLOEXEC)};
  if (in.fd < 0) RaiseFileError("cannot read the file", from, to);
  const FileHandle out{::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
  if (out.fd < 0) RaiseFileError("cannot make the copy", from, partial);
  std::array<char, 65536> buffer{};
  for (ssize_t read; (read = ::read(in.fd, buffer.data(), buffer.size())) != 0;) {
    if (read < 0) RaiseFileError("cannot read the file", from, to);
    for (ssize_t done = 0; done < read;) {
      const ssize_t written = ::write(out.fd, buffer.data() + done, read - done);
      if (written < 0) RaiseFileError("cannot write the copy", from, partial);
      done += written;
    }
  }
  if (::fsync(out.fd) != 0) RaiseFileError("cannot write the copy", from, partial);
  fs::rename(partial, to);
}

void WriteOrigin(const fs::path& copy, const fs::path& from) {
  const fs::path origin = OriginOf(copy);
  {
    std::ofstream out(origin, std::ios::trunc);
    out << from.string() << '\n';
    out.flush();
    if (out) return;
  }
  RaiseFileError("cannot note where the copy comes from", from, origin);
}

// The file and its folder (where SQLite writes its journal) take this user's writes, and
// SQLite opens the copy, rolling back a write its journal still holds.
void RequireWritable(const fs::path& copy) {
  if (!Writable(copy) || !Writable(copy.parent_path())) {
    throw DatabaseError(DbFailure::NoAccess, "the copy is read-only for this user.");
  }
  OpenDatabase(copy).Close();
}

void RemoveAdopted(const fs::path& to) {
  std::error_code ignored;
  for (const fs::path& made :
       {to, JournalOf(to), PartialOf(to), PartialOf(JournalOf(to)), OriginOf(to)}) {
    fs::remove(made, ignored);
  }
}

fs::path WorkOutGameDatabasePath() {
  const fs::path data = UserDataFolder() / kGameDatabaseFileName;
  const std::optional<fs::path> folder = ProgramFolder();
  if (!folder) return data;
  const fs::path beside = *folder / kGameDatabaseFileName;
  // The user's database in the data folder stays the one in use when the program's folder
  // can be written again: the copy adopted from the file beside the program, or the one made
  // there while there was none beside it. Going back would hide what was played meanwhile.
  if (Exists(data) && (!Exists(beside) || AdoptedFrom(data) == beside)) return data;
  if (UsableBesideProgram(beside)) return beside;
  return data;
}

}  // namespace

fs::path GameDatabasePath() {
  if (PathOverride()) return *PathOverride();
  if (SettledPath()) return *SettledPath();
  return WorkOutGameDatabasePath();
}

void SettleGameDatabasePath() {
  SettledPath() = WorkOutGameDatabasePath();
}

void SetGameDatabasePath(fs::path path) {
  SettledPath().reset();
  if (path.empty()) {
    PathOverride().reset();
  } else {
    PathOverride() = std::move(path);
  }
}

void SetProgramFolder(fs::path folder) {
  SettledPath().reset();
  if (folder.empty()) {
    ProgramFolderOverride().reset();
  } else {
    ProgramFolderOverride() = std::move(folder);
  }
}

std::optional<fs::path> AdoptDatabaseBesideProgram() {
  if (PathOverride()) return std::nullopt;
  const std::optional<fs::path> folder = ProgramFolder();
  if (!folder) return std::nullopt;
  const fs::path from = *folder / kGameDatabaseFileName;
  const fs::path to = GameDatabasePath();
  if (to == from || !Exists(from) || Exists(to)) return std::nullopt;
  const fs::path journal = JournalOf(from);
  try {
    fs::create_directories(to.parent_path());
    // Noted first, so the copy is never in place without it.
    WriteOrigin(to, from);
    // A journal left by a run that stopped mid-write goes next: the copy must find it when
    // it is first opened, to roll that write back.
    if (Exists(journal)) CopyWhole(journal, JournalOf(to));
    CopyWhole(from, to);
  } catch (const fs::filesystem_error& e) {
    RemoveAdopted(to);
    throw DatabaseError(FailureOfErrno(e.code().value()), "The database file \"" + from.string() +
                                                              "\" cannot be copied to \"" +
                                                              to.string() + "\": " + e.what());
  }
  try {
    RequireWritable(to);
  } catch (const DatabaseError& e) {
    RemoveAdopted(to);
    throw DatabaseError(e.Cause(), "The database file \"" + from.string() + "\" was copied to \"" +
                                       to.string() +
                                       "\", but Velmora cannot write to the copy, so it was "
                                       "removed again: " +
                                       e.what());
  }
  return from;
}

}  // namespace velmora
