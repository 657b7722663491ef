/*
 * Drives the double-raise preflop procedure through tables of cases. DoubleRaised builds a
 * nine-seat table: seat 7 raised to 300, the user re-raised to 900, and seat 4 acts cold with
 * nothing in. Each case's set-up lambda edits that scenario, and several of them replace lastWord
 * so that globals are written after set-up. RunCases passes the builder and the cases, with their
 * expected word, amount and notes, to RunPreflopCases under the procedure name.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "tests/support/preflop_cases.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

constexpr const char* kProcedure = "DecidePreflopVsDoubleRaise";

using ColdDoubleRaiseTest = PreflopCaseTest;

// Table 1, nine dealt in: seat 7 raised to 3 big blinds and the user (seat 1) re-raised by 6;
// seat 4, with nothing in, holds `cards` and faces both.
Scenario DoubleRaised(const std::string& cards) {
  Scenario s;
  s.tableSize = 9;
  s.seats = {{.seat = 1,
              .stack = 5000,
              .personality = "Human Player (you)",
              .gene = 1,
              .roundBet = 900,
              .raisedThisRound = true},
             {.seat = 2, .folded = true},
             {.seat = 3, .folded = true},
             {.seat = 4, .stack = 5000, .cards = cards},
             {.seat = 5, .folded = true},
             {.seat = 6, .folded = true},
             {.seat = 7, .stack = 5000, .roundBet = 300, .raisedThisRound = true},
             {.seat = 8, .folded = true},
             {.seat = 9, .folded = true}};
  s.button = 6;
  s.acting = 4;
  s.pot = 2000;
  // The re-raise of 600 is the user's 900 less seat 7's 300. Seat 4 has nothing in, so its call is
  // the whole 900.
  s.raises = 2;
  s.lastRaiseSize = 600;
  s.lastAggressor = 1;
  return s;
}

// The user's re-raise by `tenths` tenths of a big blind over the 3 big blinds.
void UserReraises(Scenario& s, int32_t tenths) {
  // Each tenth is 10 chips. 60 tenths restores the 900 bet, and 130 makes it 1600 with a re-raise
  // of 1300.
  Seat(s, 1).roundBet = 300 + tenths * 10;
  s.lastRaiseSize = tenths * 10;
}

void HeadsUp(Scenario& s) {
  // Only the list entries at indices 0 and 3, seats 1 and 4 in DoubleRaised's order, are kept. The
  // user takes the button.
  s.seats = {s.seats[0], s.seats[3]};
  s.button = 1;
}

void RunCases(const std::vector<PreflopCase>& cases) {
  RunPreflopCases(kProcedure, DoubleRaised, cases);
}

// Each SA defence note is this prefix plus its code in parentheses.
const std::string kSA = "Seat 4: Human SA DEFENSE-Raising with BS too often ";

TEST_F(ColdDoubleRaiseTest, TheSpecialPlays) {
  // On table 3 the user's seat plays as an ordinary Tough seat. Seat 4 already has 600 in, which
  // leaves a call of 300.
  const auto toughAway = [](Scenario& s) {
    s.table = 3;
    Seat(s, 1).personality = "Tough";
    Seat(s, 4).roundBet = 600;  // 3 big blinds to call
  };
  // handsDealt is 99 when hands were played and 0 when none were. lastWord is replaced rather than
  // chained. Pot odds over the 900 call: 2880 gives 3.2, 4050 gives 4.5 and 2700 gives 3.
  const auto tightUser = [](int32_t played, int32_t pot) {
    return [played, pot](Scenario& s) {
      s.human.lngHumanHandsPlayed = played;
      s.event.handsDealt = played == 0 ? 0 : 99;
      s.pot = pot;
      s.lastWord = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; };
    };
  };
  const std::string veryTight =
      " to human's reraise (of my initial raise or raise call) because he's playing very tight. "
      "Sense a big hand (08890).";
  // Seat 4 gets gene 0 and seat 9 comes back in. The re-raise of 110 tenths is 1100 chips, the 11
  // big blinds in the case name.
  const auto rockInCash = [](Scenario& s) {
    Seat(s, 4).gene = 0;
    Seat(s, 9).folded = false;
    UserReraises(s, 110);
    s.event.gameType = "Cash Game";
  };
  // The case names' ratios fit light / (reraises + 1): 7/20 = 0.35, 5/10 = 0.5 and 2/10 = 0.2.
  const auto defence = [](int32_t light, int32_t reraises) {
    return [light, reraises](Scenario& s) {
      s.human.lngHumanReraisesBelowKQ = light;
      s.human.lngHumanReraises = reraises;
      s.event.handsDealt = 40;
    };
  };
  // The global flag is set to the inverse of profiling, inside a lastWord that replaces any
  // earlier one.
  const auto headsUpLead = [](int32_t tenths, bool profiling) {
    return [tenths, profiling](Scenario& s) {
      HeadsUp(s);
      UserReraises(s, tenths);
      s.lastWord = [profiling] { booDeactivateHumanProfiling = !profiling; };
    };
  };
  // Amounts written as 900 + 2 * 900 come to a raise of 2700 in all.
  const std::vector<PreflopCase> cases = {
      {"away from table 1 a tough seat folds AQ", "Ah Qd", toughAway, {}, "Fold", 0, {}},
      {"and calls jacks, the user not being in its hand", "Jh Jd", toughAway, {}, "Call", 300, {}},
      {"a very tight user: AQ folds with a note",
       "Ah Qd",
       tightUser(8, 2880),
       {},
       "Fold",
       0,
       {"Seat 4: I'm laying down AQ" + veryTight}},
      {"a very tight user: tens at pot odds 4.5 stay",
       "Th Td",
       tightUser(8, 4050),
       {},
       "Call",
       900,
       {}},
      {"a very tight user: nines at pot odds 3 fold",
       "9h 9d",
       tightUser(8, 2700),
       {},
       "Fold",
       0,
       {"Seat 4: I'm laying down Medium pair" + veryTight}},
      {"from the first hand the user counts as very tight",
       "Ah Qd",
       tightUser(0, 2880),
       {},
       "Fold",
       0,
       {"Seat 4: I'm laying down AQ" + veryTight}},
      {"a rock folds AK to 11 big blinds in a cash game",
       "Ah Kd",
       rockInCash,
       {},
       "Fold",
       0,
       {"Seat 4: 'Rock' code firing in preflop 'Should I Call a Double Raise'(23235)."}},
      {"light ratio exactly 0.35: the middle band calls KQ",
       "Kh Qd",
       defence(7, 19),
       {50},
       "Call",
       900,
       {kSA + "(2190)"}},
      {"light ratio 0.5: the top band raises KQ",
       "Kh Qd",
       defence(5, 9),
       {50, 1},
       "Raise",
       900 + 2 * 900,
       {kSA + "(6223)"}},
      {"light ratio 0.5: AQ is a big hand",
       "Ah Qd",
       defence(5, 9),
       {80, 1},
       "Raise",
       900 + 2 * 900,
       {kSA + "(7651)"}},
      {"light ratio exactly 0.2: no defence", "Kh Qd", defence(2, 9), {}, "Fold", 0, {}},
      {"heads-up: jacks push over 13 big blinds",
       "Jh Jd",
       headsUpLead(130, false),
       {},
       "Raise",
       5000,
       {}},
      {"heads-up: a passive seat traps kings",
       "Kh Kd",
       [&](Scenario& s) {
         // The gene is set after the builder runs, so it overrides the builder's seat 4.
         headsUpLead(60, false)(s);
         Seat(s, 4).gene = 0;
       },
       {1},
       "Call",
       900,
       {"Seat 4: Trapping human in shorthanded play (SH53318)."}},
      {"heads-up: AJ calls and plans to bet out at a roll of 10",
       "Ah Jd",
       [&](Scenario& s) {
         // A re-raise of 50 tenths brings the user to 800, which is the expected call. handsDealt
         // of 20 has to come after defence, because defence sets it to 40.
         headsUpLead(50, true)(s);
         defence(1, 9)(s);
         s.event.handsDealt = 20;
       },
       {10},
       "Call",
       800,
       {},
       "BetOutOnFlop"},
      {"heads-up: at a roll of 11 it only calls",
       "Ah Jd",
       [&](Scenario& s) {
         // The set-up is the same as the roll-10 case. Only the roll differs, and no flop plan is
         // expected.
         headsUpLead(50, true)(s);
         defence(1, 9)(s);
         s.event.handsDealt = 20;
       },
       {11},
       "Call",
       800,
       {}},
  };
  RunCases(cases);
}

TEST_F(ColdDoubleRaiseTest, TheHandClassGrid) {
  const auto smallPair = [](int32_t humanStack, int32_t callers, int32_t tenths, int32_t pot) {
    return [=](Scenario& s) {
      Seat(s, 1).stack = humanStack;
      // UserReraises sets the bet to 300 plus ten per tenth, and the next line overwrites it with
      // the tenths alone. So 60 leaves 600 in, a call of 600, and 80 leaves 800. A pot of 3000
      // then gives odds of 5 and 3.75.
      UserReraises(s, tenths);
      Seat(s, 1).roundBet = tenths * 10;
      s.pot = pot;
      // lastWord is replaced with the callers count.
      s.lastWord = [callers] { udtHand.lngPreflopRaiseCallers = callers; };
    };
  };
  const auto deadMoney = [](Scenario& s) { Seat(s, 4).personality = "Dead Money"; };
  const auto codes = [](int32_t mine, int32_t users) {
    return [=](Scenario& s) {
      s.pot = 3600;
      s.lastWord = [=] {
        // These indexes are seat numbers, so the codes go to seat 4 and the user. The pot of 3600
        // over the 900 call gives odds of 4.
        udtSeats[4].lngPositionCode = mine;
        udtSeats[1].lngPositionCode = users;
      };
    };
  };
  // A user stack of 1200 makes the pair push all 5000. With 5000 behind, the pair calls 6 big
  // blinds with or without callers and folds at 8.
  const std::vector<PreflopCase> cases = {
      {"a small pair pushes on a short user",
       "5h 5d",
       smallPair(1200, 0, 60, 3000),
       {},
       "Raise",
       5000,
       {}},
      {"a small pair calls with two callers",
       "5h 5d",
       smallPair(5000, 2, 60, 3000),
       {},
       "Call",
       600,
       {}},
      {"a small pair calls 6 big blinds without callers",
       "5h 5d",
       smallPair(5000, 0, 60, 3000),
       {},
       "Call",
       600,
       {}},
      {"a small pair folds 8 big blinds at low odds",
       "5h 5d",
       smallPair(5000, 0, 80, 3000),
       {},
       "Fold",
       0,
       {}},
      {"Dead Money tens: a roll above the gene pushes",
       "Th Td",
       deadMoney,
       {51},
       "Raise",
       5000,
       {}},
      {"Dead Money tens: a roll at the gene calls", "Th Td", deadMoney, {50}, "Call", 900, {}},
      {"AK with a code above the user's pushes", "Ah Kd", codes(5, 3), {}, "Raise", 5000, {}},
      {"AK with a code below it calls", "Ah Kd", codes(3, 5), {}, "Call", 900, {}},
      {"a position code outside 1 to 10 folds", "Ah Ad", codes(0, 3), {}, "Fold", 0, {}},
  };
  RunCases(cases);
}

TEST_F(ColdDoubleRaiseTest, TheImpendingFoldPass) {
  const std::string n20297 =
      "Seat 4: We have such high pot odds (or raiser is all-in with decent odds), we've decided to "
      "turn our fold into a Call (20297).";
  const std::string n26889 =
      "Seat 4: We have such high pot odds, we've decided to turn a fold into a Call (26889).";
  const std::string n82117 =
      "Seat 4: We have such high pot odds (Tough 4-1, DM 3-1), we've decided to see the flop "
      "(82117), since either the human or an AI Aggro player made the reraise.";
  const std::vector<PreflopCase> cases = {
      {"pot odds 7.5 turn a fold into a call",
       "7h 2d",
       [](Scenario& s) {
         // Seat 7 with no chips behind makes the first raiser all-in. The re-raise of 50 tenths
         // leaves a call of 800 into 6000, which gives odds of 7.5.
         Seat(s, 7).stack = 0;
         UserReraises(s, 50);
         s.pot = 6000;
       },
       {},
       "Call",
       800,
       {n20297}},
      {"AJ folded in a cash game at pot odds 8 collects three notes",
       "Ah Jd",
       [](Scenario& s) {
         // The default 900 bet stays, so the pot of 7200 gives odds of 8, and all three notes are
         // expected.
         Seat(s, 7).stack = 0;
         s.event.gameType = "Cash Game";
         s.pot = 7200;
       },
       {},
       "Call",
       900,
       {n20297, n26889, n82117}},
      {"high blinds: sevens with 9 big blinds push",
       "7h 7d",
       [](Scenario& s) {
         // The user folds and seat 7's 900 becomes the bet faced. Seat 4's 900 stack makes the
         // call all of its chips, at level 12.
         Seat(s, 1).folded = true;
         Seat(s, 7).roundBet = 900;
         s.lastAggressor = 7;
         Seat(s, 4).stack = 900;
         s.event.level = 12;
       },
       {},
       "Call",
       900,
       {"Seat 4: Special: The blinds are too large so I can't lay down big hand to any "
        "conditions. Impending fold to an All-in (88765)."}},
  };
  RunCases(cases);
}

}  // namespace
}  // namespace velmora
