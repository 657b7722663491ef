// The preflop special checks at table 1: the short-stack push table and the replies to the
// user's all-ins and oversized raises. Each section leaves an action or passes on.
#pragma once

#include <cstdint>
#include <optional>

#include "ai/common/situation_reading.h"
#include "ai/preflop/frame/preflop_frame.h"

namespace velmora::preflop {

// The shared reading (the seat's stack and personality, its hole ranks, the big blind, the
// user's lead) plus what only these checks define.
struct SpecialContext : SituationReading {
  int64_t toCall = 0;             // capped at the stack
  int64_t stackHundredthsBB = 0;  // the stack in big blinds to two decimals
  int64_t potOddsHundredths = 0;
  bool coversHumanInTournament = false;
  int64_t handKey = 0;   // PreflopKey of the two-card code
  int32_t position = 0;  // the seat's position code
};

using SpecialAction = std::optional<PreflopAction>;

SpecialContext ReadSpecialContext();

SpecialAction ShortStackPush(const SpecialContext& c);
SpecialAction IdiotDefence(const SpecialContext& c);
SpecialAction OversizedRaiseMoves(const SpecialContext& c);
SpecialAction CallHumansShortAllIn(const SpecialContext& c);

inline bool BothRanksAtLeast(const SpecialContext& c, int32_t high, int32_t low) {
  return c.hole1Rank >= high && c.hole2Rank >= low;
}
// An ace with a kicker of `rank` or better: 14 + rank / 100 up to 14.13.
inline bool AceWithKicker(const SpecialContext& c, int32_t rank) {
  return c.handKey >= 1400 + rank && c.handKey <= 1413;
}
inline PreflopAction Push(const SpecialContext& c) {
  return {"All-in", c.stack};
}
inline PreflopAction CallIt(const SpecialContext& c) {
  return {"Call", c.toCall};
}

}  // namespace velmora::preflop
