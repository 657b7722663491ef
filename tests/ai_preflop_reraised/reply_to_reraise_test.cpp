/*
 * Exercises the DecidePreflopVsReraise procedure, in which seat 4 has opened and now faces a
 * re-raise. Most tests feed PreflopCase lists to RunPreflopCases with Reraised as the base and a
 * setup closure for each case. ACallAgainstAComputerResteal and TheImpendingFoldPass instead build
 * whole scenarios with Restolen or PendingFold and check RunScenario's outcome directly. ReraiseBy
 * moves the re-raise to another seat and sets its size, and FourDealtIn drops folded seats. Setups
 * that need fields outside the scenario assign s.lastWord a callback that writes the globals
 * udtHand and udtPreferences.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "platform/runtime.h"
#include "tests/support/preflop_cases.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

constexpr const char* kProcedure = "DecidePreflopVsReraise";

using ReplyToReraiseTest = PreflopCaseTest;

// Table 1, nine dealt in: seat 4 raised to 3 big blinds, seat 7 re-raised by 6 big blinds;
// the user (seat 1) and the big blind (seat 9) are still in. Seat 4 holds `cards`.
Scenario Reraised(const std::string& cards) {
  // Seat 4 at 300 against seat 7's 900 owes 600, which is the lastRaiseSize and the Call amount of
  // the plain cases. Expected Raise amounts of 5000 match seat 4's whole stack.
  Scenario s;
  s.tableSize = 9;
  s.seats = {{.seat = 1, .stack = 5000, .personality = "Human Player (you)", .gene = 1},
             {.seat = 2, .folded = true},
             {.seat = 3, .folded = true},
             {.seat = 4, .stack = 5000, .cards = cards, .roundBet = 300, .raisedThisRound = true},
             {.seat = 5, .folded = true},
             {.seat = 6, .folded = true},
             {.seat = 7, .stack = 5000, .roundBet = 900, .raisedThisRound = true},
             {.seat = 8, .folded = true},
             {.seat = 9, .stack = 5000, .roundBet = 100}};
  s.button = 6;
  s.acting = 4;
  s.pot = 2000;
  s.raises = 2;
  s.lastRaiseSize = 600;
  s.lastAggressor = 7;
  return s;
}

// The re-raise of `bigBlinds` x 10 (tenths of a big blind) comes from `seat`.
void ReraiseBy(Scenario& s, int32_t seat, int32_t tenthsOfBigBlinds) {
  // For example, ReraiseBy(s, 1, 80) folds seat 7 with no bet and puts the user at 300 + 800 =
  // 1100. That leaves seat 4 owing 800, the AK call in the rock cases. Passing seat 7 keeps it
  // live and only resizes its bet.
  const int32_t raise = tenthsOfBigBlinds * 10;
  // The comma operator keeps both assignments under the if, so a re-raise from another seat leaves
  // seat 7 out with nothing in.
  if (seat != 7) Seat(s, 7).roundBet = 0, Seat(s, 7).folded = true;
  Seat(s, seat).roundBet = 300 + raise;
  s.lastRaiseSize = raise;
  s.lastAggressor = seat;
}

void RunCases(const std::vector<PreflopCase>& cases) {
  RunPreflopCases(kProcedure, Reraised, cases);
}

const std::string kRock = "Seat 4: 'Rock' code firing in preflop 'Should I Call a Reraise'(23236).";

// Gene 0 is the setting used by every case that expects the rock note.
void Rock(Scenario& s) {
  Seat(s, 4).gene = 0;
}
// The two counts form the light ratio that the case names quote, for example 3 or 4 re-raises
// below KQ out of 9.
void UserLightReraises(Scenario& s, int32_t light, int32_t reraises) {
  s.human.lngHumanReraisesBelowKQ = light;
  s.human.lngHumanReraises = reraises;
}

TEST_F(ReplyToReraiseTest, TheSpecialPlays) {
  const auto toughAway = [](Scenario& s) {
    s.table = 2;
    Seat(s, 1).personality = "Tough";
    Seat(s, 4).roundBet = 600;  // 3 big blinds to call
  };
  // Tenths 100 and 110 leave seat 4 owing 1000 and 1100, the edge where a rock's AK turns from a
  // call to a fold.
  const auto rockAt = [](int32_t tenths) {
    return [tenths](Scenario& s) {
      Rock(s);
      ReraiseBy(s, 7, tenths);
    };
  };
  const auto rockAgainstUser = [](int32_t light, int32_t reraises) {
    return [light, reraises](Scenario& s) {
      Rock(s);
      ReraiseBy(s, 1, 80);
      UserLightReraises(s, light, reraises);
    };
  };
  // The user re-raises 6 big blinds, and played over dealt sets his tightness. 11 of 99, and even
  // 0 of 0, count as very tight, while 12 of 99 does not. The callback sets the early-raise flag
  // from early and fixes skill level 2.
  const auto tightUser = [](int32_t played, int32_t dealt, bool early) {
    return [played, dealt, early](Scenario& s) {
      ReraiseBy(s, 1, 60);
      s.human.lngHumanHandsPlayed = played;
      s.event.handsDealt = dealt;
      s.lastWord = [early] {
        udtHand.booRaiseFromEarly = early;
        udtPreferences.lngHumanPlayerSkillLevel = 2;
      };
    };
  };
  const std::string veryTight =
      "Seat 4: I'm laying down AQ to human's reraise (of my initial raise or raise call) because "
      "he's playing very tight. Sense a big hand (06789).";
  const std::vector<PreflopCase> cases = {
      {"away from table 1 a tough seat folds tens to 3 big blinds",
       "Th Td",
       toughAway,
       {},
       "Fold",
       0,
       {}},
      {"away from table 1 a tough seat keeps jacks", "Jh Jd", toughAway, {}, "Call", 300, {}},
      {"a rock calls AK to 10 big blinds", "Ah Kd", rockAt(100), {}, "Call", 1000, {kRock}},
      {"a rock folds AK to 11 big blinds", "Ah Kd", rockAt(110), {}, "Fold", 0, {kRock}},
      {"a rock pushes queens at any size", "Qh Qd", rockAt(300), {}, "Raise", 5000, {kRock}},
      {"light ratio 0.3: eights push", "8h 8d", rockAgainstUser(3, 9), {}, "Raise", 5000, {kRock}},
      {"light ratio 0.3: sevens fold", "7h 7d", rockAgainstUser(3, 9), {}, "Fold", 0, {kRock}},
      {"light ratio 0.4: AQ pushes", "Ah Qd", rockAgainstUser(4, 9), {}, "Raise", 5000, {kRock}},
      {"light ratio 0.4: deuces push", "2h 2d", rockAgainstUser(4, 9), {}, "Raise", 5000, {kRock}},
      {"light ratio 0.4: AK calls", "Ah Kd", rockAgainstUser(4, 9), {}, "Call", 800, {kRock}},
      {"a very tight user: AQ folds with a note",
       "Ah Qd",
       tightUser(11, 99, true),
       {},
       "Fold",
       0,
       {veryTight}},
      {"a very tight user: A5 folds without one",
       "Ah 5d",
       tightUser(11, 99, true),
       {},
       "Fold",
       0,
       {}},
      {"from the first hand the user counts as very tight",
       "Ah Qd",
       tightUser(0, 0, false),
       {},
       "Fold",
       0,
       {veryTight}},
      {"a tight user who never re-raised light: AQ stays",
       "Ah Qd",
       tightUser(12, 99, true),
       {},
       "Call",
       600,
       {}},
      {"a tight user who never re-raised light: nines stay",
       "9h 9d",
       tightUser(12, 99, true),
       {},
       "Call",
       600,
       {}},
  };
  RunCases(cases);
}

void FoldUser(Scenario& s) {
  Seat(s, 1).folded = true;
}
void SkillTwo(Scenario& s) {
  s.lastWord = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; };
}
// Only seats 1, 4, 7 and 9 dealt in: short-handed.
void FourDealtIn(Scenario& s) {
  // Reraised lists seats 1 to 9 in order, so the kept seats are 1, 4, 7 and 9 in that order, which
  // deadMoneyShortHanded relies on.
  std::vector<ScenarioSeat> kept;
  for (const ScenarioSeat& p : s.seats) {
    if (!p.folded) kept.push_back(p);
  }
  s.seats = kept;
}

TEST_F(ReplyToReraiseTest, AggressiveRepliesDefenceAndShortHandedPlay) {
  // The user's re-raise of 20 big blinds leaves seat 4 owing 2000, and skill level 2 arrives
  // through the lastWord callback.
  const auto aggressiveAgainstUser = [](Scenario& s) {
    Seat(s, 4).personality = "Aggressive";
    ReraiseBy(s, 1, 200);
    SkillTwo(s);
  };
  // The user re-raises 6 big blinds to a total of 900, with 40 hands dealt and a pot of 1500. The
  // two counts choose the band named in each case. A raise to 600 + 2 × 900 is the call plus twice
  // the user's total.
  const auto defence = [](int32_t light, int32_t reraises) {
    return [light, reraises](Scenario& s) {
      ReraiseBy(s, 1, 60);
      UserLightReraises(s, light, reraises);
      s.event.handsDealt = 40;
      s.pot = 1500;
    };
  };
  // Four dealt in, and the user's re-raise folds seat 7, so the user, seat 4 and seat 9 are live.
  // Tenths 119 and 120 put the amount owed at 1190 and 1200, on either side of the trap limit.
  const auto trap = [](int32_t tenths) {
    return [tenths](Scenario& s) {
      FourDealtIn(s);
      ReraiseBy(s, 1, tenths);
    };
  };
  const std::string push54467 =
      "Seat 4: Since I'm Aggro player, the human seems to be fighting back, we have him covered, "
      "so we're gonna push hard (54467).";
  const std::vector<PreflopCase> cases = {
      {"an aggressive seat pushes queens over a 20 big blind re-raise",
       "Qh Qd",
       aggressiveAgainstUser,
       {},
       "Raise",
       5000,
       {push54467}},
      {"in a cash game as well",
       "Qh Qd",
       [&](Scenario& s) {
         // The cash-game case gives the user 9000, more than seat 4's 5000, and still expects the
         // same push and note.
         aggressiveAgainstUser(s);
         s.event.gameType = "Cash Game";
         Seat(s, 1).stack = 9000;
       },
       {},
       "Raise",
       5000,
       {push54467}},
      {"band B at a light ratio of exactly 0.35: KQ raises at a roll of 30",
       "Kh Qd",
       defence(7, 19),
       {30, 1},
       "Raise",
       600 + 2 * 900,
       {"Seat 4: Human SA DEFENSE-Raising with BS too often (3218)"}},
      {"band A: KQ calls at a roll of 30",
       "Kh Qd",
       defence(5, 19),
       {30},
       "Call",
       600,
       {"Seat 4: Human SA DEFENSE-Raising with BS too often (7238)"}},
      {"band A: a big hand pushes over a large pot",
       "9h 9d",
       [&](Scenario& s) {
         // This is the same band A setup with nines and the pot raised to 2200.
         defence(5, 19)(s);
         s.pot = 2200;
       },
       {70},
       "Raise",
       5000,
       {"Seat 4: Human SA DEFENSE-Raising All-in with big hand due to large pot (5624)"}},
      // Aces count as a moderate hand; in band C above the raise limit they leave the section
      // and the aces' block raises on the profile rule.
      {"band C at 0.5: aces leave the section",
       "Ah Ad",
       defence(5, 9),
       {60, 80, 1},
       "Raise",
       600 + 2 * 900,
       {}},
      {"four dealt in: kings trap a re-raise of 11.9 big blinds",
       "Kh Kd",
       trap(119),
       {90},
       "Call",
       1190,
       {"Seat 4: Trapping human in shorthanded play (SH52118)."}},
      {"four dealt in: kings push over 12 big blinds", "Kh Kd", trap(120), {}, "Raise", 5000, {}},
  };
  RunCases(cases);
}

// Seat 4 stole from the cut-off at a six-seat table; the big blind (seat 3) re-stole by 4 big
// blinds and nobody else is left.
Scenario Restolen(const std::string& cards) {
  // Seat 4 stole at 300 and seat 3 went to 700, so seat 4 owes the 400 of lastRaiseSize, with the
  // user and all others folded.
  Scenario s;
  s.seats = {{.seat = 1, .stack = 5000, .personality = "Human Player (you)", .folded = true},
             {.seat = 2, .folded = true},
             {.seat = 3, .stack = 5000, .roundBet = 700, .raisedThisRound = true},
             {.seat = 4,
              .stack = 5000,
              .cards = cards,
              .roundBet = 300,
              .raisedThisRound = true,
              .stealRaise = true},
             {.seat = 5, .folded = true},
             {.seat = 6, .folded = true}};
  s.button = 1;
  s.acting = 4;
  s.pot = 1200;
  s.raises = 2;
  s.lastRaiseSize = 400;
  s.lastAggressor = 3;
  return s;
}

TEST_F(ReplyToReraiseTest, ACallAgainstAComputerResteal) {
  const std::string smooth =
      "Seat 4: A tough AI player has come over the top of me, thinking I am stealing. I'm smooth "
      "calling if the raise isn't too large (00211)?";
  // Each hand runs a fresh scenario, and SCOPED_TRACE labels any failure with the cards. A7 and QJ
  // expect the smooth-call note, while K9 expects a fold with no notes.
  for (const std::string cards : {"Ah 7d", "Qh Jd", "Kh 9d"}) {
    SCOPED_TRACE(cards);
    const ScenarioOutcome o = RunScenario(Restolen(cards), kProcedure);
    const bool calls = cards != "Kh 9d";
    EXPECT_EQ(o.action, calls ? "Call" : "Fold");
    EXPECT_EQ(o.notes, calls ? std::vector<std::string>{smooth} : std::vector<std::string>{});
  }
}

TEST_F(ReplyToReraiseTest, TheHandClassGrid) {
  // After FourDealtIn, folding seat 9 and popping the last seat removes seat 9, leaving seats 1, 4
  // and 7. Seat 7's re-raise of 9 big blinds is the 900 that Dead Money KJ calls.
  const auto deadMoneyShortHanded = [](Scenario& s) {
    FourDealtIn(s);
    Seat(s, 9).folded = true;  // three dealt in
    s.seats.pop_back();
    Seat(s, 4).personality = "Dead Money";
    ReraiseBy(s, 7, 90);
  };
  // With the user and seat 9 folded and seat 7 at zero chips, seat 4 faces an all-in raiser
  // heads-up, and the aces only call the 600.
  const auto lastRaiserAllIn = [](Scenario& s) {
    FoldUser(s);
    Seat(s, 9).folded = true;
    Seat(s, 7).stack = 0;
  };
  const auto userLeads = [](int32_t tenths) {
    // Tenths 120 push, and 110 raise to 1100 + 2 × 1400, which is the amount owed plus twice the
    // user's total of 1400.
    return [tenths](Scenario& s) {
      s.button = 8;  // the user is the big blind
      ReraiseBy(s, 1, tenths);
    };
  };
  const auto away = [](int32_t tenths) {
    return [tenths](Scenario& s) {
      s.table = 2;
      Seat(s, 1).personality = "Tough";
      ReraiseBy(s, 7, tenths);
    };
  };
  const auto userInNotLeading = [](int32_t tenths) {
    return [tenths](Scenario& s) { ReraiseBy(s, 7, tenths); };
  };
  // With the user folded, 500 owed is called and 510 is folded.
  const auto userOut = [](int32_t tenths) {
    return [tenths](Scenario& s) {
      FoldUser(s);
      ReraiseBy(s, 7, tenths);
    };
  };
  // With 600 owed, pots of 1500 and 1680 give the pot odds of 2.5 and 2.8 named in the cases.
  const auto ajAt = [](const char* game, int32_t pot) {
    return [game, pot](Scenario& s) {
      s.event.gameType = game;
      Seat(s, 7).personality = "Aggressive";
      s.pot = pot;
    };
  };
  const std::vector<PreflopCase> cases = {
      {"Dead Money KJ calls 9 big blinds three-handed",
       "Kh Jd",
       deadMoneyShortHanded,
       {},
       "Call",
       900,
       {}},
      {"aces call an all-in raiser heads-up", "Ah Ad", lastRaiserAllIn, {}, "Call", 600, {}},
      {"aces push over the user's 12 big blinds", "Ah Ad", userLeads(120), {}, "Raise", 5000, {}},
      {"aces raise over 11 big blinds", "Ah Ad", userLeads(110), {1}, "Raise", 1100 + 2 * 1400, {}},
      {"away from table 1 aces push", "Ah Ad", away(60), {}, "Raise", 5000, {}},
      {"away from table 1 queens call 15 big blinds", "Qh Qd", away(150), {}, "Call", 1500, {}},
      {"away from table 1 queens fold 16 big blinds", "Qh Qd", away(160), {}, "Fold", 0, {}},
      {"away from table 1 AT folds", "Ah Td", away(60), {}, "Fold", 0, {}},
      {"tens call 10 big blinds", "Th Td", userInNotLeading(100), {}, "Call", 1000, {}},
      {"tens fold 11 big blinds", "Th Td", userInNotLeading(110), {}, "Fold", 0, {}},
      {"a medium pair calls up to a tenth of its gene", "8h 8d", userOut(50), {}, "Call", 500, {}},
      {"a medium pair folds above it", "8h 8d", userOut(51), {}, "Fold", 0, {}},
      {"cash game: AJ suited calls at pot odds of 2.5",
       "Ah Jh",
       ajAt("Cash Game", 1500),
       {1},
       "Call",
       600,
       {}},
      {"cash game: AJ offsuit folds", "Ah Jd", ajAt("Cash Game", 1500), {1}, "Fold", 0, {}},
      {"tournament: AJ offsuit calls at pot odds of 2.8",
       "Ah Jd",
       ajAt("Tournament", 1680),
       {},
       "Call",
       600,
       {}},
      // Size x(c+2) draws a value it does not use: two draws for one roll.
      {"queens against the user with a caller raise by the callers",
       "Qh Qd",
       [](Scenario& s) {
         // Gene 60 plus one preflop raise caller set by the callback. The raise to 600 + 3 × 900
         // is the call plus three times the user's total.
         ReraiseBy(s, 1, 60);
         Seat(s, 4).gene = 60;
         s.lastWord = [] { udtHand.lngPreflopRaiseCallers = 1; };
       },
       {50, 99},
       "Raise",
       600 + 3 * 900,
       {}},
      // "Human Player (you)" fails every personality test: its jacks follow the common rules.
      {"the user's own personality plays the common rules",
       "Jh Jd",
       [](Scenario& s) { Seat(s, 4).personality = "Human Player (you)"; },
       {},
       "Call",
       600,
       {}},
      {"Dead Money jacks: a roll above the gene calls",
       "Jh Jd",
       [](Scenario& s) { Seat(s, 4).personality = "Dead Money"; },
       {51},
       "Call",
       600,
       {}},
      {"Dead Money jacks: a roll at the gene pushes",
       "Jh Jd",
       [](Scenario& s) { Seat(s, 4).personality = "Dead Money"; },
       {50},
       "Raise",
       5000,
       {}},
  };
  RunCases(cases);
}

// Seat 4 at table 1 against a tough re-raiser, the user all-in for the big blind: two players
// still able to act.
Scenario PendingFold(const std::string& cards, int32_t tenths, int32_t pot) {
  // The user is all in for the big blind with no chips left, and seat 9 is folded, so only seats 4
  // and 7 can still act. Tenths and pot set the amount owed and the pot odds; for example, 90 and
  // 4050 give 4050 / 900 = 4.5.
  Scenario s = Reraised(cards);
  Seat(s, 9).folded = true;
  Seat(s, 1).stack = 0;
  Seat(s, 1).roundBet = 100;
  ReraiseBy(s, 7, tenths);
  s.pot = pot;
  return s;
}

TEST_F(ReplyToReraiseTest, TheImpendingFoldPass) {
  const std::string n21578 =
      "Seat 4: We have such high pot odds (or raiser is all-in with decent odds), we've decided to "
      "turn our fold into a Call (21578).";
  const std::string n26707 =
      "Seat 4: We have such high pot odds (Tough 4-1, DM 3-1), we've decided to turn a fold into "
      "a Call (26707).";
  const std::string n21877 =
      "Seat 4: We have such high pot odds (or raiser is all-in with decent odds), we've decided to "
      "turn our fold into a Call (21877).";
  const std::string n88766 =
      "Seat 4: Special: The blinds are too large so I can't lay down big hand to any conditions. "
      "Impending fold to an All-in (88766).";
  // These cases hold whole scenarios rather than a base plus a setup closure, so this test loops
  // over its own case type and calls RunScenario directly.
  struct PassCase {
    const char* name;
    Scenario scenario;
    std::string action;
    int32_t amount;
    std::vector<std::string> notes;
  };
  // Sevens at blind level 12 face seat 7 heads-up with 600 owed. A stack of 1200 pushes all of it,
  // while 1300 lets the fold stand.
  const auto blindLevel12 = [](int32_t stack) {
    Scenario s = Reraised("7h 7d");
    FoldUser(s);
    Seat(s, 9).folded = true;
    Seat(s, 4).stack = stack;
    s.event.level = 12;
    s.pot = 1500;
    return s;
  };
  // 8400 / 1050 and 7200 / 900 both give pot odds of 8. Notes are listed in the expected order,
  // since vector equality compares order.
  const std::vector<PassCase> cases = {
      {"AT is not turned by the pot odds of 4.5", PendingFold("Ah Td", 90, 4050), "Fold", 0, {}},
      {"AJ is", PendingFold("Ah Jd", 105, 4725), "Call", 1050, {n26707}},
      {"pot odds of 8 collect three notes",
       PendingFold("Ah Jd", 105, 8400),
       "Call",
       1050,
       {n21578, n26707, n21877}},
      {"pot odds of 8 with AT collect two",
       PendingFold("Ah Td", 90, 7200),
       "Call",
       900,
       {n21578, n21877}},
      {"high blinds: sevens push with 12 big blinds", blindLevel12(1200), "Raise", 1200, {n88766}},
      {"high blinds: with 13 the fold stands", blindLevel12(1300), "Fold", 0, {}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScenarioOutcome o = RunScenario(c.scenario, kProcedure);
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.errorTails, 0);
  }
}

}  // namespace
}  // namespace velmora
