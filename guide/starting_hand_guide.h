// The starting hand guide's entry: the table window's press on the user's hole cards (during
// his first decision before the flop at table 1) builds the advice texts and then asks it for
// advice once per hand.
#pragma once

#include <cstdint>

namespace velmora {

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
