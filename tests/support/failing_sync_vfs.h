// A disk whose sync fails once, for tests of a commit SQLite reports failed. The layer sits below
// the program's own file layer, as the system's would: every connection opened after the first
// call goes through it.
//
// After the commit point: SQLite in exclusive locking mode ends a commit by zeroing the journal's
// header and syncing it, the database already holding the commit; that sync fails, so COMMIT
// reports an I/O error for a transaction that is in the file. Before it: the journal's first sync
// fails, before any page of the database is written, so nothing of the transaction is in the file.
#pragma once

namespace velmora::testing {

enum class SyncFailure { kNone, kAfterCommitPoint, kBeforeCommitPoint };

// Arms the next such sync of any journal to fail with an I/O error, once; kNone disarms. Once it
// has failed, the next `unreadableOpens` openings of a database fail with an I/O error too, as
// a disk that errs for a while would.
void FailNextSync(SyncFailure where, int unreadableOpens = 0);

// How the file answers the program's look at it once the armed sync has failed, until
// LetTheFileBeRead: every opening fails with an I/O error, as a disk that errs for a while would;
// or every lock is refused, as when another program (a backup or sync tool) holds the file.
enum class LookFailure { kReadError, kLocked };
void FailNextSync(SyncFailure where, LookFailure look);
void LetTheFileBeRead();

// Whether the armed sync has failed since FailNextSync.
bool ArmedSyncFailed();

}  // namespace velmora::testing
