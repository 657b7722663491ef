#include "core/game_state.h"

#include "core/deck.h"
#include "core/lookup_tables.h"

namespace velmora {

void ResetGameState() {
  udtCards = {};
  udtSeats = {};
  udtTables.clear();
  udtEvent = {};
  udtHand = {};
  udtAIDecision = {};
  udtPreferences = {};
  udtHumanProfile = {};
  udtTolerances = {};
  udtNicknames = {};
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
  BuildDeck();
  InitLookupTables();
}

}  // namespace velmora
