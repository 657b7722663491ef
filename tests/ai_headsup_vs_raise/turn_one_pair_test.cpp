#include <gtest/gtest.h>

#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"
#include "core/game_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using TurnOnePairTest = HeadsUpVsRaiseTest;

void Light(Scenario& s) {
  LightRaiser(s, 5);  // 5 of 21: 23.8 %
}

void LightAfterCheckedFlop(Scenario& s) {
  Light(s);
  FlopCheckedAround(s);
}

// Queens over 9-5-3-2: tolerance 20 + 4 + 4 = 28 big blinds.
TEST_F(TurnOnePairTest, Overpair) {
  ExpectTurnRules(
      {"a two-card run without the straight draw bluffs small", Light, {kSize}, "Raise", ""},
      "Qs Qd", "9c 5h 2s 3d");
  ExpectTurnRules({"14 big blinds behind push",
                   [](Scenario& s) {
                     Light(s);
                     s.seats[1].stack = 1400;
                   },
                   {},
                   "Raise",
                   "",
                   nullptr,
                   1400},
                  "Qs Qd", "9c 5h 2s 3d");
  ExpectTurnRules({"four of a suit on an unpaired board folds", Light, {}, "Fold", ""}, "Qs Qd",
                  "9h 5h 2h 3h");
  ExpectTurnRules({"above the tolerance at short odds after a bet flop",
                   [](Scenario& s) { Facing(s, 2900, 5000); },
                   {},
                   "Fold",
                   ": Laying down big hand (HU:B23452)."},
                  "Qs Qd", "9c 5h 2s 3d");
  const auto deadMoney = [](Scenario& s) {
    Personality(s, "Dead Money");
    Facing(s, 600, 2400);
  };
  ExpectTurnRules({"Dead Money aces push on a roll within the gene",
                   deadMoney,
                   {50},
                   "Raise",
                   "",
                   nullptr,
                   10000},
                  "As Ad", "9c 5h 2s 3d");
  ExpectTurnRules({"and call above 90", deadMoney, {91}, "Call", ""}, "As Ad", "9c 5h 2s 3d");
  ExpectTurnRules({"Dead Money jacks call", deadMoney, {}, "Call", ""}, "Js Jd", "9c 5h 2s 3d");
}

// Kings with a nine: tolerance 14 + 4 + 5 = 23 big blinds.
TEST_F(TurnOnePairTest, TopPair) {
  ExpectTurnRules({"after a bet flop a nine kicker calls", Light, {}, "Call", ""}, "Ks 9d",
                  "Kc 7h 2s 3d");
  ExpectTurnRules({"after a checked flop it raises", LightAfterCheckedFlop, {kSize}, "Raise", ""},
                  "Ks 9d", "Kc 7h 2s 3d");
  ExpectTurnRules({"the turn pairing the king: a roll above the gene calls",
                   LightAfterCheckedFlop,
                   {51},
                   "Call",
                   ""},
                  "Ks 9d", "7c 2h 3s Kd");
  ExpectTurnRules({"within it bluffs", LightAfterCheckedFlop, {50, kSize}, "Raise", ""}, "Ks 9d",
                  "7c 2h 3s Kd");
  ExpectTurnRules({"the user's personality folds top pair",
                   [](Scenario& s) {
                     Light(s);
                     Personality(s, "Human Player (you)", 1);
                   },
                   {},
                   "Fold",
                   ""},
                  "Ks 9d", "Kc 7h 2s 3d");
  ExpectTurnRules({"Dead Money calls on a quiet board",
                   [](Scenario& s) { Personality(s, "Dead Money"); },
                   {},
                   "Call",
                   ""},
                  "Ks 9d", "Kc 7h 2s 3d");
}

// Nines under a king.
TEST_F(TurnOnePairTest, BelowTopPair) {
  ExpectTurnRules({"a user who never raises light is not called", [](Scenario&) {}, {}, "Fold", ""},
                  "9s 8d", "Kc 9h 2s 3d");
  ExpectTurnRules({"after a bet flop nines fold", Light, {}, "Fold", ""}, "9s 8d", "Kc 9h 2s 3d");
  ExpectTurnRules(
      {"after a checked flop a roll of 23 bluffs",
       LightAfterCheckedFlop,
       {23, kSize},
       "Raise",
       ": Fighting back against human with using my 'Frequency Bluff' check, based "
       "entirely on how often the human comes over the top of our stabs with less than top "
       "pair (HU:B223)."},
      "9s 8d", "Kc 9h 2s 3d");
  ExpectTurnRules(
      {"24 does not; a second roll of 23 calls",
       LightAfterCheckedFlop,
       {24, 23},
       "Call",
       ": Calling here in fighting back against aggressive human using my 'Frequency "
       "Bluff' check, based entirely on how often the human comes over the top of our stabs "
       "with less than top pair (HU:B9092)."},
      "9s 8d", "Kc 9h 2s 3d");
  ExpectTurnRules({"Dead Money calls the one postflop raise",
                   [](Scenario& s) { Personality(s, "Dead Money"); },
                   {},
                   "Call",
                   ""},
                  "9s 8d", "Kc 9h 2s 3d");
}

}  // namespace
}  // namespace velmora
