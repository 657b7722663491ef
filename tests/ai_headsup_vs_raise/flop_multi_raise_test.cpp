#include <gtest/gtest.h>

#include "core/game_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using FlopMultiRaiseTest = HeadsUpVsRaiseTest;

// The seat's raise was re-raised by 6 big blinds (set by each case's Reraised).
void ExpectMultiRaise(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectVsRaise(c, cards, board, "DecideHeadsUpFlopVsMultiRaise");
}

void Reraised(Scenario& s) {
  s.raises = 2;
  s.postflopRaises = 2;
}

auto ReraisedWith(std::function<void(Scenario&)> more) {
  return [more](Scenario& s) {
    Reraised(s);
    more(s);
  };
}

TEST_F(FlopMultiRaiseTest, SpecialPlays) {
  ExpectMultiRaise({"both draws call a small pot", Reraised, {}, "Call", ""}, "8h 7h", "Th 9h 2c");
  ExpectMultiRaise({"a GOOD draw with two overcards pushes at any table",
                    ReraisedWith([](Scenario& s) {
                      s.table = 2;
                      Facing(s, 600, 2400);
                    }),
                    {},
                    "Raise",
                    ": Special semi-bluffing live human all-in with a GOOD draw and some other "
                    "piece of the board (HU:B33883).",
                    nullptr,
                    10000},
                   "Ah Kh", "Qh 7h 2c");
  const auto rock = ReraisedWith([](Scenario& s) { Personality(s, "Tough", 0); });
  const char* note =
      ": Special: Rock player folding any low pair, third pair, etc. to any multiple raises "
      "(HU:C879).";
  ExpectMultiRaise({"the rock folds nines on A-9-4", rock, {}, "Fold", note}, "9s 8d", "Ac 9h 4s");
  ExpectMultiRaise({"and ace-high", rock, {}, "Fold", note}, "Qs Jd", "Ac 9h 4s");
  // Kings stay for the lower-pair rules, which fold to a user who never raises light.
  ExpectMultiRaise({"kings are kept", rock, {}, "Fold", ""}, "Ks Kd", "Ac 9h 4s");
}

TEST_F(FlopMultiRaiseTest, Overpairs) {
  ExpectMultiRaise({"8,000 of 10,000 in the hand push",
                    ReraisedWith([](Scenario& s) {
                      s.seats[1].stack = 2000;
                      s.seats[1].earlierBets = 7700;
                    }),
                    {},
                    "Raise",
                    ": At least 80% of my chips were already in the middle, so we're pushing "
                    "all-in on this hand (HU:C11290).",
                    nullptr,
                    2000},
                   "Qs Qd", "9c 5h 2s");
  ExpectMultiRaise({"otherwise queens call", Reraised, {}, "Call", ""}, "Qs Qd", "9c 5h 2s");
  // Tolerance 20 + 4 + 4 = 28 big blinds.
  ExpectMultiRaise({"Dead Money pushes a re-raise above its tolerance",
                    ReraisedWith([](Scenario& s) {
                      Personality(s, "Dead Money");
                      Facing(s, 2900, 6000);
                    }),
                    {},
                    "Raise",
                    "",
                    nullptr,
                    10000},
                   "Qs Qd", "9c 5h 2s");
  ExpectMultiRaise({"the user's personality folds",
                    ReraisedWith([](Scenario& s) { Personality(s, "Human Player (you)", 1); }),
                    {},
                    "Fold",
                    ""},
                   "Qs Qd", "9c 5h 2s");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(FlopMultiRaiseTest, TwoPairAndBetter) {
  ExpectMultiRaise({"top two pair: a roll above the gene calls the user",
                    ReraisedWith([](Scenario& s) { LightRaiser(s, 5); }),
                    {51},
                    "Call",
                    ""},
                   "Ks 7d", "Kc 7h 2s");
  ExpectMultiRaise({"within it pushes, covering him",
                    ReraisedWith([](Scenario& s) { LightRaiser(s, 5); }),
                    {50},
                    "Raise",
                    "",
                    nullptr,
                    10000},
                   "Ks 7d", "Kc 7h 2s");
  ExpectMultiRaise(
      {"a set on a run of three pushes at once", Reraised, {}, "Raise", "", nullptr, 10000},
      "7s 7d", "7c 8h 9s");
  const auto computerReraise = [](int32_t pot) {
    return ReraisedWith([pot](Scenario& s) {
      s.table = 2;
      Facing(s, 600, pot);
    });
  };
  ExpectMultiRaise({"a set pushes a computer's re-raise into 28 big blinds",
                    computerReraise(2800),
                    {50},
                    "Raise",
                    "",
                    nullptr,
                    10000},
                   "7s 7d", "7c Kh 2s");
  ExpectMultiRaise({"and calls into less", computerReraise(2700), {50}, "Call", ""}, "7s 7d",
                   "7c Kh 2s");
  // 9-8-7 allows a jack-high straight: the nine-high one pushes, the jack-high one rolls.
  ExpectMultiRaise(
      {"nine-high below the board's best pushes", Reraised, {}, "Raise", "", nullptr, 10000},
      "6h 5d", "9c 8h 7s");
  ExpectMultiRaise(
      {"jack-high on a rainbow flop calls a roll above the gene", Reraised, {51}, "Call", ""},
      "Jh Td", "9c 8h 7s");
  ExpectMultiRaise({"a flush that is not the nuts raises the pot and the call",
                    ReraisedWith([](Scenario& s) {
                      Facing(s, 600, 2000);
                      s.lastRaiseSize = 400;
                    }),
                    {},
                    "Raise",
                    "",
                    nullptr,
                    2600},
                   "Jh 5h", "Kh 9h 2h");
  ExpectMultiRaise(
      {"a full house calls a computer's re-raise", computerReraise(1600), {}, "Call", ""}, "7s 7d",
      "7c Kh Ks");
}

}  // namespace
}  // namespace velmora
