/*
 * Tests DecideHeadsUpPreflopVsLimp, the big blind's answer after the button limps, with each case
 * built from BigBlindAfterLimp. RunGridCases runs hand grids at a chosen table. RunRuleCases runs
 * rows at table 1 and sets per row the stacks, table size, user's record and ante, with a fixed 19
 * hands dealt. Rows list random draws in the order the path reads them, and ExpectDecision checks
 * the action, amount, notes and draw count. The later tests cover raise sizing under antes and
 * noise, the button being asked this question with chips to call, and the user's own personality
 * reaching the rules.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_preflop/heads_up_scenarios.h"

namespace velmora {
namespace {

using VsLimpTest = HeadsUpPreflopTest;

// Decision routine under test for every case here.
const char* const kVsLimp = "DecideHeadsUpPreflopVsLimp";

// Hand, personality, draws in order, and the expected outcome, as in the open grid rows.
struct GridCase {
  const char* cards;
  const char* personality;
  std::vector<double> draws;
  ExpectedDecision expected;
};

// Runs each grid row through the same setup and changes only the table: 2 for the plain grids, 1
// where the wildcard rolls apply.
void RunGridCases(const std::vector<GridCase>& cases, int32_t table) {
  for (const GridCase& c : cases) {
    SCOPED_TRACE(std::string(c.cards) + " " + c.personality);
    Scenario s = BigBlindAfterLimp(c.cards, c.personality);
    s.table = table;
    s.draws = c.draws;
    // In the grids, one roll above a threshold checks and a roll at it raises. Gene 50 gives nines
    // 75 (50 + 25), fives 15 (50 - 35) and ace-seven 50, while queen-jack still raises on 95.
    ExpectDecision(RunScenario(s, kVsLimp), c.expected);
  }
}

// Away from table 1, gene 50: every line of the big blind's grid.
TEST_F(VsLimpTest, BigBlindGrid) {
  // clang-format off
  RunGridCases(
      {
          {"9c 9d", "Tough", Rolls({76}), {"Check", 0, {}, 1}},  // above 50 + 25
          {"9c 9d", "Tough", RollThenSize(75, 0.2), {"Raise", 300, {}, 2}},
          {"9c 9d", "Aggressive", {0.2}, {"Raise", 300, {}, 1}},
          {"5c 5d", "Tough", Rolls({16}), {"Check", 0, {}, 1}},  // above 50 - 35
          {"5c 5d", "Tough", RollThenSize(15, 0.6), {"Raise", 300, {}, 2}},
          {"Ah 8c", "Tough", Rolls({91}), {"Check", 0, {}, 1}},
          {"Ah 8c", "Aggressive", RollThenSize(90, 0.6), {"Raise", 400, {}, 2}},
          {"Ah 7c", "Tough", Rolls({51}), {"Check", 0, {}, 1}},
          {"Ah 7c", "Tough", RollThenSize(50, 0.4), {"Raise", 200, {}, 2}},
          {"Kh Tc", "Tough", Rolls({91}), {"Check", 0, {}, 1}},
          {"Kh 9c", "Tough", Rolls({51}), {"Check", 0, {}, 1}},
          {"Th 9c", "Tough", Rolls({96}), {"Check", 0, {}, 1}},
          {"Qh Jc", "Tough", RollThenSize(95, 0.4), {"Raise", 200, {}, 2}},
          {"Qh Tc", "Tough", Rolls({51}), {"Check", 0, {}, 1}},
          {"8h 7c", "Tough", Rolls({16}), {"Check", 0, {}, 1}},
          {"8h 7c", "Aggressive", {0.6}, {"Raise", 300, {}, 1}},
          {"9h 4c", "Tough", {}, {"Check", 0, {}, 0}},  // no user: no wildcard
      },
      2);
  // clang-format on
}

// At table 2, Dead Money raises fives up to roll 90 and queen-ten up to 50. At table 1, nine-four
// gets a wildcard raise on low rolls: up to 2 for Dead Money with its own note, up to 10 for
// Tough, and on 35 for Aggressive.
TEST_F(VsLimpTest, DeadMoneyGrid) {
  // clang-format off
  RunGridCases(
      {
          {"5c 5d", "Dead Money", Rolls({91}), {"Check", 0, {}, 1}},
          {"5c 5d", "Dead Money", RollThenSize(90, 0.9), {"Raise", 400, {}, 2}},
          {"Kh Jc", "Dead Money", Rolls({91}), {"Check", 0, {}, 1}},
          {"Qh Tc", "Dead Money", Rolls({51}), {"Check", 0, {}, 1}},
          {"Qh Tc", "Dead Money", RollThenSize(50, 0.4), {"Raise", 200, {}, 2}},
          {"9h 4c", "Dead Money", {}, {"Check", 0, {}, 0}},
      },
      2);
  // clang-format on
  // clang-format off
  RunGridCases(
      {
          {"9h 4c",
           "Dead Money",
           Rolls({2}),
           {"Raise",
            200,
            {Note(": DM Wildcard raise with any two cards (just to mix things up) (HU:2284).")},
            1}},
          {"9h 4c", "Dead Money", Rolls({3}), {"Check", 0, {}, 1}},
          {"9h 4c",
           "Tough",
           {RndForRoll(10), 0.1, RndForRoll(51)},
           {"Raise",
            200,
            {Note(": Wildcard raise with any two cards (just to mix things up) (HU:2283).")},
            3}},
          {"9h 4c", "Tough", Rolls({11}), {"Check", 0, {}, 1}},
          {"9h 4c",
           "Aggressive",
           {RndForRoll(35), 0.1, RndForRoll(51)},
           {"Raise",
            200,
            {Note(": Wildcard raise with any two cards (just to mix things up) (HU:2283).")},
            3}},
      },
      1);
  // clang-format on
}

// Table 1: the user limped from the button, so every read of the user applies.
struct RuleCase {
  // Label shown by SCOPED_TRACE for the row.
  const char* name;
  const char* cards;
  const char* personality;
  // The big blind's chips behind, set on index 1.
  int32_t stack;
  // The limping user's chips behind, set on index 0; 0 leaves the user all in.
  int32_t limperStack;
  // Seat count; the small-ball and moderate-limper rows use 6, the others 2.
  int32_t tableSize;
  HumanProfileRecord human;
  int32_t ante;
  std::vector<double> draws;
  ExpectedDecision expected;
};

// Every rule row runs at table 1 with hands already dealt, so the user's record is read.
void RunRuleCases(const std::vector<RuleCase>& cases) {
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = BigBlindAfterLimp(c.cards, c.personality);
    s.table = 1;
    s.tableSize = c.tableSize;
    s.seats[1].stack = c.stack;
    s.seats[0].stack = c.limperStack;
    s.human = c.human;
    s.event.handsDealt = 19;
    s.event.ante = c.ante;
    s.draws = c.draws;
    ExpectDecision(RunScenario(s, kVsLimp), c.expected);
  }
}

// Note for the shove against a short user. Jack-five gets it on roll 50 when the user holds 1400
// of 10000.
const char* const kPressure =
    ": Putting major pressure on the human player by pushing All-in when he's on a shortstack and "
    "I have an appropriate hand (HU:2009).";
// M here is the stack over 350 chips. 1400 is M 4, where king-queen and any ace shove, and 1750 is
// M 5, where ace-deuce checks on roll 51.
const char* const kRedzone = ": Tessaly Redzone Defense with any acceptable hand (HU:6520).";
// Shared by the tight row, where ace-queen raises 200, and the rather tight row, where nines do.
// The same rather tight read checks queen-ten with the go-slow note instead.
const char* const kTightUser =
    ": Human plays WAY too few hands (<50%), we're attacking with a big hand on the assumption "
    "he's got something he wants to play (HU:37455).";
// At six seats, eight-seven and threes check with this note. Threes against a limper at the 40%
// read instead go on to raise 300 after declining rolls.
const char* const kSmallBall =
    ": Small Ball (Vorrel) ... Human is allowing us to limp with hands that could turn into "
    "monsters (ie. small pairs, midlevel 3 gapped connectors), so we're going to take a flop and "
    "try to bust him (HU:9070).";

// The first rules, which every personality runs.
TEST_F(VsLimpTest, RulesForEverySeat) {
  // 2.5 big blinds is 250 chips and shoves seven-deuce; 251 falls through to a check on roll 51. A
  // frequent raiser who limps meets a raise with tens but a check with ace-queen, which takes no
  // draw.
  const HumanProfileRecord quiet = QuietHuman();
  // clang-format off
  RunRuleCases({
      {"two and a half big blinds shove anything", "7h 2c", "Tough", 250, 9900, 2, quiet, 0, {},
       {"Raise", 250, {}, 0}},
      {"one chip more needs the band", "7h 2c", "Tough", 251, 9900, 2, quiet, 0, Rolls({51}),
       {"Check", 0, {}, 1}},
      {"12 big blinds shove ten-eight", "Th 8c", "Tough", 1200, 9900, 2, quiet, 0, {},
       {"Raise", 1200, {}, 0}},
      {"pressure at 14% takes jack-five", "Jh 5c", "Tough", 10000, 1400, 2, quiet, 0, Rolls({50}),
       {"Raise", 10000, {Note(kPressure)}, 1}},
      {"redzone at M 4 takes king-queen", "Kh Qc", "Tough", 1400, 9900, 2, quiet, 100, {},
       {"Raise", 1400, {Note(kRedzone)}, 0}},
      {"and any ace", "Ah 2c", "Tough", 1400, 9900, 2, quiet, 100, {},
       {"Raise", 1400, {Note(kRedzone)}, 0}},
      {"not at M 5", "Ah 2c", "Tough", 1750, 9900, 2, quiet, 100, Rolls({51}), {"Check", 0, {}, 1}},
      {"cheap flop: tough seat, queen-eight", "Qh 8c", "Tough", 9900, 9900, 2, HumanReads(13, 3), 0,
       {0.6, RndForRoll(51)}, {"Raise", 400,
       {Note(": Special: Human trying to see a cheap flop and I have a quality hand (HU:1739).")},
       2}},
      {"cheap flop: aggressive seat, eight-seven", "8h 7c", "Aggressive", 9900, 9900, 2,
       HumanReads(13, 3), 0, {0.2, RndForRoll(51)}, {"Raise", 300,
       {Note(": Special: Human trying to see a cheap flop and I have a quality hand (HU:1738).")},
       2}},
      {"limping raiser meets tens", "Th Tc", "Dead Money", 9900, 9900, 2, HumanReads(13, 1), 0,
       {0.2}, {"Raise", 300,
       {Note(": Special: Frequent human raiser has limped in from button, but we have big hand. "
       "Trying to incite (HU:1782).")}, 1}},
      {"limping raiser: check the rest", "Ah Qc", "Tough", 9900, 9900, 2, HumanReads(13, 1), 0, {},
       {"Check", 0,
       {Note(": Special: Frequent human raiser has limped in from button, so we're checking "
       "with anything except monster to try to hit flop (HU:1783).")}, 0}},
      {"limper all-in: check", "Ah Kc", "Tough", 9900, 0, 2, quiet, 0, Rolls({51}),
       {"Check", 0, {}, 1}},  // the pressure roll on the all-in user failed
  });
  // clang-format on
}

// The reads of a big blind that is not Dead Money.
TEST_F(VsLimpTest, ReadsOfTheHuman) {
  // clang-format off
  RunRuleCases({
      {"tight user at two seats: attack ace-queen", "Ah Qc", "Tough", 9900, 9900, 2,
       HumanReads(9, 3), 0, {0.1, RndForRoll(51)}, {"Raise", 200, {Note(kTightUser)}, 2}},
      {"rather tight user: attack nines", "9c 9d", "Tough", 9900, 9900, 2, HumanReads(11, 3), 0,
       {0.1, RndForRoll(51)}, {"Raise", 200, {Note(kTightUser)}, 2}},
      {"rather tight user: slow with queen-ten", "Qh Tc", "Tough", 9900, 9900, 2, HumanReads(11, 3),
       0, {}, {"Check", 0,
       {Note(": Opponent doesn't play too many hands so we're going slow here with moderate "
       "hands (after he limped) to see flop (HU:84211).")}, 0}},
      {"small ball with connectors", "8h 7c", "Tough", 9900, 9900, 6, HumanReads(10, 4), 0,
       Rolls({51}), {"Check", 0, {Note(kSmallBall)}, 1}},
      {"small ball with small pairs of a rare limper", "3c 3d", "Tough", 9900, 9900, 6,
       HumanReads(10, 3), 0, Rolls({51}), {"Check", 0, {Note(kSmallBall)}, 1}},
      {"but not of a limper at 40%", "3c 3d", "Tough", 9900, 9900, 6, HumanReads(10, 4), 0,
       {RndForRoll(15), 0.6, RndForRoll(51)}, {"Raise", 300, {}, 3}},
      {"severe limper: raise any hand", "9h 2c", "Tough", 9900, 9900, 2, HumanReads(13, 7), 0,
       {0.2, RndForRoll(51)}, {"Raise", 300,
       {Note(": Severe human limper (65%), we're turning up attack frequency to lesser hands "
       "(HU:8775).")}, 2}},
      {"moderate limper: raise six-six up", "7h 6c", "Tough", 9900, 9900, 6, HumanReads(10, 6), 0,
       {RndForRoll(50), 0.4, RndForRoll(51)}, {"Raise", 200,
       {Note(": Moderate human limper (50%), we're turning up attack frequency to lesser hands "
       "(HU:2556).")}, 3}},
  });
  // clang-format on
}

// Aggressive nines raise 300 on a 0.2 size draw. An ante of 13 makes it 315 with no ante note,
// unlike the open. At table 1 the noise roll lifts the same 300 to 400.
TEST_F(VsLimpTest, AntesAndNoiseEnlargeARaiseWithoutANoteForAntes) {
  Scenario s = BigBlindAfterLimp("9c 9d", "Aggressive");
  s.event.ante = 13;
  s.draws = {0.2};
  ExpectDecision(RunScenario(s, kVsLimp), {"Raise", 315, {}, 1});
  s.event.ante = 0;
  s.table = 1;
  s.draws = {RndForRoll(50), 0.2, RndForRoll(1)};  // small ball declined, size, noise
  ExpectDecision(RunScenario(s, kVsLimp),
                 {"Raise",
                  400,
                  {Note(": Human confusion: Making RND rare increase to the size of my preflop "
                        "raise with any hand to disrupt any noticeable patterns in AI bet sizes "
                        "(HU:8111).")},
                  3});
}

// Only the big blind with nothing to call has this option. Asked of the button with chips to
// call, its "Check" is never left standing with chips, and the developer stop counts it.
TEST_F(VsLimpTest, NeverChecksWithChipsToCall) {
  // Seat 1, the button, is left with 50 of the 100 in and made to act, so it faces 50 to call.
  Scenario s = BigBlindAfterLimp("");
  s.seats[0].cards = "Ah Kc";
  s.seats[0].roundBet = 50;
  s.acting = 1;
  const ScenarioOutcome o = RunScenario(s, kVsLimp);
  EXPECT_EQ(o.action, "Fold");
  EXPECT_EQ(o.amount, 0);
  EXPECT_EQ(DeveloperStopCount(), 1);
}

// The user's own personality, which reaches the rules when the computer plays seat 1, passes
// no personality test: the cheap-flop read is for Tough and Aggressive seats, so it
// goes on to the frequent-limper read, where a Tough seat raises by the cheap-flop read.
TEST_F(VsLimpTest, UsersPersonalityTakesNoPersonalityBranch) {
  // Both seats have 100 in and seat 2, the button, has entered the pot, so seat 1 acts as big
  // blind in a limped pot. The reads and draws are the same for both personalities.
  for (const char* personality : {"Human Player (you)", "Tough"}) {
    SCOPED_TRACE(personality);
    Scenario s;
    s.tableSize = 2;
    s.seats = {
        {.seat = 1, .stack = 9900, .personality = personality, .cards = "9h 8c", .roundBet = 100},
        {.seat = 2, .stack = 9900, .roundBet = 100, .enteredPot = true}};
    s.button = 2;
    s.acting = 1;
    s.playersEntered = 1;
    s.human = HumanReads(14, 4);
    s.event.handsDealt = 19;
    s.draws = {0.2, RndForRoll(51)};
    // Both raise to 300 with the same draws. The Tough seat takes the cheap-flop note and the
    // user's personality takes the frequent-limper note.
    const std::string note =
        std::string(personality) == "Tough"
            ? ": Special: Human trying to see a cheap flop and I have a quality hand (HU:1739)."
            : ": Special: Frequent human limper and I have a decent heads-up hand (HU:10403).";
    ExpectDecision(RunScenario(s, kVsLimp), {"Raise", 300, {"Seat 1" + note}, 2});
  }
}

}  // namespace
}  // namespace velmora
