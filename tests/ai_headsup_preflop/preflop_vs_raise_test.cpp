/*
 * Drives the big blind's preflop decision against a single raise through tables of cases. The
 * tests are grouped by the branch each case reaches: large raises and short stacks, reads of the
 * user, the closing grids away from table 1, and the pass that rewrites a pending fold at high
 * blind levels. Each case gives hole cards, the raise-to amount and an optional stack,
 * personality, gene, table, profile, random draws and a .more hook that edits the built Scenario.
 * It also gives the expected action, chip amount, notes and a count, and in every case here that
 * count equals the number of draws supplied.
 */
#include <gtest/gtest.h>

#include "ai/headsup/preflop_frame/preflop_plays.h"
#include "tests/ai_headsup_preflop/heads_up_scenarios.h"

namespace velmora {
namespace {

using VsRaiseTest = HeadsUpPreflopTest;

// Label handed to RunRaiseCases with every table in this file; it names the decision these cases
// exercise, while the reraise tests pass their own string.
const char* const kVsRaise = "DecideHeadsUpPreflopVsRaise";

// Shared entry for all four tests, so every case starts from the Scenario that BigBlindFacesRaise
// builds. In every case here, an expected call is the raise-to amount less 100. A raise to 300
// leaves 200 to call. A raise to 1110 leaves 1010, the 10.1 big blinds named in the tens case, and
// 1120 leaves 10.2, where tens switch from a reraise to a shove.
void RunCases(const std::vector<RaiseCase>& cases) {
  // The label and builder are fixed here, so a test that needs a different starting point must
  // edit the Scenario through .more. ReadsOfTheUser does this to set the raiser's stack, the
  // user's profile and the globals set in lastWord.
  RunRaiseCases(kVsRaise, BigBlindFacesRaise, cases);
}

// Builds the profile of a user who opens oversized, with 10 oversized opening raises, weakOf11 of
// them below king-queen. Its one caller passes 6 and expects the note's 55% rate along with a
// shove of eights against a raise to 1620. The large-raise remainder in DefaultGrids folds eights
// at that same 1620, where no profile is set.
HumanProfileRecord OversizedRaiser(int32_t weakOf11) {
  // Starts from QuietHuman so every other counter keeps that profile's values, and only the two
  // oversized-open counters below steer the decision.
  HumanProfileRecord h = QuietHuman();
  h.lngHumanOversizedOpenRaises = 10;
  // The weak count comes from the caller, so one builder can describe any rate of weak oversized
  // opens against the fixed total of 10.
  h.lngHumanOversizedOpenRaisesBelowKQ = weakOf11;
  return h;
}

// Short stacks, lay-downs and raises above 4.1 big blinds.
TEST_F(VsRaiseTest, ShortStacksLayDownsAndLargeRaises) {
  // clang-format off
  RunCases({
      {.name = "two and a half big blinds shove", .cards = "7h 2c", .raiseTo = 300, .stack = 250,
       .expected = {"Raise", 250, {}, 0}},
      {.name = "four big blinds shove eight-seven", .cards = "8h 7c", .raiseTo = 300, .stack = 400,
       .expected = {"Raise", 400, {}, 0}},
      {.name = "tight user: lay down nine-five", .cards = "9h 5c", .raiseTo = 300,
       .human = HumanReads(7, 2), .expected = {"Fold", 0, {Note(": SPECIAL: Tight Human-I am "
       "laying down a volatile hand in the face of a raise from this tight human player "
       "(HU:6431).")}, 0}},
      {.name = "rock lays down nine-five", .cards = "9h 5c", .raiseTo = 300, .gene = 0,
       .human = HumanReads(13, 2), .expected = {"Fold", 0, {Note(": SPECIAL: Rock AI-I am laying down a volatile hand in the "
       "face of a raise because I am a Rock (unless human plays more than 80% of hands) "
       "(HU:6856).")}, 0}},
      {.name = "tens reraise 10.1 big blinds", .cards = "Th Tc", .raiseTo = 1110, .draws = {0.1},
       .expected = {"Raise", 1010 + 2 * 1110, {}, 1}},
      {.name = "and shove 10.2", .cards = "Th Tc", .raiseTo = 1120,
       .expected = {"Raise", 9900, {}, 0}},
      {.name = "ace-king calls the general list", .cards = "Ah Kc", .raiseTo = 1300,
       .expected = {"Call", 1200, {Note(": Special: Large opening raise by human met with a call "
       "with my own big hand (HU:52119)")}, 0}},
      {.name = "a tight user's 10.1 is too much", .cards = "Ah Kc", .raiseTo = 1110,
       .human = HumanReads(9, 2), .expected = {"Fold", 0, {Note(": Special: Large opening raise by "
       "human who doesn't play many hands called for a laydown, possibly of some good hands "
       "(HU:9796)")}, 0}},
      {.name = "general fold", .cards = "Ah Tc", .raiseTo = 600,
       .expected = {"Fold", 0, {Note(": Special: Large opening raise by human called for a "
       "laydown, possibly of some good hands,and likely due to betsaize (HU:97099)")}, 0}},
      {.name = "oversized raiser meets eights", .cards = "8c 8d", .raiseTo = 1620,
       .human = OversizedRaiser(6), .expected = {"Raise", 9900, {Note(": Making a preflop move "
       "against a human raiser who makes oversized initial raises 55% of the time, with hands "
       "lower than KQ, based on quality of my hand (HU:7642).")}, 0}},
      {.name = "Dead Money shoves ace-queen", .cards = "Ah Qc", .raiseTo = 600,
       .personality = "Dead Money", .expected = {"Raise", 9900, {Note(": Special: Large opening "
       "raise by human who doesn't play many hands called for a big response with my own big "
       "hand (HU:0126)")}, 0}},
      // The code of any pair is above 14.12, so the shove catches every pair.
      {.name = "and any pair", .cards = "5c 5d", .raiseTo = 600, .personality = "Dead Money",
       .expected = {"Raise", 9900, {Note(": Special: Large opening raise by human who doesn't play "
       "many hands called for a big response with my own big hand (HU:0126)")}, 0}},
      {.name = "Dead Money calls ace-jack below 18.1", .cards = "Ah Jc", .raiseTo = 1900,
       .personality = "Dead Money", .expected = {"Call", 1800, {Note(": Special: Large opening "
       "raise by human who doesn't play many hands met with a call with my own big hand "
       "(HU:5828)")}, 0}},
      {.name = "but folds it to 18.1", .cards = "Ah Jc", .raiseTo = 1910,
       .personality = "Dead Money", .expected = {"Fold", 0, {Note(": Special: Large opening raise "
       "by human who doesn't play many hands called for a laydown of some good hands "
       "(HU:0116)")}, 0}},
      {.name = "another seat's raise: push queen-jack now and then", .cards = "Qh Jc",
       .raiseTo = 600, .table = 2, .draws = {RndForRoll(5), 0.1}, .expected = {"Raise", 1700,
       {Note(": Special: Larger than normal opening raise by human, and occasionally we're going "
       "to push him here just to keep him guessing (HU:7890)")}, 2}},
      {.name = "or call it", .cards = "Qh Jc", .raiseTo = 600, .table = 2, .draws = Rolls({6}),
       .expected = {"Call", 500, {Note(": Special: Large opening raise by human, but we've chosen "
       "to play it slowly to disguise our hand (HU:7909)")}, 1}},
      {.name = "and fold the rest", .cards = "Th 9c", .raiseTo = 600, .table = 2,
       .expected = {"Fold", 0, {Note(": Special: Large opening raise by human, and there's no "
       "point in contesting it without a premium hand--let him fire away (HU:2346)")}, 0}},
      {.name = "Dead Money pushes ace-queen", .cards = "Ah Qc", .raiseTo = 600,
       .personality = "Dead Money", .gene = 60, .table = 2, .draws = {0.1},
       .expected = {"Raise", 1100, {Note(": Special: Large opening raise by human, we're pushing "
       "with big hand (HU:2562)")}, 1}},
      {.name = "calls king-nine", .cards = "Kh 9c", .raiseTo = 600, .personality = "Dead Money",
       .table = 2, .expected = {"Call", 500, {Note(": Special: Large opening raise by human, but "
       "we're passively calling with nice hand (HU:7198)")}, 0}},
      {.name = "folds king-eight", .cards = "Kh 8c", .raiseTo = 600, .personality = "Dead Money",
       .table = 2, .expected = {"Fold", 0, {Note(": Special: Large opening raise by human, even "
       "DM will shy away from this one without something to build on (HU:2136)")}, 0}},
  });
  // clang-format on
}

// Note shared by the two cases that end in an SA-defence call: eight-seven from an Aggressive seat
// and nine-eight from the default seat. Both face a raise to 300 and call 200.
const char* const kSaCall =
    ": Special: Human SA DEFENSE-Making call to overly aggressive Human (HU:5315)";

// A user who plays most hands and seldom limps, after 30 hands.
void AggressiveUser(Scenario& s) {
  // Thirty dealt hands give the measure that hands played is read against. Cases using this helper
  // expect SA-defence notes, but the case that also sets booDeactivateHumanProfiling expects a
  // different note for the same user.
  s.event.handsDealt = 30;
  // Zeroes every profile field first, so limps and all other counts are 0 and only hands played
  // carries a read. No case that uses this helper sets a .human of its own.
  s.human = {};
  // 24 of 31 is about 77%, the rate that marks this user as playing most hands.
  s.human.lngHumanHandsPlayed = 24;  // 24 / 31
}

// The reads of the user at table 1, facing a raise to 300 (2 big blinds).
TEST_F(VsRaiseTest, ReadsOfTheUser) {
  // clang-format off
  RunCases({
      {.name = "pressure on 12 big blinds", .cards = "Qh Tc", .raiseTo = 300, .stack = 10000,
       .draws = Rolls({50}), .expected = {"Raise", 10000, {Note(kPressureNote)}, 1},
       .more = [](Scenario& s) { s.seats[0].stack = 1200; }},
      {.name = "SA defence: aggressive seat reraises queen-ten", .cards = "Qh Tc", .raiseTo = 300,
       .personality = "Aggressive", .draws = {0.1}, .expected = {"Raise", 800, {Note(": Special: "
       "Human SA DEFENSE-Reraising overly aggressive Human (HU:5314)")}, 1}, .more = AggressiveUser},
      {.name = "and calls eight-seven", .cards = "8h 7c", .raiseTo = 300, .personality = "Aggressive",
       .expected = {"Call", 200, {Note(kSaCall)}, 0}, .more = AggressiveUser},
      {.name = "tough seat covering the user shoves on 10", .cards = "Kh 8c", .raiseTo = 300,
       .stack = 9900, .draws = Rolls({10}), .expected = {"Raise", 9900, {Note(": Special: Human SA "
       "DEFENSE-Overly aggressive Human (HU:5313)")}, 1}, .more = AggressiveUser},
      {.name = "otherwise reraises", .cards = "Kh 8c", .raiseTo = 300, .draws = {RndForRoll(11), 0.1},
       .expected = {"Raise", 800, {Note(": Special: Human SA DEFENSE-Overly aggressive Human "
       "(HU:5314)")}, 2}, .more = AggressiveUser},
      {.name = "a rock never shoves", .cards = "Kh 8c", .raiseTo = 300, .gene = 0,
       .draws = {RndForRoll(10), 0.1}, .expected = {"Raise", 800, {Note(": Special: Human SA "
       "DEFENSE-Overly aggressive Human (HU:5314)")}, 2}, .more = AggressiveUser},
      {.name = "tough seat calls nine-eight", .cards = "9h 8c", .raiseTo = 300,
       .expected = {"Call", 200, {Note(kSaCall)}, 0}, .more = AggressiveUser},
      {.name = "not with the profiler off", .cards = "Th 9c", .raiseTo = 300, .draws = {0.1},
       .expected = {"Raise", 800, {Note(": Human trying to run over table, we're playing larger pots "
       "with our big hands(HU:8570).")}, 1},
       .more = [](Scenario& s) { AggressiveUser(s); s.lastWord = [] { booDeactivateHumanProfiling = true; }; }},
      {.name = "idiot defence calls an all-in with eights", .cards = "8c 8d", .raiseTo = 2000,
       .human = WeakAllIns(), .draws = Rolls({51}), .expected = {"Call", 1900, {Note(": Idiot "
       "Defense: Human is going all-in with less than KQ (on raises larger than 14bb) more than "
       "60% of time(HU:1291).")}, 1},
       .more = [](Scenario& s) { s.seats[0].stack = 0; s.lastWord = [] { udtHand.booHumanAllIn = true; }; }},
      {.name = "raiser all-in: call", .cards = "7h 2c", .raiseTo = 300, .expected = {"Call", 200, {}, 0},
       .more = [](Scenario& s) { s.seats[0].stack = 0; }},
      {.name = "severe limper raising: reraise jacks", .cards = "Jh Jc", .raiseTo = 300,
       .human = HumanReads(10, 7), .draws = {0.1}, .expected = {"Raise", 800, {Note(": Human is a "
       "severe limper and is suddenly raising, but we have a premium hand to get involved with "
       "(HU:2331).")}, 1}},
      {.name = "call king-ten", .cards = "Kh Tc", .raiseTo = 300, .human = HumanReads(10, 7),
       .expected = {"Call", 200, {Note(": Human is a severe limper and is suddenly raising, but we "
       "have a quality hand to see a flop (HU:1210).")}, 0}},
      {.name = "fold nine-four", .cards = "9h 4c", .raiseTo = 300, .human = HumanReads(10, 7),
       .expected = {"Fold", 0, {Note(": Human is a severe limper and is suddenly raising, I'm "
       "getting away from mediocre hand (HU:0429).")}, 0}},
      {.name = "very tight user: trap queens on 15", .cards = "Qh Qc", .raiseTo = 300,
       .human = HumanReads(9, 3), .draws = Rolls({15}), .expected = {"Call", 200, {Note(": Human "
       "plays WAY too few hands (<50%), we're occasionally calling to trap with big hands, but not "
       "too often since he's claiming he has something (HU:8192).")}, 1}},
      {.name = "reraise them on 16", .cards = "Qh Qc", .raiseTo = 300, .human = HumanReads(9, 3),
       .draws = {RndForRoll(16), 0.1}, .expected = {"Raise", 800, {Note(": Human is very tight, "
       "but we have a premium hand to get involved with (HU:2041).")}, 2}},
      {.name = "call king-ten", .cards = "Kh Tc", .raiseTo = 300, .human = HumanReads(9, 3),
       .expected = {"Call", 200, {Note(": Human is very tight, but we have a quality hand to see a "
       "flop(HU:9284).")}, 0}},
      {.name = "fold nine-four", .cards = "9h 4c", .raiseTo = 300, .human = HumanReads(9, 3),
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre "
       "hand(HU:0764).")}, 0}},
      {.name = "tight user: trap ace-king on 20", .cards = "Ah Kc", .raiseTo = 300,
       .human = HumanReads(11, 3), .draws = Rolls({20}), .expected = {"Call", 200, {Note(": Human "
       "plays WAY too few hands (<60%), we're occasionally calling to trap with big hands, but not "
       "too often since he's claiming he has something (HU:8221).")}, 1}},
      {.name = "reraise ace-jack", .cards = "Ah Jc", .raiseTo = 300, .human = HumanReads(11, 3),
       .draws = {0.1}, .expected = {"Raise", 800, {Note(": Human is very tight, but we have a "
       "premium hand to get involved with (HU:2841).")}, 1}},
      {.name = "call king-eight", .cards = "Kh 8c", .raiseTo = 300, .human = HumanReads(11, 3),
       .expected = {"Call", 200, {Note(": Human is pretty tight, but we have a quality hand to see "
       "a flop (HU:9294).")}, 0}},
      {.name = "fold nine-four", .cards = "9h 4c", .raiseTo = 300, .human = HumanReads(11, 3),
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre "
       "hand (HU:1164).")}, 0}},
      {.name = "small ball: suited nine-five against 1.6", .cards = "9h 5h", .raiseTo = 260,
       .stack = 2800, .expected = {"Call", 160, {Note(": Small Ball (Vorrel) ... Human is making a "
       "minimal raise, allowing us to gamble a little with undeveloped hands that could turn into "
       "monsters (ie. midlevel 3 gapped connectors) (HU:8088).")}, 0}},
      {.name = "not suited nine-four", .cards = "9h 4h", .raiseTo = 260, .stack = 2800,
       .expected = {"Fold", 0, {}, 0}},
  });
  // clang-format on
}

// The closing grids, away from table 1, facing a raise to 300 (2 big blinds; a unit is 300).
TEST_F(VsRaiseTest, DefaultGrids) {
  // clang-format off
  RunCases({
      {.name = "eights call above 90", .cards = "8c 8d", .raiseTo = 300, .table = 2, .draws = Rolls({91}), .expected = {"Call", 200, {}, 1}},
      {.name = "eights reraise", .cards = "8c 8d", .raiseTo = 300, .table = 2, .draws = {RndForRoll(90), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "aggressive eights reraise", .cards = "8c 8d", .raiseTo = 300, .personality = "Aggressive", .table = 2, .draws = {RndForRoll(91), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "sevens call above 21", .cards = "7c 7d", .raiseTo = 300, .table = 2, .draws = Rolls({22}), .expected = {"Call", 200, {}, 1}},
      {.name = "sevens reraise on 21", .cards = "7c 7d", .raiseTo = 300, .table = 2, .draws = {RndForRoll(21), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "ace-ten calls above gene + 25", .cards = "Ah Tc", .raiseTo = 300, .table = 2, .draws = Rolls({76}), .expected = {"Call", 200, {}, 1}},
      {.name = "ace-ten reraises", .cards = "Ah Tc", .raiseTo = 300, .table = 2, .draws = {RndForRoll(75), 0.9}, .expected = {"Raise", 1400, {}, 2}},
      {.name = "king-jack calls above the gene", .cards = "Kh Jc", .raiseTo = 300, .table = 2, .draws = Rolls({51}), .expected = {"Call", 200, {}, 1}},
      {.name = "aggressive king-jack reraises to gene + 25", .cards = "Kh Jc", .raiseTo = 300, .personality = "Aggressive", .table = 2, .draws = {RndForRoll(75), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "nine-eight calls above a third of the gene", .cards = "9h 8c", .raiseTo = 300, .table = 2, .draws = Rolls({17}), .expected = {"Call", 200, {}, 1}},
      {.name = "nine-eight reraises on 16", .cards = "9h 8c", .raiseTo = 300, .table = 2, .draws = {RndForRoll(16), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "seven-five calls above 5", .cards = "7h 5c", .raiseTo = 300, .table = 2, .draws = Rolls({6}), .expected = {"Call", 200, {}, 1}},
      {.name = "seven-five reraises on 5", .cards = "7h 5c", .raiseTo = 300, .table = 2, .draws = {RndForRoll(5), 0.1}, .expected = {"Raise", 800, {}, 2}},
      {.name = "ten-six folds above 1.4", .cards = "Th 6c", .raiseTo = 300, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "ten-six calls 1.4", .cards = "Th 6c", .raiseTo = 240, .table = 2, .expected = {"Call", 140, {}, 0}},
      {.name = "not with 12 big blinds", .cards = "Th 6c", .raiseTo = 240, .table = 2, .stack = 1200, .expected = {"Fold", 0, {}, 0}},
      {.name = "queen-deuce folds 1.4", .cards = "Qh 2c", .raiseTo = 240, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "Dead Money: small pairs raise", .cards = "5c 5d", .raiseTo = 300, .personality = "Dead Money", .table = 2, .draws = {RndForRoll(35), 0.1}, .expected = {"Raise", 500, {}, 2}},
      {.name = "call above 90", .cards = "5c 5d", .raiseTo = 300, .personality = "Dead Money", .table = 2, .draws = Rolls({91}), .expected = {"Call", 200, {}, 1}},
      {.name = "shove in a pot above 24 big blinds", .cards = "5c 5d", .raiseTo = 300, .personality = "Dead Money", .table = 2, .draws = Rolls({35}), .expected = {"Raise", 9900, {}, 1}, .more = [](Scenario& s) { s.pot = 2401; }},
      {.name = "not in a pot of 24", .cards = "5c 5d", .raiseTo = 300, .personality = "Dead Money", .table = 2, .draws = {RndForRoll(35), 0.1}, .expected = {"Raise", 500, {}, 2}, .more = [](Scenario& s) { s.pot = 2400; }},
      {.name = "ace-queen raises", .cards = "Ah Qc", .raiseTo = 300, .personality = "Dead Money", .table = 2, .draws = {0.9}, .expected = {"Raise", 1100, {}, 1}},
      {.name = "queen-ten calls", .cards = "Qh Tc", .raiseTo = 300, .personality = "Dead Money", .table = 2, .expected = {"Call", 200, {}, 0}},
      {.name = "ten-nine calls", .cards = "Th 9c", .raiseTo = 300, .personality = "Dead Money", .table = 2, .expected = {"Call", 200, {}, 0}},
      {.name = "suited eight-five calls", .cards = "8h 5h", .raiseTo = 300, .personality = "Dead Money", .table = 2, .expected = {"Call", 200, {}, 0}},
      {.name = "suited jack-seven calls", .cards = "Jh 7h", .raiseTo = 300, .personality = "Dead Money", .table = 2, .expected = {"Call", 200, {}, 0}},
      {.name = "nine-deuce folds", .cards = "9h 2c", .raiseTo = 300, .personality = "Dead Money", .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "large-raise remainder: nines shove above 14", .cards = "9c 9d", .raiseTo = 1620, .expected = {"Raise", 9900, {}, 0}},
      {.name = "eights fold", .cards = "8c 8d", .raiseTo = 1620, .expected = {"Fold", 0, {}, 0}},
  });
  // clang-format on
}

// Note added when a pending fold is overridden at a high level. Its tag differs from the note of
// the same name in the reraise tests, which sits in that file's own anonymous namespace.
const char* const kBlindsTooLarge =
    ": Special: The blinds are too large so I can't lay down big hand to any conditions. "
    "Impending fold to an All-in (HU:8763).";

// At level 12, eights facing 2000 to call have their pending fold turned into a shove of the full
// 9900, and at level 11 the fold stands. Away from table 1, king-jack with 1400 chips shoves all
// 1400, and the fold note it first drew stays ahead of the blinds note; with 1500 chips the fold
// is kept. The last two cases use a minimal raise to 250, which king-five calls for 150 and
// eight-four folds.
TEST_F(VsRaiseTest, PendingFoldPass) {
  // Level edit written once as a hook so the three level-12 cases share it. The level-11 contrast
  // case writes its own lambda, and the 14-versus-15 big blind stack split is only tested at level
  // 12.
  auto level12 = [](Scenario& s) { s.event.level = 12; };
  // clang-format off
  RunCases({
      {.name = "level 12: eights shove instead", .cards = "8c 8d", .raiseTo = 2100, .expected = {"Raise", 9900, {Note(kBlindsTooLarge)}, 0}, .more = level12},
      {.name = "level 11 keeps the fold", .cards = "8c 8d", .raiseTo = 2100, .expected = {"Fold", 0, {}, 0}, .more = [](Scenario& s) { s.event.level = 11; }},
      {.name = "king-jack with 14 big blinds shoves", .cards = "Kh Jc", .raiseTo = 600, .table = 2, .stack = 1400, .expected = {"Raise", 1400, {Note(": Special: Large opening raise by human, and there's no point in contesting it without a premium hand--let him fire away (HU:2346)"), Note(kBlindsTooLarge)}, 0}, .more = level12},
      {.name = "with 15 keeps the fold", .cards = "Kh Jc", .raiseTo = 600, .table = 2, .stack = 1500, .expected = {"Fold", 0, {Note(": Special: Large opening raise by human, and there's no point in contesting it without a premium hand--let him fire away (HU:2346)")}, 0}, .more = level12},
      {.name = "minimal raise: call king-five", .cards = "Kh 5c", .raiseTo = 250, .stack = 1800, .draws = {}, .expected = {"Call", 150, {Note(": Special: The raise is minimal, so we can call with nearly any hand from BB (HU:2081).")}, 0}},
      {.name = "not eight-four", .cards = "8h 4c", .raiseTo = 250, .stack = 1800, .expected = {"Fold", 0, {}, 0}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
