// Why the game database could not be used, as far as the user can act on it: a full disk, a
// file another program holds, a file or folder this user may not write, a failing disk, a file
// at the largest size this program may write (its file-size limit, `ulimit -f`). Any other
// failure (a damaged file, a missing table, a bad value) is simply `Other`.
#pragma once

#include <string>

#include "platform/runtime.h"

namespace velmora {

enum class DbFailure { Other, NoSpace, InUse, NoAccess, DiskError, FileSizeLimit };

// A database failure that knows its cause. It is still errDatabase to every caller.
class DatabaseError : public RuntimeError {
 public:
  DatabaseError(DbFailure cause, const std::string& description)
      : RuntimeError(errDatabase, description), cause_(cause) {}
  DbFailure Cause() const { return cause_; }

 private:
  DbFailure cause_;
};

// A commit that failed once it may have reached the file: an error at or after the commit point
// (a disk that fails the sync that ends a commit) leaves the file holding the transaction, though
// SQLite reports the commit failed. Only a look at what the file holds tells which, so a caller
// that would tell the user or write again looks first.
class CommitOutcomeUnknown : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// Inside the catch block of a look at what such a commit left, the look having failed: the
// outcome stays unknown. It is told by the look's own cause where the user can act on it (another
// program holding the file), else by the commit's (the disk that erred), never as damage.
[[noreturn]] void RaiseLookFailed(DbFailure commitCause);

// The cause behind an SQLite result code (primary or extended) and, for an I/O error, the errno
// of the file operation that failed (0 when unknown): a write refused by the file-size limit
// (EFBIG) is an I/O error to SQLite, but not a failing disk.
DbFailure FailureOfSqlite(int code, int systemError = 0);
// The cause behind an errno value of a file operation.
DbFailure FailureOfErrno(int error);

// Inside a catch block: the cause of the failure being handled; Other when it is not a
// DatabaseError or when no exception is being handled.
DbFailure CurrentDbFailure();

}  // namespace velmora
