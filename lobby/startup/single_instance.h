// One running copy of the program per game database: the database file itself is locked for
// as long as the program runs, through a handle the program keeps open on it. Every way to
// the file (a symbolic link to it or to its folder, a hard link) meets the same lock, and two
// databases in one folder run side by side. The lock is an flock, a kind SQLite's own locks
// never meet; the system frees it when the process ends, however it ends.
//
// A file deleted or replaced while the program runs leaves the lock behind with it, so while
// the lock is held every open of the game database first makes sure the path still leads to
// the locked file; the file found there now is locked before it is opened, and one another
// copy holds is not opened at all.
//
// A database that is still to be made, or copied in from beside the program, is settled
// during the folder's start-up turn, so two copies starting at once never each make a file
// of their own for one database.
#pragma once

namespace velmora {

// The turn on the folder the game database goes in, held while the object lives: start-ups
// that settle their database in one folder wait for each other, each only as long as the
// other takes to make or copy its file and lock it. The folder is made when missing. A turn
// this process holds already covers any taken meanwhile.
class DatabaseFolderTurn {
 public:
  // How a folder that cannot be locked is met: at start-up with a box saying why the program
  // ends; in a running program only through Error, for the caller to say what it left undone.
  enum Refusal { kReport, kQuiet };
  explicit DatabaseFolderTurn(Refusal refusal = kReport);
  ~DatabaseFolderTurn();
  DatabaseFolderTurn(const DatabaseFolderTurn&) = delete;
  DatabaseFolderTurn& operator=(const DatabaseFolderTurn&) = delete;

  // True when the folder exists but cannot be locked, and this copy must not run unguarded.
  // A folder that cannot even be made holds no database another copy could use: the
  // start-up goes on and meets that problem where it can say what it is.
  bool Refused() const { return error_ != 0; }
  // The errno of the refusal; 0 when the turn is taken or there is nothing to lock.
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
};

// Locks the game database file unless this process holds its lock already; true when this
// copy must not run: another process holds the lock, or the file cannot be locked at all (the
// user is told why in a box). No file, none could be made: nothing to guard, false.
bool AnotherInstanceIsRunning();

// Gives up this process's lock (tests that start the program more than once).
void ReleaseInstanceLock();

}  // namespace velmora
