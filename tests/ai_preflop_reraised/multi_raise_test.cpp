/*
 * Runs the DecidePreflopVsMultiRaise procedure over tables of cases in which seat 4 has opened,
 * been re-raised and now faces a third raise. Each case starts from ThreeRaises and applies its
 * own setup closure to the scenario. It names the cards, any roll values, and the expected action,
 * amount and notes. RunCases passes the list and the base builder to RunPreflopCases. DealtIn and
 * UserRaises reshape the seat list and the user's last raise, and small factories capture a pot or
 * raise size so that one setup serves paired cases on either side of a threshold.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tests/support/preflop_cases.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

constexpr const char* kProcedure = "DecidePreflopVsMultiRaise";

using MultiRaiseTest = PreflopCaseTest;

// Table 1, nine dealt in: seat 7 raised to 3 big blinds, seat 4 re-raised to 9 and the user
// (seat 1) to 21. Seat 4 holds `cards` and faces 12 big blinds.
Scenario ThreeRaises(const std::string& cards) {
  // Bets are in chips at 100 to the big blind. Round bets of 2100, 900 and 300 are 21, 9 and 3 big
  // blinds, so seat 4 owes 2100 - 900 = 1200. That matches lastRaiseSize and every expected Call
  // of 1200 below.
  Scenario s;
  s.tableSize = 9;
  s.seats = {{.seat = 1,
              .stack = 5000,
              .personality = "Human Player (you)",
              .gene = 1,
              .roundBet = 2100,
              .raisedThisRound = true},
             {.seat = 2, .folded = true},
             {.seat = 3, .folded = true},
             {.seat = 4, .stack = 5000, .cards = cards, .roundBet = 900, .raisedThisRound = true},
             {.seat = 5, .folded = true},
             {.seat = 6, .folded = true},
             {.seat = 7, .stack = 5000, .roundBet = 300, .raisedThisRound = true},
             {.seat = 8, .folded = true},
             {.seat = 9, .folded = true}};
  s.button = 6;
  s.acting = 4;
  s.pot = 2000;
  s.raises = 3;
  s.preflopRaises = 3;
  s.lastRaiseSize = 1200;
  s.lastAggressor = 1;
  s.human.lngHumanHandsPlayed = 10;  // 10 of 80: not very tight
  s.event.handsDealt = 80;
  return s;
}

// Keeps the first `n` dealt-in seats of 1, 4, 7, 9, 8 and folds seat 7.
void DealtIn(Scenario& s, size_t n, bool seatSevenIn = false) {
  // The order puts the live seats 1, 4 and 7 first, then the folded 9, 8, 2, 3, 5 and 6. So n = 4
  // keeps seats 1, 4, 7 and 9, n = 6 adds 8 and 2, and any n above nine keeps all nine. Every
  // caller passes n of 3 or more, so seat 7 is among the kept seats when it is folded or left in
  // below.
  std::vector<ScenarioSeat> kept;
  for (int32_t seat : {1, 4, 7, 9, 8, 2, 3, 5, 6}) {
    if (kept.size() == n) break;
    kept.push_back(Seat(s, seat));
  }
  s.seats = kept;
  Seat(s, 7).folded = !seatSevenIn;
}

// The user's last raise of `tenths` tenths of a big blind over seat 4's 9 big blinds.
void UserRaises(Scenario& s, int32_t tenths) {
  // Seat 4 stays at 900, so the user's total is 900 plus the raise. For example, tenths 180 gives
  // a round bet of 2700 and a last raise of 1800, leaving seat 4 to call 18 big blinds.
  Seat(s, 1).roundBet = 900 + tenths * 10;
  s.lastRaiseSize = tenths * 10;
}

void RunCases(const std::vector<PreflopCase>& cases) {
  RunPreflopCases(kProcedure, ThreeRaises, cases);
}

const std::string kRock =
    "Seat 4: 'Rock' code firing in preflop 'Should I Call a Multi raises'(23237).";

TEST_F(MultiRaiseTest, TheSpecialPlays) {
  // Six dealt in with seat 7 kept means seats 1, 4, 7, 9, 8 and 2, of which only 1, 4 and 7 are
  // live. The pot grows to 30 big blinds.
  const auto toughAway = [](Scenario& s) {
    s.table = 3;
    Seat(s, 1).personality = "Tough";
    DealtIn(s, 6, true);
    s.pot = 3000;
  };
  // Five hands played of the 80 dealt makes the user very tight in these cases. With 1200 to call,
  // pots of 4200 and 5040 give the pot odds of 3.5 and 4.2 named below.
  const auto veryTight = [](int32_t pot) {
    return [pot](Scenario& s) {
      s.human.lngHumanHandsPlayed = 5;
      s.pot = pot;
    };
  };
  // Gene 0 is the setting under which the rock note appears. Pots of 3000 and 2000 are the 30 and
  // 20 big blinds that split push from fold with aces.
  const auto rock = [](int32_t pot) {
    return [pot](Scenario& s) {
      Seat(s, 4).gene = 0;
      s.pot = pot;
    };
  };
  // The user has six of nine re-raises below KQ, and the pot is 50 big blinds. Tenths 180 and 190
  // put the user's raise at 18 and 19 big blinds, on either side of the defence limit these cases
  // probe.
  const auto lightUser = [](int32_t tenths) {
    return [tenths](Scenario& s) {
      UserRaises(s, tenths);
      s.human.lngHumanReraisesBelowKQ = 6;
      s.human.lngHumanReraises = 9;
      s.pot = 5000;
    };
  };
  // Four dealt in leaves seats 1, 4, 7 and 9. DealtIn folds seat 7 and seat 9 is folded from
  // ThreeRaises, so only the user and seat 4 are live.
  const auto fourDealtHeadsUp = [](int32_t pot) {
    return [pot](Scenario& s) {
      DealtIn(s, 4);
      s.pot = pot;
    };
  };
  const std::vector<PreflopCase> cases = {
      {"away from table 1 a tough seat folds queens", "Qh Qd", toughAway, {}, "Fold", 0, {}},
      {"and goes on with kings", "Kh Kd", toughAway, {}, "Raise", 5000, {}},
      {"a very tight user: jacks at pot odds 3.5 fold with a note",
       "Jh Jd",
       veryTight(4200),
       {},
       "Fold",
       0,
       {"Seat 4: I'm laying down JJ to human's reraise (of my initial raise) because he's playing "
        "very tight-less than 10% of his hands. Sense a big hand (06789)."}},
      {"at pot odds 4.2 they go on", "Jh Jd", veryTight(5040), {}, "Fold", 0, {}},
      {"A9 folds silently", "Ah 9d", veryTight(4200), {}, "Fold", 0, {}},
      {"a rock pushes aces into a pot of 30 big blinds",
       "Ah Ad",
       rock(3000),
       {},
       "Raise",
       5000,
       {kRock}},
      {"a rock folds aces into a pot of 20", "Ah Ad", rock(2000), {}, "Fold", 0, {kRock}},
      {"a light re-raiser's 18 big blinds: tens push at a roll of 50",
       "Th Td",
       lightUser(180),
       {50},
       "Raise",
       5000,
       {"Seat 4: Human SA DEFENSE-Raising All-in with big hand, despite multi raises to "
        "occasionally keep human honest on 3rd raise (3323)"}},
      {"over 19 big blinds no defence", "Th Td", lightUser(190), {}, "Fold", 0, {}},
      {"four dealt in: queens push into 30 big blinds",
       "Qh Qd",
       fourDealtHeadsUp(3000),
       {},
       "Raise",
       5000,
       {}},
      {"four dealt in: queens call into 20", "Qh Qd", fourDealtHeadsUp(2000), {}, "Call", 1200, {}},
      {"four dealt in: an aggressive seat pushes aces",
       "Ah Ad",
       [&](Scenario& s) {
         // The closure from the captured factory runs first, so the Aggressive personality is set
         // on top of the heads-up seats.
         fourDealtHeadsUp(2000)(s);
         Seat(s, 4).personality = "Aggressive";
       },
       {},
       "Raise",
       5000,
       {}},
      {"Dead Money fives call three-handed",
       "5h 5d",
       [](Scenario& s) {
         // Three dealt in with seat 7 kept leaves seats 1, 4 and 7, all of them live.
         DealtIn(s, 3, true);
         Seat(s, 4).personality = "Dead Money";
       },
       {},
       "Call",
       1200,
       {}},
  };
  RunCases(cases);
}

TEST_F(MultiRaiseTest, TheHandClassGrid) {
  // With the user folded, seat 7's bet is raised to the user's 2100 and seat 7 becomes the last
  // aggressor, so seat 4 still owes 1200.
  const auto userFolded = [](Scenario& s) {
    Seat(s, 1).folded = true;
    Seat(s, 7).roundBet = 2100;
    s.lastAggressor = 7;
  };
  // The pot of 2000 is exactly 20 big blinds. A Raise amount equal to the stack, 4000 or 2500,
  // puts seat 4 all in.
  const auto deadMoneyKings = [](int32_t stack) {
    return [stack](Scenario& s) {
      Seat(s, 4).personality = "Dead Money";
      Seat(s, 4).stack = stack;
    };
  };
  // Five dealt in adds seat 8, still folded, to the heads-up seats. The user's raise of 9.5 big
  // blinds leaves 950 to call, so pots of 4275 and 4940 give pot odds of 4.5 and 5.2.
  const auto mediumPair = [](int32_t pot) {
    return [pot](Scenario& s) {
      DealtIn(s, 5);
      UserRaises(s, 95);
      s.pot = pot;
    };
  };
  // The stack of 9000 leaves room for the expected raise to 1200 + 2 × 2100, which is the call
  // plus twice the user's round bet.
  const auto seatOneLast = [](int32_t lastAggressor) {
    return [lastAggressor](Scenario& s) {
      s.table = 2;
      Seat(s, 1).personality = "Tough";
      s.lastAggressor = lastAggressor;
      Seat(s, 4).stack = 9000;
    };
  };
  const std::vector<PreflopCase> cases = {
      {"queens of a short stack that raised this round push",
       "Qh Qd",
       [](Scenario& s) {
         // A stack of 1200 equals the amount owed, so the expected Call of 1200 puts all of seat
         // 4's chips in.
         Seat(s, 7).folded = true;
         Seat(s, 4).stack = 1200;
       },
       {},
       "Call",
       1200,
       {}},
      {"queens that did not raise this round fold",
       "Qh Qd",
       [](Scenario& s) {
         Seat(s, 7).folded = true;
         Seat(s, 4).stack = 1200;
         // Only the raised-this-round flag differs from the case above, and that flag turns the
         // call into a fold.
         Seat(s, 4).raisedThisRound = false;
       },
       {},
       "Fold",
       0,
       {}},
      {"aces push when the user has folded", "Ah Ad", userFolded, {}, "Raise", 5000, {}},
      {"Dead Money kings into exactly 20 big blinds call above 90",
       "Kh Kd",
       deadMoneyKings(4000),
       {91},
       "Call",
       1200,
       {}},
      {"and raise at 90", "Kh Kd", deadMoneyKings(4000), {90, 1}, "Raise", 4000, {}},
      {"with 25 big blinds they push", "Kh Kd", deadMoneyKings(2500), {1}, "Raise", 2500, {}},
      // The grid folds 9.5 big blinds at pot odds 4.5; the pass then sees the flop (44987).
      {"a tough medium pair heads-up at pot odds 4.5",
       "7h 7d",
       mediumPair(4275),
       {},
       "Call",
       950,
       {"Seat 4: We have such high pot odds (Tough 4-1, DM 3-1), we've decided to see the flop "
        "(44987), since either the human or an AI Aggro player made the reraise."}},
      {"at pot odds 5.2 it calls", "7h 7d", mediumPair(4940), {}, "Call", 950, {}},
      // Kings read seat 1's last raise at any table.
      {"away from table 1 seat 1's raise: a roll of 10 raises",
       "Kh Kd",
       seatOneLast(1),
       {10, 1},
       "Raise",
       1200 + 2 * 2100,
       {}},
      {"another seat's raise: a roll of 10 calls", "Kh Kd", seatOneLast(7), {10}, "Call", 1200, {}},
  };
  RunCases(cases);
}

TEST_F(MultiRaiseTest, TheImpendingFoldPass) {
  const std::vector<PreflopCase> cases = {
      {"blind level 14: tens push",
       "Th Td",
       [](Scenario& s) { s.event.level = 14; },
       {},
       "Raise",
       5000,
       {"Seat 4: Special: The blinds are too large so I can't lay down big hand to any "
        "conditions. Impending fold to an All-in (88767)."}},
      {"blind level 13: the fold stands",
       "Th Td",
       [](Scenario& s) { s.event.level = 13; },
       {},
       "Fold",
       0,
       {}},
      {"72 offsuit at pot odds 8.4 calls with one note",
       "7h 2d",
       [](Scenario& s) {
         // With the user's raise of 3 big blinds, seat 4 owes 300, and a pot of 2520 gives pot
         // odds of 8.4.
         Seat(s, 7).folded = true;
         UserRaises(s, 30);
         s.pot = 2520;
       },
       {},
       "Call",
       300,
       {"Seat 4: We have such high pot odds (or raiser is all-in with decent odds), we've decided "
        "to turn our fold into a Call (20337)."}},
  };
  RunCases(cases);
}

}  // namespace
}  // namespace velmora
