/*
 * Tests DecideHeadsUpPreflopVsMultiRaise, where the button's reraise to 900 has been raised again
 * by the user. RunCases hands each RaiseCase to RunRaiseCases with ButtonFacesThirdRaise as the
 * base scenario. A row sets the raise-to amount and may override the table, stack, personality,
 * gene, the user's record and draws. A `more` hook handles anything else, such as the button's own
 * chips in, the last raise size, the pot or the event level. The cases are grouped into special
 * plays and small raises, the bands by raise size, reads of the user, and the level-based shove in
 * place of a fold.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_preflop/heads_up_scenarios.h"

namespace velmora {
namespace {

using VsMultiRaiseTest = HeadsUpPreflopTest;

// The button's reraise to 900 was raised by the user to `raiseTo`: the to-call is `raiseTo` -
// 900, the raise (raiseTo - 900) / 100 big blinds, a unit `raiseTo`, and the pot `raiseTo` +
// 900. The pot odds are 2 at a raise to 2700 and 2.5 at 2100.
void RunCases(const std::vector<RaiseCase>& cases) {
  // Every row uses the same routine name and base scenario; only the RaiseCase fields and its
  // `more` hook differ.
  RunRaiseCases("DecideHeadsUpPreflopVsMultiRaise", ButtonFacesThirdRaise, cases);
}

// The button had put `own` in before the user's raise to `raiseTo`.
std::function<void(Scenario&)> ButtonPutIn(int32_t own, int32_t raiseTo) {
  // Both amounts are captured by value, so the returned hook keeps them after ButtonPutIn returns.
  return [own, raiseTo](Scenario& s) {
    // The share already in is own over own plus stack. 3000 of 4600 is 65.2% and shoves nines,
    // while 2900 of 4500 is 64.4% and folds them.
    s.seats[1].roundBet = own;
    // The last raise becomes the user's step from `own` to `raiseTo`; ButtonPutIn(2000, 4000)
    // gives 2000.
    s.lastRaiseSize = raiseTo - own;
  };
}

// Fives and king-queen get this at odds of 1.86 against the tight user. At odds of 2 or more,
// fives take the tightening note instead.
const char* const kTightLayDown =
    ": SPECIAL: Tight Human-I am laying down a volatile hand in the face of a mulit-raises from "
    "this tight human player (HU:6992).";
// For gene 0 rows. Fives get it at odds of 2.2 but not 2.5, and king-queen at 1.86 but not 2.
const char* const kRockLayDown =
    ": SPECIAL: Rock AI-I am laying down a volatile hand in the face of multi-raises because I am "
    "a Rock (unless human plays more than 80% of hands) (HU:6956).";
// A raise of 5.1 big blinds is called with seven-deuce at either table, with this note.
const char* const kTrap =
    ": Human is making a minimal 3rd (or greater) raise. Sensing a trap, so we're just going to "
    "call with all hands we've brought this far (HU:7652e).";

// The special plays, the Dead Money answers and the calls before the bands.
TEST_F(VsMultiRaiseTest, SpecialPlaysDeadMoneyAndSmallRaises) {
  // At a raise to 1500 the call is 600. Stacks of 250 and 450 therefore go in as calls, while 850
  // covers the call and is a raise. Sevens with 1000 behind after putting in 2000 call with the
  // pot-committed note, and sixes call the same 1000 without it.
  const HumanProfileRecord tight = HumanReads(7, 2);
  // Dead Money's call limits, counted in big blinds of raise: ace-ten up to 18.1 (a raise to
  // 2710), king-ten and queen-jack up to 12.1, and jack-ten up to 8.1. Offsuit king-deuce folds 8
  // but calls 5.1, and suited king-deuce calls 8. Rows with no stack set show a shove as 9900.
  const HumanProfileRecord rockReads = HumanReads(13, 2);
  // clang-format off
  RunCases({
      {.name = "2.5 big blinds with chips in shove any hand anywhere", .cards = "7h 2c", .raiseTo = 1500, .table = 2, .stack = 250, .expected = {"Call", 250, {}, 0}},
      {.name = "4.5 big blinds shove eight-seven", .cards = "8h 7c", .raiseTo = 1500, .stack = 450, .expected = {"Call", 450, {}, 0}},
      {.name = "8.5 shove jack-ten", .cards = "Jh Tc", .raiseTo = 1500, .stack = 850, .expected = {"Raise", 850, {}, 0}},
      {.name = "but not ten-nine", .cards = "Th 9c", .raiseTo = 1500, .stack = 850, .expected = {"Fold", 0, {}, 0}},
      {.name = "pot committed with sevens", .cards = "7c 7d", .raiseTo = 4000, .stack = 1000,
       .expected = {"Call", 1000, {Note(": SPECIAL: Feel pot committed while holding a big hand (HU:6876).")}, 0}, .more = ButtonPutIn(2000, 4000)},
      {.name = "not with sixes", .cards = "6c 6d", .raiseTo = 4000, .stack = 1000, .expected = {"Call", 1000, {}, 0}, .more = ButtonPutIn(2000, 4000)},
      {.name = "tight user, odds 1.86: fives are laid down", .cards = "5c 5d", .raiseTo = 3000, .human = tight, .expected = {"Fold", 0, {Note(kTightLayDown)}, 0}},
      {.name = "and king-queen", .cards = "Kh Qc", .raiseTo = 3000, .human = tight, .expected = {"Fold", 0, {Note(kTightLayDown)}, 0}},
      {.name = "sixes are kept", .cards = "6c 6d", .raiseTo = 3000, .human = tight,
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand(HU:0764g).")}, 0}},
      // Pot odds are read to two decimals, halves away from zero: 3990 / 2000 is 2.00.
      {.name = "odds of 1.995 keep fives", .cards = "5c 5d", .raiseTo = 2900, .human = tight,
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand(HU:0764f).")}, 0},
       .more = [](Scenario& s) { s.pot = 3990; }},
      {.name = "odds of 1.9945 do not", .cards = "5c 5d", .raiseTo = 2900, .human = tight, .expected = {"Fold", 0, {Note(kTightLayDown)}, 0},
       .more = [](Scenario& s) { s.pot = 3989; }},
      {.name = "odds of 2 keep fives", .cards = "5c 5d", .raiseTo = 2700, .human = tight,
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand(HU:0764f).")}, 0}},
      {.name = "an aggressive seat lays nothing down to the tight user", .cards = "5c 5d", .raiseTo = 3000, .personality = "Aggressive", .human = tight,
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand(HU:0764g).")}, 0}},
      {.name = "rock, odds 2.2: fives are laid down", .cards = "5c 5d", .raiseTo = 2400, .gene = 0, .human = rockReads, .expected = {"Fold", 0, {Note(kRockLayDown)}, 0}},
      {.name = "odds of 2.5 keep them", .cards = "5c 5d", .raiseTo = 2100, .gene = 0, .human = rockReads, .expected = {"Fold", 0, {}, 0}},
      {.name = "odds of 2 keep king-queen", .cards = "Kh Qc", .raiseTo = 2700, .gene = 0, .human = rockReads, .expected = {"Fold", 0, {}, 0}},
      {.name = "odds of 1.86 do not", .cards = "Kh Qc", .raiseTo = 3000, .gene = 0, .human = rockReads, .expected = {"Fold", 0, {Note(kRockLayDown)}, 0}},
      {.name = "14 big blinds shove eights over a user's 16", .cards = "8c 8d", .raiseTo = 2100, .stack = 1450, .expected = {"Raise", 1450, {}, 0},
       .more = [](Scenario& s) { s.lastRaiseSize = 1600; }},
      {.name = "DM: sevens shove on 98", .cards = "7c 7d", .raiseTo = 1500, .personality = "Dead Money", .table = 2, .draws = Rolls({98}), .expected = {"Raise", 9900, {}, 1}},
      {.name = "DM: and call on 99", .cards = "7c 7d", .raiseTo = 1500, .personality = "Dead Money", .table = 2, .draws = Rolls({99}), .expected = {"Call", 600, {}, 1}},
      {.name = "DM: deuces shove up to the gene with the user in", .cards = "2c 2d", .raiseTo = 1500, .personality = "Dead Money", .draws = Rolls({50}), .expected = {"Raise", 9900, {}, 1}},
      {.name = "DM: and call above it", .cards = "2c 2d", .raiseTo = 1500, .personality = "Dead Money", .draws = Rolls({51}), .expected = {"Call", 600, {}, 1}},
      {.name = "DM: deuces call away from the user", .cards = "2c 2d", .raiseTo = 1500, .personality = "Dead Money", .table = 2, .draws = Rolls({50}), .expected = {"Call", 600, {}, 1}},
      {.name = "DM: ace-ten calls 18.1", .cards = "Ah Tc", .raiseTo = 2710, .personality = "Dead Money", .table = 2, .expected = {"Call", 1810, {}, 0}},
      {.name = "DM: and folds 18.2", .cards = "Ah Tc", .raiseTo = 2720, .personality = "Dead Money", .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "DM: king-ten calls 12.1", .cards = "Kh Tc", .raiseTo = 2110, .personality = "Dead Money", .table = 2, .expected = {"Call", 1210, {}, 0}},
      {.name = "DM: and folds 12.2", .cards = "Kh Tc", .raiseTo = 2120, .personality = "Dead Money", .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "DM: queen-jack calls 12.1", .cards = "Qh Jc", .raiseTo = 2110, .personality = "Dead Money", .table = 2, .expected = {"Call", 1210, {}, 0}},
      {.name = "DM: jack-ten calls 8.1", .cards = "Jh Tc", .raiseTo = 1710, .personality = "Dead Money", .table = 2, .expected = {"Call", 810, {}, 0}},
      {.name = "DM: and folds 8.2", .cards = "Jh Tc", .raiseTo = 1720, .personality = "Dead Money", .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "DM: nine-seven calls 8", .cards = "9h 7c", .raiseTo = 1700, .personality = "Dead Money", .table = 2, .expected = {"Call", 800, {}, 0}},
      {.name = "DM: suited king-deuce calls 8", .cards = "Kh 2h", .raiseTo = 1700, .personality = "Dead Money", .table = 2, .expected = {"Call", 800, {}, 0}},
      {.name = "DM: offsuit king-deuce folds 8", .cards = "Kh 2c", .raiseTo = 1700, .personality = "Dead Money", .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "DM: and calls 5.1", .cards = "Kh 2c", .raiseTo = 1410, .personality = "Dead Money", .table = 2, .expected = {"Call", 510, {}, 0}},
      {.name = "a user all-in for 8 is called with any hand", .cards = "7h 2c", .raiseTo = 1700, .expected = {"Call", 800, {}, 0}, .more = UserAllIn},
      {.name = "for 8.1 not", .cards = "7h 2c", .raiseTo = 1710, .expected = {"Fold", 0, {}, 0}, .more = UserAllIn},
      {.name = "5.1 is called as a trap", .cards = "7h 2c", .raiseTo = 1410, .expected = {"Call", 510, {Note(kTrap)}, 0}},
      {.name = "whoever raised", .cards = "7h 2c", .raiseTo = 1410, .table = 2, .expected = {"Call", 510, {Note(kTrap)}, 0}},
  });
  // clang-format on
}

// The bands of the raise away from table 1: big up to 10.1 big blinds, huge up to 20.1, very
// huge above. Raises are Round(Rnd + 3) units of `raiseTo`.
TEST_F(VsMultiRaiseTest, BandsOfTheRaise) {
  // The band edges in chips are 1910 (10.1 big blinds) against 1920 (10.2), and 2910 (20.1)
  // against 2920 (20.2). Queens raising on roll 90 with a size draw of 0.1 make Round(3.1) = 3
  // units of 1500 on top of the 600 call, 5100. A cash game turns the 12 big blind shove with
  // eights into a call.
  auto cash = [](Scenario& s) { s.event.gameType = "Cash Game"; };
  // With no chips behind the user, ten-eight calls in the big band and ace-seven in the huge band,
  // where both would otherwise fold.
  auto userAllIn = [](Scenario& s) { s.seats[0].stack = 0; };
  // clang-format off
  RunCases({
      {.name = "big: eights shove 12 big blinds in a tournament", .cards = "8c 8d", .raiseTo = 1500, .table = 2, .stack = 1200, .expected = {"Raise", 1200, {}, 0}},
      {.name = "big: and call in a cash game", .cards = "8c 8d", .raiseTo = 1500, .table = 2, .stack = 1200, .expected = {"Call", 600, {}, 0}, .more = cash},
      {.name = "big: queens call on 91", .cards = "Qh Qc", .raiseTo = 1500, .table = 2, .draws = Rolls({91}), .expected = {"Call", 600, {}, 1}},
      {.name = "big: and raise on 90", .cards = "Qh Qc", .raiseTo = 1500, .table = 2, .draws = {RndForRoll(90), 0.1}, .expected = {"Raise", 600 + 3 * 1500, {}, 2}},
      {.name = "big: nines with 15 big blinds shove", .cards = "9c 9d", .raiseTo = 1500, .table = 2, .stack = 1500,
       .expected = {"Raise", 1500, {Note(": SPECIAL: Feel pot committed while holding a big hand (HU:6876f).")}, 0}},
      {.name = "big: with 16 they call", .cards = "9c 9d", .raiseTo = 1500, .table = 2, .stack = 1600, .expected = {"Call", 600, {}, 0}},
      {.name = "big: king-queen calls", .cards = "Kh Qc", .raiseTo = 1500, .table = 2, .expected = {"Call", 600, {}, 0}},
      {.name = "big: jack-ten calls 10.1", .cards = "Jh Tc", .raiseTo = 1910, .table = 2, .expected = {"Call", 1010, {}, 0}},
      {.name = "huge: and folds 10.2", .cards = "Jh Tc", .raiseTo = 1920, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "big: ten-nine folds", .cards = "Th 9c", .raiseTo = 1500, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "big: ten-eight calls an all-in user", .cards = "Th 8c", .raiseTo = 1800, .table = 2, .expected = {"Call", 900, {}, 0}, .more = userAllIn},
      {.name = "big: and folds otherwise", .cards = "Th 8c", .raiseTo = 1800, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "huge: queens shove on 90", .cards = "Qh Qc", .raiseTo = 2100, .table = 2, .draws = Rolls({90}), .expected = {"Raise", 9900, {}, 1}},
      {.name = "huge: and call 20.1 on 91", .cards = "Qh Qc", .raiseTo = 2910, .table = 2, .draws = Rolls({91}), .expected = {"Call", 2010, {}, 1}},
      {.name = "very huge: queens shove 20.2", .cards = "Qh Qc", .raiseTo = 2920, .table = 2, .expected = {"Raise", 9900, {}, 0}},
      {.name = "huge: tens fold", .cards = "Th Tc", .raiseTo = 2100, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "huge: nines with 16 big blinds fold", .cards = "9c 9d", .raiseTo = 2100, .table = 2, .stack = 1600, .expected = {"Fold", 0, {}, 0}},
      {.name = "huge: nines with 65.2 % in shove", .cards = "9c 9d", .raiseTo = 4200, .table = 2, .stack = 1600,
       .expected = {"Raise", 1600, {Note(": SPECIAL: Feel pot committed while holding a big hand (HU:6876f).")}, 0}, .more = ButtonPutIn(3000, 4200)},
      {.name = "huge: with 64.4 % they fold", .cards = "9c 9d", .raiseTo = 4100, .table = 2, .stack = 1600, .expected = {"Fold", 0, {}, 0}, .more = ButtonPutIn(2900, 4100)},
      // A stack short of the call but covering the last raise reads the last raise: 10 big
      // blinds, not the 11 of the stack.
      {.name = "big: a short stack reads the last raise", .cards = "Kh Jc", .raiseTo = 2100, .table = 2, .stack = 1100, .expected = {"Call", 1100, {}, 0},
       .more = [](Scenario& s) { s.lastRaiseSize = 1000; }},
      {.name = "huge: ace-seven calls an all-in user", .cards = "Ah 7c", .raiseTo = 2100, .table = 2, .expected = {"Call", 1200, {}, 0}, .more = userAllIn},
      {.name = "huge: jack-ten does not", .cards = "Jh Tc", .raiseTo = 2100, .table = 2, .expected = {"Fold", 0, {}, 0}, .more = userAllIn},
      {.name = "very huge: jacks shove", .cards = "Jh Jc", .raiseTo = 3000, .table = 2, .expected = {"Raise", 9900, {}, 0}},
      {.name = "very huge: ace-king shoves", .cards = "Ah Kc", .raiseTo = 3000, .table = 2, .expected = {"Raise", 9900, {}, 0}},
      {.name = "very huge: tens fold", .cards = "Th Tc", .raiseTo = 3000, .table = 2, .expected = {"Fold", 0, {}, 0}},
  });
  // clang-format on
}

// The reads of the user at table 1, by band.
TEST_F(VsMultiRaiseTest, ReadsOfTheUser) {
  // Against this read, tens raise to the same 5100 as the band raise, eights call and nine-four
  // folds. The note codes end in e, f or g in the big, huge and very huge rows.
  const HumanProfileRecord severeLimper = HumanReads(10, 7);
  // Against this read, king-queen and tens call, jacks shove, and ace-jack folds with the
  // tightening note.
  const HumanProfileRecord veryTight = HumanReads(7, 2);
  // clang-format off
  RunCases({
      {.name = "severe limper, big: tens raise", .cards = "Th Tc", .raiseTo = 1500, .human = severeLimper, .draws = {0.1},
       .expected = {"Raise", 5100, {Note(": Human is a severe limper and is suddenly raising, but we have a premium hand to get involved with (HU:2331e).")}, 1}},
      {.name = "eights call", .cards = "8c 8d", .raiseTo = 1500, .human = severeLimper,
       .expected = {"Call", 600, {Note(": Human is a severe limper and is suddenly raising, but we have a quality hand to see a flop (HU:1210e).")}, 0}},
      {.name = "nine-four folds", .cards = "9h 4c", .raiseTo = 1500, .human = severeLimper,
       .expected = {"Fold", 0, {Note(": Human is a severe limper and is suddenly raising, I'm getting away from mediocre hand (HU:0429e).")}, 0}},
      {.name = "very tight, big: king-queen calls", .cards = "Kh Qc", .raiseTo = 1500, .human = veryTight,
       .expected = {"Call", 600, {Note(": Human is very tight, but we have a quality hand to see a flop(HU:9284e).")}, 0}},
      {.name = "huge: jacks shove", .cards = "Jh Jc", .raiseTo = 2100, .human = veryTight,
       .expected = {"Raise", 9900, {Note(": Human is very tight, but we have a premium hand to get involved with (HU:2041f).")}, 0}},
      {.name = "huge: tens only call", .cards = "Th Tc", .raiseTo = 2100, .human = veryTight,
       .expected = {"Call", 1200, {Note(": Human is very tight, but we have a quality hand to see a flop(HU:9284f).")}, 0}},
      {.name = "huge: ace-jack folds", .cards = "Ah Jc", .raiseTo = 2100, .human = veryTight,
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand(HU:0764f).")}, 0}},
      {.name = "severe limper, huge: ace-king shoves", .cards = "Ah Kc", .raiseTo = 2100, .human = severeLimper,
       .expected = {"Raise", 9900, {Note(": Human is a severe limper and is suddenly raising, but we have a premium hand to get involved with (HU:2331f).")}, 0}},
      {.name = "severe limper, very huge: tens shove", .cards = "Th Tc", .raiseTo = 3000, .human = severeLimper,
       .expected = {"Raise", 9900, {Note(": Human is a severe limper and is suddenly raising, but we have a premium hand to get involved with (HU:2331g).")}, 0}},
      {.name = "ace-queen folds", .cards = "Ah Qc", .raiseTo = 3000, .human = severeLimper,
       .expected = {"Fold", 0, {Note(": Human is a severe limper and is suddenly raising, I'm getting away from mediocre hand (HU:0429g).")}, 0}},
  });
  // clang-format on
}

// Note for a shove or all-in call that takes the place of a fold once the event level is high
// enough.
const char* const kBlindsTooLarge =
    ": Special: The blinds are too large so I can't lay down big hand to any conditions. "
    "Impending fold to an All-in (HU:8768).";

// King-jack gets the pass with 1050 chips, which is below the 1200 to call and so goes in as a
// call. With 1150 chips it keeps the fold.
TEST_F(VsMultiRaiseTest, PendingFoldPass) {
  // Returns a hook that sets the event level. Level 14 at table 1 turns ace-queen's fold into a
  // shove, while level 13, or table 2, keeps the fold.
  auto level = [](int32_t n) { return [n](Scenario& s) { s.event.level = n; }; };
  // clang-format off
  RunCases({
      {.name = "level 14 at the user's table: ace-queen shoves", .cards = "Ah Qc", .raiseTo = 2100, .expected = {"Raise", 9900, {Note(kBlindsTooLarge)}, 0}, .more = level(14)},
      {.name = "level 13 keeps the fold", .cards = "Ah Qc", .raiseTo = 2100, .expected = {"Fold", 0, {}, 0}, .more = level(13)},
      {.name = "another table keeps it", .cards = "Ah Qc", .raiseTo = 2100, .table = 2, .expected = {"Fold", 0, {}, 0}, .more = level(14)},
      {.name = "king-jack with 10 big blinds shoves", .cards = "Kh Jc", .raiseTo = 2100, .stack = 1050, .expected = {"Call", 1050, {Note(kBlindsTooLarge)}, 0}, .more = level(14)},
      {.name = "with 11 it keeps the fold", .cards = "Kh Jc", .raiseTo = 2100, .stack = 1150, .expected = {"Fold", 0, {}, 0}, .more = level(14)},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
