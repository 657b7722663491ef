// The terms the limp-then-raised rules share: the raiser, the user's habits and the raise sizes.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::preflop::limp_raised {

namespace {

// The udtSeats index that ActsAfterUser reads as the user's seat.
constexpr int32_t kHumanSeat = 1;
// UserProfiled needs strictly more hands dealt than this.
constexpr int32_t kProfiledHandsAbove = 10;

// Indexes udtSeats by the last aggressor. at() throws std::out_of_range when that index falls
// outside the table.
const SeatRecord& RaiserSeat() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngLastAggressorSeat));
}

}  // namespace

int32_t RaiserPosition() {
  return RaiserSeat().lngPositionCode;
}

const std::string& RaiserBlindMarker() {
  return RaiserSeat().strBlindMarker;
}

// Reads the current table's personality list at the last aggressor's seat index.
const std::string& RaiserPersonality() {
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
      .strPersonalities.at(static_cast<size_t>(udtHand.lngLastAggressorSeat));
}

bool RaiseFromButtonOrBlind() {
  return !RaiserBlindMarker().empty() || RaiserPosition() == 1;
}

// A lower position code acts later after the flop, so "less than" means the seat acts after the
// raiser.
bool ActsAfterRaiser(P f) {
  return f.position < RaiserPosition();
}

bool ActsAfterUser(P f) {
  return f.position < udtSeats.at(kHumanSeat).lngPositionCode;
}

int32_t WeakLimperRaises() {
  return udtHumanProfile.lngHumanLimperRaisesBelowA8;
}

bool UserProfiled(P f) {
  return ProfilingOn() && udtEvent.lngHandsDealt > kProfiledHandsAbove && f.humanIsRaiser;
}

bool LimperRaiseRatioReaches(int32_t roll) {
  return HabitPercentReaches(WeakLimperRaises(), udtHumanProfile.lngHumanLimperRaises, roll);
}

// Works in tenths so no floats are needed. With 3 limpers, 41 extra and a 100-chip big blind, (30
// + 41) × 100 = 7100, so any raise of up to 710 chips passes.
bool LimpersPlusReachRaise(P f, int32_t limpers, int32_t extraTenths) {
  return (int64_t{limpers} * 10 + extraTenths) * f.bigBlind >= f.raiseChips * 10;
}

// The all-in is called unless both limits are exceeded at once; exceeding only one still calls.
bool CallsAllInUser(P f, double raiseAbove, double shareAbove) {
  return f.humanInHand && udtHand.booHumanAllIn &&
         !(f.raiseBB > raiseAbove && PerStackBigBlinds(f.raiseBB, f.stackBB) > shareAbove);
}

bool LooseUserToReraise(P f, double weakAbove, double playAbove) {
  return UserProfiled(f) && WeakOpenRatio() > weakAbove && !f.humanRarelyRaisesLimpers &&
         PlayRatio() > playAbove && f.position > RaiserPosition();
}

bool CanDisguiseAsBigPair(P f) {
  return f.humanIsRaiser && SkillLevel() > 1 && f.position >= 6 && f.position <= 8 &&
         !RaiseFromEarly();
}

// A true result means fold. A raise that did not come from early never folds here.
bool FoldsToEarlyRaise(P f, bool needsUser) {
  if (!RaiseFromEarly()) return false;
  const bool exception = RaiserPersonality() != "Tough" && f.suited && f.raiseBB <= 1.6 &&
                         f.potOddsHundredths >= Odds(2.0) && Callers() > 0 &&
                         udtHand.lngEarlyLimpers <= 1 && (!needsUser || f.humanInHand);
  return !exception;
}

bool RaiserPositionIn(int32_t low, int32_t high) {
  return RaiserPosition() >= low && RaiserPosition() <= high;
}

}  // namespace velmora::preflop::limp_raised
