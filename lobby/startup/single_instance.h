// One running copy of the program per game database: the folder that holds the database,
// found through any symbolic link to the file or the folder, is locked for as long as the
// program runs. Every way to the same file meets the same lock, and there is no lock file that
// could be deleted under a running copy. The system frees it when the process ends, however
// it ends.
#pragma once

#include <filesystem>

namespace velmora {

// What is locked for the game database at `databasePath`: the real folder it lives in.
std::filesystem::path InstanceLockPath(const std::filesystem::path& databasePath);

// Takes the lock for the game database unless this process holds it already; true when this
// copy must not run: another process holds the lock, or the lock cannot be taken at all (the
// user is told why in a box), since running without it could let two copies write into one
// database. A folder that cannot even be made holds no database another copy could use: the
// start-up goes on and meets that problem where it can say what it is.
bool AnotherInstanceIsRunning();

// Gives up this process's lock (tests that start the program more than once).
void ReleaseInstanceLock();

}  // namespace velmora
