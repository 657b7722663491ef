#include <gtest/gtest.h>

#include <vector>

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

struct Row {
  SeatThreeCase c;
  const char* cards;
  const char* board;
};

auto Spot(int32_t toCall, int32_t pot, int32_t raises = 1, const char* personality = "Tough") {
  return [=](Scenario& s) {
    Facing(s, toCall, pot);
    s.postflopRaises = raises;
    Personality(s, personality);
  };
}

auto DeadMoney(int32_t toCall, int32_t pot) {
  return Spot(toCall, pot, 1, "Dead Money");
}

// The flush by the better flush cards left out: on four hearts K-9-5-2 the four has 7, the
// queen 1, the ace none; on three hearts the seven has 5.
TEST_F(RiverTwoPairAndBetterTest, Flush) {
  const char* const fourHearts = "Kh 9h 5h 2h Jd";
  const char* const threeHearts = "Kh 9h 5h 2c Jd";
  const char* const twoPairBoard = "Kh Ks 9h 9c 2h";
  const auto coveringTheUser = [](Scenario& s) { Facing(s, 600, 2500); };
  // clang-format off
  const std::vector<Row> rows{
      {{"Dead Money: seven better cards fold 13 big blinds", DeadMoney(1300, 4000), {}, "Fold",
        ""}, "4h Jc", fourHearts},
      {{"Dead Money: and call 12", DeadMoney(1200, 4000), {}, "Call", ""}, "4h Jc", fourHearts},
      {{"Dead Money: the ace of the suit pushes", DeadMoney(600, 1600), {}, "Raise", "", nullptr,
        10000}, "Ah 3c", fourHearts},
      {{"Dead Money: one better card raises", DeadMoney(600, 1600), {kSize}, "Raise", ""},
       "Qh 3c", fourHearts},
      {{"Dead Money: three hearts on the board push", DeadMoney(600, 1600), {}, "Raise", "",
        nullptr, 10000}, "7h 3h", threeHearts},
      {{"Dead Money: two pair on the board calls 14 big blinds", DeadMoney(1400, 4000), {},
        "Call", ""}, "Ah 3h", twoPairBoard},
      {{"Dead Money: and folds 15", DeadMoney(1500, 4000), {}, "Fold", ""}, "Ah 3h",
       twoPairBoard},
      {{"Dead Money: and folds at another table",
        [](Scenario& s) { DeadMoney(1400, 4000)(s); s.table = 2; }, {}, "Fold", ""}, "Ah 3h",
       twoPairBoard},
      {{"Dead Money: one pair on the board calls", DeadMoney(600, 1600), {}, "Call", ""},
       "4h 3c", "Kh Ks 9h 5h 2h"},
      {{"beyond the tolerance at short odds one better card folds",
        [](Scenario& s) { s.seats[1].stack = 20000; Spot(10100, 12000)(s); }, {}, "Fold", ""},
       "Qh 3c", fourHearts},
      {{"two pair on the board calls the one raise", Spot(600, 1600), {}, "Call", ""}, "Ah 3h",
       twoPairBoard},
      {{"seven better cards call below 2.2 times the four", Spot(800, 4000), {}, "Call", ""},
       "4h Jc", fourHearts},
      {{"and fold at it", Spot(900, 4000), {}, "Fold", ""}, "4h Jc", fourHearts},
      {{"the nut flush covering the user pushes within the gene", coveringTheUser, {50}, "Raise",
        "", nullptr, 10000}, "Ah 3c", fourHearts},
      {{"and raises above it", coveringTheUser, {51, kSize}, "Raise", ""}, "Ah 3c", fourHearts},
      {{"three hearts on the board raise the one raise", Spot(600, 1600), {kSize}, "Raise", ""},
       "7h 3h", threeHearts},
      {{"and call after three", Spot(600, 1600, 3), {}, "Call", ""}, "7h 3h", threeHearts},
  };
  // clang-format on
  for (const Row& row : rows) ExpectRiver(row.c, row.cards, row.board);
}

}  // namespace
}  // namespace velmora
