// Developer mode and the switches it offers.
#pragma once

namespace velmora {

inline bool booGMMode = false;
inline bool booUseAILogicForHumanPlay = false;    // "AI Seat 1"
inline bool booDealAllCardsFaceup = false;        // "Cards up"
inline bool booDeactivateHumanProfiling = false;  // "Profiler off"

}  // namespace velmora
