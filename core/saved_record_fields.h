// The field tables of the records a saved game holds.
#pragma once

#include <vector>

#include "core/card_records.h"
#include "core/event_records.h"
#include "core/human_profile_record.h"
#include "core/lookup_records.h"
#include "core/preferences_record.h"
#include "core/saved_fields.h"

namespace velmora {

const std::vector<SavedField<EventRecord>>& EventRecordFields();
const std::vector<SavedField<TableRecord>>& TableRecordFields();
const std::vector<SavedField<HandRecord>>& HandRecordFields();
const std::vector<SavedField<SeatRecord>>& SeatRecordFields();
const std::vector<SavedField<HumanProfileRecord>>& HumanProfileRecordFields();
// The columns of "Player Preferences", under their column names.
const std::vector<SavedField<PreferencesRecord>>& PreferencesRecordFields();
// Of the roster and the deck only what changes during an event.
const std::vector<SavedField<NicknameRecord>>& NicknameRecordFields();
const std::vector<SavedField<CardRecord>>& CardRecordFields();

}  // namespace velmora
