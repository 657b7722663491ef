/*
 * Turns the action a computer seat is about to show into a count of thinking steps, then plays
 * that count out by flashing the seat's name on frmTable. ThinkSteps picks a rule for each action
 * word from the betting round, the preflop raise count, the acting seat and the last aggressor in
 * udtHand, and from the seat records in udtSeats. DelayComputerAction passes a positive count to
 * FlashActingPlayerName. Each step pauses for one second, plus half a second more on a flicker.
 * Both entry points end quietly on a std::exception.
 */
#include "engine/hand/think_delays.h"

#include <exception>

#include "core/event_state.h"
#include "core/pauses.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

constexpr int32_t kThinkingYellow = RGB(255, 255, 192);
constexpr int32_t kFlickerBlack = RGB(0, 0, 0);

// Truncates toward zero through Int, so 5.9 gives 5 steps.
int32_t Steps(double value) {
  return static_cast<int32_t>(Int(value));
}

// Rnd lies in [0,1), so the result runs from base up to base + scale - 1. For example, scale 4 and
// base 2 give 2 to 5 steps, and scale 12 and base 6 give 6 to 17.
int32_t OneToSeven(double scale, double base) {
  return Steps(Rnd() * scale + base);
}

// Int(2 * Rnd + 2) can only be 2 or 3.
int32_t TwoOrThree() {
  return Steps(2 * Rnd() + 2);
}

// seat refers into udtSeats, so a Situation is only valid during the ThinkSteps call that builds
// it.
struct Situation {
  int32_t round;
  const SeatRecord& seat;
  bool userIn;
  bool userLed;
  bool wasAggressive;
};

int32_t FoldSteps(const Situation& s) {
  // A preflop fold by a seat with nothing in for round 1 shows at once, without drawing from Rnd.
  if (s.round == 1 && s.seat.lngRoundBets[1] == 0) return 0;
  if (s.seat.dblOwnHandValue >= 114) return OneToSeven(12, 6);
  if (s.wasAggressive) return OneToSeven(4, 2);
  if (s.round == 4 && (s.userLed || s.userIn)) return OneToSeven(4, 4);
  if (!s.userLed) return 0;
  return TwoOrThree();
}

int32_t CheckSteps(const Situation& s) {
  if (s.round == 4 && s.userIn) return TwoOrThree();
  if (s.round == 1 || s.round == 2) return 0;
  return OneToSeven(3, 1);
}

int32_t CallSteps(const Situation& s) {
  // Rnd + 1 stays below 2, so an unraised preflop call always takes 1 step, but it still draws
  // from Rnd.
  if (s.round == 1 && udtHand.lngPreflopRaises == 0) return Steps(Rnd() + 1);
  if (s.round == 1 && udtHand.lngPreflopRaises == 1) return TwoOrThree();
  if (s.wasAggressive) return OneToSeven(4, 2);
  if (s.round == 4 && (s.userLed || s.userIn)) return OneToSeven(4, 4);
  if (s.round == 4) return TwoOrThree();
  if (!s.userIn) return TwoOrThree();
  return OneToSeven(4, 2);
}

}  // namespace

int32_t ThinkSteps(const std::string& strAction) {
  const SeatRecord& seat = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
  // userIn and userLed both describe seat 1, whichever seat is acting.
  const Situation s{udtHand.lngBettingRound, seat, udtSeats[1].booInHand,
                    udtHand.lngLastAggressorSeat == 1,
                    seat.booOpenedBetting || seat.booRaisedThisRound};
  if (strAction == "Fold") return FoldSteps(s);
  if (strAction == "Check") return CheckSteps(s);
  if (strAction == "Call") return CallSteps(s);
  if (strAction == "Bet") return s.userIn ? OneToSeven(4, 2) : TwoOrThree();
  if (strAction == "Raise") return OneToSeven(4, 4);
  return 0;
}

void DelayComputerAction(const std::string& strAction) {
  try {
    const int32_t steps = ThinkSteps(strAction);
    if (steps > 0) FlashActingPlayerName(steps);
  } catch (const std::exception&) {
  }
}

void FlashActingPlayerName(int32_t lngSteps) {
  try {
    if (lngSteps < 1) return;
    Label& name = frmTable->lblPlayerName[udtHand.lngActingSeat];
    for (int32_t step = 1; step <= lngSteps; ++step) {
      // Checked before every step, so zipping mid-flash stops the delay at the next step.
      if (udtHand.booZipActive) {
        name.ForeColor = kThinkingYellow;
        return;
      }
      // The flicker happens only on the steps where PercentRoll returns 30 or less.
      if (PercentRoll() <= 30) {
        name.ForeColor = kFlickerBlack;
        PauseSeconds(0.5);
      }
      name.ForeColor = kThinkingYellow;
      PauseSeconds(1.0);
    }
    // Leaves the name light yellow after the last step, even when that step flickered.
    name.ForeColor = kThinkingYellow;
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
