#include <gtest/gtest.h>

#include "ai/headsup/turn_vs_multi_raise/turn_multi_raise_rules.h"
#include "core/game_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using TurnMultiRaiseTest = HeadsUpVsRaiseTest;

// The special plays and the no-pair and one-pair grid, not yet dispatched, after the seat's
// raise was re-raised by 6 big blinds.
void ExpectTurnMultiRaise(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectRules(
      c, cards, board,
      [](const HeadsUpRaiseTerms& t, DraftDecision& d) {
        RaisePlay play(t, d);
        if (TurnMultiRaiseSpecialPlays(play)) return;
        if (t.madeHandCategory == 0) TurnMultiRaiseHighCard(play);
        if (t.madeHandCategory == 1) TurnMultiRaiseOnePair(play);
      },
      RaisesFaced::kTwoOrMore);
}

auto Reraised(std::function<void(Scenario&)> more) {
  return [more](Scenario& s) {
    s.raises = 2;
    s.postflopRaises = 2;
    more(s);
  };
}

TEST_F(TurnMultiRaiseTest, SpecialPlays) {
  ExpectTurnMultiRaise({"jacks with 6 big blinds push",
                        Reraised([](Scenario& s) { s.seats[1].stack = 650; }),
                        {},
                        "Raise",
                        "",
                        nullptr,
                        650},
                       "Js Jd", "9c 5h 2s 3d");
  const auto rock = [](bool flopChecked) {
    return Reraised([flopChecked](Scenario& s) {
      Personality(s, "Tough", 0);
      if (flopChecked) FlopCheckedAround(s);
    });
  };
  ExpectTurnMultiRaise({"the rock folds queens under an ace after a bet flop",
                        rock(false),
                        {},
                        "Fold",
                        ": Special: Rock player folding any low pair, third pair, etc. to any "
                        "multiple raises (HU:D6879)."},
                       "Qs Qd", "Ac 5h 2s 3d");
  // Kept after a checked flop; the lower pair's rules fold to a user who never raises light.
  ExpectTurnMultiRaise({"and keeps them after a checked flop", rock(true), {}, "Fold", ""}, "Qs Qd",
                       "Ac 5h 2s 3d");
}

// Queens over T-7-3-2 against a user who raises light 5 of 21 times.
TEST_F(TurnMultiRaiseTest, OverpairPlaysAsToughForEveryoneButDeadMoney) {
  ExpectTurnMultiRaise(
      {"Tough calls", Reraised([](Scenario& s) { LightRaiser(s, 5); }), {}, "Call", ""}, "Qs Qd",
      "Tc 7h 3s 2d");
  ExpectTurnMultiRaise({"the user's personality plays it as Tough",
                        Reraised([](Scenario& s) {
                          LightRaiser(s, 5);
                          Personality(s, "Human Player (you)", 1);
                        }),
                        {},
                        "Call",
                        ""},
                       "Qs Qd", "Tc 7h 3s 2d");
  ExpectTurnMultiRaise({"but folds top pair",
                        Reraised([](Scenario& s) {
                          LightRaiser(s, 5);
                          Personality(s, "Human Player (you)", 1);
                        }),
                        {},
                        "Fold",
                        ""},
                       "Ts 9d", "Tc 7h 3s 2d");
  ExpectTurnMultiRaise({"Dead Money kings push a pot of 25 big blinds",
                        Reraised([](Scenario& s) {
                          Personality(s, "Dead Money");
                          Facing(s, 600, 2500);
                        }),
                        {},
                        "Raise",
                        "",
                        nullptr,
                        10000},
                       "Ks Kd", "Tc 7h 3s 2d");
}

void ExpectDecided(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectVsRaise(c, cards, board, "DecideHeadsUpTurnVsMultiRaise");
}

TEST_F(TurnMultiRaiseTest, TwoPairAndBetter) {
  const auto deadMoney = [](int32_t raise) {
    return Reraised([raise](Scenario& s) {
      Personality(s, "Dead Money");
      Facing(s, raise, 12000);
    });
  };
  // Nines up over a pair of deuces: 35 + 4 + 3 x (14 - 9) = 54 big blinds.
  ExpectDecided({"Dead Money pushes a re-raise of 55 big blinds",
                 deadMoney(5500),
                 {},
                 "Raise",
                 "",
                 nullptr,
                 10000},
                "9s 5d", "9c 5h 2s 2d");
  ExpectDecided({"and calls 54", deadMoney(5400), {}, "Call", ""}, "9s 5d", "9c 5h 2s 2d");
  ExpectDecided({"a Dead Money set pushes", deadMoney(600), {}, "Raise", "", nullptr, 10000},
                "7s 7d", "7c Kh 2s 4d");
  ExpectDecided({"and calls on four of a suit", deadMoney(600), {}, "Call", ""}, "7s 7d",
                "7h Kh 2h 4h");
  const auto reraised = Reraised([](Scenario&) {});
  // 9-8-7-2 allows a jack-high straight.
  ExpectDecided({"the board's best straight pushes", reraised, {51}, "Raise", "", nullptr, 10000},
                "Jh Td", "9c 8h 7s 2d");
  ExpectDecided({"a lower one calls a roll above the gene", reraised, {51}, "Call", ""}, "6h 5d",
                "9c 8h 7s 2d");
  ExpectDecided({"board quads with a king kicker call the user",
                 Reraised(BoardQuads(707.13)),
                 {},
                 "Call",
                 ""},
                "As 2d", "7c 7h 7s 7d");
  ExpectDecided({"with a queen fold", Reraised(BoardQuads(707.12)), {}, "Fold", ""}, "As 2d",
                "7c 7h 7s 7d");
  ExpectDecided({"with the ace re-raise", Reraised([](Scenario&) {}), {kSize}, "Raise", ""},
                "As 2d", "7c 7h 7s 7d");
}

}  // namespace
}  // namespace velmora
