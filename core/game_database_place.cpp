#include "core/game_database_place.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "core/game_database.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& PathOverride() {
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

// The database beside the program, when it may live there: SQLite writes its journal into
// the folder, and the file itself must take writes.
std::optional<fs::path> UsableBesideProgram() {
  const std::optional<fs::path> folder = ProgramFolder();
  if (!folder || !Writable(*folder)) return std::nullopt;
  const fs::path file = *folder / kGameDatabaseFileName;
  if (Exists(file) && !Writable(file)) return std::nullopt;
  return file;
}

fs::path JournalOf(const fs::path& database) {
  return fs::path(database.string() + "-journal");
}

// Copies `from` to `to` through a temporary name, so `to` never exists half written.
void CopyWhole(const fs::path& from, const fs::path& to) {
  const fs::path partial = fs::path(to.string() + ".copying");
  fs::copy_file(from, partial, fs::copy_options::overwrite_existing);
  fs::rename(partial, to);
}

}  // namespace

fs::path GameDatabasePath() {
  if (PathOverride()) return *PathOverride();
  if (const std::optional<fs::path> beside = UsableBesideProgram()) return *beside;
  return UserDataFolder() / kGameDatabaseFileName;
}

void SetGameDatabasePath(fs::path path) {
  if (path.empty()) {
    PathOverride().reset();
  } else {
    PathOverride() = std::move(path);
  }
}

void SetProgramFolder(fs::path folder) {
  if (folder.empty()) {
    ProgramFolderOverride().reset();
  } else {
    ProgramFolderOverride() = std::move(folder);
  }
}

std::optional<fs::path> AdoptDatabaseBesideProgram() {
  if (PathOverride() || UsableBesideProgram()) return std::nullopt;
  const std::optional<fs::path> folder = ProgramFolder();
  if (!folder) return std::nullopt;
  const fs::path from = *folder / kGameDatabaseFileName;
  const fs::path to = GameDatabasePath();
  if (!Exists(from) || Exists(to)) return std::nullopt;
  // A journal left by a run that stopped mid-write goes first: the copy must find it when
  // it is first opened, to roll that write back.
  const fs::path journal = JournalOf(from);
  try {
    fs::create_directories(to.parent_path());
    if (Exists(journal)) CopyWhole(journal, JournalOf(to));
    CopyWhole(from, to);
  } catch (const fs::filesystem_error& e) {
    std::error_code ignored;
    for (const fs::path& made : {to, JournalOf(to), fs::path(to.string() + ".copying"),
                                 fs::path(JournalOf(to).string() + ".copying")}) {
      fs::remove(made, ignored);
    }
    throw RuntimeError(errDatabase, "The database file \"" + from.string() +
                                        "\" cannot be copied to \"" + to.string() +
                                        "\": " + e.what());
  }
  return from;
}

}  // namespace velmora
