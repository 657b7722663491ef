#include <gtest/gtest.h>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "tests/ai_preflop_single_raised/single_raised_spot.h"

namespace velmora {
namespace {

using SpecialRulesTest = SingleRaisedTest;

void SkillLevel(int32_t level) {
  udtPreferences.lngHumanPlayerSkillLevel = level;
}

TEST_F(SpecialRulesTest, ToughSeatsAwayFromTheUserFoldAllButNinesAceKingAndAceQueen) {
  auto atTableTwo = [](const char* cards, int32_t raiser) {
    Scenario s = Raised({.acting = 8, .cards = cards, .raiser = raiser});
    s.table = 2;
    return s;
  };
  Check({"eights fold", atTableTwo("8h 8d", 6), {}, "Fold", 0});
  Check({"nines play the grid", atTableTwo("9h 9d", 6), {}, "Call", 300});
  Check({"A-Q folds to an early raise", atTableTwo("Ah Qd", 5), {}, "Fold", 0});
  Check({"A-Q plays against a middle raise", atTableTwo("Ah Qd", 6), {}, "Call", 300});
  Scenario atTableOne = Raised({.acting = 8, .cards = "8h 8d"});
  Check({"at the user's table eights play", atTableOne, {}, "Call", 300});
}

// The user raises from early position (button on seat 7: seat 1 has code 7) and plays 11 of
// 100 hands; the big blind is seat 9.
TEST_F(SpecialRulesTest, TightUserLayDown) {
  auto tight = [](const char* cards, int32_t button = 7) {
    Scenario s = Raised({.acting = button % 9 + 2, .cards = cards, .raiser = 1, .button = button});
    s.human.lngHumanHandsPlayed = 11;
    s.event.handsDealt = 99;
    return Also(s, [] { SkillLevel(2); });
  };
  Check({"A-Q folds with the note naming it",
         tight("Ah Qd"),
         {},
         "Fold",
         0,
         {"Seat 9: I'm laying down AQ to human's raise because he's playing very tight (85124)."}});
  Check({"K-J folds without a note", tight("Kh Jd"), {}, "Fold", 0});
  Check({"deuces are left to the grid", tight("2h 2d"), {}, "Call", 200});
  Check({"A-K is left to the grid", tight("Ah Kd"), {R(60), 0.0}, "Raise", 800});
  Check({"from late position A-Q is left to the grid", tight("Ah Qd", 1), {0.0}, "Raise", 800});
}

// Button on seat 4: the user (seat 1) has code 4 and acts before seat 3, the cut-off; the
// user once folded tens before the flop.
TEST_F(SpecialRulesTest, PressureValve) {
  auto valve = [](const char* cards) {
    Scenario s = Raised({.acting = 3, .cards = cards, .raiser = 9, .button = 4});
    s.human.dblHumanBestPreflopFold = 110;
    return Also(s, [] { SkillLevel(2); });
  };
  const char* trap =
      "Seat 3: Special: Human Pressure Valve. Human is still live in hand (not necessarily the "
      "raiser), and has shown he will fold big pairs to the second raise, so with AA/KK we're "
      "going to just smooth call the raise to trap (SR:4331)";
  const char* pressure =
      "Seat 3: Special: Human Pressure Valve. Human is still live in hand (not necessarily the "
      "raiser), and has shown he will fold big pairs to the second raise, so we're pressuring "
      "with hands that could flop very big if we're wrong (SR:4332)";
  Check({"kings smooth call", valve("Kh Kd"), {}, "Call", 300, {trap}});
  Check({"fives reraise and plan a bet",
         valve("5h 5d"),
         {0.0, R(70)},
         "Raise",
         900,
         {pressure},
         "BetOutOnFlop"});
  Check({"fives reraise without a plan", valve("5h 5d"), {0.9, R(71)}, "Raise", 1200, {pressure}});
  Check({"suited ten-nine reraises", valve("Th 9h"), {0.0, R(71)}, "Raise", 900, {pressure}});
  Check({"A-K is left to the grid", valve("Ah Kd"), {R(60)}, "Call", 300});
}

// The user raised from early position (code 7) and seat 2 (code 6) called; seat 9 is the big
// blind.
TEST_F(SpecialRulesTest, OrskAssault) {
  auto orsk = [](int32_t stack, const char* gameType = "Tournament") {
    Scenario s = Raised({.acting = 9, .cards = "9h 8d", .raiser = 1, .button = 7, .callers = {2}});
    s.seats[8].stack = stack;
    s.event.gameType = gameType;
    return s;
  };
  const char* note =
      "Seat 9: SPECIAL: Orsk EARLY Human Raiser assault-I have less than 15bb's, the human "
      "raised from EARLY, there is at least 1 raise caller to sandwich him (12223).";
  Check({"15 big blinds shove", orsk(1500), {}, "Raise", 1500, {note}});
  Check({"8 big blinds shove", orsk(800), {}, "Raise", 800, {note}});
  Check({"16 big blinds fold", orsk(1600), {}, "Fold", 0});
  Check({"never in a cash game", orsk(1500, "Cash Game"), {}, "Fold", 0});
}

// The user raised from the button to 300 and seat 8 called; the big blind has 15 big blinds,
// less than 8 x 200, at blind level 6; the user stabs 4 times in 10 chances.
TEST_F(SpecialRulesTest, TamberlinAssault) {
  auto tamberlin = [](int32_t level, int32_t firstBigBlind, const char* gameType = "Tournament") {
    Scenario s = Raised({.acting = 3, .cards = "7h 7d", .raiser = 1, .callers = {8}});
    s.seats[2].stack = 1500;
    s.event.level = level;
    s.event.gameType = gameType;
    s.human.lngHumanStabs = 4;
    s.human.lngHumanStabChances = 9;
    return Also(s, [firstBigBlind] { udtEvent.lngLevelBigBlinds.at(1) = firstBigBlind; });
  };
  const std::vector<std::string> note = {
      "Seat 3: SPECIAL: Tamberlin Human Raiser assault (tourney)-I have less than 8x's the "
      "human's raise, he did not raise from EARLY, and I hold one of very specific hands "
      "(AJ/AQ/AK/77-AA), AND there is at least one raise caller to sandwich him (12034)."};
  Check(
      {"level 6, big blind above ten first big blinds", tamberlin(6, 9), {}, "Raise", 1500, note});
  Check({"big blind exactly ten first big blinds", tamberlin(6, 10), {}, "Call", 200});
  Check({"level 5", tamberlin(5, 9), {}, "Call", 200});
  // Ten first big blinds past 32 bits are compared in 64 bits, not wrapped round.
  Check({"a first big blind of 300,000,000", tamberlin(6, 300000000), {}, "Call", 200});
  // The rule reads no game type: only the level keeps it out of cash games.
  Check({"a cash game at level 6", tamberlin(6, 9, "Cash Game"), {}, "Raise", 1500, note});
}

TEST_F(SpecialRulesTest, RockCode) {
  auto rock = [](const char* cards, int32_t raiseTo) {
    return Raised({.acting = 3, .cards = cards, .raiseTo = raiseTo, .gene = 0});
  };
  const std::vector<std::string> note = {
      "Seat 3: 'Rock' code firing in preflop 'Should I Call a Single Raise'(23233)."};
  Check({"queens reraise", rock("Qh Qd", 300), {0.0}, "Raise", 800, note});
  Check({"A-K folds to 8 big blinds", rock("Ah Kd", 900), {}, "Fold", 0, note});
  Check({"A-K calls 2 big blinds on 36", rock("Ah Kd", 300), {R(36)}, "Call", 200, note});
  Check({"A-K reraises three units on 35", rock("Ah Kd", 300), {R(35)}, "Raise", 1100, note});
  Check({"nines call 4 big blinds", rock("9h 9d", 500), {}, "Call", 400, note});
  Check({"nines fold 4.5 big blinds", rock("9h 9d", 550), {}, "Fold", 0, note});
  Check({"A-Q folds", rock("Ah Qd", 300), {}, "Fold", 0, note});
  Scenario gentle = rock("Ah Kd", 240);  // 1.4 big blinds: not a rock's raise
  Check({"a raise of 1.4 big blinds is not a rock's", gentle, {R(60), 0.0}, "Raise", 620});
}

}  // namespace
}  // namespace velmora
