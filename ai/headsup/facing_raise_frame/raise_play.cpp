/*
 * Implements the RaisePlay actions as wrappers that pass the held draft to the frame's free action
 * functions and then write the rule's note, plus the category dispatch and two comparisons done in
 * whole chips.
 */
#include "ai/headsup/facing_raise_frame/raise_play.h"

#include "ai/common/computer_player_frame.h"
#include "core/human_profile_state.h"

namespace velmora {

namespace {

// Always true, so every action ends a rule whether or not a note was given.
bool Noted(const char* note) {
  if (note != nullptr) WriteNote(note);
  return true;
}

}  // namespace

RaisePlay::RaisePlay(const HeadsUpRaiseTerms& terms, DraftDecision& draft)
    : t(terms), seat(terms.Seat()), value(terms.ownHandValue), gene(terms.gene), draft_(draft) {}

bool RaisePlay::Fold(const char* note) {
  velmora::Fold(draft_);
  return Noted(note);
}

bool RaisePlay::Call(const char* note) {
  velmora::Call(t, draft_);
  return Noted(note);
}

bool RaisePlay::AllIn(const char* note) {
  velmora::AllIn(t, draft_);
  return Noted(note);
}

bool RaisePlay::Raise(SizeWord size, const char* note, int64_t extra) {
  velmora::Raise(t, size, draft_, extra);
  return Noted(note);
}

bool RaisePlay::CallWithPlan(const char* plan, const char* note) {
  velmora::Call(t, draft_);
  WritePlanOfSeat(plan);
  return Noted(note);
}

bool RaisePlay::StabPercentReaches(int32_t roll) const {
  return HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                             roll);
}

bool PlayByCategory(RaisePlay& play, const PlaysByCategory& plays) {
  const int32_t category = play.t.madeHandCategory;
  // A negative or out-of-range category folds instead of indexing the array.
  if (category < 0 || category >= static_cast<int32_t>(plays.size())) return play.Fold();
  return plays.at(static_cast<size_t>(category))(play);
}

bool ToCallAbove(const RaisePlay& p, int64_t bigBlinds) {
  return p.t.toCall > bigBlinds * p.t.bigBlind;
}

bool PairTimesTenthsBelowToCall(const RaisePlay& p, int64_t tenths) {
  // Both sides are scaled by 10 to stay in chips: pair 8, tenths 15 and big blind 100 give 12000,
  // true once the to-call passes 1200.
  return p.t.pairRank * tenths * p.t.bigBlind < p.t.toCall * 10;
}

}  // namespace velmora
