// What the first actions of several streets do alike, each street with its own note codes.
#pragma once

#include <cstdint>

#include "ai/postflop/frame/first_action_view.h"

namespace velmora {

// A made straight's top and the top of the best straight the board allows, read after the
// seat's note on them.
struct MadeStraight {
  int32_t top = 0;
  int32_t boardTop = 0;
};
MadeStraight NoteMadeStraight(const FirstActionView& v, const char* code);

// A check-and-call plan checks with its note while the hand holds a pair of the board's top
// card and is below trips; below that pair the plan is cancelled with its note and the rules go
// on. Answers true when it checked.
bool CheckAndCallPlan(const FirstActionView& v, const char* cancelCode, const char* checkCode);

}  // namespace velmora
