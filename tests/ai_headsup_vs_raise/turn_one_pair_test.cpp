#include <gtest/gtest.h>

#include <functional>
#include <vector>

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

// The user's preflop re-raise from the other seat, after a checked flop.
void ReraisedPreflopCheckedFlop(Scenario& s) {
  s.preflopRaises = 3;
  After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
  FlopCheckedAround(s);
}

// The overpair and top pair rows facing the user's turn raise: queens over T-7-4-2 (tolerance
// 28 big blinds), kings with a nine over K-7-4-2 (23).
TEST_F(TurnOnePairTest, OverpairAndTopPairRows) {
  const auto plain = RaisedBy(600, 1600);
  const auto light = Then(plain, LightRaises(4));  // 4 of 21
  const char* const dry = "Tc 7h 4s 2d";
  const char* const kingHigh = "Kc 7h 4s 2d";
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"overpair beyond the tolerance at short odds after a bet flop", RaisedBy(2900, 5000), {},
        "Fold", ": Laying down big hand (HU:B23452)."}, "Qs Qd", dry},
      {{"sevens over a low board fold 19 big blinds after a preflop re-raise",
        Then(RaisedBy(1900, 5000), ReraisedPreflopCheckedFlop), {}, "Fold",
        ": Laying down big hand (HU:B23471)."}, "7s 7d", "6c 4h 3s 2d"},
      {{"tens fold 27 big blinds after three raises", Then(RaisedBy(2700, 6000), PostflopRaises(3)),
        {}, "Fold", ": Laying down big hand (HU:B29661)."}, "Ts Td", "9c 7h 4s 2d"},
      {{"overpair on four of a suit folds", plain, {}, "Fold", ""}, "Qs Qd", "Tc 7c 4c 2c"},
      {{"overpair on four in a run folds", plain, {}, "Fold", ""}, "Qs Qd", "Tc 9h 8s 7d"},
      {{"overpair calls a gutshot on the board", plain, {}, "Call", ""}, "Qs Qd", "Jc Th 8s 7d"},
      {{"overpair with 14 big blinds behind pushes",
        Then(plain, [](Scenario& s) { s.seats[1].stack = 1400; }), {}, "Raise", "", nullptr,
        1400}, "Qs Qd", dry},
      {{"overpair raises a user who never raises light", plain, {kSize}, "Raise", ""}, "Qs Qd",
       dry},
      {{"and calls him after two raises", Then(plain, PostflopRaises(2)), {}, "Call", ""},
       "Qs Qd", dry},
      {{"overpair calls a light raiser after two raises", Then(light, PostflopRaises(2)), {},
        "Call", ""}, "Qs Qd", dry},
      {{"overpair raises small on two clubs", light, {kSize}, "Raise", ""}, "Qs Qd",
       "Tc 7c 4s 2d"},
      {{"overpair calls on a rainbow board", light, {}, "Call", ""}, "Qs Qd", dry},
      {{"and raises after a checked flop", Then(light, FlopCheckedAround), {kSize}, "Raise", ""},
       "Qs Qd", dry},
      {{"top pair beyond the tolerance at short odds on three clubs", RaisedBy(2400, 4500), {},
        "Fold", ": Overbet protection: I'm folding Top Pair (HU:B5347)."}, "Ks 9d",
       "Kc 7c 4c 2d"},
      {{"top pair on four of a suit folds", plain, {}, "Fold", ""}, "Ks 9d", "Kc 7c 4c 2c"},
      {{"top pair calls a gutshot on the board", plain, {}, "Call", ""}, "Ks 5d", "Kc Qh Js 9c"},
      {{"and folds it after two raises", Then(plain, PostflopRaises(2)), {}, "Fold",
        ": Laying down big hand (HU:B9276)."}, "Ks 5d", "Kc Qh Js 9c"},
      {{"top pair calls a user who never raises light", plain, {}, "Call", ""}, "Ks 9d",
       kingHigh},
      {{"top pair calls a light raiser", light, {}, "Call", ""}, "Ks 9d", kingHigh},
      {{"and bluffs one who raises light 8 times in 21", Then(plain, LightRaises(8)), {kSize},
        "Raise", ""}, "Ks 9d", kingHigh},
      {{"top aces with a queen raise", light, {kSize}, "Raise", ""}, "As Qd", "Ac 7h 4s 2d"},
      {{"top pair raises after a checked flop", Then(light, FlopCheckedAround), {kSize}, "Raise",
        ""}, "Ks 9d", kingHigh},
      {{"Dead Money top pair calls 8 big blinds on four of a suit", RaisedBy(800, 3000, "Dead Money"),
        {}, "Call", ""}, "Ks 9d", "Kc 7c 4c 2c"},
      {{"Dead Money: 9 are folded", RaisedBy(900, 3000, "Dead Money"), {}, "Fold", ""}, "Ks 9d",
       "Kc 7c 4c 2c"},
      {{"Dead Money: three high cards call within the gene test",
        RaisedBy(600, 1600, "Dead Money"), {}, "Call", ""}, "Ks 9d", "Kc Qh Ts 2d"},
      {{"Dead Money: and fold 18 big blinds", RaisedBy(1800, 4000, "Dead Money"), {}, "Fold", ""},
       "Ks 9d", "Kc Qh Ts 2d"},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpTurnVsRaise");
}

}  // namespace
}  // namespace velmora
