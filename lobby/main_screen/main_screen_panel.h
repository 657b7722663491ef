// What the "Current Game Structure" panel of the main screen shows for a game type.
#pragma once

#include <optional>
#include <string>

#include "core/preferences_record.h"

namespace velmora {

struct GameStructurePanel {
  std::string entryFee, startingChipStacks, numberOfTables, maxPlayersPerTable, totalPlayers,
      deadMoney, blindStructureName, blindStructureID, handsPerBlindLevel, staticBlinds, potIsRaked,
      rebuysAllowed, lastHandToRebuy, addOnAllowed;
};

// The panel's values for the profile's game type; nothing for a game type other than the four.
std::optional<GameStructurePanel> GameStructurePanelFor(const PreferencesRecord& preferences);

// The dead-money share as a whole percentage followed by the game type's difficulty word:
// 0.35 in a "Tournament" reads "35%  (Tough)".
std::string DeadMoneyText(double share, const std::string& gameType);

}  // namespace velmora
