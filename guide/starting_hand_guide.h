// The starting hand guide: the advice box the user opens by holding the left mouse button on
// his hole cards during his first decision before the flop, at table 1.
#pragma once

#include <cstdint>

namespace velmora {

inline constexpr const char* kGuideFewPlayersMessage =
    "Do to the need to loosen your starting hand requirements as players drop from the table "
    "the Starting Hand Guide's hints and tips are only relevant to tables with six or more "
    "players.";
inline constexpr const char* kGuideLateBlindsMessage =
    "Do to the need to loosen your starting hand requirements as the blinds grow larger the "
    "Starting Hand Guide's hints and tips are relevant only to early tournament play.";

// The table window's handlers call these for a left-button press and release on the user's
// own card images (the dealt-card image of seat 1, or his face-up cards). The press opens
// the box only on the user's first preflop decision at table 1 with the guide switched on;
// it computes advice once per hand and shows the kept advice on later presses.
void OpenStartingHandGuide();
void CloseStartingHandGuide();

// What the guide entry passes to the advisors: the seats in the hand other than the big
// blind's that put exactly one big blind in and still hold chips (the limpers), with them
// the short all-ins of at most one big blind (the entrants); the amount to call capped at
// the user's stack; the pot odds in hundredths, halves away from zero (0 with nothing to
// call).
struct GuideEntryValues {
  int32_t lngEntrants = 0;
  int32_t lngLimpers = 0;
  int32_t lngAmountToCall = 0;
  int64_t potOddsHundredths = 0;
};
GuideEntryValues ComputeGuideEntryValues();

// Computes the amount to call, the pot odds, the players already in and the hand's row, and
// lets the suited or the offsuit advisor show its advice. An error shows the guide's error
// look rather than leaving the box with another hand's advice.
void ShowStartingHandGuide();

}  // namespace velmora
