#include <gtest/gtest.h>

#include "core/game_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using RiverMultiRaiseTest = HeadsUpVsRaiseTest;

// The seat's river raise was re-raised by 6 big blinds.
void ExpectRiverMultiRaise(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectVsRaise(c, cards, board, "DecideHeadsUpRiverVsMultiRaise");
}

auto Reraised(std::function<void(Scenario&)> more) {
  return [more](Scenario& s) {
    s.raises = 2;
    s.postflopRaises = 2;
    more(s);
  };
}

TEST_F(RiverMultiRaiseTest, FirstPlaysAndGrid) {
  const auto none = Reraised([](Scenario&) {});
  ExpectRiverMultiRaise({"jacks with 6 big blinds push",
                         Reraised([](Scenario& s) { s.seats[1].stack = 650; }),
                         {},
                         "Raise",
                         "",
                         nullptr,
                         650},
                        "Js Jd", "9c 5h 2s 3d 7c");
  ExpectRiverMultiRaise({"the rock folds nines on A-9",
                         Reraised([](Scenario& s) { Personality(s, "Tough", 0); }),
                         {},
                         "Fold",
                         ": Special: Rock player folding any low pair, underpair, etc. to any "
                         "multiple raises (HU:E249)."},
                        "9s 8d", "Ac 9h 4s 3d 2c");
  ExpectRiverMultiRaise({"high card folds", none, {}, "Fold", ""}, "Ah Qd", "Kc 9h 7s 3d 2c");
  ExpectRiverMultiRaise({"queens over the board call", none, {}, "Call", ""}, "Qs Qd",
                        "Tc 7h 4s 3d 2c");
  ExpectRiverMultiRaise({"and so does the user's personality, as Tough",
                         Reraised([](Scenario& s) { Personality(s, "Human Player (you)", 1); }),
                         {},
                         "Call",
                         ""},
                        "Qs Qd", "Tc 7h 4s 3d 2c");
  // 9-8-7-3-2 allows a jack-high straight at most.
  ExpectRiverMultiRaise({"the board's best straight pushes", none, {}, "Raise", "", nullptr, 10000},
                        "Jh Td", "9c 8h 7s 3d 2c");
  ExpectRiverMultiRaise({"a lower one calls", none, {}, "Call", ""}, "6h 5d", "9c 8h 7s 3d 2c");
  ExpectRiverMultiRaise({"board quads with a king kicker call the user",
                         Reraised(BoardQuads(707.13)),
                         {},
                         "Call",
                         ""},
                        "As 2d", "7c 7h 7s 7d 3c");
}

}  // namespace
}  // namespace velmora
