// The special plays of a limper facing one raise, in their order, through the scenario fixture.
#include <gtest/gtest.h>

#include "core/event_state.h"
#include "tests/ai_preflop_limp_raised/limp_raised_table.h"

namespace velmora {
namespace {

using LimpRaisedSpecialPlays = PreflopCaseTest;

// The note the rock rule leaves for seat 5. Every TheRock case expects it as its only note,
// whether the hand then folds, calls or raises.
const char* const kRock =
    "Seat 5: 'Rock' code firing in preflop 'Should I Call a Single Raise after Limping'(23234).";

// Overwrites the two counts the user's play ratio is read from, hands played over hands dealt. So
// Profiled(s, 11, 99) gives about 0.11, Profiled(s, 10, 20) gives 0.5 and Profiled(s, 10, 30)
// about 0.33.
void Profiled(Scenario& s, int32_t handsPlayed, int32_t handsDealt) {
  s.human.lngHumanHandsPlayed = handsPlayed;
  s.event.handsDealt = handsDealt;
}

// The user raises from code 5 and the limper sits on the button (seat 5, code 1).
Scenario OnTheButton(const std::string& cards) {
  // The second argument is the code the user raises from: here 5, so the limper on the button acts
  // after the raiser.
  return LimpRaised(cards, 5);
}

// The limper completed from the small blind (seat 5, code 9); the user raised from code 4.
Scenario InTheSmallBlind(const std::string& cards) {
  // Same table with the user raising from code 4. SecondRaiseOnALooseUser runs here because its
  // reraise is made from the inferior position.
  return LimpRaised(cards, 4);
}

// Each case gives the hand, a setup applied to the scenario, the scripted rolls, the expected
// action and amount, then any expected notes and a trailing plan word such as BetOutOnFlop.
TEST_F(LimpRaisedSpecialPlays, PotCommitted) {
  auto shortStack = [](int32_t stack) {
    // Returns a setup rather than applying it, so one factory serves several cases. Forty chips
    // behind after the limp is less than the big blind of 100, so a call of 40 is the whole stack.
    return [stack](Scenario& s) { Seat(s, 5).stack = stack; };
  };
  // The first two cases differ only in the hand. A-J passes the hand gate and leaves the committed
  // note; A-T falls through and calls the same 40 silently. With 1800 behind the rule stays out
  // and the grid raises to 1100.
  RunLimpRaisedCases({
      {"below one big blind after the limp: A-J shoves",
       "Ah Jd",
       shortStack(40),
       {},
       "Call",
       40,
       {"Seat 5 felt 'pot committed' in Preflop (5125)"}},
      {"A-T is below the hand gate: the button raise is called",
       "Ah Td",
       shortStack(40),
       {},
       "Call",
       40},
      {"18 big blinds behind a limp is not committed",
       "Ah Ad",
       shortStack(1800),
       {1},
       "Raise",
       1100},
  });
}

// Moving play to table 2 brings in the tight fold. Eights and K-Q fold outright, while nines and
// A-Q get past it and are answered later on a roll of 50.
TEST_F(LimpRaisedSpecialPlays, OtherTableTightFold) {
  auto table2 = [](Scenario& s) { s.table = 2; };
  auto table2Early = [](Scenario& s) {
    s.table = 2;
    RaiseFromEarly(s);
  };
  // A-Q goes on against the default raise but folds once RaiseFromEarly is applied, so where the
  // user raised from is part of this fold for that hand.
  RunLimpRaisedCases({
      {"eights fold", "8h 8d", table2, {}, "Fold", 0},
      {"nines go on and call the button raise", "9h 9d", table2, {50}, "Call", 300},
      {"A-Q goes on", "Ah Qd", table2, {50}, "Call", 300},
      {"A-Q folds to an early raise", "Ah Qd", table2Early, {}, "Fold", 0},
      {"K-Q folds", "Kh Qd", table2, {}, "Fold", 0},
  });
}

// The tight setup is only Skill(s, 2) on the default profile. A-Q folds with the 85211 note, Q-J
// folds with no note, and A-K is left to the button reply.
TEST_F(LimpRaisedSpecialPlays, TightUserAndThePressureValve) {
  auto tight = [](Scenario& s) { Skill(s, 2); };
  // Adds a play ratio of 11 in 99 to skill 2. The A-Q fold then depends on the raise's position:
  // it folds against an early raise and calls 300 otherwise.
  auto elevenPercent = [](bool early) {
    return [early](Scenario& s) {
      Skill(s, 2);
      Profiled(s, 11, 99);
      if (early) RaiseFromEarly(s);
    };
  };
  RunLimpRaisedCases({
      {"A-Q folds with the note",
       "Ah Qd",
       tight,
       {},
       "Fold",
       0,
       {"Seat 5: I'm laying down AQ to human's raise because he's playing very tight (85211)."}},
      {"Q-J folds silently", "Qh Jd", tight, {}, "Fold", 0},
      {"A-K goes on to the button reply", "Ah Kd", tight, {50}, "Call", 300},
      {"play ratio 0.11 against an early raise",
       "Ah Qd",
       elevenPercent(true),
       {},
       "Fold",
       0,
       {"Seat 5: I'm laying down AQ to human's raise because he's playing very tight (85211)."}},
      {"play ratio 0.11 otherwise", "Ah Qd", elevenPercent(false), {50}, "Call", 300},
  });

  // The pressure valve needs the user's best preflop fold recorded at 110 along with a play ratio
  // of 10 in 20. Aces then smooth-call while kings reraise to 1100.
  auto valve = [](Scenario& s) {
    Skill(s, 2);
    Profiled(s, 10, 20);
    s.human.dblHumanBestPreflopFold = 110;
  };
  // RunPreflopCases is given the table builder explicitly, here OnTheButton. The two kings cases
  // differ only in the second roll: 70 keeps the BetOutOnFlop plan and 71 drops it, while the
  // raise and note stay the same.
  RunPreflopCases(
      kLimpRaised, OnTheButton,
      {
          {"aces smooth-call",
           "Ah Ad",
           valve,
           {},
           "Call",
           300,
           {"Seat 5: Special: Human Pressure Valve. Human has raised my limp, and has shown he "
            "will "
            "fold big pairs to a second raise, so with AA we're going to just smooth call the "
            "raise "
            "to trap (SR:4351)"}},
          {"kings raise and plan to bet out",
           "Kh Kd",
           valve,
           {1, 70},
           "Raise",
           1100,
           {"Seat 5: Special: Human Pressure Valve. Human is just raised me after I limped, and "
            "has "
            "shown he will fold big pairs to the second raise, so we're pressuring with hands that "
            "could flop very big if we're wrong (SR:4352)"},
           "BetOutOnFlop"},
          {"kings, plan roll 71",
           "Kh Kd",
           valve,
           {1, 71},
           "Raise",
           1100,
           {"Seat 5: Special: Human Pressure Valve. Human is just raised me after I limped, and "
            "has "
            "shown he will fold big pairs to the second raise, so we're pressuring with hands that "
            "could flop very big if we're wrong (SR:4352)"}},
      });
}

// Level 6, a big blind above ten times the first level's, a raise caller, a user who stabs
// often, and 20 big blinds left, less than 8 times the raise.
void TamberlinTable(Scenario& s) {
  // Paired with a first-level big blind of 5 below, the current big blind of 100 is twenty times
  // it, above the tenfold mark the rule needs.
  s.event.level = 6;
  Seat(s, 5).stack = 2000;
  // Four stabs in nine chances is the stab history these cases give the user.
  s.human.lngHumanStabs = 4;
  s.human.lngHumanStabChances = 9;
  Callers(s, 1);
  // The first level's big blind is written into the global event state through Also. .at(1) throws
  // std::out_of_range if the level table is shorter, rather than writing past it.
  Also(s, [] { udtEvent.lngLevelBigBlinds.at(1) = 5; });
}

// The cases check that a cash game still shoves and that the tenfold comparison of big blinds is
// strict.
TEST_F(LimpRaisedSpecialPlays, RaiserAssault) {
  const std::vector<std::string> note = {
      "Seat 5: SPECIAL: Tamberlin Human Raiser assault (tourney)-I have less than 8x's the human's "
      "raise, he did not raise from EARLY, and I hold one of very specific hands (AJ/AQ/AK/77-AA), "
      "AND there is at least one raise caller to sandwich him (Tamberlin-12037)."};
  RunLimpRaisedCases({
      {"A-J shoves", "Ah Jd", TamberlinTable, {}, "Raise", 2000, note},
      {"the rule tests no game type",
       "Ah Jd",
       [](Scenario& s) {
         TamberlinTable(s);
         s.event.gameType = "Cash Game";
       },
       {},
       "Raise",
       2000,
       note},
      {"a big blind of exactly ten times the first level's",
       "Ah Jd",
       [](Scenario& s) {
         // A first-level big blind of 10 makes 100 exactly ten times it, not above, so the assault
         // is skipped. The case falls through to a call of 300 on a roll of 50.
         TamberlinTable(s);
         Also(s, [] { udtEvent.lngLevelBigBlinds.at(1) = 10; });
       },
       {50},
       "Call",
       300},
  });
}

// Chip products past 32 bits: 8 times a raise of 300,000,000 is 2,400,000,000, which a stack
// of 2,000,000,000 is below.
TEST_F(LimpRaisedSpecialPlays, TheRaiserAssaultWorksItsProductsIn64Bits) {
  // Scales the amounts so the stack of 2,000,000,000 still fits in 32 bits, while 8 times the
  // raise, 2,400,000,000, exceeds 2,147,483,647. The shove therefore only appears if that product
  // is held in a wider type.
  auto huge = [](Scenario& s) {
    TamberlinTable(s);
    s.event.smallBlind = 50'000'000;
    s.event.bigBlind = 100'000'000;
    // Multiplying every round bet by a million turns the posted blinds of 50 and 100 into
    // 50,000,000 and 100,000,000, matching the event's blinds set just above.
    for (ScenarioSeat& p : s.seats) p.roundBet *= 1'000'000;
    Seat(s, 5).stack = 2'000'000'000;
    s.lastRaiseSize = 300'000'000;
    // A first-level big blind of 1,000,000 keeps the current 100,000,000 a hundred times it, above
    // the tenfold mark as in TamberlinTable.
    Also(s, [] { udtEvent.lngLevelBigBlinds.at(1) = 1'000'000; });
  };
  RunLimpRaisedCases({{"A-J shoves",
                       "Ah Jd",
                       huge,
                       {},
                       "Raise",
                       2'000'000'000,
                       {"Seat 5: SPECIAL: Tamberlin Human Raiser assault (tourney)-I have less "
                        "than 8x's the human's raise, he did not raise from EARLY, and I hold one "
                        "of very specific hands (AJ/AQ/AK/77-AA), AND there is at least one raise "
                        "caller to sandwich him (Tamberlin-12037)."}}});
}

// Gene 0 on a Tough seat brings in the rock rule. The sizes in the case names count what is left
// to call after the limp: a raise to 1000 is 9 big blinds, to 800 is 7, and to 400 is 3.
TEST_F(LimpRaisedSpecialPlays, TheRock) {
  auto rock = [](int32_t raiseTo) {
    return [raiseTo](Scenario& s) {
      Plays(s, "Tough", 0);
      UserRaisesTo(s, raiseTo);
    };
  };
  // Jacks call on 76 while A-K reraises on 75, so for those hands the roll chooses between call
  // and reraise. Nines fold or call by the size alone.
  RunLimpRaisedCases({
      {"queens raise", "Qh Qd", rock(400), {1}, "Raise", 1100, {kRock}},
      {"tens fold to 9 big blinds", "Th Td", rock(1000), {}, "Fold", 0, {kRock}},
      {"jacks call on a roll of 76", "Jh Jd", rock(400), {76}, "Call", 300, {kRock}},
      {"A-K reraises three units on 75", "Ah Kd", rock(400), {75}, "Raise", 1500, {kRock}},
      {"nines fold to 7 big blinds", "9h 9d", rock(800), {}, "Fold", 0, {kRock}},
      {"nines call 3 big blinds", "9h 9d", rock(400), {}, "Call", 300, {kRock}},
      {"A-Q folds", "Ah Qd", rock(400), {}, "Fold", 0, {kRock}},
  });
}

// Each call is the raise less the limp already in: a raise to 500 costs 400, one to 650 costs 550.
// With no limper-raise history (0 and 0) the defence ends at level 1 and A-Q just calls.
TEST_F(LimpRaisedSpecialPlays, LimperAssaultDefence) {
  // Three limpers, a raise to 500 (4 big blinds) from the button; limper-raise ratio 2 / 4.
  auto assault = [](int32_t raiseTo, int32_t weak, int32_t raises) {
    // [=] copies raiseTo, weak and raises into the returned setup, so it stays usable after
    // assault returns.
    return [=](Scenario& s) {
      Limpers(s, 3, 1);
      UserRaisesTo(s, raiseTo);
      s.human.lngHumanLimperRaisesBelowA8 = weak;
      s.human.lngHumanLimperRaises = raises;
    };
  };
  // Captures assault by reference, so this setup must not outlive the test body that holds
  // assault.
  auto aggressive = [&](Scenario& s) {
    assault(500, 2, 3)(s);
    Plays(s, "Aggressive", 50);
  };
  // Each level is shown with its own hand: A-Q at level 1, K-Q at level 2, Q-J at level 3, and
  // seven-deuce from an Aggressive seat at level 4.
  RunLimpRaisedCases({
      {"level 1 raises",
       "Ah Qd",
       assault(500, 2, 3),
       {90, 1, 35},
       "Raise",
       1400,
       {"Seat 5: Limper Assault Defense-Level 1 (1698)"},
       "BetOutOnFlop"},
      {"level 1 calls",
       "Ah Qd",
       assault(500, 2, 3),
       {91, 36},
       "Call",
       400,
       {"Seat 5: Limper Assault Defense-Level 1 (1238)"}},
      {"level 1 at 5.5 big blinds, roll 95: on to the button reply",
       "Ah Qd",
       assault(650, 2, 3),
       {95, 50},
       "Call",
       550},
      {"level 2 raises on the ratio's 50",
       "Kh Qd",
       assault(500, 2, 3),
       {50, 1, 35},
       "Raise",
       1400,
       {"Seat 5: Limper Assault Defense-Level 2 (5223)"},
       "BetOutIntoSuperAggroOnFlop"},
      {"level 2 calls",
       "Kh Qd",
       assault(500, 2, 3),
       {51, 70, 36},
       "Call",
       400,
       {"Seat 5: Limper Assault Defense-Level 2 (0979)"}},
      {"level 3 calls",
       "Qh Jd",
       assault(500, 3, 3),
       {76, 35, 25},
       "Call",
       400,
       {"Seat 5: Limper Assault Defense-Level 3 (6567)"},
       "BetOutIntoSuperAggroOnFlop"},
      {"level 4 raises two fixed units",
       "7h 2d",
       aggressive,
       {50, 15},
       "Raise",
       1400,
       {"Seat 5: Limper Assault Defense-Level 4 (3276)"},
       "BetOutIntoSuperAggroOnFlop"},
      {"no history: level 1 ends", "Ah Qd", assault(500, 0, 0), {50}, "Call", 400},
  });
}

// Skill 2 and a play ratio of 10 in 30. The reraise needs a first roll of 15 or less and a second
// above 50; a first 16 or a second 50 folds.
TEST_F(LimpRaisedSpecialPlays, SecondRaiseOnALooseUser) {
  auto loose = [](Scenario& s) {
    Skill(s, 2);
    Profiled(s, 10, 30);
  };
  // Captures loose by reference and adds one weak limper raise in nine chances, which raises the
  // first-roll limit from 15 to 25.
  auto looseWithChances = [&](Scenario& s) {
    loose(s);
    s.human.lngHumanLimperRaisesBelowA8 = 1;
    s.human.lngHumanLimperRaiseChances = 9;
  };
  const std::vector<std::string> note = {
      "Seat 5: Quindle #2 play, any tough player reraising aggressive human (with any hand) from "
      "inferior position so we can bet intop him on flop (03231)."};
  RunPreflopCases(kLimpRaised, InTheSmallBlind,
                  {
                      {"rolls 15 and 51 reraise",
                       "7h 2d",
                       loose,
                       {15, 51, 1},
                       "Raise",
                       1100,
                       note,
                       "BetOutOnFlop"},
                      {"a second roll of 50 ends it", "7h 2d", loose, {15, 50}, "Fold", 0},
                      {"a first roll of 16 ends it", "7h 2d", loose, {16}, "Fold", 0},
                      // One weak limper raise in nine chances: 10 + 15 reaches 25, not 26 (the
                      // ratio of his limper raises, 1 / 1, would pass any roll).
                      {"the chance ratio reaches 25",
                       "7h 2d",
                       looseWithChances,
                       {25, 51, 1},
                       "Raise",
                       1100,
                       note,
                       "BetOutOnFlop"},
                      {"and not 26", "7h 2d", looseWithChances, {26}, "Fold", 0},
                  });
}

// Returns a setup making seat 5 Aggressive with the given gene. At gene 100 the flop plan follows
// a single roll; at gene 60 it takes a second roll of 70.
TEST_F(LimpRaisedSpecialPlays, AggressiveReraiseFromPosition) {
  auto aggro = [](int32_t gene) { return [gene](Scenario& s) { Plays(s, "Aggressive", gene); }; };
  const std::vector<std::string> note = {
      "Seat 5: Since I'm Aggro player, making reraise at the pot from position (after limping), "
      "with AK/JT/Pair or Suited Connectors over initial raiser to take the betting lead "
      "(46443)."};
  RunPreflopCases(
      kLimpRaised, OnTheButton,
      {
          {"fives, plan roll 70", "5h 5d", aggro(60), {1, 70}, "Raise", 1500, note, "BetOutOnFlop"},
          {"gene 100 plans without a roll",
           "Jh Td",
           aggro(100),
           {1},
           "Raise",
           1500,
           note,
           "BetOutOnFlop"},
      });
}

// [=] copies pot, early and deadMoney in. The early-limper count goes through Also into the global
// hand state.
TEST_F(LimpRaisedSpecialPlays, AggressiveReraisesAgainstALiveUser) {
  // The user raised to 500 from the button with 4,000 behind; one caller; the pot is given.
  auto live = [](int32_t pot, int32_t early, double deadMoney) {
    return [=](Scenario& s) {
      Plays(s, "Aggressive", 60);
      UserRaisesTo(s, 500);
      Seat(s, 1).stack = 4000;
      // A given pot of 1800 is exactly 18 big blinds, at which the resteal still fires; one early
      // limper stops it.
      s.pot = pot;
      s.event.deadMoney = deadMoney;
      Callers(s, 1);
      Also(s, [early] { udtHand.lngEarlyLimpers = early; });
    };
  };
  const std::vector<std::string> resteal = {
      "Seat 5: Since I'm Aggro player, making SA Reraise at the pot since the raiser might just be "
      "sensing weakness of limpers, and to take the betting lead so I can bet out (88911)."};
  // Dead money of 0.29 is read as 29 percent: a roll of 29 stops the resteal and 30 lets it go on.
  // This is the whole-percent reading the unopened pot also uses.
  RunLimpRaisedCases({
      {"a big hand shoves",
       "Ah Kd",
       live(1900, 1, 0),
       {60},
       "Raise",
       5000,
       {"Seat 5: Since I'm Aggro player, making SA Reraise at the pot (with a live human), with a "
        "big hand and at least 1 raise caller of what looks like a limper assault (29882)."}},
      {"a pot of exactly 18 big blinds restealing",
       "Ah Kd",
       live(1800, 0, 0),
       {99, 20, 1, 1, 80},
       "Raise",
       1400,
       resteal,
       "BetOutOnFlop"},
      {"an early limper ends the resteal", "Ah Kd", live(1800, 1, 0), {99, 50, 1}, "Raise", 1400},
      {"29% dead money stops a roll of 29",
       "Ah Kd",
       live(1800, 0, 0.29),
       {99, 20, 29, 50, 1},
       "Raise",
       1400},
      {"and lets a roll of 30 go on",
       "Ah Kd",
       live(1800, 0, 0.29),
       {99, 20, 30, 1, 81},
       "Raise",
       1400,
       resteal},
  });
}

// Dead Money with gene 50: A-8 calls the button raise with no roll, seven-deuce calls on 90 or
// less, and on 91 it folds.
TEST_F(LimpRaisedSpecialPlays, DeadMoneyCallsTheUser) {
  auto dead = [](Scenario& s) { Plays(s, "Dead Money", 50); };
  RunLimpRaisedCases({
      {"A-8 from the button", "Ah 8d", dead, {}, "Call", 300},
      {"seven-deuce on a roll of 90", "7h 2d", dead, {90}, "Call", 300},
      {"seven-deuce on 91 folds in the closing rule", "7h 2d", dead, {91}, "Fold", 0},
  });
  // From the cut-off, A-8 reaches only the 4.5 big blind step and still calls 300.
  RunCutOffRaiseCases(
      {{"A-8 from the cut-off: only the 4.5 big blind step", "Ah 8d", dead, {}, "Call", 300}});
}

// Skill 2 and a play ratio of 10 in 20. Every note of this rule starts with head, and each case
// appends its own ending.
TEST_F(LimpRaisedSpecialPlays, TheUsersRaiseFromTheButton) {
  auto user = [](Scenario& s) {
    Skill(s, 2);
    Profiled(s, 10, 20);
  };
  // The case names divide the pot by the call of 300: a pot of 1200 gives pot odds of 4, and 750
  // gives 2.5.
  auto withPot = [&](int32_t pot) {
    return [=](Scenario& s) {
      user(s);
      s.pot = pot;
    };
  };
  // Six steals below K-8 are the habit that lets A-9 call with note 84935; without them A-9 folds
  // in the closing rule.
  auto stealer = [&](Scenario& s) {
    user(s);
    s.human.lngHumanStealsBelowK8 = 6;
  };
  // A raise to 1020 leaves 920 to call, 9.2 big blinds, past which queens leave this rule and the
  // grid reraises to 1840.
  auto queensAt = [&](int32_t raiseTo) {
    return [=](Scenario& s) {
      user(s);
      UserRaisesTo(s, raiseTo);
    };
  };
  // Concatenated with each ending, so the trailing space separates the two sentences.
  const std::string head =
      "Seat 5: I'm a tough player, I limped and human raised from button or blinds. ";
  RunLimpRaisedCases({
      {"queens reraise on 79",
       "Qh Qd",
       user,
       {79, 1},
       "Raise",
       1500,
       {head + "Reraising with big hand (32835)."}},
      {"queens call on 80", "Qh Qd", user, {80}, "Call", 300},
      {"queens at 9.2 big blinds leave it to the grid",
       "Qh Qd",
       queensAt(1020),
       {1},
       "Raise",
       1840},
      {"A-K reraises below the gene",
       "Ah Kd",
       user,
       {49, 1},
       "Raise",
       1100,
       {head + "Reraising according to aggro gene with AQ/AK/88 (89835)."}},
      {"A-K calls at the gene", "Ah Kd", user, {50}, "Call", 300},
      {"fives call",
       "5h 5d",
       user,
       {1},
       "Call",
       300,
       {head + "I'm playing back with weaker calling restrictions (72035)."}},
      {"K-Q plays back on 10",
       "Kh Qd",
       [&](Scenario& s) {
         // One weak limper raise lets K-Q play back on a roll of 10.
         user(s);
         s.human.lngHumanLimperRaisesBelowA8 = 1;
       },
       {10, 1},
       "Raise",
       1100,
       {head + "I'm playing back with weaker playing restrictions (76035)."}},
      {"A-9 against a stealing user",
       "Ah 9d",
       stealer,
       {},
       "Call",
       300,
       {head +
        "It is a minimal raise, or I limped from late, or human makes a habit of this type of "
        "play. I'm playing back with weaker playing restrictions (84935)."}},
      {"A-9 otherwise folds in the closing rule", "Ah 9d", user, {}, "Fold", 0},
      {"seven-deuce on pot odds of 4",
       "7h 2d",
       withPot(1200),
       {},
       "Call",
       300,
       {head +
        "I'm calling with a weak hand due solely to pot odds and desire not to be easily pushed "
        "off the hand (74135)."}},
      {"Q-J on pot odds of 2.5",
       "Qh Jd",
       withPot(750),
       {},
       "Call",
       300,
       {head +
        "I'm calling with any two big cards due solely to pot odds and desire not to be easily "
        "pushed off the hand (74915)."}},
  });
}

// Sets the raise and a Tough gene. Eights at gene 100 raise on 19, below 100 / 5 = 20, and call on
// 20.
TEST_F(LimpRaisedSpecialPlays, AnotherRaiseFromTheButton) {
  auto raiseTo = [](int32_t to, int32_t gene) {
    return [=](Scenario& s) {
      UserRaisesTo(s, to);
      Plays(s, "Tough", gene);
    };
  };
  // Fives fold to 5 big blinds from the button out of position, but call the same 500 when the
  // user raised from the small blind, below.
  RunLimpRaisedCases({
      {"jacks call 6 big blinds without a roll", "Jh Jd", raiseTo(700, 50), {}, "Call", 600},
      {"eights raise below a fifth of gene 100",
       "8h 8d",
       raiseTo(400, 100),
       {19, 1},
       "Raise",
       1100},
      {"eights call on 20", "8h 8d", raiseTo(400, 100), {20}, "Call", 300},
      {"fives facing 5 big blinds out of position fold", "5h 5d", raiseTo(600, 50), {}, "Fold", 0},
      {"K-Q on pot odds", "Kh Qd", raiseTo(400, 50), {}, "Call", 300},
      {"Q-J against 3 big blinds", "Qh Jd", raiseTo(400, 50), {}, "Call", 300},
  });
  // The user raised 5 big blinds from the small blind (code 9) over seat 5's limp from code 5.
  RunPreflopCases(
      kLimpRaised, [](const std::string& cards) { return LimpRaised(cards, 9); },
      {{"fives call 5 big blinds in position", "5h 5d", raiseTo(600, 50), {}, "Call", 500}});
}

// Weak opens over total opens choose the band: 1 of 3 is the low band, 2 of 4 the middle and 1 of
// 1 the top. Small pairs smooth-call up to a raise to 750, 6.5 big blinds to call, and 751 folds.
TEST_F(LimpRaisedSpecialPlays, StealRaiseDefence) {
  auto weakOpens = [](int32_t weak, int32_t opens, int32_t raiseTo) {
    return [=](Scenario& s) {
      Profiled(s, 10, 30);
      s.human.lngHumanWeakOpenRaises = weak;
      s.human.lngHumanOpenRaises = opens;
      UserRaisesTo(s, raiseTo);
    };
  };
  // head has no trailing punctuation, so each ending brings its own period or space.
  const std::string head = "Seat 5: Human SA DEFENSE-Raising with BS too often";
  RunCutOffRaiseCases({
      {"sixes smooth-call",
       "6h 6d",
       weakOpens(1, 3, 400),
       {},
       "Call",
       300,
       {head + ". We're going to smooth call here with a small pair (32268)"}},
      {"eights call first even in the top band",
       "8h 8d",
       weakOpens(1, 1, 400),
       {},
       "Call",
       300,
       {head + ". We're going to smooth call here with a small pair (32268)"}},
      {"a raise of exactly 6.5 big blinds applies",
       "6h 6d",
       weakOpens(1, 3, 750),
       {},
       "Call",
       650,
       {head + ". We're going to smooth call here with a small pair (32268)"}},
      {"6.51 big blinds ends it", "6h 6d", weakOpens(1, 3, 751), {}, "Fold", 0},
      {"low band: queens", "Qh Qd", weakOpens(1, 3, 400), {1}, "Raise", 1500, {head + " (7061)"}},
      {"low band: A-9 raises on 25",
       "Ah 9d",
       weakOpens(1, 3, 400),
       {25, 1},
       "Raise",
       1100,
       {head + " (5414)"}},
      {"low band: A-9 calls on 26",
       "Ah 9d",
       weakOpens(1, 3, 400),
       {26},
       "Call",
       300,
       {head + " (7718)"}},
      {"middle band: A-9 raises on 50",
       "Ah 9d",
       weakOpens(2, 4, 400),
       {50, 1},
       "Raise",
       1100,
       {head + " (8718)"}},
      {"middle band: A-9 calls on 51",
       "Ah 9d",
       weakOpens(2, 4, 400),
       {51},
       "Call",
       300,
       {head + " (8190)"}},
      {"middle band: jacks", "Jh Jd", weakOpens(2, 4, 400), {1}, "Raise", 1500, {head + " (3061)"}},
      {"top band: A-Q", "Ah Qd", weakOpens(1, 1, 400), {1}, "Raise", 1500, {head + " (7031)"}},
      {"top band: K-Q raises on 75",
       "Kh Qd",
       weakOpens(1, 1, 400),
       {75, 1},
       "Raise",
       1100,
       {head + " (6153)"}},
      {"top band: K-Q calls on 76",
       "Kh Qd",
       weakOpens(1, 1, 400),
       {76},
       "Call",
       300,
       {head + " (4126)"}},
  });
}

// Skill 2, a ratio of 10 in 20, level 5, and a user raise to 700 with 3000 behind. Seat 5's shove
// of 5000 covers the user.
TEST_F(LimpRaisedSpecialPlays, LimpAmbush) {
  auto ambush = [](int32_t gene, const char* gameType) {
    return [=](Scenario& s) {
      Skill(s, 2);
      Profiled(s, 10, 20);
      s.event.level = 5;
      s.event.gameType = gameType;
      Plays(s, "Tough", gene);
      UserRaisesTo(s, 700);
      Seat(s, 1).stack = 3000;
    };
  };
  const std::vector<std::string> note = {
      "Seat 5: Crandel limp ambush (with my lil' poison add-on) in tourney only (and only if I "
      "have hium covered). I limped hoping the human player would raise--am now going to whack "
      "him (with AK/77^/Lil Poison), trying to get in his head (75379)."};
  // Aces shove on a roll at the gene, 50, and fall to the grid's raise to 2000 on 51. Suited small
  // connectors under gene 35 shove even on 99, and a cash game never ambushes.
  RunLimpRaisedCases({
      {"aces on a roll at the gene", "Ah Ad", ambush(50, "Tournament"), {50}, "Raise", 5000, note},
      {"aces on 51 reraise in the grid", "Ah Ad", ambush(50, "Tournament"), {51, 1}, "Raise", 2000},
      {"suited small connectors under gene 35 whatever the roll",
       "7h 6h",
       ambush(30, "Tournament"),
       {99},
       "Raise",
       5000,
       note},
      {"never in a cash game", "Ah Ad", ambush(50, "Cash Game"), {1}, "Raise", 2000},
  });
}

}  // namespace
}  // namespace velmora
