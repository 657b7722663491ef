#include <gtest/gtest.h>

#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_rules.h"
#include "core/game_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using FlopMultiRaiseTest = HeadsUpVsRaiseTest;

// The special plays and the no-pair and one-pair grid, not yet dispatched: the seat's raise was
// re-raised by 6 big blinds.
void ExpectMultiRaise(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectRules(
      c, cards, board,
      [](const HeadsUpRaiseTerms& t, DraftDecision& d) {
        RaisePlay play(t, d);
        if (FlopMultiRaiseSpecialPlays(play)) return;
        if (t.madeHandCategory == 0) FlopMultiRaiseHighCard(play);
        if (t.madeHandCategory == 1) FlopMultiRaiseOnePair(play);
      },
      RaisesFaced::kTwoOrMore);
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
