// One running copy of the program per game database: the database file itself is locked for
// as long as the program runs, through a handle the program keeps open on it. Every way to
// the file (a symbolic link to it or to its folder, a hard link) meets the same lock, and two
// databases in one folder run side by side. The lock is an flock, a kind SQLite's own locks
// never meet; the system frees it when the process ends, however it ends.
//
// A database that is still to be made, or copied in from beside the program, is settled
// during the folder's start-up turn, so two copies starting at once never each make a file
// of their own for one database.
#pragma once

namespace velmora {

// The turn on the folder the game database goes in, held while the object lives: start-ups
// that settle their database in one folder wait for each other, each only as long as the
// other takes to make or copy its file and lock it. The folder is made when missing.
class DatabaseFolderTurn {
 public:
  DatabaseFolderTurn();
  ~DatabaseFolderTurn();
  DatabaseFolderTurn(const DatabaseFolderTurn&) = delete;
  DatabaseFolderTurn& operator=(const DatabaseFolderTurn&) = delete;

  // True when the folder exists but cannot be locked; the user has been told why in a box,
  // and this copy must not run unguarded. A folder that cannot even be made holds no
  // database another copy could use: the start-up goes on and meets that problem where it
  // can say what it is.
  bool Refused() const { return refused_; }

 private:
  int fd_ = -1;
  bool refused_ = false;
};

// Locks the game database file unless this process holds its lock already; true when this
// copy must not run: another process holds the lock, or the file cannot be locked at all (the
// user is told why in a box). No file, none could be made: nothing to guard, false.
bool AnotherInstanceIsRunning();

// Gives up this process's lock (tests that start the program more than once).
void ReleaseInstanceLock();

}  // namespace velmora
