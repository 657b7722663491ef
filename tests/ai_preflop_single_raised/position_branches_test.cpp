/*
 * Checks the single-raise decision for seats that post no blind: early and middle positions, the
 * cut-off and the button. The hands are built through the Seat and Button helpers over Raised.
 * Cases pair a roll or setting just on one side of a boundary with one just past it. Each test
 * thus pins a threshold: rolls against fractions of the gene, raise sizes in big blinds, pot odds,
 * the user's steal ratio and the user's stack. Calls add the full raise. Reraises mostly add three
 * times the raise, or four times for the cut-off's jacks behind a caller.
 */
#include <gtest/gtest.h>

#include "core/preferences_state.h"
#include "tests/ai_preflop_single_raised/single_raised_spot.h"

namespace velmora {
namespace {

using PositionBranchesTest = SingleRaisedTest;

// The defaults give a Tough seat with gene 50 facing seat 6's raise to 300.
Scenario Seat(int32_t acting, const char* cards, int32_t raiser = 6, int32_t raiseTo = 300,
              const char* personality = "Tough", int32_t gene = 50) {
  return Raised({.acting = acting,
                 .cards = cards,
                 .raiser = raiser,
                 .raiseTo = raiseTo,
                 .personality = personality,
                 .gene = gene});
}

// Seat 5 has code 6 (early) behind seat 4's raise (code 7); seat 8 has code 3 (middle).
TEST_F(PositionBranchesTest, EarlyAndMiddlePositions) {
  // Gene 0 with R(1) calls, while gene 100 with R(100) below reraises.
  Scenario noGene = Seat(5, "Ah Ad", 4, 300, "Tough", 0);
  noGene.table = 2;  // at the user's table a gene of 0 plays the rock code
  Check({"early aces with gene 0 call", noGene, {R(1)}, "Call", 300});
  Check({"early aces with gene 100 reraise",
         Seat(5, "Ah Ad", 4, 300, "Tough", 100),
         {R(100), 0.0},
         "Raise",
         900});
  // Middle aces with gene 50: R(96) calls and R(95) reraises to three times 300.
  Check({"middle aces call on 96", Seat(8, "Ah Ad"), {R(96)}, "Call", 300});
  Check({"middle aces reraise on 95", Seat(8, "Ah Ad"), {R(95), 0.0}, "Raise", 900});
  // 250 is 1.5 big blinds, and the reraise to 750 is three times it.
  Check({"early A-K reraises a raise of 1.5 big blinds",
         Seat(5, "Ah Kd", 4, 250),
         {0.0},
         "Raise",
         750});
  Check({"early A-K calls 2 big blinds", Seat(5, "Ah Kd", 4), {}, "Call", 300});
  // 900 is 8 big blinds, and jacks fold.
  Check({"middle jacks fold to 8 big blinds", Seat(8, "Jh Jd", 6, 900), {}, "Fold", 0});
  // 850 is 7.5 big blinds, and tens call the whole 850.
  Check({"middle tens call 7.5 big blinds", Seat(8, "Th Td", 6, 850), {}, "Call", 850});
  // Seat 6 is left with no chips, so its raise is an all-in.
  auto allInRaiser = [](int32_t raiseTo) {
    Scenario s = Seat(8, "Qh Qd", 6, raiseTo);
    s.seats[5].stack = 0;
    return s;
  };
  // 1300 is 12 big blinds and is called. 1500, which is 14 big blinds, is folded below.
  Check({"queens call an all-in raise of 12 big blinds", allInRaiser(1300), {}, "Call", 1300});
  Check({"and fold one of 14", allInRaiser(1500), {}, "Fold", 0});
  Check({"a tough middle seat folds A-T", Seat(8, "Ah Td"), {}, "Fold", 0});
  Check({"a Dead Money middle seat calls K-Q offsuit for 4 big blinds",
         Seat(8, "Kh Qd", 6, 500, "Dead Money"),
         {},
         "Call",
         500});
  // From early seat 5, the same 4 big blinds need K-Q suited for a Dead Money call.
  Check({"early it needs K-Q suited", Seat(5, "Kh Qd", 4, 500, "Dead Money"), {}, "Fold", 0});
  Check({"suited it calls", Seat(5, "Kh Qh", 4, 500, "Dead Money"), {}, "Call", 500});
  Scenario away = Seat(8, "Kh Qd", 6, 500, "Dead Money");
  away.table = 2;
  // Away from the user's table the middle-seat call does not fire.
  Check({"away from the user's table it folds", away, {}, "Fold", 0});
}

// Seat 9 is the cut-off.
TEST_F(PositionBranchesTest, CutOff) {
  // R(26) is above half of gene 50, which is 25, so queens call. R(25) reraises.
  Check({"queens call above half the gene", Seat(9, "Qh Qd"), {R(26)}, "Call", 300});
  Check({"queens reraise up to it", Seat(9, "Qh Qd"), {R(25), 0.0}, "Raise", 900});
  // Seat 7 has called the raise. Jacks then compare the roll with a third of gene 50, about 16.7.
  Scenario jacks = Raised({.acting = 9, .cards = "Jh Jd", .callers = {7}});
  Check({"jacks call above a third of the gene with one caller", jacks, {R(17)}, "Call", 300});
  // With a caller in, the reraise goes to four times the raise, 1200.
  Check({"and reraise up to it", jacks, {R(16), 0.0}, "Raise", 1200});
  // Even a draw of 0.0 reraises, so kings here take no call branch.
  Check({"kings never call", Seat(9, "Kh Kd"), {0.0}, "Raise", 900});
  // 500 is 4 big blinds over the blind, and two units over the raise make 1500.
  Check({"suited J-T reraises two units over 4 big blinds",
         Seat(9, "Jh Th", 6, 500),
         {},
         "Raise",
         1500,
         {"Seat 9: Special: Tough player making a reraise with suited JT from CO position "
          "(21443)."}});
  Check({"offsuit J-T folds", Seat(9, "Jh Td", 6, 500), {}, "Fold", 0});
  auto kingQueen = [](const char* cards, int32_t pot) {
    Scenario s = Seat(9, cards);
    s.pot = pot;
    return s;
  };
  // 690 / 300 = 2.30 calls with K-Q offsuit, and 675 / 300 = 2.25 folds.
  Check({"K-Q offsuit calls at 2.30", kingQueen("Kh Qd", 690), {}, "Call", 300});
  Check({"and folds at 2.25", kingQueen("Kh Qd", 675), {}, "Fold", 0});
  // 603 / 300 = 2.01 is enough once the hand is suited.
  Check({"suited it calls at 2.01", kingQueen("Kh Qh", 603), {}, "Call", 300});
  // Button on seat 3: the user (seat 1) raised from code 3; seat 2 is the cut-off.
  auto alley = [](int32_t gene, int32_t button) {
    // The seat just before the button is the cut-off, so with button 3 the acting seat is 2.
    Scenario s = Raised(
        {.acting = button - 1, .cards = "Ah Jd", .raiser = 1, .gene = gene, .button = button});
    // One weak open raise in nine opens lets the alley reraise fire. The gene then decides: 81
    // reraises and 80 only calls.
    s.human.lngHumanWeakOpenRaises = 1;
    s.human.lngHumanOpenRaises = 9;
    return s;
  };
  Check({"A-J reraises the user's alley raise with gene 81",
         alley(81, 3),
         {0.0},
         "Raise",
         900,
         {"Seat 2: The human player made a raise from The Alley (Pos 3/2/1), and I have a strong "
          "hand. Going to reraise here under ideal circumstances for this hand (11298)."}});
  Check({"with gene 80 it calls", alley(80, 3), {}, "Call", 300});
  // Seat 7 raised and seat 8 called. Seat 9 holds a suited small ace in a cash game.
  Scenario cashAce = Raised({.acting = 9, .cards = "Ah 5h", .raiser = 7, .callers = {8}});
  cashAce.event.gameType = "Cash Game";
  Check({"a suited small ace calls with a caller in a cash game", cashAce, {}, "Call", 300});
  // seats[8] is seat 9, the acting seat. Making it Dead Money keeps the call.
  cashAce.seats[8].personality = "Dead Money";
  Check({"for every personality", cashAce, {}, "Call", 300});
  Scenario tournamentAce = Raised({.acting = 9, .cards = "Ah 5h", .raiser = 7, .callers = {8}});
  // Without the cash game type the call does not fire and the hand folds.
  Check({"not in a tournament", tournamentAce, {}, "Fold", 0});
}

// Button on seat 2: seat 2 is the button, the user (seat 1) the cut-off; seat 7 has code 5.
Scenario Button(const char* cards, int32_t raiser = 7, int32_t raiseTo = 300,
                const char* personality = "Tough", int32_t gene = 50) {
  // Button 2 makes seat 2 the button, so it posts nothing and calls the full raise.
  return Raised({.acting = 2,
                 .cards = cards,
                 .raiser = raiser,
                 .raiseTo = raiseTo,
                 .personality = personality,
                 .gene = gene,
                 .button = 2});
}

TEST_F(PositionBranchesTest, Button) {
  Check({"aces call on 96", Button("Ah Ad"), {R(96)}, "Call", 300});
  Check({"kings always reraise", Button("Kh Kd"), {0.0}, "Raise", 900});
  // With gene 40, rolls up to 20, half the gene, reraise and 21 calls.
  Check({"a tough medium pair with gene 40 reraises up to 20",
         Button("8h 8d", 7, 300, "Tough", 40),
         {R(20), 0.0},
         "Raise",
         900});
  Check({"and calls above", Button("8h 8d", 7, 300, "Tough", 40), {R(21)}, "Call", 300});
  Check({"A-T offsuit calls", Button("Ah Td"), {}, "Call", 300});
  // 500 is 4 big blinds and seat 7 is not early. Two units over the raise make 1500, under the
  // same note as the cut-off's suited J-T.
  Check({"suited Q-J reraises two units when the raise is not early",
         Button("Qh Jh", 7, 500),
         {},
         "Raise",
         1500,
         {"Seat 2: Special: Tough player making a reraise with suited JT from CO position "
          "(21443)."}});
  // Raiser 1 is the user in the cut-off. A-Q reraises to 900 with the default gene.
  Check({"A-Q reraises the user's cut-off raise",
         Button("Ah Qd", 1),
         {0.0},
         "Raise",
         900,
         {"Seat 2: The human player made a raise from The Alley (Pos 3/2/1), and I have a strong "
          "hand. Going to reraise here under ideal circumstances for this hand (67898)."}});
  // A-J needs the weak-raise counts and gene 66 to reach the same reraise.
  Scenario aceJack = Button("Ah Jd", 1, 300, "Tough", 66);
  aceJack.human.lngHumanWeakOpenRaises = 1;
  aceJack.human.lngHumanOpenRaises = 9;
  Check({"A-J reraises it with gene 66",
         aceJack,
         {0.0},
         "Raise",
         900,
         {"Seat 2: The human player made a raise from The Alley (Pos 3/2/1), and I have a strong "
          "hand. Going to reraise here under ideal circumstances for this hand (60098)."}});
  // The user raises from the cut-off, and the steals over nine chances set the boundary for the
  // roll.
  auto steal = [](const char* personality, int32_t steals, int32_t raiseTo) {
    Scenario s = Button("Kh Td", 1, raiseTo, personality);
    s.human.lngHumanStealsBelowK8 = steals;
    s.human.lngHumanStealChances = 9;
    return s;
  };
  // 5 steals give 0.5 x 10 + 15 = 20. R(20) reraises to 3 x 350 = 1050, and R(21) calls 350.
  Check({"K-T raises the cut-off's steal up to 0.5 x 10 + 15",
         steal("Tough", 5, 350),
         {R(20), 0.0},
         "Raise",
         1050,
         {"Seat 2: Making a button raise with a decent hand on frequency of human trying a cheesy "
          "steal from CO (92212)."}});
  Check({"and calls above",
         steal("Tough", 5, 350),
         {R(21)},
         "Call",
         350,
         {"Seat 2: Making a button call with a decent hand because human is trying a cheesy steal "
          "from CO (92213)."}});
  // 2 steals give a ratio of 0.2: Dead Money still calls, and Tough goes on and folds.
  Check({"a steal ratio of 0.2: Dead Money calls", steal("Dead Money", 2, 300), {}, "Call", 300});
  Check({"a tough seat goes on and folds", steal("Tough", 2, 300), {}, "Fold", 0});
  // seats[1] is the acting button seat with 6000 chips. seats[0] is the user's stack, set in chips
  // against a big blind of 100.
  auto offBalance = [](int32_t userStack, int32_t skill) {
    Scenario s = Button("7h 2d", 1);
    s.seats[1].stack = 6000;
    s.seats[0].stack = userStack;
    return Also(s, [skill] { udtPreferences.lngHumanPlayerSkillLevel = skill; });
  };
  // 3000 is 30 big blinds, strictly between 20 and 40, and with skill 3 the roll R(1) fires the
  // reraise with 7-2.
  Check({"the off-balance reraise on a roll of 1",
         offBalance(3000, 3),
         {R(1), 0.0},
         "Raise",
         900,
         {"Seat 2: Human raised from CO, the DM% is very low, and I have made a RND button reraise "
          "with a hand that coudn't otherwise call the raise. This is just to keep the human off "
          "balance (80912)."}});
  Check({"never against exactly 20 big blinds", offBalance(2000, 3), {}, "Fold", 0});
  Check({"never against exactly 40 big blinds", offBalance(4000, 3), {}, "Fold", 0});
  // Skill 2 keeps this reraise off even at 30 big blinds.
  Check({"never below an advanced user", offBalance(3000, 2), {}, "Fold", 0});
  auto suitedQueenTen = [](const char* gameType) {
    Scenario s = Button("Qh Th", 1);
    s.event.gameType = gameType;
    return s;
  };
  // A Tough suited Q-T calls the user's cut-off raise in a cash game, and the same hand folds as a
  // tournament.
  Check({"a tough suited Q-T calls the user in a cash game",
         suitedQueenTen("Cash Game"),
         {},
         "Call",
         300});
  Check({"and skips the call in a tournament", suitedQueenTen("Tournament"), {}, "Fold", 0});
}

}  // namespace
}  // namespace velmora
