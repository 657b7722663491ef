#include "tests/support/failing_sync_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>

namespace velmora::testing {

namespace {

// The layer keeps the system's files as they are, turning only their methods to copies whose
// write, sync and close look on. The system gives a database file and a journal methods of their
// own (a journal takes no locks), so each file keeps to the copy of its own kind.
struct Wrapped {
  sqlite3_io_methods own;
  sqlite3_io_methods methods;
};

struct OpenFile {
  const Wrapped* wrapped = nullptr;
  bool journal = false;
  bool database = false;
  bool zeroedHeader = false;  // its last write zeroed a journal's header: a commit is ending
};

SyncFailure armed = SyncFailure::kNone;
bool failed = false;
int opensToFail = 0;  // once the sync has failed
int unreadableOpensLeft = 0;
std::optional<LookFailure> lookFailure;  // once the sync has failed, until the file may be read
bool lookFailing = false;
sqlite3_vfs* real = nullptr;
std::map<const sqlite3_io_methods*, Wrapped> wrappedByOwn;  // nodes stay where they are
std::map<const sqlite3_file*, OpenFile> files;

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  OpenFile& open = files.at(file);
  const auto* bytes = static_cast<const unsigned char*>(data);
  open.zeroedHeader = open.journal && amount == 28 && offset == 0 &&
                      std::all_of(bytes, bytes + amount, [](unsigned char b) { return b == 0; });
  return open.wrapped->own.xWrite(file, data, amount, offset);
}

int Sync(sqlite3_file* file, int flags) {
  const OpenFile& open = files.at(file);
  if (open.journal && ((armed == SyncFailure::kAfterCommitPoint && open.zeroedHeader) ||
                       armed == SyncFailure::kBeforeCommitPoint)) {
    armed = SyncFailure::kNone;
    failed = true;
    unreadableOpensLeft = opensToFail;
    lookFailing = lookFailure.has_value();
    return SQLITE_IOERR_FSYNC;
  }
  return open.wrapped->own.xSync(file, flags);
}

int Lock(sqlite3_file* file, int level) {
  const OpenFile& open = files.at(file);
  if (open.database && lookFailing && lookFailure == LookFailure::kLocked) return SQLITE_BUSY;
  return open.wrapped->own.xLock(file, level);
}

int Close(sqlite3_file* file) {
  const Wrapped* wrapped = files.at(file).wrapped;
  files.erase(file);
  return wrapped->own.xClose(file);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const bool unreadable = lookFailing && lookFailure == LookFailure::kReadError;
  if ((flags & SQLITE_OPEN_MAIN_DB) && (unreadableOpensLeft > 0 || unreadable)) {
    if (!unreadable) --unreadableOpensLeft;
    file->pMethods = nullptr;
    return SQLITE_IOERR;
  }
  const int result = real->xOpen(real, name, file, flags, outFlags);
  if (result == SQLITE_OK && file->pMethods != nullptr) {
    auto [at, added] = wrappedByOwn.try_emplace(file->pMethods);
    if (added) {
      at->second.own = *file->pMethods;
      at->second.methods = at->second.own;
      at->second.methods.xWrite = &Write;
      at->second.methods.xSync = &Sync;
      at->second.methods.xClose = &Close;
      at->second.methods.xLock = &Lock;
    }
    files[file] = {&at->second, (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0,
                   (flags & SQLITE_OPEN_MAIN_DB) != 0, false};
    file->pMethods = &at->second.methods;
  }
  return result;
}

void Install() {
  static sqlite3_vfs layer{};
  if (real != nullptr) return;
  sqlite3_initialize();
  real = sqlite3_vfs_find(nullptr);
  layer = *real;
  layer.pNext = nullptr;
  layer.zName = "velmora-failing-sync";
  layer.xOpen = &Open;
  sqlite3_vfs_register(&layer, 1);
}

}  // namespace

void FailNextSync(SyncFailure where, int unreadableOpens) {
  Install();
  armed = where;
  failed = false;
  opensToFail = unreadableOpens;
  unreadableOpensLeft = 0;
  lookFailure.reset();
  lookFailing = false;
}

void FailNextSync(SyncFailure where, LookFailure look) {
  FailNextSync(where);
  lookFailure = look;
}

void LetTheFileBeRead() {
  lookFailing = false;
  lookFailure.reset();
}

bool ArmedSyncFailed() {
  return failed;
}

}  // namespace velmora::testing
