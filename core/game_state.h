// The shared game state: every module-level variable that the subsystems read and write
// directly. Arrays keep the bounds the game uses, so seat n, card n and table n are
// element n; element 0 is unused unless its table says otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/card_records.h"
#include "core/event_records.h"
#include "core/human_profile_record.h"
#include "core/lookup_records.h"
#include "core/preferences_record.h"

namespace velmora {

// ---- Records of the event and the hand ---------------------------------------------------
inline std::array<CardRecord, 53> udtCards{};  // card 0 is the blank card
inline std::array<SeatRecord, 11> udtSeats{};  // seats of the table being played
inline std::vector<TableRecord> udtTables;     // tables 1 to lngNumTables
inline EventRecord udtEvent;
inline HandRecord udtHand;
inline NamedAmountRecord udtAIDecision;   // the pending action of the seat to act
inline PreferencesRecord udtPreferences;  // the active profile
inline HumanProfileRecord udtHumanProfile;

// ---- Fixed tables built at start-up -------------------------------------------------------
inline ToleranceRecord udtTolerances;
inline std::array<NicknameRecord, 301> udtNicknames{};            // names 1 to 300
inline std::array<StartingHandRecord, 54> udtStartingHands{};     // rows 0 to 53
inline std::array<NamedAmountRecord, 19> udtChipDenominations{};  // 1 = largest chip
inline std::array<std::string, 5> strSuitNames{};                 // by suit 1 to 4
inline std::array<std::string, 9> strHandCategoryNames{};         // by hand category 0 to 8
inline std::array<std::string, 15> strRankPluralNames{};          // by rank 2 to 14
inline std::array<std::string, 15> strRankWords{};                // by rank 2 to 14

// ---- Developer mode -----------------------------------------------------------------------
inline bool booGMMode = false;
inline bool booUseAILogicForHumanPlay = false;    // "AI Seat 1"
inline bool booDealAllCardsFaceup = false;        // "Cards up"
inline bool booDeactivateHumanProfiling = false;  // "Profiler off"

// ---- Profiles and recorded hands ----------------------------------------------------------
inline std::vector<std::string> strProfileNames;  // names 1 to the number of profiles
inline std::string strSessionHeader;
inline std::vector<std::string> strRecordedHands;  // texts 1 to lngRecordedHandCount
inline int32_t lngRecordedHandCount = 0;

// Puts every variable above back to its state after start-up has built the deck and the
// lookup tables: records, lists and flags empty, the roster and the fixed tables filled.
// For tests.
void ResetGameState();

}  // namespace velmora
