/*
 * Maps SQLite result codes and errno values onto the DbFailure causes a user can act on, and
 * recovers the cause of the exception being handled. RaiseLookFailed builds on CurrentDbFailure
 * when the look at a failed commit's outcome fails too.
 */
#include "platform/db/db_failure.h"

#include <sqlite3.h>

#include <cerrno>
#include <exception>

namespace velmora {

DbFailure FailureOfSqlite(int code, int systemError) {
  // The low byte of an extended result code is its primary code, so every extended I/O code falls
  // into the SQLITE_IOERR case.
  switch (code & 0xff) {
    case SQLITE_FULL:
      return DbFailure::NoSpace;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return DbFailure::InUse;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return DbFailure::NoAccess;
    case SQLITE_IOERR:
      // A write refused by the file-size limit reaches SQLite as an I/O error, so the errno is
      // what separates it from a failing disk.
      return systemError == EFBIG ? DbFailure::FileSizeLimit : DbFailure::DiskError;
    default:
      return DbFailure::Other;
  }
}

DbFailure FailureOfErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return DbFailure::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
      return DbFailure::NoAccess;
    case EIO:
      return DbFailure::DiskError;
    case EFBIG:
      return DbFailure::FileSizeLimit;
    default:
      return DbFailure::Other;
  }
}

DbFailure CurrentDbFailure() {
  const std::exception_ptr current = std::current_exception();
  // Called with no exception being handled, there is nothing to rethrow, so the cause is Other.
  if (!current) return DbFailure::Other;
  try {
    std::rethrow_exception(current);
  } catch (const DatabaseError& error) {
    return error.Cause();
  } catch (...) {
    return DbFailure::Other;
  }
}

void RaiseLookFailed(DbFailure commitCause) {
  const DbFailure look = CurrentDbFailure();
  std::string what = "the game database cannot be read";
  try {
    // Rethrows the exception being handled only to read its message. Outside a catch block this
    // would call std::terminate.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  // The look's own cause wins unless it is Other. A look that fails with InUse after a commit that
  // failed with DiskError raises InUse, while a look that fails with Other falls back to
  // DiskError.
  throw CommitOutcomeUnknown(look != DbFailure::Other ? look : commitCause, what);
}

}  // namespace velmora
