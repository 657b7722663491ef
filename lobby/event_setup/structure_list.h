// The lists of stored blind structures in the setup dialogs and the editor: filled from
// "Blind Structures" in alphabetical order, each entry carrying its StructureID, with the
// fallback to the built-in "Velmora Default" when a preferred structure is not stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms/forms.h"

namespace velmora {

// A game type's preferred structure in the profile: its name and ID, which always name the
// same stored row.
struct StructureChoice {
  std::string* name;
  int32_t* id;
};
// The choice of "Tournament", "Sit and Go" or "Survivor"; none for "Cash Game".
std::optional<StructureChoice> PreferredStructureOf(const std::string& gameType);

// Adds a name in alphabetical order (letter case ignored), with its ID as the entry's data.
void AddStructureEntry(ComboBox& list, const std::string& name, int32_t id);
// Selects the first entry of that exact name and runs the list's choice handler, also when
// the entry was already selected. False when no entry bears the name.
bool SelectStructureEntry(ComboBox& list, const std::string& name);
// The selected entry's StructureID, nothing when no entry is selected.
std::optional<int32_t> SelectedStructureID(const ComboBox& list);

// Empties the list and lists every stored structure. Raises errDatabase on failure.
void ListStoredStructures(ComboBox& list);

// Writes the built-in schedule as "Velmora Default" (1500 chips, 14 hands per level) and
// returns the ID the database gave it; nothing when the row could not be stored (the store
// has told the user).
std::optional<int32_t> CreateDefaultStructure();

// The ID of the first listed "Velmora Default", the built-in structure written and listed
// first when there is none; nothing when it could not be stored.
std::optional<int32_t> EnsureDefaultListed(ComboBox& list);

// Fills the list and selects the preferred structure. An empty table first gets the built-in
// structure, and `onEmptyTable` is pointed at it. A preferred structure that is not stored
// falls back to "Velmora Default" (created when missing), the profile is pointed at it and
// saved at once; with no preferred structure at all ("Cash Game") "Velmora Default" is
// selected and the profile saved all the same. The profile is never pointed at a row that
// could not be stored. Raises errDatabase when the table cannot be read.
void FillStructureList(ComboBox& list, std::optional<StructureChoice> onEmptyTable,
                       std::optional<StructureChoice> preferred);

}  // namespace velmora
