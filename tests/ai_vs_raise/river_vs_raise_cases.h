// The river facing a bet and a raise, set up for table tests: five dealt in at table 1 of a
// tournament, blinds 50/100, seat 5 opened, seat 4 raised by 10 big blinds and seat 3 (the
// seat deciding) has 1,200 to call into a pot of 5,000 (pot odds 4.17); the user at seat 1
// is still in.
#pragma once

#include <string>

#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {

inline constexpr const char* kRiverVsRaise = "DecideRiverVsRaise";
// No pair, no three of a suit, no run of three, no gutshot, no three high cards.
inline constexpr const char* kDryRiver = "Qh 9c 6d 3s 2h";

inline Scenario RiverRaised(const std::string& cards, const std::string& board = kDryRiver) {
  Scenario s = BetAndRaise(cards, board);
  Then(s, [] { udtHand.dblFirstBetPotRatio = 0.2; });
  return s;
}

// The last raise in chips; the to-call stays 1,200.
inline void LastRaise(Scenario& s, int32_t chips) {
  s.lastRaiseSize = chips;
}

inline void Dealt(Scenario& s, int32_t count) {
  Then(s, [count] { udtHand.lngPlayersDealtIn = count; });
}

inline void OwnStreetBets(Scenario& s, int32_t flop, int32_t turn) {
  Then(s, [flop, turn] {
    udtSeats.at(3).lngRoundBets.at(2) = flop;
    udtSeats.at(3).lngRoundBets.at(3) = turn;
  });
}

// The seat's own hand value as the rules read it, where the evaluator credits a hole card
// pairing a paired board as one pair only.
inline void OwnValue(Scenario& s, double value) {
  Then(s, [value] { udtSeats.at(3).dblOwnHandValue = value; });
}

inline void LightRaiser(Scenario& s) {
  s.human.lngHumanRaisesBelowTopPair = 5;
  s.human.lngHumanBetsFacedBelowTopPair = 5;
}

inline void Stabber(Scenario& s) {
  s.human.lngHumanStabs = 5;
  s.human.lngHumanStabChances = 5;
}

}  // namespace velmora::vs_raise_test
