// The terms of the single-raised pot: the raise faced against decimal thresholds, the raiser,
// the user's raising habits and the raise sizes.
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::preflop::single_raised {

namespace {

// LooseRaiserGate needs a play ratio of at least this value.
constexpr double kLooseGatePlayRatio = 0.15;
// LooseRaiser needs a weak-open ratio strictly above this value.
constexpr double kLooseWeakOpenRatio = 0.1;

// A threshold written with at most `decimals` decimals as a whole number of that scale.
int64_t Scaled(double value, double scale) {
  // Rounding to the nearest whole number keeps binary fractions from dropping a unit. 0.29 * 100
  // evaluates to 28.999999999999996; truncation would give 28, while llround gives 29.
  return std::llround(value * scale);
}

// raise in big blinds against tenths / 10, exactly.
int64_t CompareRaise(P f, int64_t tenths) {
  // Cross-multiplying avoids division. With a big blind of 100 and a raise of 410 chips against
  // 4.1 (41 tenths), both sides are 4100. The result is 0, so RaiseAtMost holds and RaiseAbove
  // does not.
  const int64_t lhs = f.raiseChips * 10;
  const int64_t rhs = tenths * f.bigBlind;
  return lhs < rhs ? -1 : (lhs > rhs ? 1 : 0);
}

const TableRecord& Table() {
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
}

}  // namespace

bool RaiseAbove(P f, double bigBlinds) {
  return CompareRaise(f, Scaled(bigBlinds, 10)) > 0;
}

bool RaiseAtMost(P f, double bigBlinds) {
  return CompareRaise(f, Scaled(bigBlinds, 10)) <= 0;
}

bool RaiseBelow(P f, double bigBlinds) {
  return CompareRaise(f, Scaled(bigBlinds, 10)) < 0;
}

bool OddsAtLeast(P f, double odds) {
  return f.potOddsHundredths >= Scaled(odds, 100);
}

bool OddsAbove(P f, double odds) {
  return f.potOddsHundredths > Scaled(odds, 100);
}

bool LastRaiseAtMost(double bigBlinds) {
  // Uses the event's big blind, not the frame's, since no frame is passed.
  return int64_t{udtHand.lngLastRaiseSize} * 10 <= Scaled(bigBlinds, 10) * udtEvent.lngBigBlind;
}

bool RaiseAboveLimit(P f, double a, bool addLimpers) {
  // Integer division halves the dealt-in count. For example, a = 6 with 9 dealt in gives 60 - 40 =
  // 20 tenths, which is 2 big blinds. Adding 2 live limpers raises that to 40 tenths, 4 big
  // blinds.
  int64_t tenths = Scaled(a, 10) - 10 * (udtHand.lngPlayersDealtIn / 2);
  if (addLimpers) tenths += 10 * int64_t{f.liveLimpers};
  return CompareRaise(f, tenths) > 0;
}

bool TooBig(P f, double a, double b, bool more, bool addLimpers) {
  // `more` arrives already evaluated. Only when the limit test passes does it matter, and
  // RaiserHasChips is tried before the size test against `b`.
  return RaiseAboveLimit(f, a, addLimpers) && more && (RaiserHasChips() || RaiseAbove(f, b));
}

int32_t Raiser() {
  return udtHand.lngLastAggressorSeat;
}

int32_t RaiserPosition() {
  return udtHand.lngPreflopRaiserPosition;
}

int32_t RaiserSeatPosition() {
  // Reads the raiser seat's own code, which can differ from the hand-level
  // lngPreflopRaiserPosition.
  return udtSeats.at(static_cast<size_t>(Raiser())).lngPositionCode;
}

bool RaiserHasChips() {
  return Table().lngStacks.at(static_cast<size_t>(Raiser())) > 0;
}

bool RaiserIs(std::string_view personality) {
  return Table().strPersonalities.at(static_cast<size_t>(Raiser())) == personality;
}

bool RaiserHasBlindMarker() {
  return !udtSeats.at(static_cast<size_t>(Raiser())).strBlindMarker.empty();
}

bool RaiserIsSmallBlind() {
  return Raiser() == udtHand.lngSmallBlindSeat;
}

int32_t EarlyLimpers() {
  return udtHand.lngEarlyLimpers;
}

int32_t UserPosition() {
  return udtSeats.at(1).lngPositionCode;
}

bool UserIsBlind(std::string_view marker) {
  return udtSeats.at(1).strBlindMarker == marker;
}

// A nullopt here means the gate is passed and the caller's block continues. Every failed condition
// folds.
Decision LooseRaiserGate(P f) {
  if (f.humanIsRaiser && PlayRatio() >= kLooseGatePlayRatio &&
      udtHumanProfile.lngHumanWeakOpenRaises > 0) {
    return std::nullopt;
  }
  return Fold();
}

bool LooseRaiser(P f, double p) {
  return f.humanIsRaiser && (WeakOpenRatio() > kLooseWeakOpenRatio || PlayRatio() > p);
}

}  // namespace velmora::preflop::single_raised
