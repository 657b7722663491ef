/*
 * Reads the acting seat's chips, call and commitment, and the user's flags and habit ratios,
 * straight from the shared table, seat, hand, event and profile records. Each acting-seat quantity
 * indexes udtSeats and the current table's stacks by lngActingSeat, so the engine must set the
 * acting seat and the current table first. The user checks test the current table against table 1
 * before they read seat 1. The habit ratios share one divisor, chances plus one, so a count with
 * no chances gives 0 instead of dividing by zero.
 */
#include "ai/common/seat_reading.h"

#include <algorithm>
#include <limits>

#include "ai/common/decimal_compare.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// The user's seat and table; every user flag below compares against both.
constexpr int32_t kHumanSeat = 1;
constexpr int32_t kHumanTable = 1;

const TableRecord& TableBeingPlayed() {
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
}

const SeatRecord& ActingSeatRecord() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
}

}  // namespace

int32_t ActingStack() {
  return TableBeingPlayed().lngStacks.at(static_cast<size_t>(udtHand.lngActingSeat));
}

int64_t FullToCall() {
  const int64_t roundBet =
      ActingSeatRecord().lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
  // Clamped at 0: a round bet above the current bet, such as 150 against 100, gives 0 rather than
  // -50.
  return std::max<int64_t>(0, static_cast<int64_t>(udtHand.lngCurrentBet) - roundBet);
}

int64_t ToCallCappedAtStack() {
  return std::min<int64_t>(FullToCall(), ActingStack());
}

int32_t StackInBigBlinds(int64_t stack, int64_t bigBlind) {
  // Checked before the integer division, so a zero or negative big blind never reaches it; 1050
  // chips at a big blind of 100 give 10.
  if (bigBlind < 1) throw RuntimeError(errDivisionByZero, "Division by zero.");
  return static_cast<int32_t>(stack / bigBlind);
}

double PerStackBigBlinds(double x, int32_t stackInBigBlinds) {
  if (stackInBigBlinds == 0) return std::numeric_limits<double>::infinity();
  return x / stackInBigBlinds;
}

int64_t PotOddsHundredths(int64_t pot, int64_t fullToCall, int64_t stack) {
  if (fullToCall <= 0) return 0;
  // A short stack shrinks the pot by the part of the call it cannot match: pot 500, to-call 200,
  // stack 150 gives Hundredths(450, 200), which is 225.
  if (fullToCall > stack) return Hundredths(pot - (fullToCall - stack), fullToCall);
  return Hundredths(pot, fullToCall);
}

bool HumanInHand() {
  return udtEvent.lngCurrentTable == kHumanTable && udtSeats.at(kHumanSeat).booInHand;
}

bool HumanHoldsTheLead() {
  return udtEvent.lngCurrentTable == kHumanTable && udtHand.lngLastAggressorSeat == kHumanSeat;
}

bool HumanMadeLastPreflopRaise() {
  return udtEvent.lngCurrentTable == kHumanTable &&
         udtHand.lngPreflopRaiserPosition == udtSeats.at(kHumanSeat).lngPositionCode;
}

bool HumanIsWild() {
  if (udtEvent.lngCurrentTable != kHumanTable) return false;
  const HumanProfileRecord& h = udtHumanProfile;
  return HabitRatio(h.lngHumanAggressiveActions, h.lngHumanAggressionChances) > 0.6 &&
         HabitRatio(h.lngHumanStabs, h.lngHumanStabChances) > 0.35 &&
         HabitRatio(h.lngHumanStealsBelowK8, h.lngHumanStealChances) > 0.15 &&
         h.lngHumanLimperRaises > 0;
}

bool HumanBullies() {
  if (udtEvent.lngCurrentTable != kHumanTable) return false;
  const HumanProfileRecord& h = udtHumanProfile;
  return HabitRatio(h.lngHumanAggressiveActions, h.lngHumanAggressionChances) > 0.6 &&
         HabitRatio(h.lngHumanStabs, h.lngHumanStabChances) > 0.35 &&
         HabitRatio(h.lngHumanFlopRaisesNoPair, h.lngHumanFlopBetsFaced) > 0.15 &&
         HabitRatio(h.lngHumanRaisesBelowTopPair, h.lngHumanBetsFacedBelowTopPair) > 0.2;
}

bool DangerousPreflopRaises() {
  const SeatRecord& seat = ActingSeatRecord();
  bool dangerous = false;
  const bool reraisedByOthers =
      udtHand.lngPreflopRaises >= 3 ||
      (udtHand.lngPreflopRaises == 2 && udtHand.lngPreflopRaiserPosition != seat.lngPositionCode);
  // Re-raising by others counts only while the seat's own hand value is under 113.
  if (reraisedByOthers && seat.dblOwnHandValue < 113) dangerous = true;
  // The roll is drawn whenever the user made the second raise, even when dangerous is already
  // false, so the sequence of random draws stays the same either way.
  if (HumanMadeLastPreflopRaise() && udtHand.lngPreflopRaises == 2) {
    const int32_t roll = PercentRoll();
    // If the user's light re-raises reach the roll as a percentage, the raise is read as possibly
    // light and the danger is cleared.
    if (HabitPercentReaches(udtHumanProfile.lngHumanReraisesBelowKQ,
                            udtHumanProfile.lngHumanReraises, roll)) {
      dangerous = false;
    }
  }
  return dangerous;
}

bool CoversTheHuman(CoverStack stack, CoverGames games) {
  if (udtEvent.lngCurrentTable != kHumanTable) return false;
  if (games == CoverGames::kTournamentLike && udtEvent.strGameType == "Cash Game") return false;
  // With kAfterCall the call is capped at the stack, so the compared stack is never below 0.
  const int64_t call = stack == CoverStack::kAfterCall ? ToCallCappedAtStack() : 0;
  return ActingStack() - call >= TableBeingPlayed().lngStacks.at(kHumanSeat);
}

double CommitmentRatio() {
  const auto seat = static_cast<size_t>(udtHand.lngActingSeat);
  // Put in 300 of a starting 1200 gives 0.25.
  return static_cast<double>(udtSeats.at(seat).lngHandTotalBet) /
         udtHand.lngStartingStacks.at(seat);
}

bool StackBeyondPot() {
  // The pot is widened to int64 before FullToCall is added, so the sum is taken in 64 bits.
  return ActingStack() > static_cast<int64_t>(udtHand.lngPot) + FullToCall();
}

double HabitRatio(int32_t count, int32_t chances) {
  // Adding 1 keeps the divisor positive for any count of chances of 0 or more: 3 stabs in 9
  // chances gives 0.3.
  return count / (static_cast<double>(chances) + 1);
}

bool HabitPercentReaches(int32_t count, int32_t chances, int32_t roll) {
  // Multiplies out instead of dividing, so no floating-point rounding moves an exact tie: 3 in 5
  // chances against a roll of 50 compares 300 >= 300, which is true.
  return static_cast<int64_t>(count) * 100 >= static_cast<int64_t>(roll) * (chances + 1LL);
}

bool HabitPercentAbove(int32_t count, int32_t chances, int32_t roll) {
  // The strict form of the same test: the tie above gives false here.
  return static_cast<int64_t>(count) * 100 > static_cast<int64_t>(roll) * (chances + 1LL);
}

double AggressionRatio() {
  return HabitRatio(udtHumanProfile.lngHumanAggressiveActions,
                    udtHumanProfile.lngHumanAggressionChances);
}

double FlopCallRatio() {
  return HabitRatio(udtHumanProfile.lngHumanFlopCallsNoPair, udtHumanProfile.lngHumanFlopBetsFaced);
}

double StabRate() {
  return HabitRatio(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances);
}

double PlayRatio() {
  // Counts the hands the user played against every hand dealt in the event, not against the
  // chances of one action.
  return HabitRatio(udtHumanProfile.lngHumanHandsPlayed, udtEvent.lngHandsDealt);
}

double RestealRatio() {
  return HabitRatio(udtHumanProfile.lngHumanResteals, udtHumanProfile.lngComputerStealRaises);
}

}  // namespace velmora
