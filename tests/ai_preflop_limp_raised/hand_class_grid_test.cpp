// The limper's grid: the short-handed rules and the hand-class blocks down to the closing rule.
// Most cases face a raise from the cut-off, which no special play answers.
#include <gtest/gtest.h>

#include "core/event_state.h"
#include "tests/ai_preflop_limp_raised/limp_raised_table.h"

namespace velmora {
namespace {

using LimpRaisedGrid = PreflopCaseTest;

// Five dealt in: the button (seat 2) and seat 5 (code 3) limped, the blinds are seats 3 and 4,
// and the user raised to 400 from the cut-off (seat 1, code 2). Everybody is still in.
Scenario FiveHanded(const std::string& cards) {
  Scenario s;
  s.tableSize = 5;
  s.button = 2;
  // Seat 1 has raised to 400, seats 2 and 5 limped for the 100 big blind, and seat 3 posted the 50
  // small blind. Seat 5 holds the cards under test, so with no setup it calls 400 − 100 = 300,
  // which is the amount these cases expect.
  s.seats = {{.seat = 1, .stack = 5000, .roundBet = 400},
             {.seat = 2, .stack = 5000, .roundBet = 100},
             {.seat = 3, .stack = 5000, .roundBet = 50},
             {.seat = 4, .stack = 5000, .roundBet = 100},
             {.seat = 5, .stack = 5000, .cards = cards, .roundBet = 100}};
  UserRaisedOverLimps(s, 2, 0);
  return s;
}

// Folding seat 2, a limper, gives the "after one fold" cases. Every other seat keeps the bets
// FiveHanded set.
void ButtonFolded(Scenario& s) {
  Seat(s, 2).folded = true;
}

TEST_F(LimpRaisedGrid, FiveHandedAgainstTheUser) {
  // The returned setup copies `to`, since it runs after raiseTo has returned. Case names count the
  // raise as what seat 5 must add, in big blinds of 100: raiseTo(750) is (750 − 100) / 100 = 6.5,
  // called for 650, and 751 is 6.51.
  auto raiseTo = [](int32_t to) { return [to](Scenario& s) { UserRaisesTo(s, to); }; };
  // Each case gives a name, seat 5's cards, an optional setup run on the FiveHanded scenario
  // (nullptr keeps it as built), then the numbers it draws in order, the first being the roll its
  // name quotes, then the expected action and chip amount.
  RunPreflopCases(
      kLimpRaised, FiveHanded,
      {
          {"A-K reraises by the callers on 95", "Ah Kd", nullptr, {95, 1}, "Raise", 1100},
          {"A-K calls on 96", "Ah Kd", nullptr, {96}, "Call", 300},
          {"6.5 big blinds still raises or calls", "Ah Kd", raiseTo(750), {96}, "Call", 650},
          // Above 6.5 the second pass of the middle hands decides nothing for A-K (it covers no
          // user and has no read), so the A-K block raises by the callers.
          {"6.51 big blinds: the second pass, then the A-K block",
           "Ah Kd",
           raiseTo(751),
           {1, 1},
           "Raise",
           2153},
          {"A-9 calls a user with no limper raises", "Ah 9d", nullptr, {}, "Call", 300},
          {"after one fold A-9 is played by the weaker hands' rules",
           "Ah 9d",
           ButtonFolded,
           {},
           "Call",
           300},
          {"after one fold K-Q calls on a roll above the gene",
           "Kh Qd",
           ButtonFolded,
           {51},
           "Call",
           300},
          {"after one fold K-Q reraises at the gene",
           "Kh Qd",
           ButtonFolded,
           {50, 1},
           "Raise",
           1100},
      });
}

TEST_F(LimpRaisedGrid, ShortTablesAwayFromTheUser) {
  // This adds table 2 to the button's fold, so the K-Q case here differs from the one-fold K-Q
  // call above only in the table number.
  auto table2 = [](Scenario& s) {
    s.table = 2;
    ButtonFolded(s);
  };
  // Four dealt in: seat 2 is empty, the user has the button, the small blind (seat 3) raised.
  auto deadMoney = [](int32_t gene) {
    return [gene](Scenario& s) {
      // Erasing by position relies on FiveHanded listing seats in order, so index 1 is seat 2.
      // That was the button, which the next step moves to seat 1.
      s.seats.erase(s.seats.begin() + 1);
      s.button = 1;
      // Seat 3, the small blind, becomes the raiser to 400. Seat 1 is put back to 100 in;
      // otherwise it would keep the 400 FiveHanded gave it.
      RaisedBy(s, 3, 400);
      Seat(s, 1).roundBet = 100;
      // The gene given to deadMoney reaches Plays with the personality. With 50, the A-K case
      // reraises on a roll of 50.
      Plays(s, "Dead Money", gene);
    };
  };
  RunPreflopCases(kLimpRaised, FiveHanded,
                  {
                      {"K-Q at table 2 calls on 51", "Kh Qd", table2, {51}, "Call", 300},
                      {"dead money A-K reraises within the gene",
                       "Ah Kd",
                       deadMoney(50),
                       {50, 1},
                       "Raise",
                       1100},
                      {"dead money K-T calls", "Kh Td", deadMoney(50), {}, "Call", 300},
                      {"dead money nine-eight folds", "9h 8d", deadMoney(50), {}, "Fold", 0},
                  });
}

TEST_F(LimpRaisedGrid, AcesKingsAndQueens) {
  auto table2 = [](Scenario& s) { s.table = 2; };
  // Seat 1's stack of 0, with its 400 already in, leaves the raiser all-in. The empty StillIn list
  // and table 2 go with the heads-up name, and seat 5 calls 300.
  auto raiserAllInHeadsUp = [](Scenario& s) {
    s.table = 2;
    StillIn(s, {});
    Seat(s, 1).stack = 0;
  };
  // Kings at 750 and at 760 differ by a tenth of a big blind, and the expected raise grows from
  // 2150 to 2180.
  auto raiseTo = [](int32_t to) { return [to](Scenario& s) { UserRaisesTo(s, to); }; };
  // The user all-in to 2,200 (21 big blinds) against a stack of `stack`.
  auto userAllIn = [](int32_t stack) {
    // (2200 − 100) / 100 gives the 21 big blinds. Seat 5's stack sets the depth: 4000 is 40 big
    // blinds, called for 2100, while 3000 goes on and folds on a roll of 90.
    return [stack](Scenario& s) {
      UserRaisesTo(s, 2200);
      Seat(s, 1).stack = 0;
      Seat(s, 5).stack = stack;
      // The all-in flag lives in the global udtHand, not in the Scenario, so it is set through
      // Also rather than on s.
      Also(s, [] { udtHand.booHumanAllIn = true; });
    };
  };
  // The cut-off (seat 9) raised; the user limped from the button, or folded.
  auto computerRaise = [](int32_t to, bool userIn) {
    // [=] copies both `to` and userIn. Seat 9 raises, and seat 1 is either a 100 limper or out
    // with nothing in. At 1310 seat 5 faces 12.1 big blinds and calls 1210; at 1320 (12.2) it
    // folds on 91 while the user is in, but calls 1220 when the user is out.
    return [=](Scenario& s) {
      RaisedBy(s, 9, to);
      Seat(s, 1).folded = !userIn;
      Seat(s, 1).roundBet = userIn ? 100 : 0;
    };
  };
  // The user raises to 600 and StillIn gets an empty list, which the case reads as three players
  // left with the user acting first.
  auto threeLeft = [](Scenario& s) {
    UserRaisesTo(s, 600);
    StillIn(s, {});
  };
  RunCutOffRaiseCases({
      {"aces at table 2 shove", "Ah Ad", table2, {}, "Raise", 5000},
      {"aces call an all-in raiser heads-up", "Ah Ad", raiserAllInHeadsUp, {}, "Call", 300},
      {"kings reraise 6.5 big blinds", "Kh Kd", raiseTo(750), {1}, "Raise", 2150},
      {"kings raise 6.6 big blinds by two units", "Kh Kd", raiseTo(760), {1}, "Raise", 2180},
      {"queens call an all-in user with 40 big blinds", "Qh Qd", userAllIn(4000), {}, "Call", 2100},
      {"queens go on with 30 big blinds and fold", "Qh Qd", userAllIn(3000), {90}, "Fold", 0},
      {"queens call 12.1 big blinds from another seat",
       "Qh Qd",
       computerRaise(1310, true),
       {},
       "Call",
       1210},
      {"queens fold 12.2 big blinds from another seat",
       "Qh Qd",
       computerRaise(1320, true),
       {91},
       "Fold",
       0},
      {"queens call 12.2 with the user out", "Qh Qd", computerRaise(1320, false), {}, "Call", 1220},
      {"queens with three left reraise a user acting first",
       "Qh Qd",
       threeLeft,
       {1},
       "Raise",
       1700},
  });
}

TEST_F(LimpRaisedGrid, LowerPairs) {
  auto raiseTo = [](int32_t to) { return [to](Scenario& s) { UserRaisesTo(s, to); }; };
  auto userAllIn = [](int32_t to) {
    // Seat 5 is held at 3000, so only the all-in size moves the big blinds. 1300 is 12 big blinds,
    // called for 1200; 1400 is 13, folded.
    return [to](Scenario& s) {
      UserRaisesTo(s, to);
      Seat(s, 1).stack = 0;
      Seat(s, 5).stack = 3000;
      Also(s, [] { udtHand.booHumanAllIn = true; });
    };
  };
  auto aggressiveWithCallers = [](int32_t callers) {
    // A raise to 500 leaves a 400 call. With Aggressive on gene 50 and roll 50 fixed, only the
    // caller count moves nines from calling to a shove of the full 5000 stack.
    return [callers](Scenario& s) {
      UserRaisesTo(s, 500);
      Plays(s, "Aggressive", 50);
      Callers(s, callers);
    };
  };
  auto userOut = [](int32_t level) {
    // Seat 9 raises to 500 with the user folded and nothing in. Only the event level then
    // separates the level 4 call of 400 from the level 5 fold.
    return [level](Scenario& s) {
      RaisedBy(s, 9, 500);
      Seat(s, 1).folded = true;
      Seat(s, 1).roundBet = 0;
      s.event.level = level;
    };
  };
  RunCutOffRaiseCases({
      {"jacks reraise 3 big blinds", "Jh Jd", nullptr, {1}, "Raise", 1100},
      {"jacks call 2.9 from the user", "Jh Jd", raiseTo(390), {}, "Call", 290},
      {"jacks call an all-in user", "Jh Jd", userAllIn(1900), {}, "Call", 1800},
      {"eights call an all-in user for 12 big blinds", "8h 8d", userAllIn(1300), {}, "Call", 1200},
      {"eights fold to an all-in user for 13 big blinds", "8h 8d", userAllIn(1400), {}, "Fold", 0},
      {"aggressive nines call with one caller",
       "9h 9d",
       aggressiveWithCallers(1),
       {50},
       "Call",
       400},
      {"aggressive nines shove with two", "9h 9d", aggressiveWithCallers(2), {50}, "Raise", 5000},
      {"fives, user out, level 4: call", "5h 5d", userOut(4), {}, "Call", 400},
      {"fives, user out, level 5: pot odds 1.88 fold", "5h 5d", userOut(5), {}, "Fold", 0},
  });
}

// "Human Player (you)" on a computer seat is no personality the medium pairs name: it takes
// the tail, while "Tough" calls.
TEST_F(LimpRaisedGrid, TheUsersPersonalityTakesTheMediumPairsTail) {
  auto as = [](const char* personality) {
    // Both personalities face the same raise to 600 on gene 1. The 500 call against the fold
    // therefore comes from the personality string alone.
    return [personality](Scenario& s) {
      UserRaisesTo(s, 600);
      Plays(s, personality, 1);
    };
  };
  RunCutOffRaiseCases({
      {"Tough", "8h 8d", as("Tough"), {}, "Call", 500},
      {"Human Player (you)", "8h 8d", as("Human Player (you)"), {}, "Fold", 0},
  });
}

TEST_F(LimpRaisedGrid, AceKingAndAceQueen) {
  auto userTo = [](int32_t to, const char* personality, int32_t gene) {
    return [=](Scenario& s) {
      UserRaisesTo(s, to);
      Plays(s, personality, gene);
    };
  };
  auto elevenBigBlinds = [](bool covers) {
    // A raise to 1200 is 11 big blinds. With covers, the user's 3000 is below seat 5's 5000;
    // otherwise the user's 9000 is above it.
    return [covers](Scenario& s) {
      UserRaisesTo(s, 1200);
      Seat(s, 1).stack = covers ? 3000 : 9000;
    };
  };
  auto deadMoneyOdds = [](Scenario& s) {
    UserRaisesTo(s, 1000);
    Plays(s, "Dead Money", 50);
  };
  RunCutOffRaiseCases({
      {"aggressive A-K shoves 9.5 big blinds",
       "Ah Kd",
       userTo(1050, "Aggressive", 50),
       {50},
       "Raise",
       5000},
      {"dead money A-K shoves 9.5 big blinds",
       "Ah Kd",
       userTo(1050, "Dead Money", 50),
       {},
       "Raise",
       5000},
      {"tough A-K reraises three units from behind",
       "Ah Kd",
       userTo(1050, "Tough", 50),
       {1},
       "Raise",
       4100},
      {"A-K calls 2 big blinds without a blind",
       "Ah Kd",
       userTo(300, "Tough", 50),
       {1},
       "Call",
       200},
      {"A-K folds 11 big blinds without covering", "Ah Kd", elevenBigBlinds(false), {}, "Fold", 0},
      {"suited A-K covering shoves within the gene",
       "Ah Kh",
       elevenBigBlinds(true),
       {50},
       "Raise",
       5000},
      {"suited A-K covering folds above it", "Ah Kh", elevenBigBlinds(true), {51}, "Fold", 0},
      {"offsuit A-Q, gene 60, reraises", "Ah Qd", userTo(600, "Tough", 60), {1}, "Raise", 1700},
      {"offsuit A-Q, gene 49, calls within limpers plus 5.1",
       "Ah Qd",
       userTo(600, "Tough", 49),
       {},
       "Call",
       500},
      {"dead money A-Q on pot odds 1.39 folds in the closing rule",
       "Ah Qd",
       deadMoneyOdds,
       {},
       "Fold",
       0},
  });
}

TEST_F(LimpRaisedGrid, LowerAces) {
  // Another seat raised: code 3 (seat 8) or 4 (seat 7); the user limped from the button.
  auto raiserAt = [](int32_t seat, int32_t to) {
    // Another seat raises and seat 1 keeps 100 in as a limper. At 350 the raise is (350 − 100) /
    // 100 = 2.5 big blinds: called for 250 against seat 8, folded against seat 7.
    return [=](Scenario& s) {
      RaisedBy(s, seat, to);
      Seat(s, 1).roundBet = 100;
    };
  };
  auto userTo = [](int32_t to) { return [to](Scenario& s) { UserRaisesTo(s, to); }; };
  // A raise to 250 leaves a 150 call. On top of it come the early raise, one caller, an aggressive
  // seat 1 and a pot of 300. Only A-J's suit then splits the call from the fold.
  auto earlySmallRaise = [](Scenario& s) {
    UserRaisesTo(s, 250);
    RaiseFromEarly(s);
    Callers(s, 1);
    Seat(s, 1).personality = "Aggressive";
    s.pot = 300;
  };
  auto oddsOf3Point1 = [](Scenario& s) {
    // A 450 raise leaves a 350 call against a pot of 1085, pot odds of 1085 / 350 = 3.1, on which
    // suited A-9 folds.
    UserRaisesTo(s, 450);
    s.pot = 1085;
  };
  // These cases, and the others in this file whose setup makes a seat other than the user the
  // raiser, go through RunLimpRaisedCases.
  RunLimpRaisedCases({
      {"A-T folds to code 4", "Ah Td", raiserAt(7, 350), {}, "Fold", 0},
      {"A-T calls 2.5 big blinds from code 3", "Ah Td", raiserAt(8, 350), {}, "Call", 250},
  });
  RunCutOffRaiseCases({
      {"suited A-J passes the early gate", "Ah Jh", earlySmallRaise, {}, "Call", 150},
      {"offsuit A-J folds to it", "Ah Jd", earlySmallRaise, {}, "Fold", 0},
      {"suited A-9 goes on and folds in the closing rule", "Ah 9h", oddsOf3Point1, {}, "Fold", 0},
      {"offsuit small ace calls 1.4 big blinds", "Ah 5d", userTo(240), {}, "Call", 140},
      {"offsuit small ace folds 1.5", "Ah 5d", userTo(250), {}, "Fold", 0},
  });
}

TEST_F(LimpRaisedGrid, KingsConnectorsAndTheClosingRule) {
  auto raiserAt = [](int32_t seat) {
    // A raise to 400 from the given seat with seat 1 limped leaves seat 5 a 300 call. Seat 8 gets
    // a fold from K-J; seat 9 gets a call on the name's pot odds of 2.5.
    return [seat](Scenario& s) {
      RaisedBy(s, seat, 400);
      Seat(s, 1).roundBet = 100;
    };
  };
  auto stack = [](int32_t chips, int32_t pot) {
    // Sets seat 5's stack and the pot together. 4000 chips against a pot of 1200 gives 1200 / 300
    // = 4 on the 300 call, and calls; 1197 gives 3.99 and folds. 2300 chips is 23 big blinds.
    return [=](Scenario& s) {
      Seat(s, 5).stack = chips;
      s.pot = pot;
    };
  };
  auto looseUser = [](Scenario& s) {
    // The user gets a record of 10 hands, 1 weak open raise out of 2, and 1 raise out of 2 chances
    // over limpers. Seat 5 plays Tough on gene 35.
    Plays(s, "Tough", 35);
    s.human.lngHumanHandsPlayed = 10;
    s.human.lngHumanWeakOpenRaises = 1;
    s.human.lngHumanOpenRaises = 2;
    s.human.lngHumanLimperRaises = 1;
    s.human.lngHumanLimperRaiseChances = 2;
  };
  RunLimpRaisedCases({
      {"K-J folds to code 3", "Kh Jd", raiserAt(8), {}, "Fold", 0},
      {"K-J calls code 2 on pot odds 2.5", "Kh Jd", raiserAt(9), {}, "Call", 300},
  });
  // A case may carry a seventh field of text. Here it holds the reason expected with the
  // loose-user reraise.
  RunCutOffRaiseCases({
      {"K-J reraises a loose user",
       "Kh Jd",
       looseUser,
       {1},
       "Raise",
       1100,
       {"Seat 5: Intra-code response (not Special) to SA human. We're reraising with a calling "
        "hand "
        "since we will be out of position after the flop (31109). This was on Aggro Gene (with "
        "AT). Was it warranted here?"}},
      {"offsuit medium connectors with 23 big blinds fold",
       "9h 8d",
       stack(2300, 1400),
       {},
       "Fold",
       0},
      {"suited medium connectors with 23 big blinds fold",
       "9h 8h",
       stack(2300, 1400),
       {},
       "Fold",
       0},
      {"suited garbage calls deep on pot odds 4", "9h 3h", stack(4000, 1200), {}, "Call", 300},
      {"suited garbage folds on 3.99", "9h 3h", stack(4000, 1197), {}, "Fold", 0},
  });

  auto userOnButtonJT = [](Scenario& s) { UserRaisesTo(s, 500); };
  // Unlike the cases above, this one is built by LimpRaised with 5 rather than by FiveHanded, and
  // its seventh field carries the special play's text.
  RunPreflopCases(kLimpRaised, [](const std::string& cards) { return LimpRaised(cards, 5); },
                  {{"suited J-T on the button reraises two fixed units",
                    "Jh Th",
                    userOnButtonJT,
                    {},
                    "Raise",
                    1400,
                    {"Seat 5: Special: Tough player making a reraise after limping with suited "
                     "QJ/JT from button or to represent early strength position (53221)."}}});

  // The user raised 6 big blinds from the small blind (seat 1, code 9) over seat 5's limp from
  // code 5.
  auto wexley = [](Scenario& s) {
    // Aggressive on gene 50 and a raise to 700, 6 big blinds over the 100 limp. Skill 2 and 10
    // hands played are set for the user before the rolls 99 and 1.
    Plays(s, "Aggressive", 50);
    UserRaisesTo(s, 700);
    Skill(s, 2);
    s.human.lngHumanHandsPlayed = 10;
  };
  // LimpRaised with 9 builds the small-blind raiser described above. The Wexley reraise is
  // expected to total 2000.
  RunPreflopCases(kLimpRaised, [](const std::string& cards) { return LimpRaised(cards, 9); },
                  {{"aggressive K-Q makes the Wexley reraise",
                    "Kh Qd",
                    wexley,
                    {99, 1},
                    "Raise",
                    2000,
                    {"Seat 5: Aggro player making a Wexley reraise with KQ (54231)."}}});
}

// The blocks that mostly call or fold by their lines of raise size, pot odds and the raiser.
TEST_F(LimpRaisedGrid, CallAndFoldLines) {
  auto to = [](int32_t raiseTo, const char* personality) {
    // Each case sets the raise size and seat 5's personality on gene 50, so the call amount is
    // raiseTo − 100: 600 leaves 500.
    return [=](Scenario& s) {
      UserRaisesTo(s, raiseTo);
      Plays(s, personality, 50);
    };
  };
  auto cash = [](int32_t raiseTo) {
    return [raiseTo](Scenario& s) {
      // Only gameType changes. 250 is a 150 call of 1.5 big blinds; 300 is a 200 call of 2 big
      // blinds.
      UserRaisesTo(s, raiseTo);
      s.event.gameType = "Cash Game";
    };
  };
  auto earlyRaiser = [](const char* raiser) {
    // A raise to 300 with RaiseFromEarly. Seat 1's personality is all the two K-Q cases change, so
    // it alone turns the fold into a call of 200.
    return [raiser](Scenario& s) {
      UserRaisesTo(s, 300);
      RaiseFromEarly(s);
      Seat(s, 1).personality = raiser;
    };
  };
  auto withPot = [](int32_t raiseTo, int32_t pot) {
    // A pot of 900 against a raise to 400 gives 900 / 300 = 3 on the 300 call.
    return [=](Scenario& s) {
      UserRaisesTo(s, raiseTo);
      s.pot = pot;
    };
  };
  RunCutOffRaiseCases({
      {"dead money A-T calls 5 big blinds", "Ah Td", to(600, "Dead Money"), {}, "Call", 500},
      {"dead money offsuit A-8 goes on and folds", "Ah 8d", to(600, "Dead Money"), {}, "Fold", 0},
      {"dead money K-J goes on and folds", "Kh Jd", to(700, "Dead Money"), {}, "Fold", 0},
      {"cash Q-T calls 1.5 big blinds on pot odds 3.33", "Qh Td", cash(250), {}, "Call", 150},
      {"cash Q-T folds 2 big blinds on 2.75", "Qh Td", cash(300), {}, "Fold", 0},
      {"cash A-J calls on pot odds 2.00", "Ah Jd", cash(450), {}, "Call", 350},
      {"cash A-J folds 4 big blinds on 1.88", "Ah Jd", cash(500), {}, "Fold", 0},
      {"K-Q folds to an early raise by a tough seat", "Kh Qd", earlyRaiser("Tough"), {}, "Fold", 0},
      {"K-Q calls an early raise by an aggressive seat",
       "Kh Qd",
       earlyRaiser("Aggressive"),
       {},
       "Call",
       200},
      {"suited six-five calls a minimum raise deep", "6h 5h", to(200, "Tough"), {}, "Call", 100},
      {"suited ten-nine calls on pot odds 3", "Th 9h", withPot(400, 900), {}, "Call", 300},
  });
  RunLimpRaisedCases({{"suited A-4 folds to code 3",
                       "Ah 4h",
                       [](Scenario& s) {
                         // Seat 8 is code 3, as in LowerAces, and seat 1 has limped with 100.
                         RaisedBy(s, 8, 400);
                         Seat(s, 1).roundBet = 100;
                       },
                       {},
                       "Fold",
                       0}});
}

TEST_F(LimpRaisedGrid, DeadMoneyCallsAwayFromTheButton) {
  auto dead = [](int32_t raiseTo, int32_t callers, int32_t pot) {
    // Q-J faces an 800 pot against a 400 call, pot odds of 2. The seven-deuce pair share one setup
    // and differ only in the roll: 70 calls 300, 71 folds.
    return [=](Scenario& s) {
      UserRaisesTo(s, raiseTo);
      Plays(s, "Dead Money", 50);
      Callers(s, callers);
      s.pot = pot;
    };
  };
  RunCutOffRaiseCases({
      {"Q-J on pot odds 2 with no caller", "Qh Jd", dead(500, 0, 800), {}, "Call", 400},
      {"seven-deuce with a caller on 70", "7h 2d", dead(400, 1, -1), {70}, "Call", 300},
      {"seven-deuce with a caller on 71", "7h 2d", dead(400, 1, -1), {71}, "Fold", 0},
  });
}

// A stack below one big blind divides nothing: the raise in big blinds is then below one, so
// the all-in user is called.
TEST_F(LimpRaisedGrid, AStackBelowOneBigBlindCallsTheAllInUser) {
  auto halfABigBlind = [](Scenario& s) {
    // Seat 5 has 50 against a 2100 call, half a big blind. The expected call is those 50, its
    // whole stack.
    UserRaisesTo(s, 2200);
    Seat(s, 1).stack = 0;
    Seat(s, 5).stack = 50;
    Also(s, [] { udtHand.booHumanAllIn = true; });
  };
  RunCutOffRaiseCases({{"K-Q", "Kh Qd", halfABigBlind, {}, "Call", 50}});
}

}  // namespace
}  // namespace velmora
