/*
 * Builds the re-raise terms on top of the shared preflop terms, adding the last raiser's seat
 * data, the user's seat-1 data, the count of first-raise players still to act, and the seat's own
 * raise size. It also turns the user's profile counts into ratios and roll tests, and writes a
 * raise as the to-call plus a number of raise units.
 */
#include "ai/preflop/reraised/reraise_terms.h"

#include <algorithm>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr int32_t kHumanSeat = 1;
constexpr int32_t kPreflop = 1;

// Round(numerator / denominator), halves to even, for a positive denominator.
int64_t RoundRatio(int64_t numerator, int64_t denominator) {
  // C++ division truncates toward zero, so a negative numerator first gets its remainder moved
  // into [0, denominator). For example, -15/10 becomes quotient -2, remainder 5.
  int64_t quotient = numerator / denominator;
  int64_t remainder = numerator % denominator;
  if (remainder < 0) {
    remainder += denominator;
    --quotient;
  }
  const int64_t twice = 2 * remainder;
  // Exact halves go to the even quotient: 15/10 gives 2, 25/10 gives 2 and -15/10 gives -2.
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// Players of the first raise who have yet to answer the re-raise.
int32_t PendingFirstRaisePlayers(int32_t lastRaiser) {
  int32_t count = 0;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    if (seat == udtHand.lngActingSeat || seat == lastRaiser) continue;
    const SeatRecord& s = udtSeats.at(static_cast<size_t>(seat));
    // Counts other seats still in the hand whose preflop bet is above the big blind, leaving out
    // the acting seat and the last raiser. The callers of the preflop raise are then subtracted
    // from that count.
    if (s.booInHand && s.lngRoundBets.at(kPreflop) > udtEvent.lngBigBlind) ++count;
  }
  return count - udtHand.lngPreflopRaiseCallers;
}

}  // namespace

int64_t ReraiseTerms::OwnRaiseTimes(Decimal k) const {
  // The division by k.scale x bigBlind keeps the rounding exact. With k = 15/10, an own raise of
  // 450 and a big blind of 100: 6750/1000 gives 6.75, which rounds to 7.
  return RoundRatio(k.units * ownRaiseChips, k.scale * bigBlind);
}

bool ReraiseTerms::PotAbove(int32_t bigBlinds) const {
  return static_cast<int64_t>(udtHand.lngPot) > bigBlinds * bigBlind;
}

ReraiseTerms ReadReraiseTerms(ShortStackRaiseFaced shortStack) {
  ReraiseTerms t;
  // Fills the base part from the shared preflop terms first; every field below is added on top of
  // it.
  static_cast<DecisionTerms&>(t) = ReadPreflopTerms(shortStack);
  const auto seat = static_cast<size_t>(udtHand.lngActingSeat);
  const SeatRecord& me = udtSeats.at(seat);
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  t.key = PreflopKey(t.handValue);
  t.handClass = me.strStartingHandClass;
  // With nothing to call, the raise faced is 0. A stack short of the full to-call uses the whole
  // stack or min(stack, last raise size), depending on `shortStack`. Otherwise it is the last
  // raise size.
  if (t.fullToCall <= 0) {
    t.raiseFacedChips = 0;
  } else if (t.stack < t.fullToCall) {
    t.raiseFacedChips = shortStack == ShortStackRaiseFaced::kStack
                            ? t.stack
                            : std::min<int64_t>(t.stack, udtHand.lngLastRaiseSize);
  } else {
    t.raiseFacedChips = udtHand.lngLastRaiseSize;
  }
  t.ownRaiseChips = static_cast<int64_t>(me.lngRoundBets.at(kPreflop)) - t.bigBlind;
  // The raise unit is never below three big blinds. With a current bet of 600 and a big blind of
  // 100, it is 600.
  t.raiseUnit = std::max<int64_t>(udtHand.lngCurrentBet, 3 * t.bigBlind);
  t.lastRaiser = udtHand.lngLastAggressorSeat;
  const auto raiser = static_cast<size_t>(t.lastRaiser);
  t.lastRaiserStack = table.lngStacks.at(raiser);
  t.lastRaiserPersonality = table.strPersonalities.at(raiser);
  t.lastRaiserPosition = udtSeats.at(raiser).lngPositionCode;
  t.lastRaiserBlind = udtSeats.at(raiser).strBlindMarker;
  t.pendingFirstRaisePlayers = PendingFirstRaisePlayers(t.lastRaiser);
  // The user is read as seat 1 of table 1, whatever the current table is.
  t.humanStack = udtTables.at(1).lngStacks.at(kHumanSeat);
  t.humanPosition = udtSeats.at(kHumanSeat).lngPositionCode;
  t.humanBlind = udtSeats.at(kHumanSeat).strBlindMarker;
  // The all-in flag counts only while the user is still in the hand.
  t.humanAllIn = t.humanInHand && udtHand.booHumanAllIn;
  return t;
}

double LightReraiseRatio() {
  return HabitRatio(udtHumanProfile.lngHumanReraisesBelowKQ, udtHumanProfile.lngHumanReraises);
}
double WeakRestealRatio() {
  return HabitRatio(udtHumanProfile.lngHumanRestealsBelowK8, udtHumanProfile.lngHumanResteals);
}
bool RollAbovePlayRatio(int32_t roll) {
  // Each roll test is the negation of HabitPercentReaches, so it is true only when the roll is
  // above the ratio x 100.
  return !HabitPercentReaches(udtHumanProfile.lngHumanHandsPlayed, udtEvent.lngHandsDealt, roll);
}
bool RollAboveLightReraiseRatio(int32_t roll) {
  return !HabitPercentReaches(udtHumanProfile.lngHumanReraisesBelowKQ,
                              udtHumanProfile.lngHumanReraises, roll);
}
bool RollAboveRestealRatio(int32_t roll) {
  return !HabitPercentReaches(udtHumanProfile.lngHumanResteals,
                              udtHumanProfile.lngComputerStealRaises, roll);
}
bool RollAboveWeakRestealRatio(int32_t roll) {
  return !HabitPercentReaches(udtHumanProfile.lngHumanRestealsBelowK8,
                              udtHumanProfile.lngHumanResteals, roll);
}

void Raise(const ReraiseTerms& t, RaiseSize size, DraftDecision& d) {
  int64_t n = 0;
  switch (size) {
    case RaiseSize::kTwo:
      n = 2;
      break;
    case RaiseSize::kTwoToThree:
      n = SingleRoundedDraw(1, 2);
      break;
    case RaiseSize::kTwoToFour:
      n = SingleRoundedDraw(2, 2);
      break;
    case RaiseSize::kThreeToFour:
      n = SingleRoundedDraw(1, 3);
      break;
    case RaiseSize::kCallersPlusTwo:
      Rnd();  // drawn and not used
      // Example: with two callers, this raises by four units.
      n = t.preflopCallers + 2;
      break;
    case RaiseSize::kCallersPlusTwoToThree:
      n = SingleRoundedDraw(1, static_cast<float>(t.preflopCallers + 2));
      break;
  }
  // Example: a to-call of 400, a raise unit of 600 and n = 2 give a raise of 1600.
  d.Set("Raise", t.toCall + n * t.raiseUnit);
}

}  // namespace velmora
