/*
 * Tests the heads-up preflop decision for the spot where the AI limped on the button and the user,
 * in the big blind, raised. Five tests each pass a table of RaiseCase records to RunCases, which
 * hands them to RunRaiseCases along with the decision's name and the ButtonLimpRaised setup. A
 * case fixes the hole cards, the raise total, the stack, table, gene, personality, the user's
 * reads and a scripted list of random draws. It then states the expected action, amount and notes,
 * plus a last count that equals the number of listed draws in every case here. Optional .more
 * callbacks change the Scenario where the plain fields cannot, such as the user's stack, the game
 * type or the level. Reraise amounts follow one rule: the to-call plus a whole number of units, so
 * facing a raise to 300 the usual reraise is 200 + 2 × 300 = 800.
 */
#include <gtest/gtest.h>

#include "ai/headsup/preflop_frame/preflop_plays.h"
#include "tests/ai_headsup_preflop/heads_up_scenarios.h"

namespace velmora {
namespace {

using AfterLimpTest = HeadsUpPreflopTest;

// The button limped and the user's big blind raised to `raiseTo`: the to-call is `raiseTo` -
// 100 and a unit `raiseTo`, at least 200.
void RunCases(const std::vector<RaiseCase>& cases) {
  // All five tables go through this one call, so every case shares the decision name and the
  // ButtonLimpRaised setup. A raise to 260, for example, leaves 160 to call, and the eights
  // reraise to 160 + 2 × 260 = 680. A raise to 1110 leaves 1010 to call, and the tens reraise to
  // 1010 + 2 × 1110 = 3230.
  RunRaiseCases("DecideHeadsUpPreflopVsRaiseAfterLimp", ButtonLimpRaised, cases);
}

// Sets only the hands-dealt count and leaves the user's reads at their defaults. The quindle cases
// and the folds after them depend on this count. The profiler-off case writes the same value
// inline instead, because its lambda must also set lastWord.
void UserHasPlayed30Hands(Scenario& s) {
  // AggressiveUser uses the same count, so the two helpers describe a user with the same length of
  // history and differ only in the reads.
  s.event.handsDealt = 30;
}

// A user who plays most hands and seldom limps, after 30 hands.
void AggressiveUser(Scenario& s) {
  // Matches UserHasPlayed30Hands, so the SA defence cases and the quindle cases see the same
  // number of dealt hands.
  s.event.handsDealt = 30;
  // The record is reset before its one field is set. In the other order the reset would wipe the
  // 24, and the user would fall back to empty reads with no sign of aggression.
  s.human = {};
  // That is about 77 % of hands played. Every SA defence case relies on this. The first one wraps
  // the helper in a lambda so it can also switch the game type to a cash game and show that the
  // shove holds there too.
  s.human.lngHumanHandsPlayed = 24;  // 24 / 31
}

// Expected notes are compared as text, so this string must match what the decision writes
// character for character, spacing and punctuation included. Ace-ten facing a raise to 750 folds
// with it in the general list. The level cases expect it as the first of two notes.
const char* const kBetsizeFold =
    ": Special: Large opening raise by human called for a laydown, possibly of some good "
    "hands,and likely due to betsize (HU:97099)";
// The counterpart for a user read as tight (HumanReads(9, 2)) who makes a large raise. Nines fold
// to 12.1 big blinds (a raise to 1310) but call 12.0 (1300) with another note. Ace-jack folds to
// 6.5 big blinds here, while the general list calls the same raise.
const char* const kTightFold =
    ": Special: Large opening raise by human who doesn't play many hands called for a laydown, "
    "possibly of some good hands (HU:9796)";

// Short stacks, lay-downs and raises above 4.1 big blinds.
TEST_F(AfterLimpTest, ShortStacksLayDownsAndLargeRaises) {
  // clang-format off
  RunCases({
      {.name = "2.5 big blinds shove any hand anywhere", .cards = "7h 2c", .raiseTo = 300, .table = 2, .stack = 250, .expected = {"Raise", 250, {}, 0}},
      {.name = "2.6 big blinds go on", .cards = "7h 2c", .raiseTo = 300, .table = 2, .stack = 260, .expected = {"Fold", 0, {}, 0}},
      {.name = "8 big blinds shove queen-eight", .cards = "Qh 8c", .raiseTo = 300, .stack = 800, .expected = {"Raise", 800, {}, 0}},
      {.name = "not queen-seven", .cards = "Qh 7c", .raiseTo = 300, .stack = 800, .draws = Rolls({50}), .expected = {"Call", 200, {}, 1}},
      {.name = "12.5 big blinds: no band shoves", .cards = "Ah Kc", .raiseTo = 300, .stack = 1250, .draws = Rolls({51}), .expected = {"Call", 200, {}, 1}},
      {.name = "tight user: lay down ten-deuce", .cards = "Th 2c", .raiseTo = 400, .human = HumanReads(7, 2),
       .expected = {"Fold", 0, {Note(": SPECIAL: Tight Human-I am laying down a volatile hand in the face of a raise from this tight human player (HU:4431).")}, 0}},
      {.name = "queen-deuce is kept", .cards = "Qh 2c", .raiseTo = 400, .human = HumanReads(7, 2),
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand(HU:0764b).")}, 0}},
      {.name = "rock lays down nine-five", .cards = "9h 5c", .raiseTo = 300, .gene = 0, .human = HumanReads(13, 2),
       .expected = {"Fold", 0, {Note(": SPECIAL: Rock AI-I am laying down a volatile hand in the face of a raise because I am a Rock (unless human plays more than 80% of hands) (HU:4856).")}, 0}},
      {.name = "but not to 1.5 big blinds", .cards = "9h 5c", .raiseTo = 250, .gene = 0, .human = HumanReads(13, 2), .expected = {"Call", 150, {}, 0}},
      {.name = "tens reraise a user's 10.1", .cards = "Th Tc", .raiseTo = 1110, .draws = {0.1}, .expected = {"Raise", 1010 + 2 * 1110, {}, 1}},
      {.name = "and shove above it", .cards = "Th Tc", .raiseTo = 1120, .expected = {"Raise", 9900, {}, 0}},
      {.name = "tight user's 12.1 folds nines", .cards = "9c 9d", .raiseTo = 1310, .stack = 3000, .human = HumanReads(9, 2), .expected = {"Fold", 0, {Note(kTightFold)}, 0}},
      {.name = "12.0 calls them", .cards = "9c 9d", .raiseTo = 1300, .stack = 3000, .human = HumanReads(9, 2),
       .expected = {"Call", 1200, {Note(": Special: Large opening raise by human who doesn't play many hands met with a call with my own big hand (HU:56009)")}, 0}},
      {.name = "the tight list never calls ace-jack", .cards = "Ah Jc", .raiseTo = 750, .human = HumanReads(9, 2), .expected = {"Fold", 0, {Note(kTightFold)}, 0}},
      {.name = "the general list calls it below 7.1", .cards = "Ah Jc", .raiseTo = 750,
       .expected = {"Call", 650, {Note(": Special: Large opening raise by human met with a call with my own big hand (HU:52119)")}, 0}},
      {.name = "general fold, spelled betsize here", .cards = "Ah Tc", .raiseTo = 750, .expected = {"Fold", 0, {Note(kBetsizeFold)}, 0}},
      // The code of any pair is above 14.12, so the shove catches every pair.
      {.name = "Dead Money shoves any pair", .cards = "5c 5d", .raiseTo = 750, .personality = "Dead Money",
       .expected = {"Raise", 9900, {Note(": Special: Large opening raise by human who doesn't play many hands called for a big response with my own big hand (HU:0126)")}, 0}},
      {.name = "Dead Money calls king-queen at 14", .cards = "Kh Qc", .raiseTo = 1500, .personality = "Dead Money", .stack = 3000,
       .expected = {"Call", 1400, {Note(": Special: Large opening raise by human who doesn't play many hands met with a call with my own big hand (HU:5828)")}, 0}},
      {.name = "and folds it at 14.1", .cards = "Kh Qc", .raiseTo = 1510, .personality = "Dead Money", .stack = 3000,
       .expected = {"Fold", 0, {Note(": Special: Large opening raise by human who doesn't play many hands called for a laydown of some good hands (HU:0116)")}, 0}},
      {.name = "a user's 6.1 is only large: push queen-jack now and then", .cards = "Qh Jc", .raiseTo = 710, .draws = {RndForRoll(5), 0.1},
       .expected = {"Raise", 610 + 3 * 710, {Note(": Special: Large opening raise by human, and occasionally we're going to push him here just to keep him guessing (HU:7890)")}, 2}},
      {.name = "or call it", .cards = "Qh Jc", .raiseTo = 710, .draws = Rolls({6}),
       .expected = {"Call", 610, {Note(": Special: Large opening raise by human, but we've chosen to play it slowly to disguise our hand (HU:7909)")}, 1}},
      {.name = "and fold the rest", .cards = "Th 9c", .raiseTo = 710,
       .expected = {"Fold", 0, {Note(": Special: Large opening raise by human, and there's no point in contesting it without a premium hand--let him fire away (HU:2346)")}, 0}},
      {.name = "Dead Money shoves ace-queen", .cards = "Ah Qc", .raiseTo = 600, .personality = "Dead Money", .gene = 60, .table = 2,
       .expected = {"Raise", 9900, {Note(": Special: Large opening raise by human, we're pushing with big hand (HU:2562)")}, 0}},
      {.name = "calls king-nine", .cards = "Kh 9c", .raiseTo = 600, .personality = "Dead Money", .table = 2,
       .expected = {"Call", 500, {Note(": Special: Large opening raise by human, but we're passively calling with nice hand (HU:7198)")}, 0}},
      {.name = "folds king-eight", .cards = "Kh 8c", .raiseTo = 600, .personality = "Dead Money", .table = 2,
       .expected = {"Fold", 0, {Note(": Special: Large opening raise by human, even DM will shy away from this one without something to build on (HU:2136)")}, 0}},
  });
  // clang-format on
}

// The user shoved 2000 chips behind a raise counted as 3 big blinds.
void UserShovedLate(Scenario& s) {
  // Zero chips behind mark the user as all-in. Because a shove cannot add anything against an
  // empty stack, the pressure case under this setup expects a call of 1900 and not a raise.
  s.seats[0].stack = 0;
  // This is kept apart from raiseTo. The to-call of 1900 still comes from the 2000 total, and only
  // the recorded size of the last raise changes.
  s.lastRaiseSize = 300;
  // The all-in flag lives on the global udtHand, not on the Scenario. That is why it is written
  // inside a lambda stored in lastWord rather than directly in this function.
  s.lastWord = [] { udtHand.booHumanAllIn = true; };
}

const char* const kQuindle =
    ": SPECIAL: Quindle Play (HU): Tight/Tough player reraising human on occasion with any hand "
    "after human raised us after we limped (HU:7231).";
// The band B fold note for a tight read; the band C wording ends in 1164c instead. With 30 hands
// dealt and default reads, 7h 2c facing 2 big blinds folds with this note whenever the quindle
// play is not taken.
const char* const kFewFold =
    ": Human is very tight, I'm tightening up too with mediocre hand (HU:1164b).";

// The plays against the user and the calls of small raises, facing 2 big blinds (band B).
TEST_F(AfterLimpTest, PlaysAgainstTheUser) {
  // clang-format off
  RunCases({
      {.name = "quindle: a tough seat reraises any hand on one roll in eight", .cards = "7h 2c", .raiseTo = 300, .gene = 40, .draws = {0.05, 0.1},
       .expected = {"Raise", 800, {Note(kQuindle)}, 2}, .more = UserHasPlayed30Hands},
      {.name = "the other seven go on", .cards = "7h 2c", .raiseTo = 300, .gene = 40, .draws = {0.125},
       .expected = {"Fold", 0, {Note(kFewFold)}, 1}, .more = UserHasPlayed30Hands},
      {.name = "never with a gene of 50", .cards = "7h 2c", .raiseTo = 300, .gene = 50, .expected = {"Fold", 0, {Note(kFewFold)}, 0}, .more = UserHasPlayed30Hands},
      {.name = "nor with the profiler off", .cards = "7h 2c", .raiseTo = 300, .gene = 40, .expected = {"Fold", 0, {Note(kFewFold)}, 0},
       .more = [](Scenario& s) { s.event.handsDealt = 30; s.lastWord = [] { booDeactivateHumanProfiling = true; }; }},
      {.name = "pressure on a user of 10 big blinds", .cards = "Qh 8c", .raiseTo = 300, .stack = 12000, .draws = Rolls({50}),
       .expected = {"Raise", 12000, {Note(kPressureNote)}, 1}, .more = [](Scenario& s) { s.seats[0].stack = 1000; }},
      {.name = "Dead Money pushes too", .cards = "Qh 8c", .raiseTo = 300, .personality = "Dead Money", .stack = 12000, .draws = Rolls({50}),
       .expected = {"Raise", 12000, {Note(kPressureNote)}, 1}, .more = [](Scenario& s) { s.seats[0].stack = 1000; }},
      {.name = "never in a cash game", .cards = "Qh 8c", .raiseTo = 300, .stack = 12000, .draws = Rolls({50}),
       .expected = {"Call", 200, {}, 1}, .more = [](Scenario& s) { s.seats[0].stack = 1000; s.event.gameType = "Cash Game"; }},
      {.name = "SA defence: aggressive seat shoves queen-ten on 10, in a cash game too", .cards = "Qh Tc", .raiseTo = 300, .personality = "Aggressive", .draws = Rolls({10}),
       .expected = {"Raise", 9900, {Note(": Special: Human SA DEFENSE-Overly aggressive Human (HU:8313)")}, 1},
       .more = [](Scenario& s) { AggressiveUser(s); s.event.gameType = "Cash Game"; }},
      {.name = "reraises on 11", .cards = "Qh Tc", .raiseTo = 300, .personality = "Aggressive", .draws = {RndForRoll(11), 0.1},
       .expected = {"Raise", 800, {Note(": Special: Human SA DEFENSE-Overly aggressive Human (HU:8314)")}, 2}, .more = AggressiveUser},
      {.name = "calls eight-seven", .cards = "8h 7c", .raiseTo = 300, .personality = "Aggressive",
       .expected = {"Call", 200, {Note(": Special: Human SA DEFENSE-Making call to overly aggressive Human (HU:8315)")}, 0}, .more = AggressiveUser},
      // The gene is compared with 0.65 as a number, so a gene of 1 shoves.
      {.name = "a tough seat of gene 1 shoves king-eight on 10", .cards = "Kh 8c", .raiseTo = 300, .gene = 1, .draws = {0.5, RndForRoll(10)},
       .expected = {"Raise", 9900, {Note(": Special: Human SA DEFENSE-Overly aggressive Human (HU:9313)")}, 2}, .more = AggressiveUser},
      {.name = "a rock reraises instead", .cards = "Kh 8c", .raiseTo = 300, .gene = 0, .draws = {0.5, RndForRoll(10), 0.1},
       .expected = {"Raise", 800, {Note(": Special: Human SA DEFENSE-Overly aggressive Human (HU:9314)")}, 3}, .more = AggressiveUser},
      {.name = "calls nine-eight", .cards = "9h 8c", .raiseTo = 300,
       .expected = {"Call", 200, {Note(": Special: Human SA DEFENSE-Making call to overly aggressive Human (HU:9315)")}, 0}, .more = AggressiveUser},
      {.name = "idiot defence calls king-queen", .cards = "Kh Qc", .raiseTo = 2000, .human = WeakAllIns(), .draws = Rolls({51}),
       .expected = {"Call", 1900, {Note(": Idiot Defense: Human is going all-in with less than KQ (on raises larger than 14bb) more than 60% of time(HU:1291).")}, 1},
       .more = UserShovedLate},
      // The user all-in has no chips: the pressure shove leaves as a call.
      {.name = "pressure on an all-in user is a call", .cards = "Kh Qc", .raiseTo = 2000, .human = WeakAllIns(), .draws = Rolls({50}),
       .expected = {"Call", 1900, {Note(kPressureNote)}, 1}, .more = UserShovedLate},
      {.name = "sevens call 1.6", .cards = "7c 7d", .raiseTo = 260, .expected = {"Call", 160, {}, 0}},
      {.name = "eights go on to the grid", .cards = "8c 8d", .raiseTo = 260, .draws = {RndForRoll(90), 0.1}, .expected = {"Raise", 160 + 2 * 260, {}, 2}},
      {.name = "king-deuce calls 1.4", .cards = "Kh 2c", .raiseTo = 240, .expected = {"Call", 140, {}, 0}},
      {.name = "ten-five calls 1.4", .cards = "Th 5c", .raiseTo = 240, .expected = {"Call", 140, {}, 0}},
      {.name = "ten-four does not", .cards = "Th 4c", .raiseTo = 240, .expected = {"Fold", 0, {}, 0}},
      {.name = "the raiser all-in is called", .cards = "7h 2c", .raiseTo = 300, .expected = {"Call", 200, {}, 0},
       .more = [](Scenario& s) { s.seats[0].stack = 0; }},
  });
  // clang-format on
}

// The reads of the user's habits by the band of the raise: 2 big blinds (band B, raise to
// 300) or 3 (band C, raise to 400, a unit of 400).
TEST_F(AfterLimpTest, ReadsOfTheUserByBand) {
  // One record per read, reused so that paired cases differ only in the raise. Running over,
  // ten-nine reraises to 800 against a raise to 300 but only calls 300 against a raise to 400.
  // Each of the two bands writes its own note.
  const HumanProfileRecord runningOver = HumanReads(15, 1);
  // The severe limper splits by band too. Ten-nine calls in band B, including against a raise to
  // 360 (2.6 big blinds), but folds in band C. Jacks reraise in band B, and ace-king reraises in
  // band C to 300 + 2 × 400 = 1100.
  const HumanProfileRecord severeLimper = HumanReads(10, 7);
  // These are the same reads as the tight-user cases in the short-stack table, so both tests
  // exercise one profile. Here ace-king traps with a call on a roll of 15, while eights reraise to
  // 800 on a draw of 0.1.
  const HumanProfileRecord under40 = HumanReads(7, 2);
  // These are also the reads behind kTightFold. In band B, queens trap on a roll of 20 but reraise
  // on 21, where the second draw of 0.1 sets the size at 800. In band C they always reraise to
  // 1100.
  const HumanProfileRecord under50 = HumanReads(9, 2);
  // clang-format off
  RunCases({
      {.name = "running over: band B reraises ten-nine", .cards = "Th 9c", .raiseTo = 300, .human = runningOver, .draws = {0.1},
       .expected = {"Raise", 800, {Note(": Human trying to run over table, we're playing larger pots with our big hands(HU:8570b).")}, 1}},
      {.name = "band C calls it", .cards = "Th 9c", .raiseTo = 400, .human = runningOver,
       .expected = {"Call", 300, {Note(": Human trying to run over table, we're playing larger pots with our decent hands(HU:8570c).")}, 0}},
      {.name = "severe limper: band B reraises jacks", .cards = "Jh Jc", .raiseTo = 300, .human = severeLimper, .draws = {0.1},
       .expected = {"Raise", 800, {Note(": Human is a severe limper and is suddenly raising, but we have a premium hand to get involved with (HU:2331b).")}, 1}},
      {.name = "band C reraises ace-king", .cards = "Ah Kc", .raiseTo = 400, .human = severeLimper, .draws = {0.1},
       .expected = {"Raise", 1100, {Note(": Human is a severe limper and is suddenly raising, but we have a premium hand to get involved with (HU:2331c).")}, 1}},
      {.name = "band B calls ten-nine", .cards = "Th 9c", .raiseTo = 300, .human = severeLimper,
       .expected = {"Call", 200, {Note(": Human is a severe limper and is suddenly raising, but we have a quality hand to see a flop (HU:1210b).")}, 0}},
      {.name = "band C folds it", .cards = "Th 9c", .raiseTo = 400, .human = severeLimper,
       .expected = {"Fold", 0, {Note(": Human is a severe limper and is suddenly raising, I'm getting away from mediocre hand (HU:0429c).")}, 0}},
      {.name = "band C calls king-jack", .cards = "Kh Jc", .raiseTo = 400, .human = severeLimper,
       .expected = {"Call", 300, {Note(": Human is a severe limper and is suddenly raising, but we have a quality hand to see a flop (HU:1210c).")}, 0}},
      {.name = "band B folds nine-four", .cards = "9h 4c", .raiseTo = 300, .human = severeLimper,
       .expected = {"Fold", 0, {Note(": Human is a severe limper and is suddenly raising, I'm getting away from mediocre hand (HU:0429b).")}, 0}},
      {.name = "under 40 %: trap ace-king on 15", .cards = "Ah Kc", .raiseTo = 300, .human = under40, .draws = Rolls({15}),
       .expected = {"Call", 200, {Note(": Human plays WAY too few hands (<40%), we're occasionally calling to trap with big hands, but not too often since he's claiming he has something (HU:819b).")}, 1}},
      {.name = "reraise eights", .cards = "8c 8d", .raiseTo = 300, .human = under40, .draws = {0.1},
       .expected = {"Raise", 800, {Note(": Human is very tight, but we have a premium hand to get involved with (HU:2041b).")}, 1}},
      {.name = "band C calls king-jack", .cards = "Kh Jc", .raiseTo = 400, .human = under40,
       .expected = {"Call", 300, {Note(": Human is very tight, but we have a quality hand to see a flop(HU:9284b).")}, 0}},
      {.name = "band B folds ten-eight", .cards = "Th 8c", .raiseTo = 300, .human = under40,
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand(HU:0764b).")}, 0}},
      {.name = "45 %: band B traps queens on 20", .cards = "Qh Qc", .raiseTo = 300, .human = under50, .draws = Rolls({20}),
       .expected = {"Call", 200, {Note(": Human plays WAY too few hands (<50%), we're occasionally calling to trap with big hands, but not too often since he's claiming he has something (HU:8221b).")}, 1}},
      {.name = "and reraises them on 21", .cards = "Qh Qc", .raiseTo = 300, .human = under50, .draws = {RndForRoll(21), 0.1},
       .expected = {"Raise", 800, {Note(": Human is very tight, but we have a premium hand to get involved with (HU:2841b).")}, 2}},
      {.name = "reraises king-queen", .cards = "Kh Qc", .raiseTo = 300, .human = under50, .draws = {0.1},
       .expected = {"Raise", 800, {Note(": Human is very tight, but we have a premium hand to get involved with (HU:2841b).")}, 1}},
      {.name = "band C always reraises queens", .cards = "Qh Qc", .raiseTo = 400, .human = under50, .draws = {0.1},
       .expected = {"Raise", 1100, {Note(": Human is very tight, but we have a premium hand to get involved with (HU:2841c).")}, 1}},
      {.name = "and calls king-queen", .cards = "Kh Qc", .raiseTo = 400, .human = under50,
       .expected = {"Call", 300, {Note(": Human is very tight, but we have a quality hand to see a flop (HU:9294c).")}, 0}},
      {.name = "band B calls king-seven", .cards = "Kh 7c", .raiseTo = 300, .human = under50,
       .expected = {"Call", 200, {Note(": Human is very tight, but we have a quality hand to see a flop (HU:9294b).")}, 0}},
      {.name = "band C folds it", .cards = "Kh 7c", .raiseTo = 400, .human = under50,
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand (HU:1164c).")}, 0}},
      {.name = "band B folds nine-four", .cards = "9h 4c", .raiseTo = 300, .human = under50, .expected = {"Fold", 0, {Note(kFewFold)}, 0}},
      {.name = "small ball: suited nine-five against 1.6", .cards = "9h 5h", .raiseTo = 260, .stack = 2800,
       .expected = {"Call", 160, {Note(": Small Ball (Vorrel) ... Human is making a minimal raise, allowing us to gamble a little with undeveloped hands that could turn into monsters (ie. midlevel 3 gapped connectors). Making call here (HU:8088b).")}, 0}},
      {.name = "2.6 big blinds is band B", .cards = "Th 9c", .raiseTo = 360, .human = severeLimper,
       .expected = {"Call", 260, {Note(": Human is a severe limper and is suddenly raising, but we have a quality hand to see a flop (HU:1210b).")}, 0}},
  });
  // clang-format on
}

// The grids away from table 1, with 20 big blinds: grid B facing 2 big blinds (a unit of 300),
// grid C facing 3 (a unit of 400), the Dead Money grid facing 2.
TEST_F(AfterLimpTest, HandClassGrids) {
  // clang-format off
  RunCases({
      {.name = "B: eights call above 90", .cards = "8c 8d", .raiseTo = 300, .table = 2, .stack = 2000, .draws = Rolls({91}), .expected = {"Call", 200, {}, 1}},
      {.name = "B: aggressive eights reraise", .cards = "8c 8d", .raiseTo = 300, .personality = "Aggressive", .table = 2, .stack = 2000, .draws = {RndForRoll(91), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "B: fives reraise on 40", .cards = "5c 5d", .raiseTo = 300, .table = 2, .stack = 2000, .draws = {RndForRoll(40), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "B: fives call on 41", .cards = "5c 5d", .raiseTo = 300, .table = 2, .stack = 2000, .draws = Rolls({41}), .expected = {"Call", 200, {}, 1}},
      {.name = "B: aggressive fives reraise on 100", .cards = "5c 5d", .raiseTo = 300, .personality = "Aggressive", .table = 2, .stack = 2000, .draws = {RndForRoll(100), 0.9}, .expected = {"Raise", 1100, {}, 2}},
      {.name = "B: ace-king of gene 30 reraises on 30", .cards = "Ah Kc", .raiseTo = 300, .gene = 30, .table = 2, .stack = 2000, .draws = {RndForRoll(30), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "B: and calls on 31", .cards = "Ah Kc", .raiseTo = 300, .gene = 30, .table = 2, .stack = 2000, .draws = Rolls({31}), .expected = {"Call", 200, {}, 1}},
      {.name = "B: king-jack reraises on 15", .cards = "Kh Jc", .raiseTo = 300, .table = 2, .stack = 2000, .draws = {RndForRoll(15), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "B: ace-deuce calls on 16", .cards = "Ah 2c", .raiseTo = 300, .table = 2, .stack = 2000, .draws = Rolls({16}), .expected = {"Call", 200, {}, 1}},
      {.name = "B: nine-seven reraises on 5", .cards = "9h 7c", .raiseTo = 300, .table = 2, .stack = 2000, .draws = {RndForRoll(5), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "B: seven-six connects, calls on 6", .cards = "7h 6c", .raiseTo = 300, .table = 2, .stack = 2000, .draws = Rolls({6}), .expected = {"Call", 200, {}, 1}},
      {.name = "B: suited jack-six calls", .cards = "Jh 6h", .raiseTo = 300, .table = 2, .stack = 2000, .expected = {"Call", 200, {}, 0}},
      {.name = "B: six-five calls 1.5", .cards = "6h 5c", .raiseTo = 250, .table = 2, .stack = 2000, .expected = {"Call", 150, {}, 0}},
      {.name = "B: and folds to 1.6", .cards = "6h 5c", .raiseTo = 260, .table = 2, .stack = 2000, .expected = {"Fold", 0, {}, 0}},
      {.name = "B: nine-five calls 1.5", .cards = "9h 5c", .raiseTo = 250, .table = 2, .stack = 2000, .expected = {"Call", 150, {}, 0}},
      {.name = "B: not with 14 big blinds", .cards = "9h 5c", .raiseTo = 250, .table = 2, .stack = 1400, .expected = {"Fold", 0, {}, 0}},
      {.name = "B: suited queen-deuce calls 1.5", .cards = "Qh 2h", .raiseTo = 250, .table = 2, .stack = 2000, .expected = {"Call", 150, {}, 0}},
      {.name = "B: six-deuce calls 1.5", .cards = "6h 2c", .raiseTo = 250, .table = 2, .stack = 2000, .expected = {"Call", 150, {}, 0}},
      {.name = "B: nine-deuce folds 1.5", .cards = "9h 2c", .raiseTo = 250, .table = 2, .stack = 2000, .expected = {"Fold", 0, {}, 0}},
      {.name = "C: eights reraise on 80", .cards = "8c 8d", .raiseTo = 400, .table = 2, .stack = 2000, .draws = {RndForRoll(80), 0.1}, .expected = {"Raise", 1100, {}, 2}},
      {.name = "C: and call on 81", .cards = "8c 8d", .raiseTo = 400, .table = 2, .stack = 2000, .draws = Rolls({81}), .expected = {"Call", 300, {}, 1}},
      {.name = "C: aggressive eights reraise on 81", .cards = "8c 8d", .raiseTo = 400, .personality = "Aggressive", .table = 2, .stack = 2000, .draws = {RndForRoll(81), 0.1}, .expected = {"Raise", 1100, {}, 2}},
      {.name = "C: fives always call", .cards = "5c 5d", .raiseTo = 400, .table = 2, .stack = 2000, .expected = {"Call", 300, {}, 0}},
      {.name = "C: ace-ten reraises on 15", .cards = "Ah Tc", .raiseTo = 400, .table = 2, .stack = 2000, .draws = {RndForRoll(15), 0.1}, .expected = {"Raise", 1100, {}, 2}},
      {.name = "C: king-queen calls on 16", .cards = "Kh Qc", .raiseTo = 400, .table = 2, .stack = 2000, .draws = Rolls({16}), .expected = {"Call", 300, {}, 1}},
      {.name = "C: king-jack reraises on 5", .cards = "Kh Jc", .raiseTo = 400, .table = 2, .stack = 2000, .draws = {RndForRoll(5), 0.1}, .expected = {"Raise", 1100, {}, 2}},
      {.name = "C: ten-nine calls on 6", .cards = "Th 9c", .raiseTo = 400, .table = 2, .stack = 2000, .draws = Rolls({6}), .expected = {"Call", 300, {}, 1}},
      {.name = "C: nine-eight folds", .cards = "9h 8c", .raiseTo = 400, .table = 2, .stack = 2000, .expected = {"Fold", 0, {}, 0}},
      {.name = "DM: sixes shove on 15", .cards = "6c 6d", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .draws = Rolls({15}), .expected = {"Raise", 2000, {}, 1}},
      {.name = "DM: reraise on 70", .cards = "6c 6d", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .draws = {RndForRoll(70), 0.9}, .expected = {"Raise", 1100, {}, 2}},
      {.name = "DM: ace-king calls on 71", .cards = "Ah Kc", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .draws = Rolls({71}), .expected = {"Call", 200, {}, 1}},
      {.name = "DM: fives always reraise", .cards = "5c 5d", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .draws = {0.1}, .expected = {"Raise", 500, {}, 1}},
      {.name = "DM: ace-queen reraises", .cards = "Ah Qc", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .draws = {0.1}, .expected = {"Raise", 500, {}, 1}},
      {.name = "DM: queen-ten calls", .cards = "Qh Tc", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .expected = {"Call", 200, {}, 0}},
      {.name = "DM: ten-nine calls", .cards = "Th 9c", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .expected = {"Call", 200, {}, 0}},
      {.name = "DM: suited eight-five calls", .cards = "8h 5h", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .expected = {"Call", 200, {}, 0}},
      {.name = "DM: suited jack-seven calls", .cards = "Jh 7h", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .expected = {"Call", 200, {}, 0}},
      {.name = "DM: nine-deuce folds", .cards = "9h 2c", .raiseTo = 300, .personality = "Dead Money", .table = 2, .stack = 2000, .expected = {"Fold", 0, {}, 0}},
  });
  // clang-format on
}

// This note follows kBetsizeFold in the expected list. At level 12 the fold note is still written,
// then this one, and the action becomes a shove of the whole stack. Facing a raise to 800 with 13
// big blinds, king-queen raises 1300. At level 11 it keeps the fold and only the first note.
const char* const kBlindsTooLarge =
    ": Special: The blinds are too large so I can't lay down big hand to any conditions. "
    "Impending fold to an All-in (HU:8765).";

// Covers three exits: the level-12 override of a large-raise fold, the call of a minimal raise,
// and the step that turns a reraise into an all-in once it reaches 85 % of the stack. Facing a
// raise to 1110, the reraise is 1010 + 2 × 1110 = 3230, exactly 85 % of 3800, so all 3800 go in.
// With 3802 the limit is 3231.7, and 3230 stays a reraise. When the user is all-in, the same
// reraise leaves as a call of 1010.
TEST_F(AfterLimpTest, PassesOverPendingFoldAndExit) {
  // Returns a separate setup for each level. The inner lambda captures n by value because it
  // outlives the call that made it, and a reference capture would dangle.
  auto level = [](int32_t n) { return [n](Scenario& s) { s.event.level = n; }; };
  // Needed for the minimal-raise call. King-deuce calls 190 against this user, but folds against
  // default reads, and folds again with only 17 big blinds even against this user.
  const HumanProfileRecord seldomLimps = HumanReads(14, 1);
  // clang-format off
  RunCases({
      {.name = "level 12: king-queen with 13 big blinds shoves instead", .cards = "Kh Qc", .raiseTo = 800, .stack = 1300,
       .expected = {"Raise", 1300, {Note(kBetsizeFold), Note(kBlindsTooLarge)}, 0}, .more = level(12)},
      {.name = "level 11 keeps the fold", .cards = "Kh Qc", .raiseTo = 800, .stack = 1300, .expected = {"Fold", 0, {Note(kBetsizeFold)}, 0}, .more = level(11)},
      {.name = "ace-queen with 30 big blinds shoves", .cards = "Ah Qc", .raiseTo = 1000, .stack = 3000,
       .expected = {"Raise", 3000, {Note(kBetsizeFold), Note(kBlindsTooLarge)}, 0}, .more = level(12)},
      {.name = "king-jack with 30 keeps the fold", .cards = "Kh Jc", .raiseTo = 1000, .stack = 3000, .expected = {"Fold", 0, {Note(kBetsizeFold)}, 0}, .more = level(12)},
      {.name = "minimal raise: king-deuce calls 1.9", .cards = "Kh 2c", .raiseTo = 290, .human = seldomLimps,
       .expected = {"Call", 190, {Note(": Special: The raise is minimal (after we limped), so we can call with many hands, since we also have position (HU:9881).")}, 0}},
      {.name = "not with 17 big blinds", .cards = "Kh 2c", .raiseTo = 290, .stack = 1700, .human = seldomLimps, .expected = {"Fold", 0, {}, 0}},
      {.name = "not against a user who limps a fifth of his pots", .cards = "Kh 2c", .raiseTo = 290, .expected = {"Fold", 0, {}, 0}},
      {.name = "a reraise of the whole 85 % goes all-in", .cards = "Th Tc", .raiseTo = 1110, .stack = 3800, .draws = {0.1}, .expected = {"Raise", 3800, {}, 1}},
      {.name = "one chip short of it stays a reraise", .cards = "Th Tc", .raiseTo = 1110, .stack = 3802, .draws = {0.1}, .expected = {"Raise", 3230, {}, 1}},
      {.name = "the user all-in: a reraise leaves as a call", .cards = "Th Tc", .raiseTo = 1110, .draws = {0.1}, .expected = {"Call", 1010, {}, 1},
       .more = [](Scenario& s) { s.seats[0].stack = 0; }},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
