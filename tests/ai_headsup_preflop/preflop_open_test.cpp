/*
 * Drives the button's first preflop decision heads-up, DecideHeadsUpPreflopOpen, through tables of
 * cases. Each case starts from ButtonOpens with a hand and a personality, then may override the
 * table, the stacks, the user's record, the ante or the queued random draws. RunScenario then
 * makes the decision and ExpectDecision checks the action, amount, notes and a final count. That
 * count equals the number of draws the case lists. Table 2 cases show the plain hand grids, while
 * table 1 cases, where the user sits, add the rules and reads that come before the grid. Draws are
 * read front to back, so each list follows the order of the rolls and size draws along the path
 * the hand takes.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_preflop/heads_up_scenarios.h"

namespace velmora {
namespace {

using OpenTest = HeadsUpPreflopTest;

// Name of the decision routine that every case here hands to RunScenario.
const char* const kOpen = "DecideHeadsUpPreflopOpen";

// One row of a grid table: a hand, a personality, the draws fed to the decision in order, and the
// expected outcome.
struct GridCase {
  const char* cards;
  const char* personality;
  // Rolls and RollThenSize build these lists. Rows with an empty list reach their answer without
  // any random draw and expect a count of 0.
  std::vector<double> draws;
  ExpectedDecision expected;
};

// Away from table 1 no read of the user applies: the small blind decides by its grid and
// otherwise folds. The button posted 50 of the 100 big blind.
TEST_F(OpenTest, ButtonGrid) {
  // clang-format off
  const std::vector<GridCase> cases = {
      {"8c 8d", "Tough", Rolls({75}), {"Call", 50, {}, 1}},  // above 90 - 2 x 8
      {"8c 8d", "Tough", RollThenSize(74, 0.2), {"Raise", 350, {}, 2}},
      {"8c 8d", "Aggressive", RollThenSize(100, 0.2), {"Raise", 350, {}, 2}},
      {"Ac Ad", "Tough", Rolls({63}), {"Call", 50, {}, 1}},
      {"5c 5d", "Tough", {0.9}, {"Raise", 450, {}, 1}},
      {"Ah 4c", "Tough", Rolls({85}), {"Call", 50, {}, 1}},  // above 4 + 80
      {"Ah 4c", "Tough", RollThenSize(84, 0.1), {"Raise", 250, {}, 2}},
      {"Kh 9c", "Tough", RollThenSize(83, 0.6), {"Raise", 350, {}, 2}},  // 2 x 9 + 65
      {"Kh 9c", "Tough", Rolls({84}), {"Call", 50, {}, 1}},
      {"Kh Tc", "Tough", RollThenSize(100, 0.4), {"Raise", 250, {}, 2}},
      {"Th 8c", "Tough", RollThenSize(95, 0.1), {"Raise", 250, {}, 2}},
      {"Th 8c", "Tough", Rolls({96}), {"Call", 50, {}, 1}},
      {"Qh 6c", "Tough", {0.6}, {"Raise", 350, {}, 1}},  // rank sum 18
      {"9h 5h", "Tough", {}, {"Raise", 250, {}, 0}},     // gap 4, suited
      {"9h 6c", "Tough", {}, {"Raise", 250, {}, 0}},     // gap 3
      {"Qh 2h", "Tough", Rolls({50}), {"Raise", 250, {}, 1}},
      {"Qh 2h", "Tough", Rolls({51}), {"Fold", 0, {}, 1}},
      {"7h 2c", "Tough", {}, {"Fold", 0, {}, 0}},
  };
  // clang-format on
  for (const GridCase& c : cases) {
    // All rows share one loop body, so the cards and personality in the trace are what identify a
    // failing row.
    SCOPED_TRACE(std::string(c.cards) + " " + c.personality);
    // Each pair of rows rolls just either side of a threshold. Eights call on 75 and raise on 74.
    // Ace-four calls on 85 and raises on 84. King-nine raises on 83 and calls on 84. Ten-eight
    // raises on 95 and calls on 96. Suited queen-deuce raises on 50 and folds on 51.
    Scenario s = ButtonOpens(c.cards, c.personality);
    // Table 2 is away from the user, so no read of the user applies and the grid alone decides.
    s.table = 2;
    s.draws = c.draws;
    // The raise amounts seen in this grid are 250, 350 and 450, and the size draw chooses among
    // them. Rows that list no size draw either have a fixed raise or do not raise at all.
    ExpectDecision(RunScenario(s, kOpen), c.expected);
  }
}

// Dead Money at table 2 reads its own grid. It calls the 50 with suited seven-deuce, six-five and
// nine-three without a roll. Queen-jack raises on 50 and calls on 51, and eight-three calls on 50
// and folds on 51.
TEST_F(OpenTest, DeadMoneySmallBlindGrid) {
  // clang-format off
  const std::vector<GridCase> cases = {
      {"5c 5d", "Dead Money", RollThenSize(90, 0.9), {"Raise", 450, {}, 2}},
      {"Kh Qc", "Dead Money", Rolls({91}), {"Call", 50, {}, 1}},
      {"Qh Jc", "Dead Money", RollThenSize(50, 0.6), {"Raise", 350, {}, 2}},
      {"Qh Jc", "Dead Money", Rolls({51}), {"Call", 50, {}, 1}},
      {"Jh Tc", "Dead Money", RollThenSize(50, 0.4), {"Raise", 250, {}, 2}},
      {"7h 2h", "Dead Money", {}, {"Call", 50, {}, 0}},
      {"6h 5c", "Dead Money", {}, {"Call", 50, {}, 0}},
      {"9h 3c", "Dead Money", {}, {"Call", 50, {}, 0}},  // rank sum 12
      {"8h 3c", "Dead Money", Rolls({50}), {"Call", 50, {}, 1}},
      {"8h 3c", "Dead Money", Rolls({51}), {"Fold", 0, {}, 1}},
  };
  // clang-format on
  for (const GridCase& c : cases) {
    // Only the cards go into the trace, since every row here has the same personality.
    SCOPED_TRACE(c.cards);
    Scenario s = ButtonOpens(c.cards, c.personality);
    s.table = 2;
    s.draws = c.draws;
    ExpectDecision(RunScenario(s, kOpen), c.expected);
  }
}

// Note expected when a passive user lets the button limp; the connector row and the small pair row
// both use it.
const char* const kVorrel =
    ": Small Ball (Vorrel) ... Human is passive, allowing us to limp with undeveloped hands that "
    "could turn into monsters (ie. midlevel 3 gapped connectors) (HU:0908).";
// Note for the random wildcard raise. Two rows share it: the one with a size draw of 0.1 raises
// 250, and the one that draws a second size raises 450.
const char* const kWildcard =
    ": Wildcard raise from button purely according to Aggro gene (HU:10906).";

// The user at table 1. Each case sets the stacks or the user's habits its rule reads; a raise
// at table 1 without antes draws the noise roll last (51: no noise).
struct RuleCase {
  // Label shown by SCOPED_TRACE for the row.
  const char* name;
  const char* cards;
  const char* personality;
  int32_t stack;       // the button's chips behind
  int32_t humanStack;  // seat 1's chips behind
  // QuietHuman in the stack and ante rows, where no read note appears; HumanReads in the read
  // rows.
  HumanProfileRecord human;
  // Set on the event. It is 100 in the redzone rows, and any nonzero value there adds the ante
  // note to a plain open.
  int32_t ante;
  std::vector<double> draws;
  ExpectedDecision expected;
};

// Expected whenever antes enlarge an open raise. Examples are the nine-eight redzone miss and the
// ante steps in AntesAndNoiseEnlargeARaise.
const char* const kAnteNote =
    ": Special: Our raise was increased due to Antes being in effect (HU:1122).";

// Each rule is bracketed by a row just inside it and a row just outside it. A 300-chip stack is
// three big blinds and shoves seven-deuce, while 301 chips falls to the band and folds on roll 51.
// At 1200 chips, the 12 big blind band shoves king-five and ten-nine. At 1201 chips, king-five
// goes back to the grid and calls on 76.
TEST_F(OpenTest, RulesBeforeTheGrid) {
  // Gives a user record under which no read note appears, so these rows show only the stack, ante
  // and aggression rules.
  const HumanProfileRecord quiet = QuietHuman();
  // The user's 1400 chips against the button's 10000 are the 14% in the row names. Queen-eight
  // shoves on roll 50, while on roll 51 the later draws carry it to a 250 raise and the count
  // reaches 4.
  const std::string pressure =
      ": Putting major pressure on the human player by pushing All-in when he's on a shortstack "
      "and I have an appropriate hand (HU:2009).";
  // 1750 and 2100 are 5 and 6 times 350, the M 5 and M 6 of the row names. Ace-deuce shoves at the
  // first and goes to the grid at the second.
  const std::string redzone = ": Tessaly Redzone Defense with any acceptable hand (HU:62518).";
  // Aggressive seats raise seven-deuce on a roll of 90. On a roll of 91 only a hand such as
  // queen-ten still gets this raise and note.
  const std::string aggro =
      ": SPECIAL: Aggro player in position, nearly always raising, then often stabbing to "
      "follow through (HU:23845).";
  // clang-format off
  const std::vector<RuleCase> cases = {
      {"three big blinds shove anything", "7h 2c", "Tough", 300, 9900, quiet, 0, {},
       {"Raise", 300, {}, 0}},
      {"one chip more needs the band", "7h 2c", "Tough", 301, 9900, quiet, 0, Rolls({51}),
       {"Fold", 0, {}, 1}},
      {"band of 12 big blinds takes king-five", "Kh 5c", "Tough", 1200, 9900, quiet, 0, {},
       {"Raise", 1200, {}, 0}},
      {"and ten-nine", "Th 9c", "Tough", 1200, 9900, quiet, 0, {}, {"Raise", 1200, {}, 0}},
      {"but not king-five with a chip more", "Kh 5c", "Tough", 1201, 9900, quiet, 0, Rolls({76}),
       {"Call", 50, {}, 1}},
      {"pressure at 14% takes queen-eight", "Qh 8c", "Tough", 10000, 1400, quiet, 0, Rolls({50}),
       {"Raise", 10000, {Note(pressure)}, 1}},
      {"but not on a roll above the gene", "Qh 8c", "Tough", 10000, 1400, quiet, 0,
       {RndForRoll(51), RndForRoll(95), 0.4, RndForRoll(51)}, {"Raise", 250, {}, 4}},
      {"nor queen-seven", "Qh 7c", "Tough", 10000, 1400, quiet, 0, {0.4, RndForRoll(51)},
       {"Raise", 250, {}, 2}},
      {"redzone at M 5 with ace-two", "Ah 2c", "Tough", 1750, 9900, quiet, 100, {},
       {"Raise", 1750, {Note(redzone)}, 0}},
      {"not at M 6", "Ah 2c", "Tough", 2100, 9900, quiet, 100, Rolls({85}), {"Call", 50, {}, 1}},
      {"nor with nine-eight", "9h 8c", "Tough", 1750, 9900, quiet, 100, {},
       {"Raise", 350, {Note(kAnteNote)}, 0}},
      {"aggressive seat raises on rolls to 90", "7h 2c", "Aggressive", 9950, 9900, quiet, 0,
       {RndForRoll(90), 0.9, RndForRoll(51)}, {"Raise", 450, {Note(aggro)}, 3}},
      {"above 90 it needs queen-ten", "Qh Tc", "Aggressive", 9950, 9900, quiet, 0,
       {RndForRoll(91), 0.1, RndForRoll(51)}, {"Raise", 250, {Note(aggro)}, 3}},
  };
  // clang-format on
  for (const RuleCase& c : cases) {
    // Index 1 is the button, which acts, and index 0 is the user at seat 1; both stacks are set
    // per row.
    SCOPED_TRACE(c.name);
    Scenario s = ButtonOpens(c.cards, c.personality);
    s.seats[1].stack = c.stack;
    s.seats[0].stack = c.humanStack;
    s.human = c.human;
    // With the ante in effect, nine-eight's plain open gets the ante note and takes no noise roll,
    // so its draw list is empty.
    s.event.ante = c.ante;
    s.draws = c.draws;
    ExpectDecision(RunScenario(s, kOpen), c.expected);
  }
}

// Stacks stay deep at 9950 and 9900, except in the two limp-a-fold rows, where the button has 3000
// chips. There jack-four limps with the passive-user note and seven-deuce still folds.
TEST_F(OpenTest, ReadsOfTheHuman) {
  // clang-format off
  const std::vector<RuleCase> cases = {
      {"loose limper pays for ten-nine", "Th 9c", "Tough", 9950, 9900, HumanReads(17, 5), 0,
       {0.2, RndForRoll(51)}, {"Raise", 350,
       {Note(": Human plays too many hands (>80%), we're making him pay extra wehn we have "
       "quality starting hands, for being too loose (HU:8211).")}, 2}},
      {"tight user: attack below eights", "9h 7c", "Tough", 9950, 9900, HumanReads(9, 0), 0,
       {0.6, RndForRoll(51)}, {"Raise", 450,
       {Note(": Human plays WAY too few hands (<50%), we're attacking with any moderate hand "
       "(HU:8458).")}, 2}},
      {"tight user: trap ace-queen", "Ah Qc", "Tough", 9950, 9900, HumanReads(9, 0), 0, Rolls({16}),
       {"Call", 50,
       {Note(": Human plays WAY too few hands (<50%), we're calling to trap with big hands "
       "(HU:84157).")}, 1}},
      {"tight user: raise ace-queen on 15", "Ah Qc", "Tough", 9950, 9900, HumanReads(9, 0), 0,
       {RndForRoll(15), 0.1, RndForRoll(51)}, {"Raise", 250, {}, 3}},
      {"rather tight user: trap eights", "8c 8d", "Tough", 9950, 9900, HumanReads(11, 0), 0,
       Rolls({26}), {"Call", 50,
       {Note(": Human plays WAY too few hands (<60%), we're calling to trap with big hands "
       "(HU:84527).")}, 1}},
      {"rather tight user: attack king-six", "Kh 6c", "Tough", 9950, 9900, HumanReads(11, 0), 0,
       {0.1, RndForRoll(51)}, {"Raise", 250,
       {Note(": Human plays too few hands (<60%), we're turning up attack frequency with lesser "
       "hands (HU:8007).")}, 2}},
      {"passive user: limp connectors", "8h 7c", "Tough", 9950, 9900, HumanReads(13, 6), 0,
       Rolls({51}), {"Call", 50, {Note(kVorrel)}, 1}},
      {"and small pairs", "3c 3d", "Tough", 9950, 9900, HumanReads(13, 6), 0, Rolls({51}),
       {"Call", 50, {Note(kVorrel)}, 1}},
      {"moderate limper: raise", "8h 7c", "Tough", 9950, 9900, HumanReads(13, 6), 0,
       {RndForRoll(50), 0.4, RndForRoll(51)}, {"Raise", 250,
       {Note(": Moderate human limper (50%), we're turning up attack frequency to lesser hands "
       "(HU:8256).")}, 3}},
      {"severe limper: raise any hand", "9h 2c", "Tough", 9950, 9900, HumanReads(13, 7), 0,
       {0.1, RndForRoll(51)}, {"Raise", 250,
       {Note(": Severe human limper (65%), we're turning up attack frequency to lesser hands "
       "(HU:8255).")}, 2}},
      {"big stack against an avid limper", "Qh 2h", "Tough", 9950, 9900, HumanReads(13, 6), 0,
       Rolls({51, 51}), {"Raise", 250,
       {Note(": Raising from button with big stack, and an avid human limper (HU:10786).")}, 2}},
      {"wildcard on a quarter of the gene: 12 of 50", "7h 2c", "Tough", 9950, 9900, QuietHuman(), 0,
       {RndForRoll(12), 0.1, RndForRoll(21), RndForRoll(51)}, {"Raise", 250, {Note(kWildcard)}, 4}},
      {"with one or two more big blinds", "7h 2c", "Tough", 9950, 9900, QuietHuman(), 0,
       {RndForRoll(12), 0.1, RndForRoll(20), 0.6, RndForRoll(51)},
       {"Raise", 450, {Note(kWildcard)}, 5}},
      {"limp a fold against a passive user", "Jh 4c", "Tough", 3000, 9900, HumanReads(15, 7), 0,
       Rolls({51}), {"Call", 50,
       {Note(": Special: On Button, facing a passive human, can limp with hands that might "
       "normally have been folded for just half a bet (HU:56188).")}, 1}},
      {"but not seven-deuce", "7h 2c", "Tough", 3000, 9900, HumanReads(15, 7), 0, Rolls({51}),
       {"Fold", 0, {}, 1}},
  };
  // clang-format on
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = ButtonOpens(c.cards, c.personality);
    s.seats[1].stack = c.stack;
    s.seats[0].stack = c.humanStack;
    s.human = c.human;
    // The same count of hands dealt is used for every read row; NoHistoryReadsAsATightUser uses 0
    // instead.
    s.event.handsDealt = 19;
    // Read rows list the size draw before the noise roll of 51. Rows that open with a gate roll
    // put that roll ahead of both.
    s.draws = c.draws;
    ExpectDecision(RunScenario(s, kOpen), c.expected);
  }
}

// With no history every ratio reads 0, so the user counts as playing far too few hands from
// the first hand on.
TEST_F(OpenTest, NoHistoryReadsAsATightUser) {
  // The user's record is cleared and no hands are dealt, yet nine-seven still takes the tight-user
  // attack, with the size draw first and then the noise roll.
  Scenario s = ButtonOpens("9h 7c");
  s.human = {};
  s.event.handsDealt = 0;
  s.draws = {0.2, RndForRoll(51)};
  const ScenarioOutcome o = RunScenario(s, kOpen);
  ExpectDecision(o, {"Raise",
                     350,
                     {Note(": Human plays WAY too few hands (<50%), we're attacking with any "
                           "moderate hand (HU:8458).")},
                     2});
}

// Nine-five suited opens for 250 with no draws at table 2, so the amounts show what the ante adds:
// 10 at antes of 10 and 12, and 15 at an ante of 13.
TEST_F(OpenTest, AntesAndNoiseEnlargeARaise) {
  struct Case {
    int32_t ante;
    int32_t amount;
  };
  for (const Case& c : {Case{10, 260}, Case{12, 260}, Case{13, 265}}) {
    SCOPED_TRACE(c.ante);
    Scenario s = ButtonOpens("9h 5h");
    s.table = 2;
    s.event.ante = c.ante;
    ExpectDecision(RunScenario(s, kOpen), {"Raise", c.amount, {Note(kAnteNote)}, 0});
  }
  // Dead Money's raise with fives stays at 450 with no ante note under an ante of 12, the same as
  // its grid row without antes.
  Scenario deadMoney = ButtonOpens("5c 5d", "Dead Money");
  deadMoney.event.ante = 12;
  deadMoney.draws = RollThenSize(90, 0.9);
  ExpectDecision(RunScenario(deadMoney, kOpen), {"Raise", 450, {}, 2});

  // Nine-six opens for a plain 250 with no draws. A noise roll of 1 lifts it to 350 with the
  // confusion note, using that one draw.
  Scenario s = ButtonOpens("9h 6c");
  s.draws = Rolls({1});
  ExpectDecision(RunScenario(s, kOpen),
                 {"Raise",
                  350,
                  {Note(": Human confusion: Making RND rare increase to the size of my preflop "
                        "raise with any hand to disrupt any noticeable patterns in AI bet sizes "
                        "(HU:8111).")},
                  1});
}

// The open goes all-in from Round(0.85 x stack): 26 of 30 chips does, 25 does not.
TEST_F(OpenTest, AllInThresholdRoundsHalfToEven) {
  // With blinds 2 and 4 and 30 chips behind, 0.85 x 30 is 25.5, which rounds to 26. The raise is
  // 18 plus the ante, so an ante of 8 reaches 26 and goes all in for 30, while an ante of 7 stays
  // at 25.
  for (const int32_t ante : {8, 7}) {
    SCOPED_TRACE(ante);
    Scenario s = ButtonOpens("5c 5d");
    s.table = 2;
    s.event.smallBlind = 2;
    s.event.bigBlind = 4;
    s.event.ante = ante;
    // The blinds are posted by hand to match the small blind and big blind set above.
    s.seats[0].roundBet = 4;
    s.seats[1].roundBet = 2;
    s.seats[1].stack = 30;
    s.draws = {0.9};  // 2 + 4 x 4, plus the ante
    const ScenarioOutcome o = RunScenario(s, kOpen);
    EXPECT_EQ(o.action, "Raise");
    EXPECT_EQ(o.amount, ante == 8 ? 30 : 25);
  }
}

// The opponent cannot act: a fold becomes a call, and with nothing to call a check rather than
// a call of 0 that would fold.
TEST_F(OpenTest, FoldAgainstAnOpponentWhoCannotAct) {
  // Seven-deuce would fold on roll 51, but the user at seat 1 has no chips behind.
  Scenario s = ButtonOpens("7h 2c");
  s.seats[0].stack = 0;
  s.draws = Rolls({51});
  ExpectDecision(RunScenario(s, kOpen), {"Call", 50, {}, 1});
  s.seats[0].roundBet = 30;  // the big blind went all-in posting less than the small blind
  ExpectDecision(RunScenario(s, kOpen), {"Check", 0, {}, 1});
}

// Seat 1 holds the cards and acts as the big blind against a small blind that has no chips left.
// With nothing to call it checks, without any draw.
TEST_F(OpenTest, BigBlindAskedInAnUnopenedPotChecks) {
  Scenario s = ButtonOpens("7h 2c");
  s.table = 2;
  s.seats[0].cards = "7h 2c";
  s.seats[1].cards = "";
  s.seats[1].stack = 0;  // the small blind went all-in posting
  s.acting = 1;
  ExpectDecision(RunScenario(s, kOpen), {"Check", 0, {}, 0});
}

}  // namespace
}  // namespace velmora
