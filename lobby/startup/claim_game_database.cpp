#include "lobby/startup/claim_game_database.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "core/game_database.h"
#include "core/game_database_place.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

bool DatabaseMissing() {
  std::error_code ignored;
  return !fs::exists(fs::symlink_status(GameDatabasePath(), ignored));
}

void TellCopyFailed(const std::string& why) {
  MsgBox(why + vbCrLf + vbCrLf +
             "Velmora will close now rather than start on an empty database. Nothing was "
             "changed.",
         vbOKOnly | vbCritical, "Game Database");
}

void TellCopied(const fs::path& from) {
  MsgBox(
      "Velmora cannot write in its program folder, so your game database (profiles and "
      "history) was copied from" +
          vbCrLf + from.string() + vbCrLf + "to" + vbCrLf + GameDatabasePath().string() + vbCrLf +
          vbCrLf +
          "Velmora keeps it there from now on; the file beside the program is no longer "
          "changed.",
      vbOKOnly | vbInformation, "Game Database Moved");
}

}  // namespace

bool GameDatabaseClaim::Begin() {
  // Worked out once for the whole run: had it been worked out again at each use, a file made
  // read-only meanwhile would send the rest of the run to the data folder.
  SettleGameDatabasePath();
  turn_.emplace();
  if (turn_->Refused()) return false;
  // A database beside a program folder this user cannot write to is carried over to the data
  // folder. When it cannot be, the program must not go on with a fresh, empty database while
  // the user's own exists. The boxes wait until the turn is over: a copy starting meanwhile
  // must not wait on the user.
  std::optional<fs::path> copiedFrom;
  try {
    copiedFrom = AdoptDatabaseBesideProgram();
  } catch (const RuntimeError& error) {
    turn_.reset();
    TellCopyFailed(error.what());
    return false;
  }
  if (DatabaseMissing()) return true;
  const bool locked = !AnotherInstanceIsRunning();
  turn_.reset();
  if (locked && copiedFrom) TellCopied(*copiedFrom);
  return locked;
}

bool GameDatabaseClaim::Finish() {
  if (!turn_) return true;
  const bool locked = !AnotherInstanceIsRunning();
  turn_.reset();
  return locked;
}

}  // namespace velmora
