// The turn facing a bet and a raise, set up for table tests on the raised pots of
// vs_raise_cases.h: seat 5 opened with 200 and seat 4 raised to 1,200, so seat 3 has 1,200 to
// call into a pot of 5,000 (pot odds 4.17, a raise of 10 big blinds).
#pragma once

#include <string>

#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test::turn_raise_test {

inline constexpr const char* kProcedure = "DecideTurnVsRaise";

inline Scenario TurnBetAndRaise(const std::string& cards, const std::string& board) {
  return BetAndRaise(cards, board);
}

inline void Dealt(Scenario& s, int32_t count) {
  Then(s, [count] { udtHand.lngPlayersDealtIn = count; });
}

inline void FlopBet(Scenario& s, int32_t chips) {
  Then(s, [chips] { udtSeats.at(3).lngRoundBets.at(2) = chips; });
}

inline void Outs(Scenario& s, int32_t outs) {
  Then(s, [outs] { udtSeats.at(3).lngOuts = outs; });
}

inline void LightRaisingUser(Scenario& s) {
  s.human.lngHumanRaisesBelowTopPair = 5;
  s.human.lngHumanBetsFacedBelowTopPair = 5;
}

// Seat 5, the opener, folded after the raise.
inline void OpenerFolded(Scenario& s) {
  s.seats[4].folded = true;
}

}  // namespace velmora::vs_raise_test::turn_raise_test
