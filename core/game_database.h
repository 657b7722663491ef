// The game database file "VelmoraDB.MDB": where it lives, the tables it holds, and the file
// made on the first run when there is none.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/db/database.h"
#include "platform/db/db_schema.h"

namespace velmora {

inline constexpr char kGameDatabaseFileName[] = "VelmoraDB.MDB";

// The file in the program's folder, or in $XDG_DATA_HOME/Velmora (~/.local/share/Velmora)
// when it cannot be written there (see game_database_place.h); or the path set below.
std::filesystem::path GameDatabasePath();
// Points the game at another file (tests); an empty path goes back to the usual place.
void SetGameDatabasePath(std::filesystem::path path);

// Every table of the file with its columns.
const DbSchema& GameDatabaseSchema();

// When no file exists at the path, makes the delivered one: every table, empty but for the
// built-in blind structure, which is its first row and so gets structure ID 1. A file that
// exists is never touched, whatever it holds. Raises errDatabase when the file cannot be made;
// then no file is left behind.
void EnsureGameDatabase();

// What every open of the game database runs first: while this copy holds the database's lock,
// it makes sure the path still leads to the locked file (a file deleted or replaced meanwhile
// is not), and raises errDatabase rather than let another copy's file be opened. Empty: none.
void SetGameDatabaseGuard(std::function<void()> guard);

// GameDatabasePath once the guard has passed, for the record layer's calls that open the file
// by its path.
std::filesystem::path GuardedGameDatabasePath();

// The game database opened exclusively for one operation, after the guard and the checks that
// keep a damaged file from being written: whole, every table there, and SQLite's quick check
// of every page. Raises errDatabase when a check fails.
Database OpenGameDatabase();

}  // namespace velmora
