// Plays the replies to a re-raise and to a cold double raise share: the tough seat's
// pre-check away from table 1, the lay-downs against a user who plays tight and the opening of
// the defence against a user who re-raises light.
#pragma once

#include "ai/preflop/reraised/reraise_terms.h"

namespace velmora {

// What a seat keeps against a tight user, and the note of a lay-down of AT or better.
struct TightUserKeeps {
  bool aceQueen;     // AQ is kept besides AK
  int32_t pairFrom;  // pairs of this rank or better are kept
  const char* noteAfterClass;
};

struct TightUserLayDowns {
  TightUserKeeps tight;      // the user never re-raised light
  TightUserKeeps veryTight;  // the user plays very few hands
};

inline constexpr TightUserLayDowns kReraiseLayDowns{
    {true, 8,
     " to human's reraise (of my initial raise or raise call) because he's never reraised "
     "preflop with weenie hands (99818)."},
    {false, 10,
     " to human's reraise (of my initial raise or raise call) because he's playing very tight. "
     "Sense a big hand (06789)."}};

inline constexpr TightUserLayDowns kDoubleRaiseLayDowns{
    {false, 10,
     " to human's reraise (of my initial raise or raise call) because he's never reraised "
     "preflop with weenie hands (32718)."},
    {false, 12,
     " to human's reraise (of my initial raise or raise call) because he's playing very tight. "
     "Sense a big hand (08890)."}};

// A "Tough" seat away from table 1, six or more dealt in and more than 2.5 big blinds to
// call, folds all but AK and jacks or better. No note.
bool ToughPreCheck(const ReraiseTerms& t, DraftDecision& decision);

// Against a user who holds the lead and plays tight (profiling on, skill level above 1, any
// seat but "Dead Money"): a "Fold" of what the seat does not keep.
bool LayDownToTightHuman(const ReraiseTerms& t, const TightUserLayDowns& keeps,
                         DraftDecision& decision);

// The defence against a user who re-raises light opens when the seat is not "Dead Money", the
// user holds the lead, profiling is on, more than 25 hands were dealt, the re-raise is at most
// 12.5 big blinds and the light-reraise ratio q is above 0.2. Returns its band: 0 for q below
// 0.35, 1 below 0.5, 2 above; -1 when it does not open.
int32_t LightReraiseDefenceBand(const ReraiseTerms& t);

}  // namespace velmora
