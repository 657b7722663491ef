// The start-up's claim on its game database: the file this copy uses is settled and locked
// before another copy could settle a file of its own for the same database.
#pragma once

#include <optional>

#include "lobby/startup/single_instance.h"

namespace velmora {

class GameDatabaseClaim {
 public:
  // During the database folder's start-up turn: copies the database in from beside the
  // program when it belongs in the data folder, then locks the file. A file still to be made
  // (the first start) keeps the turn until Finish, so the start-up's first read makes it
  // before anyone else may. Then tells the user where a copied database lives now. False when
  // this copy must end: another copy runs on the database (not a word), or the database could
  // not be copied or locked (the user was told why).
  bool Begin();
  // Locks the file the start-up has made since and ends the turn; false when it cannot be
  // locked (the user was told why). A file that could not be made is left to the failure the
  // start-up has reported.
  bool Finish();

 private:
  std::optional<DatabaseFolderTurn> turn_;
};

}  // namespace velmora
