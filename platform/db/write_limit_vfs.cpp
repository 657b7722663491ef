#include "platform/db/write_limit_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

namespace velmora {

namespace {

// The methods an open file of the default layer had when it was opened, and a copy of them
// whose xWrite is WriteOrFindWritten. A file keeps the default layer's state; only its methods
// pointer is turned to the copy. Each kind of file (a database, a journal) may have methods of
// its own, and a layer below may hand out one methods object whose contents it changes from
// file to file, so the methods are kept by what they hold, not by where they are.
struct Methods {
  sqlite3_io_methods own;
  sqlite3_io_methods wrapped;
};

bool Same(const sqlite3_io_methods& a, const sqlite3_io_methods& b) {
  return a.iVersion == b.iVersion && a.xClose == b.xClose && a.xRead == b.xRead &&
         a.xWrite == b.xWrite && a.xTruncate == b.xTruncate && a.xSync == b.xSync &&
         a.xFileSize == b.xFileSize && a.xLock == b.xLock && a.xUnlock == b.xUnlock &&
         a.xCheckReservedLock == b.xCheckReservedLock && a.xFileControl == b.xFileControl &&
         a.xSectorSize == b.xSectorSize && a.xDeviceCharacteristics == b.xDeviceCharacteristics &&
         a.xShmMap == b.xShmMap && a.xShmLock == b.xShmLock && a.xShmBarrier == b.xShmBarrier &&
         a.xShmUnmap == b.xShmUnmap && a.xFetch == b.xFetch && a.xUnfetch == b.xUnfetch;
}

std::mutex& MethodsLock() {
  static std::mutex lock;
  return lock;
}

// Never shrinks: an open file points into it. A deque keeps its elements where they are.
std::deque<Methods>& AllMethods() {
  static std::deque<Methods> all;
  return all;
}

const sqlite3_io_methods* OwnMethods(const sqlite3_file* file) {
  const std::lock_guard<std::mutex> hold(MethodsLock());
  for (const Methods& m : AllMethods()) {
    if (&m.wrapped == file->pMethods) return &m.own;
  }
  return nullptr;
}

// How far the writes go: the size the database file is to have at the end of the commit under
// way (SQLite hints it before it writes the commit's pages, and the hint holds until the file is
// synced or closed), and where the last refused write would have taken its file.
struct Reach {
  const sqlite3_file* hinted = nullptr;
  sqlite3_int64 hintedSize = 0;
  std::optional<uintmax_t> refusedEnd;
};

std::mutex& ReachLock() {
  static std::mutex lock;
  return lock;
}

Reach& Reached() {
  static Reach reach;
  return reach;
}

void ForgetHint(const sqlite3_file* file) {
  const std::lock_guard<std::mutex> hold(ReachLock());
  if (Reached().hinted == file) Reached().hinted = nullptr;
}

// A refused write of the commit needs the file as long as the commit makes it, not just as long
// as that one write would.
void NoteRefused(const sqlite3_file* file, sqlite3_int64 end) {
  const std::lock_guard<std::mutex> hold(ReachLock());
  Reach& reach = Reached();
  if (reach.hinted == file) end = std::max(end, reach.hintedSize);
  reach.refusedEnd = static_cast<uintmax_t>(end);
}

// Whether the file holds exactly the bytes a write would put there. Only bytes the file has can
// be there already. (A read past its end would also make the file forget the EFBIG that the
// cause of the failure is told by.)
bool HeldAlready(sqlite3_file* file, const sqlite3_io_methods* own, const void* data, int amount,
                 sqlite3_int64 offset) {
  sqlite3_int64 size = 0;
  if (own->xFileSize(file, &size) != SQLITE_OK || offset + amount > size) return false;
  std::vector<unsigned char> held(static_cast<size_t>(amount));
  if (own->xRead(file, held.data(), amount, offset) != SQLITE_OK) return false;
  return std::memcmp(held.data(), data, held.size()) == 0;
}

int WriteOrFindWritten(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  const sqlite3_io_methods* own = OwnMethods(file);
  const int result = own->xWrite(file, data, amount, offset);
  if (result != SQLITE_IOERR_WRITE || amount <= 0) return result;
  int error = 0;
  if (own->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK || error != EFBIG) {
    return result;
  }
  if (HeldAlready(file, own, data, amount, offset)) return SQLITE_OK;
  NoteRefused(file, offset + amount);
  return result;
}

int FileControlNotingHint(sqlite3_file* file, int op, void* arg) {
  const sqlite3_io_methods* own = OwnMethods(file);
  if (op == SQLITE_FCNTL_SIZE_HINT) {
    const std::lock_guard<std::mutex> hold(ReachLock());
    Reached().hinted = file;
    Reached().hintedSize = *static_cast<const sqlite3_int64*>(arg);
  }
  return own->xFileControl(file, op, arg);
}

int SyncForgettingHint(sqlite3_file* file, int flags) {
  const sqlite3_io_methods* own = OwnMethods(file);
  const int result = own->xSync(file, flags);
  if (result == SQLITE_OK) ForgetHint(file);
  return result;
}

int CloseForgettingHint(sqlite3_file* file) {
  const sqlite3_io_methods* own = OwnMethods(file);
  ForgetHint(file);
  return own->xClose(file);
}

const sqlite3_io_methods* Wrapped(const sqlite3_io_methods& own) {
  const std::lock_guard<std::mutex> hold(MethodsLock());
  for (const Methods& m : AllMethods()) {
    if (Same(m.own, own)) return &m.wrapped;
  }
  Methods& added = AllMethods().emplace_back(Methods{own, own});
  added.wrapped.xWrite = &WriteOrFindWritten;
  added.wrapped.xFileControl = &FileControlNotingHint;
  added.wrapped.xSync = &SyncForgettingHint;
  added.wrapped.xClose = &CloseForgettingHint;
  return &added.wrapped;
}

// Opens through the layer that is the default now (a test may have put one of its own there).
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
  const int result = below->xOpen(below, name, file, flags, outFlags);
  if (file->pMethods != nullptr) file->pMethods = Wrapped(*file->pMethods);
  return result;
}

sqlite3_vfs* Register() {
  static sqlite3_vfs layer = [] {
    sqlite3_initialize();
    sqlite3_vfs copy = *sqlite3_vfs_find(nullptr);
    copy.pNext = nullptr;
    copy.zName = "velmora-write-limit";
    copy.xOpen = &Open;
    return copy;
  }();
  sqlite3_vfs_register(&layer, 0);
  return &layer;
}

}  // namespace

const char* WriteLimitVfs() {
  static sqlite3_vfs* const layer = Register();
  return layer->zName;
}

std::optional<uintmax_t> LastRefusedWriteEnd() {
  const std::lock_guard<std::mutex> hold(ReachLock());
  return Reached().refusedEnd;
}

}  // namespace velmora
