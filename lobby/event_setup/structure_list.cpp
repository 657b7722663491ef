/*
 * Keeps each game type's preferred blind structure in the profile in step with the stored table
 * and the lists. PreferredStructureOf hands out pointers into udtPreferences. AddStructureEntry
 * keeps a list ordered by lowercase name, with the StructureID as item data. FillStructureList
 * lists and selects. When the preferred name is not listed, it falls back through
 * EnsureDefaultListed, which calls CreateDefaultStructure when the default is missing.
 */
#include "lobby/event_setup/structure_list.h"

#include "core/blind_structures.h"
#include "core/preferences_state.h"
#include "core/profile_store.h"
#include "lobby/main_screen/main_screen.h"
#include "platform/forms/text_case.h"

namespace velmora {

// The pointers lead into the global udtPreferences, so writing through them changes the profile in
// memory until it is saved.
std::optional<StructureChoice> PreferredStructureOf(const std::string& gameType) {
  PreferencesRecord& p = udtPreferences;
  if (gameType == "Tournament") {
    return StructureChoice{&p.strTournamentBlindStructureName, &p.lngTournamentBlindStructureID};
  }
  if (gameType == "Sit and Go") {
    return StructureChoice{&p.strSitAndGoBlindStructureName, &p.lngSitAndGoBlindStructureID};
  }
  if (gameType == "Survivor") {
    return StructureChoice{&p.strSurvivorBlindStructureName, &p.lngSurvivorBlindStructureID};
  }
  return std::nullopt;
}

void AddStructureEntry(ComboBox& list, const std::string& name, int32_t id) {
  const std::string key = LowerCase(name);
  int32_t index = 0;
  // The insertion point comes after every entry whose lowercase name sorts at or before the new
  // key, so equal names stay in the order they were added. For example, adding "beta" to ["Alpha",
  // "Gamma"] gives index 1.
  while (index < list.ListCount() && LowerCase(list.List[static_cast<size_t>(index)]) <= key) {
    ++index;
  }
  list.AddItem(name, index);
  list.ItemData[static_cast<size_t>(index)] = id;
}

bool SelectStructureEntry(ComboBox& list, const std::string& name) {
  for (int32_t i = 0; i < list.ListCount(); ++i) {
    if (list.List[static_cast<size_t>(i)] != name) continue;
    if (list.ListIndex() == i) {
      list.RaiseClick();
    } else {
      list.SetListIndex(i);
    }
    return true;
  }
  return false;
}

std::optional<int32_t> SelectedStructureID(const ComboBox& list) {
  if (list.ListIndex() < 0) return std::nullopt;
  return list.ItemData[static_cast<size_t>(list.ListIndex())];
}

void ListStoredStructures(ComboBox& list) {
  list.Clear();
  for (const StructureListing& row : ListBlindStructures()) {
    AddStructureEntry(list, row.name, row.id);
  }
}

std::optional<int32_t> CreateDefaultStructure() {
  LoadDefaultBlindStructure();
  if (!SaveBlindStructure(kDefaultBlindStructureName, kDefaultRecommendedChips,
                          kDefaultRecommendedHands)) {
    return std::nullopt;
  }
  return FindBlindStructureID(kDefaultBlindStructureName);
}

std::optional<int32_t> EnsureDefaultListed(ComboBox& list) {
  for (int32_t i = 0; i < list.ListCount(); ++i) {
    if (list.List[static_cast<size_t>(i)] == kDefaultBlindStructureName) {
      return list.ItemData[static_cast<size_t>(i)];
    }
  }
  const std::optional<int32_t> id = CreateDefaultStructure();
  if (id) AddStructureEntry(list, kDefaultBlindStructureName, *id);
  return id;
}

void FillStructureList(ComboBox& list, std::optional<StructureChoice> onEmptyTable,
                       std::optional<StructureChoice> preferred) {
  // The default is written here only when the table is empty and onEmptyTable is set. A failed
  // write leaves onEmptyTable unchanged.
  if (ListBlindStructures().empty() && onEmptyTable) {
    if (const auto id = CreateDefaultStructure()) {
      *onEmptyTable->name = kDefaultBlindStructureName;
      *onEmptyTable->id = *id;
    }
  }
  ListStoredStructures(list);
  // When the preferred name is listed, selecting it ends the fill with no save.
  if (preferred && SelectStructureEntry(list, *preferred->name)) return;

  const std::optional<int32_t> defaultID = EnsureDefaultListed(list);
  if (!defaultID) return;
  if (preferred) {
    *preferred->name = kDefaultBlindStructureName;
    *preferred->id = *defaultID;
  }
  // Selecting runs the list's click handler before the save. The save is reached only once the
  // default's ID is known.
  SelectStructureEntry(list, kDefaultBlindStructureName);
  SavePlayerPreferences(udtPreferences.strHumanPlayerName, udtPreferences,
                        SaveActiveProfileLater());
}

}  // namespace velmora
