#include <gtest/gtest.h>

#include "core/game_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using RiverTwoPairAndBetterTest = HeadsUpVsRaiseTest;

void ExpectRiver(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectVsRaise(c, cards, board, "DecideHeadsUpRiverVsRaise");
}

auto FacingOf(int32_t toCall, int32_t pot) {
  return [toCall, pot](Scenario& s) { Facing(s, toCall, pot); };
}

// 9-8-7-2-2: the board's best straight is jack-high (the window 7 to 11 holds three ranks).
TEST_F(RiverTwoPairAndBetterTest, StraightsAgainstTheBoardsTop) {
  ExpectRiver({"the jack-high straight raises", FacingOf(600, 1600), {kSize}, "Raise", ""}, "Jh Td",
              "9c 8h 7s 2d 2c");
  ExpectRiver({"nine-high calls", FacingOf(600, 1600), {}, "Call", ""}, "6h 5d", "9c 8h 7s 2d 2c");
  ExpectRiver(
      {"and folds 81 big blinds at pot odds below 2", FacingOf(8100, 16000), {}, "Fold", ""},
      "6h 5d", "9c 8h 7s 2d 2c");
}

// A set on a four-flush board whose river card brought the fourth of the suit.
TEST_F(RiverTwoPairAndBetterTest, SetOnAFourFlushRiver) {
  ExpectRiver({"the river raise alone is called", FacingOf(1300, 4000), {}, "Call", ""}, "7s 7d",
              "7h Kh 2h 4c 9h");
  ExpectRiver({"after an earlier raise 13 big blinds fold",
               [](Scenario& s) {
                 Facing(s, 1300, 4000);
                 s.postflopRaises = 2;
               },
               {},
               "Fold",
               ""},
              "7s 7d", "7h Kh 2h 4c 9h");
  ExpectRiver({"a river of another suit skips the test and calls",
               [](Scenario& s) {
                 Facing(s, 1300, 4000);
                 s.postflopRaises = 2;
               },
               {},
               "Call",
               ""},
              "7s 7d", "7h Kh 2h 9h 4c");
}

TEST_F(RiverTwoPairAndBetterTest, TwoPairAndBoardQuads) {
  ExpectRiver({"Dead Money raises two pair after one raise",
               [](Scenario& s) { Personality(s, "Dead Money"); },
               {kSize},
               "Raise",
               ""},
              "Ks 7d", "Kc 7h 2s 4d 9c");
  // The kicker is read from the value's decimals.
  ExpectRiver({"board quads with a queen kicker call", BoardQuads(707.12), {}, "Call", ""}, "As 2d",
              "7c 7h 7s 7d 3c");
  ExpectRiver({"with a jack kicker fold", BoardQuads(707.11), {}, "Fold", ""}, "As 2d",
              "7c 7h 7s 7d 3c");
}

}  // namespace
}  // namespace velmora
