// The shared game state as a whole: every module-level variable that the subsystems read and
// write directly, one header per group beside this one. Arrays keep the bounds the game uses,
// so seat n, card n and table n are element n; element 0 is unused unless its table says
// otherwise. A file includes the groups it reads; this header is for what handles every
// group at once.
#pragma once

#include "core/chip_and_word_tables.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/preferences_state.h"
#include "core/profile_names.h"
#include "core/recorded_hands.h"
#include "core/table_state.h"

namespace velmora {

// Puts every variable of the groups above back to its state after start-up has built the deck
// and the lookup tables: records, lists and flags empty, the roster and the fixed tables
// filled. For tests.
void ResetGameState();

}  // namespace velmora
