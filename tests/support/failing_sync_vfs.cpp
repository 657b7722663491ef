#include "tests/support/failing_sync_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>

namespace velmora::testing {

namespace {

// The layer keeps the system's files as they are, turning only their methods to copies whose
// write, sync and close look on; what it knows of each open journal is kept beside it.
struct JournalMarks {
  bool zeroedHeader = false;  // its last write zeroed its header: a commit is ending
};

SyncFailure armed = SyncFailure::kNone;
bool failed = false;
int opensToFail = 0;  // once the sync has failed
int unreadableOpensLeft = 0;
sqlite3_vfs* real = nullptr;
sqlite3_io_methods own{};
sqlite3_io_methods methods{};
std::map<const sqlite3_file*, JournalMarks> journals;

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  const auto journal = journals.find(file);
  if (journal != journals.end()) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    journal->second.zeroedHeader =
        amount == 28 && offset == 0 &&
        std::all_of(bytes, bytes + amount, [](unsigned char b) { return b == 0; });
  }
  return own.xWrite(file, data, amount, offset);
}

int Sync(sqlite3_file* file, int flags) {
  const auto journal = journals.find(file);
  if (journal != journals.end() &&
      ((armed == SyncFailure::kAfterCommitPoint && journal->second.zeroedHeader) ||
       armed == SyncFailure::kBeforeCommitPoint)) {
    armed = SyncFailure::kNone;
    failed = true;
    unreadableOpensLeft = opensToFail;
    return SQLITE_IOERR_FSYNC;
  }
  return own.xSync(file, flags);
}

int Close(sqlite3_file* file) {
  journals.erase(file);
  return own.xClose(file);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if ((flags & SQLITE_OPEN_MAIN_DB) && unreadableOpensLeft > 0) {
    --unreadableOpensLeft;
    file->pMethods = nullptr;
    return SQLITE_IOERR;
  }
  const int result = real->xOpen(real, name, file, flags, outFlags);
  if (result == SQLITE_OK && file->pMethods != nullptr) {
    own = *file->pMethods;
    methods = own;
    methods.xWrite = &Write;
    methods.xSync = &Sync;
    methods.xClose = &Close;
    file->pMethods = &methods;
    if (flags & SQLITE_OPEN_MAIN_JOURNAL) journals[file] = {};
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
}

bool ArmedSyncFailed() {
  return failed;
}

}  // namespace velmora::testing
