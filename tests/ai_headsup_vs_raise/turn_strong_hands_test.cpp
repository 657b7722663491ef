/*
 * Checks the same turn decision against the user's raise for made flushes, sets and straights,
 * each test being a table of BoardRow cases passed to ExpectTurnRows. Spot builds a row's raise
 * from chips to call, pot size, number of postflop raises and the seat's personality. DeadMoney is
 * Spot with the personality fixed, so most tables pair Tough rows with Dead Money rows.
 * Neighbouring rows often differ by one chip amount or one roll, to pin where a call turns into a
 * fold or a raise, such as 800 against 900 to call into 4000 with the four-high flush.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using TurnStrongHandsTest = HeadsUpVsRaiseTest;

// Seat 3 faces a raise leaving `toCall` into `pot`, after `raises` postflop raises.
void ExpectTurnRows(const std::vector<BoardRow>& rows) {
  // Every table in this file is checked against DecideHeadsUpTurnVsRaise, the same decision the
  // one-pair tables use.
  ExpectRows(rows, "DecideHeadsUpTurnVsRaise");
}

// Seat 3 faces a raise leaving `toCall` into `pot`, after `raises` postflop raises.
ScenarioChange Spot(int32_t toCall, int32_t pot, int32_t raises = 1,
                    const char* personality = "Tough") {
  // RaisedBy sets the raise and personality, then PostflopRaises sets the raise count. With the
  // defaults, Spot(600, 1600) is one raise of 6 big blinds into a pot of 16 against a Tough seat,
  // odds about 2.67.
  return Then(RaisedBy(toCall, pot, personality), PostflopRaises(raises));
}

// Differs from Spot only in personality. The Dead Money limits sit higher: the four-high flush
// calls 1200 into 4000 here but only 800 into 4000 as Tough.
auto DeadMoney(int32_t toCall, int32_t pot, int32_t raises = 1) {
  // The raise count is still passed on, so Dead Money rows can test two postflop raises as Spot
  // rows do.
  return Spot(toCall, pot, raises, "Dead Money");
}

// Hearts on the board: four (K-9-5-2) or three (K-9-5 and the club deuce).
const char* const kFourHearts = "Kh 9h 5h 2h";
// With the club deuce the hearts stop at three, so 7h 3h still makes a flush. These rows raise on
// a roll of 50 or 95, while the four-heart rows with the queen call 91.
const char* const kThreeHearts = "Kh 9h 5h 2c";

// The flush: better flush cards left out (the four of hearts has 7, the ten 3, the queen 1).
TEST_F(TurnStrongHandsTest, Flush) {
  // clang-format off
  ExpectTurnRows({
      {{"Dead Money: seven better cards call three times the four", DeadMoney(1200, 4000), {},
        "Call", ""}, "4h Jc", kFourHearts},
      {{"Dead Money: and fold above it", DeadMoney(1300, 4000), {}, "Fold", ""}, "4h Jc",
       kFourHearts},
      {{"Dead Money: one better card calls a roll above 90", DeadMoney(600, 1600), {91}, "Call",
        ""}, "Qh 3c", kFourHearts},
      {{"Dead Money: and raises at 90", DeadMoney(600, 1600), {90, kSize}, "Raise", ""}, "Qh 3c",
       kFourHearts},
      {{"Dead Money: in a pot of 24 big blinds it pushes within the gene", DeadMoney(600, 2400),
        {50}, "Raise", "", nullptr, 10000}, "Qh 3c", kFourHearts},
      {{"Dead Money: three hearts on the board raise", DeadMoney(600, 1600), {50, kSize},
        "Raise", ""}, "7h 3h", kThreeHearts},
      {{"Dead Money: and push a pot of 24 big blinds within the gene", DeadMoney(600, 2400), {50},
        "Raise", "", nullptr, 10000}, "7h 3h", kThreeHearts},
      {{"seven better cards call 8 big blinds, twice the four", Spot(800, 4000), {}, "Call", ""},
       "4h Jc", kFourHearts},
      {{"and fold 9", Spot(900, 4000), {}, "Fold", ""}, "4h Jc", kFourHearts},
      {{"three better cards call 20 big blinds, twice the ten", Spot(2000, 6000), {}, "Call",
        ""}, "Th 3c", kFourHearts},
      {{"and fold 21", Spot(2100, 6000), {}, "Fold", ""}, "Th 3c", kFourHearts},
      {{"one better card raises below a roll of 91", Spot(600, 1600), {90, kSize}, "Raise", ""},
       "Qh 3c", kFourHearts},
      {{"and calls 91", Spot(600, 1600), {91}, "Call", ""}, "Qh 3c", kFourHearts},
      {{"after two raises it calls", Spot(600, 1600, 2), {50}, "Call", ""}, "Qh 3c",
       kFourHearts},
      {{"three hearts on the board raise a roll of 95", Spot(600, 1600), {95, kSize}, "Raise",
        ""}, "7h 3h", kThreeHearts},
      {{"an Aggressive seat pushes a pot of 28 big blinds",
        Spot(600, 2800, 1, "Aggressive"), {50}, "Raise", "", nullptr, 10000}, "7h 3h",
       kThreeHearts},
      {{"a paired board after two raises calls", Spot(600, 1600, 2), {}, "Call", ""}, "Qh 3h",
       "Kh Kc 9h 5h"},
  });
  // clang-format on
}

// The set of sevens.
TEST_F(TurnStrongHandsTest, Set) {
  // clang-format off
  ExpectTurnRows({
      {{"four of a suit: the one raise is called", Spot(600, 1600), {}, "Call", ""}, "7s 7d",
       "7h Kh 2h 4h"},
      {{"after two raises short odds fold", Spot(600, 1600, 2), {}, "Fold", ""}, "7s 7d",
       "7h Kh 2h 4h"},
      {{"four in a run from the seven: odds of 3 call after two raises", Spot(600, 1800, 2), {},
        "Call", ""}, "7s 7d", "9c 8h 7h 6d"},
      {{"odds of 2.67 fold", Spot(600, 1600, 2), {}, "Fold", ""}, "7s 7d", "9c 8h 7h 6d"},
      {{"the third heart on the turn: an Aggressive seat pushes a pot of 28 big blinds",
        Spot(600, 2800, 1, "Aggressive"), {}, "Raise", "", nullptr, 10000}, "7s 7d",
       "7h Kh 2c 4h"},
      {{"a gutshot on the board calls", Spot(600, 1600), {}, "Call", ""}, "7s 7d",
       "7h 9c Tc Jd"},
      {{"three hearts raise after one raise", Spot(600, 1600), {kSize}, "Raise", ""}, "7s 7d",
       "7h Kh 2h 4c"},
      {{"and call after two on a bet flop", Spot(600, 1600, 2), {}, "Call", ""}, "7s 7d",
       "7h Kh 2h 4c"},
      {{"14 big blinds behind push a dry board",
        [](Scenario& s) { s.seats[1].stack = 1400; }, {}, "Raise", "", nullptr, 1400}, "7s 7d",
       "7h Kc 2s 4d"},
      {{"22 big blinds are called", Spot(2200, 5000), {}, "Call", ""}, "7s 7d", "7h Kc 2s 4d"},
      {{"21.5 are raised", Spot(2150, 5000), {kSize}, "Raise", ""}, "7s 7d", "7h Kc 2s 4d"},
      {{"Dead Money: 14 big blinds on four of a suit are called", DeadMoney(1400, 4000), {},
        "Call", ""}, "7s 7d", "7h Kh 2h 4h"},
      {{"Dead Money: 15 are folded", DeadMoney(1500, 4000), {}, "Fold", ""}, "7s 7d",
       "7h Kh 2h 4h"},
      {{"Dead Money: four in a run calls", DeadMoney(600, 1600), {}, "Call", ""}, "7s 7d",
       "9c 8h 7h 6d"},
      {{"Dead Money: otherwise raises", DeadMoney(600, 1600), {kSize}, "Raise", ""}, "7s 7d",
       "7h Kc 2s 4d"},
  });
  // clang-format on
}

// The straight, against the board's best straight top.
TEST_F(TurnStrongHandsTest, Straight) {
  // clang-format off
  ExpectTurnRows({
      {{"four of a suit: 8.5 big blinds after two raises are called", Spot(850, 4000, 2), {},
        "Call", ""}, "Jc Td", "9h 8h 7h 2h"},
      {{"9 are folded", Spot(900, 4000, 2), {}, "Fold", ""}, "Jc Td", "9h 8h 7h 2h"},
      {{"the low end of four in a run calls 26 big blinds after two raises",
        Spot(2600, 6000, 2), {}, "Call", ""}, "5s 2d", "9h 8c 7d 6s"},
      {{"and folds 27", Spot(2700, 6000, 2), {}, "Fold", ""}, "5s 2d", "9h 8c 7d 6s"},
      {{"three high cards: 26 big blinds after two raises are called", Spot(2600, 6000, 2), {},
        "Call", ""}, "Jc Td", "Kh Qs 9d 2c"},
      {{"27 are folded", Spot(2700, 6000, 2), {}, "Fold", ""}, "Jc Td", "Kh Qs 9d 2c"},
      {{"the board's best straight: an Aggressive seat pushes a pot of 24 big blinds",
        Spot(600, 2400, 1, "Aggressive"), {50}, "Raise", "", nullptr, 10000}, "9s 8d",
       "Tc 7h 6s 2d"},
      {{"a pot of 28 pushes within the gene", Spot(600, 2800), {50}, "Raise", "", nullptr,
        10000}, "9s 8d", "Tc 7h 6s 2d"},
      {{"Dead Money: 12 big blinds on four of a suit are called", DeadMoney(1200, 4000), {},
        "Call", ""}, "Jc Td", "9h 8h 7h 2h"},
      {{"Dead Money: 13 are folded", DeadMoney(1300, 4000), {}, "Fold", ""}, "Jc Td",
       "9h 8h 7h 2h"},
      {{"Dead Money: below the best straight after two raises it calls", DeadMoney(600, 1600, 2),
        {}, "Call", ""}, "5s 4d", "8c 7h 6s 2d"},
      {{"Dead Money: the best straight calls a roll of 99", DeadMoney(600, 1600), {99}, "Call",
        ""}, "9s 8d", "Tc 7h 6s 2d"},
      {{"Dead Money: and takes it at 98", DeadMoney(600, 1600), {98, kSize}, "Raise", ""},
       "9s 8d", "Tc 7h 6s 2d"},
      {{"Dead Money: a pot of 24 big blinds pushes within the gene", DeadMoney(600, 2400), {50},
        "Raise", "", nullptr, 10000}, "9s 8d", "Tc 7h 6s 2d"},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
