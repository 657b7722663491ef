// One running copy of the program per game database: a lock file beside the database, held
// for as long as the program runs. The system frees it when the process ends, however it ends.
#pragma once

#include <filesystem>

namespace velmora {

// The lock file that belongs to the game database at `databasePath`.
std::filesystem::path InstanceLockPath(const std::filesystem::path& databasePath);

// Takes the lock for the game database's folder unless this process holds it already; true
// when this copy must not run: another process holds the lock, or the lock cannot be taken
// at all (the user is told why in a box), since running without it could let two copies
// write into one database. A lock file this user may only read still serves.
bool AnotherInstanceIsRunning();

// Gives up this process's lock (tests that start the program more than once).
void ReleaseInstanceLock();

}  // namespace velmora
