/*
 * Returns every group of shared state to its start-up form: each variable is assigned its empty or
 * default value, then the roster, the deck and the fixed lookup tables are filled again, as
 * start-up leaves them.
 */
#include "core/game_state.h"

#include "core/deck.h"
#include "core/event_state.h"
#include "core/lookup_tables.h"
#include "core/nickname_roster.h"
#include "core/profile_store.h"
#include "core/resumed_preferences.h"
#include "core/saved_owed_written.h"
#include "core/saved_session_state.h"
#include "core/unsettled_outcomes.h"

namespace velmora {

void ResetGameState() {
  udtCards = {};
  udtSeats = {};
  udtTables.clear();
  udtEvent = {};
  udtHand = {};
  udtAIDecision = {};
  udtPreferences = {};
  udtUnreadProfiles = {};
  udtHumanProfile = {};
  udtTolerances = {};
  udtStartingHands = {};
  udtChipDenominations = {};
  strSuitNames = {};
  strHandCategoryNames = {};
  strRankPluralNames = {};
  strRankWords = {};
  booGMMode = false;
  booUseAILogicForHumanPlay = false;
  booDealAllCardsFaceup = false;
  booDeactivateHumanProfiling = false;
  strProfileNames.clear();
  strSessionHeader.clear();
  strRecordedHands.clear();
  lngRecordedHandCount = 0;
  strSavedEventKey.clear();
  ForgetUnsettledOutcomes();
  lngSavedEventHand = 0;
  udtHandHistoryRun = {};
  udtOwedOfSave = {};
  optProfileBesideResumedEvent.reset();
  // The refills must follow the clears. InitLookupTables writes into udtTolerances, the word
  // tables, the chip values and udtStartingHands, all emptied above, so clearing after it would
  // leave them empty.
  StoreNicknameRoster();
  BuildDeck();
  InitLookupTables();
}

}  // namespace velmora
