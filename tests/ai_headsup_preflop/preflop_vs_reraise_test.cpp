/*
 * Drives the preflop decision for the button that raised and now faces the user's reraise, again
 * through tables of cases that pair inputs with an expected action, amount, notes and count. Every
 * case starts from the Scenario ButtonRaiseReraised builds. Small hooks then move the button's
 * bet, the last raise size, the pot, the game type, the blind level or the user's stack. The tests
 * cover short-stack and special plays with Dead Money answers, the four bands of reraise size, the
 * user's reads at table 1, and the pass that overrides a pending fold at high levels.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_preflop/heads_up_scenarios.h"

namespace velmora {
namespace {

using VsReraiseTest = HeadsUpPreflopTest;

// The button raised to 300 and the user reraised to `raiseTo`: the to-call is `raiseTo` - 300,
// the reraise (raiseTo - 300) / 100 big blinds and a unit `raiseTo`, at least 300.
void RunCases(const std::vector<RaiseCase>& cases) {
  // Fixes the label and builder for every test here. For example, a reraise to 600 leaves 300 to
  // call, 3 big blinds, in the small band. With a grid draw of 0.1, Round(2.1) = 2 last raises of
  // 300 on top of the call gives the 900 the jacks case expects. A draw of 0.9 gives Round(2.9) =
  // 3 and the 1200 of ace-king.
  RunRaiseCases("DecideHeadsUpPreflopVsReraise", ButtonRaiseReraised, cases);
}

// The button raised to 2000 before the user's reraise to 4000.
void ButtonRaisedTo2000(Scenario& s) {
  // Moves the button's round bet to 2000, so the user's reraise to 4000 is a raise of 2000 over
  // it. The two cases using this give the seat 1000 chips and expect a call of exactly 1000, its
  // whole stack, with the pot-committed note only for ace-king.
  s.seats[1].roundBet = 2000;
  // Set alongside the round bet so the recorded size of the last raise agrees with the bets built
  // on the table.
  s.lastRaiseSize = 2000;
}

// A last raise of 16 big blinds that the call of 12 still fits in.
void LastRaiseOf16(Scenario& s) {
  // Only the last raise size moves; the button's round bet stays as built. A reraise to 1500
  // leaves 1200 to call, so with 1450 chips eights shove all 1450 while ace-jack just calls 1200.
  // Dead Money with 1000 chips calls all 1000 with ace-five, but with 1100 it folds on a roll of
  // 95.
  s.lastRaiseSize = 1600;
}

// Rock lay-down note for the reraise path; its tag differs from the similar note in the raise
// tests, so the expected text shows which path produced it. Its one case sets gene 0 and faces a
// reraise to 500, 2 big blinds to call.
const char* const kRockLaysDown =
    ": SPECIAL: Rock AI-I am laying down a volatile hand in the face of a raise because I am a "
    "Rock (unless human plays more than 80% of hands) (HU:6956).";

// The special plays, and the answers of a Dead Money seat away from table 1.
TEST_F(VsReraiseTest, SpecialPlaysAndDeadMoney) {
  // clang-format off
  RunCases({
      {.name = "2.5 big blinds with chips in shove any hand anywhere", .cards = "7h 2c", .raiseTo = 900, .table = 2, .stack = 250, .expected = {"Call", 250, {}, 0}},
      {.name = "3 big blinds do not", .cards = "7h 2c", .raiseTo = 900, .table = 2, .stack = 300, .expected = {"Fold", 0, {}, 0}},
      {.name = "4.5 big blinds shove eight-seven", .cards = "8h 7c", .raiseTo = 900, .stack = 450, .expected = {"Call", 450, {}, 0}},
      {.name = "and king-deuce", .cards = "Kh 2c", .raiseTo = 900, .stack = 450, .expected = {"Call", 450, {}, 0}},
      {.name = "4.6 need king-ten or ten-eight", .cards = "Kh 2c", .raiseTo = 900, .stack = 460, .expected = {"Fold", 0, {}, 0}},
      {.name = "ten-eight shoves 8.5", .cards = "Th 8c", .raiseTo = 900, .stack = 850, .expected = {"Raise", 850, {}, 0}},
      {.name = "pot committed with ace-king", .cards = "Ah Kc", .raiseTo = 4000, .stack = 1000,
       .expected = {"Call", 1000, {Note(": SPECIAL: Feel pot committed while holding a big hand (HU:6918).")}, 0}, .more = ButtonRaisedTo2000},
      {.name = "not with king-jack", .cards = "Kh Jc", .raiseTo = 4000, .stack = 1000, .expected = {"Call", 1000, {}, 0}, .more = ButtonRaisedTo2000},
      {.name = "tight user above 9.5: lay down nine-five", .cards = "9h 5c", .raiseTo = 1300, .human = HumanReads(7, 2),
       .expected = {"Fold", 0, {Note(": SPECIAL: Tight Human-I am laying down a volatile hand in the face of a raise from this tight human player (HU:6998).")}, 0}},
      {.name = "queen-eight is kept", .cards = "Qh 8c", .raiseTo = 1300, .human = HumanReads(7, 2),
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand(HU:0764d).")}, 0}},
      {.name = "9.5 is no lay-down", .cards = "9h 5c", .raiseTo = 1250, .human = HumanReads(7, 2),
       .expected = {"Fold", 0, {Note(": Human is very tight, I'm tightening up too with mediocre hand(HU:0764d).")}, 0}},
      {.name = "rock lays down nine-five", .cards = "9h 5c", .raiseTo = 500, .gene = 0, .human = HumanReads(13, 2), .expected = {"Fold", 0, {Note(kRockLaysDown)}, 0}},
      {.name = "14 big blinds shove eights over a user's 16", .cards = "8c 8d", .raiseTo = 1500, .stack = 1450, .expected = {"Raise", 1450, {}, 0}, .more = LastRaiseOf16},
      {.name = "not ace-jack", .cards = "Ah Jc", .raiseTo = 1500, .stack = 1450, .expected = {"Call", 1200, {}, 0}, .more = LastRaiseOf16},
      {.name = "Dead Money with 10 big blinds shoves ace-five", .cards = "Ah 5c", .raiseTo = 1300, .personality = "Dead Money", .stack = 1000,
       .expected = {"Call", 1000, {}, 0}, .more = LastRaiseOf16},
      {.name = "with 11 it folds on 95", .cards = "Ah 5c", .raiseTo = 1300, .personality = "Dead Money", .stack = 1100, .draws = Rolls({95}),
       .expected = {"Fold", 0, {}, 1}, .more = LastRaiseOf16},
      {.name = "idiot defence calls king-queen", .cards = "Kh Qc", .raiseTo = 2000, .human = WeakAllIns(),
       .expected = {"Call", 1700, {Note(": Idiot Defense: Human is going all-in with less than KQ (on raises larger than 14bb) more than 60% of time(HU:1291).")}, 0}, .more = UserAllIn},
      {.name = "not ace-seven", .cards = "Ah 7c", .raiseTo = 2000, .human = WeakAllIns(), .expected = {"Fold", 0, {}, 0}, .more = UserAllIn},
      {.name = "DM: pairs shove", .cards = "2c 2d", .raiseTo = 600, .personality = "Dead Money", .table = 2, .expected = {"Raise", 9900, {}, 0}},
      {.name = "DM: ace-jack shoves", .cards = "Ah Jc", .raiseTo = 600, .personality = "Dead Money", .table = 2, .expected = {"Raise", 9900, {}, 0}},
      {.name = "DM: queen-jack folds 10 on 95", .cards = "Qh Jc", .raiseTo = 1300, .personality = "Dead Money", .table = 2, .draws = Rolls({95}), .expected = {"Fold", 0, {}, 1}},
      {.name = "DM: and calls on 96", .cards = "Qh Jc", .raiseTo = 1300, .personality = "Dead Money", .table = 2, .draws = Rolls({96}), .expected = {"Call", 1000, {}, 1}},
      {.name = "DM: king-ten calls 3", .cards = "Kh Tc", .raiseTo = 600, .personality = "Dead Money", .table = 2, .expected = {"Call", 300, {}, 0}},
      {.name = "DM: ten-nine folds 6 on 95", .cards = "Th 9c", .raiseTo = 900, .personality = "Dead Money", .table = 2, .draws = Rolls({95}), .expected = {"Fold", 0, {}, 1}},
      {.name = "DM: and calls it on 96", .cards = "Th 9c", .raiseTo = 900, .personality = "Dead Money", .table = 2, .draws = Rolls({96}), .expected = {"Call", 600, {}, 1}},
      {.name = "DM: jack-ten calls 5", .cards = "Jh Tc", .raiseTo = 800, .personality = "Dead Money", .table = 2, .expected = {"Call", 500, {}, 0}},
      {.name = "DM: nine-seven calls 5", .cards = "9h 7c", .raiseTo = 800, .personality = "Dead Money", .table = 2, .expected = {"Call", 500, {}, 0}},
      {.name = "DM: suited ace-seven calls 5", .cards = "Ah 7h", .raiseTo = 800, .personality = "Dead Money", .table = 2, .expected = {"Call", 500, {}, 0}},
      {.name = "DM: offsuit ace-seven folds", .cards = "Ah 7c", .raiseTo = 800, .personality = "Dead Money", .table = 2, .expected = {"Fold", 0, {}, 0}},
  });
  // clang-format on
}

// The bands of the reraise away from table 1: small up to 4.6 big blinds, big up to 10.1,
// huge up to 15.1, very huge above. The grid raise is Round(Rnd + 2) last raises.
TEST_F(VsReraiseTest, BandsOfTheReraise) {
  // Hook factory: pot(chips) returns a lambda that captures the chip count by value, so one
  // factory serves every pot case. A pot of 2401 sits just above 24 big blinds; in the raise tests
  // a pot of exactly 2400 did not bring the shove. The band edges follow the to-call: 760 leaves
  // 460 (4.6, small) and 770 leaves 470 (big). Reraises to 1310 and 1320 split big from huge, and
  // 1810 and 1820 split huge from very huge.
  auto pot = [](int32_t chips) { return [chips](Scenario& s) { s.pot = chips; }; };
  // Switches the game type to the cash-game string. With 2000 chips and 1000 to call, nines shove
  // in the default game but only call once this is set.
  auto cash = [](Scenario& s) { s.event.gameType = "Cash Game"; };
  // Empties seat 0, the user's seat in the all-in cases, so the reraise is an all-in. A call of
  // 600 (6 big blinds) is then taken with any hand, 620 needs ten-eight or better, and in the huge
  // band offsuit queen-eight calls 1200.
  auto userAllIn = [](Scenario& s) { s.seats[0].stack = 0; };
  // clang-format off
  RunCases({
      {.name = "a user all-in for 6 is called with any hand", .cards = "7h 2c", .raiseTo = 900, .table = 2, .expected = {"Call", 600, {}, 0}, .more = userAllIn},
      {.name = "for 6.2 only ten-eight and better", .cards = "7h 2c", .raiseTo = 920, .table = 2, .expected = {"Fold", 0, {}, 0}, .more = userAllIn},
      {.name = "ten-eight calls 6.2", .cards = "Th 8c", .raiseTo = 920, .table = 2, .expected = {"Call", 620, {}, 0}, .more = userAllIn},
      {.name = "small: ace-queen shoves 8 big blinds", .cards = "Ah Qc", .raiseTo = 700, .table = 2, .stack = 800, .expected = {"Raise", 800, {}, 0}},
      {.name = "small: jacks reraise on 70", .cards = "Jh Jc", .raiseTo = 600, .table = 2, .draws = {RndForRoll(70), 0.1}, .expected = {"Raise", 900, {}, 2}},
      {.name = "small: and call on 71", .cards = "Jh Jc", .raiseTo = 600, .table = 2, .draws = Rolls({71}), .expected = {"Call", 300, {}, 1}},
      {.name = "small: shove on 2 in a pot above 24 big blinds", .cards = "Jh Jc", .raiseTo = 600, .table = 2, .draws = Rolls({2}), .expected = {"Raise", 9900, {}, 1}, .more = pot(2401)},
      {.name = "small: ace-king reraises up to the gene", .cards = "Ah Kc", .raiseTo = 600, .table = 2, .draws = {RndForRoll(50), 0.9}, .expected = {"Raise", 1200, {}, 2}},
      {.name = "small: and calls above it", .cards = "Ah Kc", .raiseTo = 600, .table = 2, .draws = Rolls({51}), .expected = {"Call", 300, {}, 1}},
      {.name = "small: ace-queen reraises on 15", .cards = "Ah Qc", .raiseTo = 600, .table = 2, .draws = {RndForRoll(15), 0.1}, .expected = {"Raise", 900, {}, 2}},
      {.name = "small: and calls on 16", .cards = "Ah Qc", .raiseTo = 600, .table = 2, .draws = Rolls({16}), .expected = {"Call", 300, {}, 1}},
      {.name = "small: ace-queen covering the user shoves on 1", .cards = "Ah Qc", .raiseTo = 600, .stack = 9800, .draws = Rolls({1}), .expected = {"Raise", 9800, {}, 1}, .more = pot(2401)},
      {.name = "small: but not away from the user", .cards = "Ah Qc", .raiseTo = 600, .table = 2, .draws = {RndForRoll(1), 0.1}, .expected = {"Raise", 900, {}, 2}, .more = pot(2401)},
      {.name = "small: fives call", .cards = "5c 5d", .raiseTo = 600, .table = 2, .expected = {"Call", 300, {}, 0}},
      {.name = "small: nine-eight calls", .cards = "9h 8c", .raiseTo = 600, .table = 2, .expected = {"Call", 300, {}, 0}},
      {.name = "small: jack-eight calls 4.6", .cards = "Jh 8c", .raiseTo = 760, .table = 2, .expected = {"Call", 460, {}, 0}},
      {.name = "big: but folds 4.7", .cards = "Jh 8c", .raiseTo = 770, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "small: suited eight-seven calls", .cards = "8h 7h", .raiseTo = 600, .table = 2, .expected = {"Call", 300, {}, 0}},
      {.name = "small: offsuit eight-seven folds 3", .cards = "8h 7c", .raiseTo = 600, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "small: six-five calls 2.5", .cards = "6h 5c", .raiseTo = 550, .table = 2, .expected = {"Call", 250, {}, 0}},
      {.name = "small: and folds 2.6", .cards = "6h 5c", .raiseTo = 560, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "small: suited queen-deuce calls 2.5", .cards = "Qh 2h", .raiseTo = 550, .table = 2, .expected = {"Call", 250, {}, 0}},
      {.name = "small: six-deuce calls 2.5", .cards = "6h 2c", .raiseTo = 550, .table = 2, .expected = {"Call", 250, {}, 0}},
      {.name = "small: nine-deuce folds 2.5", .cards = "9h 2c", .raiseTo = 550, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "small: the user's min-reraise is called", .cards = "9h 2c", .raiseTo = 420, .expected = {"Call", 120, {}, 0}},
      {.name = "small: not away from the user", .cards = "9h 2c", .raiseTo = 420, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "big: nines shove 20 big blinds in a tournament", .cards = "9c 9d", .raiseTo = 1300, .table = 2, .stack = 2000, .expected = {"Raise", 2000, {}, 0}},
      {.name = "big: and call in a cash game", .cards = "9c 9d", .raiseTo = 1300, .table = 2, .stack = 2000, .expected = {"Call", 1000, {}, 0}, .more = cash},
      {.name = "big: jacks reraise on 70", .cards = "Jh Jc", .raiseTo = 900, .table = 2, .draws = {RndForRoll(70), 0.1}, .expected = {"Raise", 1800, {}, 2}},
      {.name = "big: jacks shove on 15 in a pot above 24", .cards = "Jh Jc", .raiseTo = 900, .table = 2, .draws = Rolls({15}), .expected = {"Raise", 9900, {}, 1}, .more = pot(2401)},
      {.name = "big: ace-king calls", .cards = "Ah Kc", .raiseTo = 900, .table = 2, .draws = Rolls({16}), .expected = {"Call", 600, {}, 1}, .more = pot(2401)},
      {.name = "big: ace-queen reraises on 5", .cards = "Ah Qc", .raiseTo = 900, .table = 2, .draws = {RndForRoll(5), 0.1}, .expected = {"Raise", 1800, {}, 2}},
      {.name = "big: and calls on 6", .cards = "Ah Qc", .raiseTo = 900, .table = 2, .draws = Rolls({6}), .expected = {"Call", 600, {}, 1}},
      {.name = "big: fives call", .cards = "5c 5d", .raiseTo = 900, .table = 2, .expected = {"Call", 600, {}, 0}},
      {.name = "big: queen-ten calls", .cards = "Qh Tc", .raiseTo = 900, .table = 2, .expected = {"Call", 600, {}, 0}},
      {.name = "big: nine-seven calls 10.1", .cards = "9h 7c", .raiseTo = 1310, .table = 2, .expected = {"Call", 1010, {}, 0}},
      {.name = "huge: and folds 10.2", .cards = "9h 7c", .raiseTo = 1320, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "big: suited queen-eight calls", .cards = "Qh 8h", .raiseTo = 900, .table = 2, .expected = {"Call", 600, {}, 0}},
      {.name = "big: offsuit queen-eight folds", .cards = "Qh 8c", .raiseTo = 900, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "huge: queen-eight calls an all-in user", .cards = "Qh 8c", .raiseTo = 1500, .table = 2, .expected = {"Call", 1200, {}, 0}, .more = userAllIn},
      {.name = "huge: tens reraise by units", .cards = "Th Tc", .raiseTo = 1500, .table = 2, .draws = {0.1}, .expected = {"Raise", 1200 + 3 * 1500, {}, 1}},
      {.name = "huge: sevens call", .cards = "7c 7d", .raiseTo = 1500, .table = 2, .expected = {"Call", 1200, {}, 0}},
      {.name = "huge: ace-king shoves on 15 in a pot above 24", .cards = "Ah Kc", .raiseTo = 1500, .table = 2, .draws = Rolls({15}), .expected = {"Raise", 9900, {}, 1}, .more = pot(2401)},
      {.name = "huge: ace-queen reraises up to the gene with 50 big blinds", .cards = "Ah Qc", .raiseTo = 1500, .table = 2, .draws = {RndForRoll(50), 0.1}, .expected = {"Raise", 3600, {}, 2}},
      {.name = "huge: calls with 49", .cards = "Ah Qc", .raiseTo = 1500, .table = 2, .stack = 4900, .draws = Rolls({50}), .expected = {"Call", 1200, {}, 1}},
      {.name = "huge: calls above the gene", .cards = "Ah Qc", .raiseTo = 1500, .table = 2, .draws = Rolls({51}), .expected = {"Call", 1200, {}, 1}},
      {.name = "huge: ace-ten calls 15.1", .cards = "Ah Tc", .raiseTo = 1810, .table = 2, .expected = {"Call", 1510, {}, 0}},
      {.name = "huge: suited king-jack calls", .cards = "Kh Jh", .raiseTo = 1500, .table = 2, .expected = {"Call", 1200, {}, 0}},
      {.name = "huge: offsuit king-jack folds", .cards = "Kh Jc", .raiseTo = 1500, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "very huge: ace-ten calls 15.2 by the gene", .cards = "Ah Tc", .raiseTo = 1820, .table = 2, .draws = Rolls({50}), .expected = {"Call", 1520, {}, 1}},
      {.name = "very huge: and folds above it", .cards = "Ah Tc", .raiseTo = 1820, .table = 2, .draws = Rolls({51}), .expected = {"Fold", 0, {}, 1}},
      {.name = "very huge: not above 16.5", .cards = "Kh Qc", .raiseTo = 1960, .table = 2, .draws = Rolls({50}), .expected = {"Fold", 0, {}, 1}},
      {.name = "very huge: tens shove", .cards = "Th Tc", .raiseTo = 2300, .table = 2, .expected = {"Raise", 9900, {}, 0}},
      {.name = "very huge: nines shove at the user's table in a pot above 24", .cards = "9c 9d", .raiseTo = 2300, .expected = {"Raise", 9900, {}, 0}},
      {.name = "very huge: and call elsewhere", .cards = "9c 9d", .raiseTo = 2300, .table = 2, .expected = {"Call", 2000, {}, 0}},
      {.name = "very huge: eights call 21.1", .cards = "8c 8d", .raiseTo = 2410, .table = 2, .expected = {"Call", 2110, {}, 0}},
      {.name = "very huge: and fold 21.2", .cards = "8c 8d", .raiseTo = 2420, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "very huge: sevens call 18.1", .cards = "7c 7d", .raiseTo = 2110, .table = 2, .expected = {"Call", 1810, {}, 0}},
      {.name = "very huge: sixes call 15.5 by the gene", .cards = "6c 6d", .raiseTo = 1850, .table = 2, .draws = Rolls({50}), .expected = {"Call", 1550, {}, 1}},
      {.name = "very huge: and fold above it", .cards = "6c 6d", .raiseTo = 1850, .table = 2, .draws = Rolls({51}), .expected = {"Fold", 0, {}, 1}},
      {.name = "very huge: ace-queen calls 20.1", .cards = "Ah Qc", .raiseTo = 2310, .table = 2, .expected = {"Call", 2010, {}, 0}},
      {.name = "very huge: and folds 20.2", .cards = "Ah Qc", .raiseTo = 2320, .table = 2, .expected = {"Fold", 0, {}, 0}},
      {.name = "very huge: ace-jack calls 18.1", .cards = "Ah Jc", .raiseTo = 2110, .table = 2, .expected = {"Call", 1810, {}, 0}},
  });
  // clang-format on
}

// Fold note for a mediocre hand against a very tight user on the reraise path, shared by the
// nine-four and very-huge ace-queen cases. The same text is written out in the special-plays
// cases, where queen-eight, and nine-five at 9.5 big blinds, fold with it.
const char* const kTightFold =
    ": Human is very tight, I'm tightening up too with mediocre hand(HU:0764d).";

// The reads of the user at table 1, by band.
TEST_F(VsReraiseTest, ReadsOfTheUser) {
  // Profiles built once and shared by the cases below, with the same arguments the raise tests use
  // for a severe limper and a tight user. Against the severe limper, the note is expected in the
  // small and big bands but not in the huge band. There, tens reraise to 1200 + 3 × 1500 = 5700
  // with no note.
  const HumanProfileRecord severeLimper = HumanReads(10, 7);
  // Against the very-tight read, king-jack calls 300 at the small size. At a reraise to 1900, 16
  // big blinds to call, nines call 1600 with the quality-hand note and ace-queen folds with the
  // tight-fold note.
  const HumanProfileRecord veryTight = HumanReads(7, 2);
  // clang-format off
  RunCases({
      {.name = "severe limper, small: jacks reraise by units", .cards = "Jh Jc", .raiseTo = 600, .human = severeLimper, .draws = {0.1},
       .expected = {"Raise", 300 + 2 * 600, {Note(": Human is a severe limper and is suddenly raising, but we have a premium hand to get involved with (HU:2331d).")}, 1}},
      {.name = "ace-eight calls", .cards = "Ah 8c", .raiseTo = 600, .human = severeLimper,
       .expected = {"Call", 300, {Note(": Human is a severe limper and is suddenly raising, but we have a quality hand to see a flop (HU:1210d).")}, 0}},
      {.name = "nine-four folds", .cards = "9h 4c", .raiseTo = 600, .human = severeLimper,
       .expected = {"Fold", 0, {Note(": Human is a severe limper and is suddenly raising, I'm getting away from mediocre hand (HU:0429d).")}, 0}},
      {.name = "big: tens reraise with the note", .cards = "Th Tc", .raiseTo = 900, .human = severeLimper, .draws = {0.1},
       .expected = {"Raise", 600 + 2 * 900, {Note(": Human is a severe limper and is suddenly raising, but we have a premium hand to get involved with (HU:2331d).")}, 1}},
      {.name = "huge: tens reraise without it", .cards = "Th Tc", .raiseTo = 1500, .human = severeLimper, .draws = {0.1}, .expected = {"Raise", 1200 + 3 * 1500, {}, 1}},
      {.name = "very tight, small: ace-king reraises", .cards = "Ah Kc", .raiseTo = 600, .human = veryTight, .draws = {0.1},
       .expected = {"Raise", 1500, {Note(": Human is very tight, but we have a premium hand to get involved with (HU:2041d).")}, 1}},
      {.name = "king-jack calls", .cards = "Kh Jc", .raiseTo = 600, .human = veryTight,
       .expected = {"Call", 300, {Note(": Human is very tight, but we have a quality hand to see a flop(HU:9284d).")}, 0}},
      {.name = "nine-four folds", .cards = "9h 4c", .raiseTo = 600, .human = veryTight, .expected = {"Fold", 0, {Note(kTightFold)}, 0}},
      {.name = "very huge: nines call", .cards = "9c 9d", .raiseTo = 1900, .human = veryTight,
       .expected = {"Call", 1600, {Note(": Human is very tight, but we have a quality hand to see a flop(HU:9284d).")}, 0}},
      {.name = "very huge: ace-queen folds", .cards = "Ah Qc", .raiseTo = 1900, .human = veryTight, .expected = {"Fold", 0, {Note(kTightFold)}, 0}},
  });
  // clang-format on
}

// Blinds-too-large note for the reraise path; it has the same name and text as the raise tests'
// note but a different tag.
const char* const kBlindsTooLarge =
    ": Special: The blinds are too large so I can't lay down big hand to any conditions. "
    "Impending fold to an All-in (HU:8768).";

// At level 12, ace-queen facing 2020 to call (20.2 big blinds), which folds at level 11 and in the
// band tests, shoves 9900 instead. King-jack facing 1600 with only 1200 chips expects a Call of
// 1200, its whole stack, which is below the amount owed. With 1300 chips the fold is kept.
TEST_F(VsReraiseTest, PendingFoldPass) {
  // Factory taking the level so one hook serves both 12 and 11. Each call returns a lambda that
  // captures n by value, so the hook keeps its level after the factory returns.
  auto level = [](int32_t n) { return [n](Scenario& s) { s.event.level = n; }; };
  // clang-format off
  RunCases({
      {.name = "level 12: ace-queen shoves instead of folding 20.2", .cards = "Ah Qc", .raiseTo = 2320, .table = 2, .expected = {"Raise", 9900, {Note(kBlindsTooLarge)}, 0}, .more = level(12)},
      {.name = "level 11 keeps the fold", .cards = "Ah Qc", .raiseTo = 2320, .table = 2, .expected = {"Fold", 0, {}, 0}, .more = level(11)},
      {.name = "king-jack with 12 big blinds shoves", .cards = "Kh Jc", .raiseTo = 1900, .table = 2, .stack = 1200, .expected = {"Call", 1200, {Note(kBlindsTooLarge)}, 0}, .more = level(12)},
      {.name = "with 13 it keeps the fold", .cards = "Kh Jc", .raiseTo = 1900, .table = 2, .stack = 1300, .expected = {"Fold", 0, {}, 0}, .more = level(12)},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
