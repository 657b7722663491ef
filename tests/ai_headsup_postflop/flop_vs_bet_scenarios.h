// The heads-up flop facing the user's bet for the tests: the user in the big blind has bet into
// a pot of 1,000 (blinds 50/100), the computer at seat 2 on the button answers.
#pragma once

#include <functional>
#include <string>

#include "core/event_state.h"
#include "core/human_profile_record.h"
#include "core/table_state.h"
#include "tests/ai_headsup_postflop/first_action_scenarios.h"

namespace velmora {

inline const char* const kFlopVsBet = "DecideHeadsUpFlopVsBet";

// Sets the pot (the bet included) apart from the bet, as the cases need.
inline std::function<void()> Pot(int32_t chips) {
  return [chips] { udtHand.lngPot = chips; };
}

inline void NoOuts() {
  udtSeats.at(2).lngOuts = 0;
}

inline std::function<void()> Outs(int32_t outs) {
  return [outs] { udtSeats.at(2).lngOuts = outs; };
}

// Sets the bet ratio apart from the bet.
inline std::function<void()> Ratio(double ratio) {
  return [ratio] { udtHand.dblFirstBetPotRatio = ratio; };
}

// The user's stab habit: `stabs` in `chances`.
inline HumanProfileRecord Stabber(int32_t stabs, int32_t chances) {
  HumanProfileRecord h;
  h.lngHumanStabs = stabs;
  h.lngHumanStabChances = chances;
  return h;
}

inline const char* const kTwoCardFlushDraw =
    ": I found a 2-card hidden booDoIHaveAGOODFlushDraw (HU:12300).";
inline const char* const kAceFlushDraw =
    ": I found booDoIHaveAGOODFlushDraw (one card hidden) with 0 better flush cards out there "
    "(same ID top of all logic sections).";

}  // namespace velmora
