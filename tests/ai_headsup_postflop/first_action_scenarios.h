// Heads-up first actions after the flop for the tests: the heads-up tables of the facing-a-bet
// tests with nothing to call, the computer at seat 2 on the button unless a case puts it in
// the big blind, first to act.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/event_state.h"
#include "core/table_state.h"
#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {

// The computer in the big blind (position code 2), acting before the user.
inline void ComputerInBigBlind() {
  udtSeats.at(2).lngPositionCode = 2;
  udtSeats.at(1).lngPositionCode = 1;
}

// The user, or the computer at seat 2, made the last bet or raise of the hand.
inline void UserHoldsTheLead() {
  udtHand.lngLastAggressorSeat = 1;
}
inline void ComputerHoldsTheLead() {
  udtHand.lngLastAggressorSeat = 2;
}
inline std::function<void()> PotOfChips(int32_t chips) {
  return [chips] { udtHand.lngPot = chips; };
}

// Runs `first` and then `then` after the set-up.
inline std::function<void()> AndThen(std::function<void()> first, std::function<void()> then) {
  return [first, then] {
    first();
    then();
  };
}

// The Rnd() value that makes a bet between p1 and p2 % of the pot come out at its lowest.
inline constexpr double kLowestShare = 0.0;

// Rolls followed by raw draws.
inline std::vector<double> Draws(std::initializer_list<int32_t> rolls,
                                 std::initializer_list<double> raw = {}) {
  std::vector<double> d = Rolls(rolls);
  d.insert(d.end(), raw.begin(), raw.end());
  return d;
}

}  // namespace velmora
