// Where the game database lives: beside the program while it can be written there, else in
// the user's data folder, where a database found beside the program is carried over whole.
// Once the data folder holds the user's database, that file stays the one in use. Start-up
// settles the place once; a file that stops taking writes later is still the one in use.
#pragma once

#include <filesystem>
#include <optional>

namespace velmora {

// The folder the program pretends to run from (tests); an empty path goes back to the
// executable's own folder. Like SetGameDatabasePath, it lets go of a settled place.
void SetProgramFolder(std::filesystem::path folder);

// Works out the place now and keeps it for the rest of the run: the database, the hand
// histories beside it and every message naming it stay with that file, even when it (or its
// folder) becomes read-only meanwhile; its writes then fail as read-only, naming it.
void SettleGameDatabasePath();

// When the game database belongs in the data folder and there is none there yet, but one
// beside the program: copies it (and a journal it still needs) into the data folder, whole or
// not at all, so the user's profiles and history come along instead of a fresh file. The copy
// is this user's own file, noted as adopted from the original, and only kept once SQLite can
// write to it. Returns the file it copied, or nothing when there was nothing to copy. Raises
// errDatabase (a DatabaseError with its cause) when the copy fails or cannot be written; then
// nothing is left in the data folder.
std::optional<std::filesystem::path> AdoptDatabaseBesideProgram();

}  // namespace velmora
